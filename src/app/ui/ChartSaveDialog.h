#pragma once
// "保存图片": where the picture goes (PNG, SVG or PDF by its extension) and how large.
#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace qd::ui {

class ChartSaveDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChartSaveDialog(QWidget *parent = nullptr);

    void setPath(const QString &path);
    QString path() const;
    void setPictureSize(QSize size);
    QSize pictureSize() const;

    void accept() override;

private:
    void browse();

    QLineEdit *m_path;
    QSpinBox *m_width;
    QSpinBox *m_height;
};

} // namespace qd::ui
