#pragma once
// The link diagnostics of the window: "查找设备" opens the recorder search, "通信监视"
// shows or hides the traffic monitor dock. The session's link statistics are kept here
// from the start, for the monitor's footer.
#include <QObject>

namespace qd::diag {
class LinkStats;
struct ScanFinding;
} // namespace qd::diag

namespace qd::ui {

struct WindowContext;
class FindDeviceDialog;
class TrafficMonitorDock;

class DiagPanel : public QObject {
    Q_OBJECT
public:
    DiagPanel(WindowContext &ctx, QObject *parent);

    diag::LinkStats &stats() { return *m_stats; }
    FindDeviceDialog *openFindDevice();
    TrafficMonitorDock *monitor();
    void toggleMonitor();
    // Port list, baud list, line format and station box from a found recorder.
    void takeFound(const diag::ScanFinding &finding);

private:
    WindowContext &m_ctx;
    diag::LinkStats *m_stats;
    FindDeviceDialog *m_find = nullptr;
    TrafficMonitorDock *m_monitor = nullptr;
    bool m_grown = false; // the window grew to make room for the docked monitor
};

} // namespace qd::ui
