#pragma once
// The "记录时间间隔" frame: read and write the recording interval (txtRecInt).
#include <QObject>

class QLineEdit;

namespace qd::ui {

struct WindowContext;

class IntervalPanel : public QObject {
    Q_OBJECT
public:
    IntervalPanel(WindowContext &ctx, QObject *parent);

private:
    void read();
    void write();

    WindowContext &m_ctx;
    QLineEdit *m_box = nullptr;
};

} // namespace qd::ui
