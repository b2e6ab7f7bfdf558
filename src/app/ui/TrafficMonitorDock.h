#pragma once
// "通信监视": the dockable traffic monitor. Every frame sent and received with its time,
// direction, hex and meaning; pause, clear, errors only, save as text or CSV; the link
// statistics of the session in its footer, per station and function, with what they
// conclude. It listens to the link only while it is
// shown, so a closed monitor costs nothing.
#include <QDockWidget>
#include <QTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace qd {
class Link;
namespace diag {
class LinkStats;
class TrafficLog;
} // namespace diag
} // namespace qd

namespace qd::ui {

class TrafficMonitorModel;

class TrafficMonitorDock : public QDockWidget {
    Q_OBJECT
public:
    TrafficMonitorDock(Link *link, diag::LinkStats *stats, QWidget *parent);

    diag::TrafficLog &log() { return *m_log; }
    TrafficMonitorModel &model() { return *m_model; }
    // Text, or CSV for a name ending in .csv; false with *error when it cannot be written.
    bool saveTo(const QString &path, QString *error);
    // Shows the statistics now (the footer otherwise follows them a few times a second).
    void updateFooter();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void save();

    Link *m_link;
    diag::LinkStats *m_stats;
    diag::TrafficLog *m_log;
    TrafficMonitorModel *m_model;
    QTableView *m_view;
    QPushButton *m_pause;
    QCheckBox *m_errorsOnly;
    QLabel *m_footer;
    QLabel *m_breakdown;  // per station and function
    QLabel *m_conclusion; // the diagnosis, the warning of slow replies
    QLabel *m_hint;
    QTimer m_footerTimer;
};

} // namespace qd::ui
