#pragma once
// "保存图片": where the picture goes (PNG, SVG or PDF by its extension) and how large.
// The dialog saves the picture itself when accepted: a picture that cannot be written is
// told and the dialog stays, with the name and size typed.
#include <QDialog>
#include <functional>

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
    // Writes the picture; false with *error when it cannot be written.
    using Saver = std::function<bool(const QString &path, QSize size, QString *error)>;
    void setSaver(Saver saver) { m_saver = std::move(saver); }

    void accept() override;

private:
    void browse();

    QLineEdit *m_path;
    QSpinBox *m_width;
    QSpinBox *m_height;
    Saver m_saver;
};

} // namespace qd::ui
