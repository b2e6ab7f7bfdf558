#pragma once
// The hidden "开始监测" of the live panel: the countdown to the start of recording and
// the recording interval, into lblStartCount and lblMinuterCount.
#include <QObject>

class QLabel;

namespace qd::ui {

struct WindowContext;

class StartMonitorPanel : public QObject {
    Q_OBJECT
public:
    StartMonitorPanel(WindowContext &ctx, QObject *parent);

private:
    void startMonitor();

    WindowContext &m_ctx;
    QLabel *m_startCount;
    QLabel *m_minuterCount;
};

} // namespace qd::ui
