#pragma once
// The link diagnostics of the window: "查找设备" opens the recorder search, "通信监视"
// shows or hides the traffic monitor dock. The session's link statistics are kept here
// from the start, for the monitor's footer.
//
// The monitor docks beside the tabs, never below them: the tabs keep their height and
// width, and the window grows sideways by the monitor's width as far as its screen has
// room (moving left when it would pass the screen's edge), and gives the room back when
// the monitor closes or floats. A screen too narrow for both shows it floating, as its
// own window, which stays where the operator put it.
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
    // The narrowest the docked monitor gets, and the width it asks for.
    static constexpr int kMinDockWidth = 300;
    static constexpr int kDockWidth = 560;
    // Port list, baud list, line format and station box from a found recorder.
    void takeFound(const diag::ScanFinding &finding);

private:
    void showMonitor();
    // Makes room beside the tabs for the docked monitor; false when the screen has none.
    bool growForDock();
    void fitDock();
    void giveRoomBack(bool tabsStay);
    void placeFloating();

    WindowContext &m_ctx;
    diag::LinkStats *m_stats;
    FindDeviceDialog *m_find = nullptr;
    TrafficMonitorDock *m_monitor = nullptr;
    // What the window grew and moved by to make room for the docked monitor.
    int m_grownBy = 0;
    int m_movedBy = 0;
    int m_tabsWidth = 0;   // the tabs' width before the monitor came beside them
    bool m_placed = false; // the floating monitor has had its first place
};

} // namespace qd::ui
