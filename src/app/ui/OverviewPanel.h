#pragma once
// "站点总览": the site's recorders at a glance. The table is the core's overview of the
// site (from the archive on its thread, the site's visit notes and, while the site is
// read live, the newest values), coloured where a recorder needs attention; a double
// click opens that recorder's history. "全部下载" visits every recorder of the site in
// turn and ends with one summary; "实时轮询" reads every recorder's live values at its
// own period, its alarms listed as on the live tab. The site's lines are opened here;
// the window's own port stands for its link, so the window's buttons, its live cycle
// and the site's work take turns on it through its line scheduler.
#include "site/SiteEntry.h"
#include "site/SiteVisit.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QLabel;
class QListWidget;
class QTableView;

namespace qd::download {
class ArchiveAccess;
}
namespace qd::site {
class DownloadAll;
class SiteLines;
class SitePoll;
struct LiveSample;
} // namespace qd::site
namespace qd::charts {
struct AlarmEvent;
}

namespace qd::ui {

struct WindowContext;
class SiteOverviewModel;

class OverviewPanel : public QObject {
    Q_OBJECT
public:
    OverviewPanel(WindowContext &ctx, QObject *parent);
    ~OverviewPanel() override;

    // Reads the site list and the overview again.
    void refresh();
    // The site list as last read.
    const site::SiteEntries &entries() const { return m_entries; }
    // Adds a recorder to the site (or changes the one at its place) and shows it.
    void addEntry(const site::SiteEntry &entry);
    // Adds a recorder found on a line; one already in the site stays as it is.
    void joinSite(const site::SiteEntry &entry);
    void removeSelected();
    void addFromArchive();
    void askNewEntry();

    void downloadAll();
    void stopDownload();
    bool downloading() const;
    void startPoll();
    void stopPoll();
    bool polling() const;

    SiteOverviewModel *model() const { return m_model; }
    // The lines of the site (made when first needed).
    site::SiteLines *lines();
    // The archive has not answered everything asked yet.
    bool busy() const { return m_asking > 0; }

signals:
    // The site's list and overview were read again.
    void refreshed();
    // "全部下载" ended; its summary.
    void downloadedAll(const qd::site::VisitSummary &summary);

private:
    template <typename Work, typename Done> void ask(Work work, Done done);
    void changeEntries(std::function<bool(site::SiteEntries &)> change, const QString &told);
    void visitStarting(int index, int count, const site::SiteEntry &entry);
    void finishedAll(const site::VisitSummary &summary);
    void valuesRead(const site::SiteEntry &entry, const site::LiveSample &sample);
    void alarmRaised(const site::SiteEntry &entry, const charts::AlarmEvent &event);
    void openHistory(int row);
    void showButtons();
    void tell(const QString &text);

    WindowContext &m_ctx;
    QTableView *m_table;
    QLabel *m_status;
    QListWidget *m_alarms;
    SiteOverviewModel *m_model;
    site::SiteEntries m_entries;
    std::unique_ptr<site::SiteLines> m_lines;
    QString m_adoptedLink; // the window's port name the lines took over
    std::unique_ptr<download::ArchiveAccess> m_access;
    std::unique_ptr<site::DownloadAll> m_all;
    std::unique_ptr<site::SitePoll> m_poll;
    QString m_visit; // the recorder being downloaded, for the progress line
    int m_asking = 0;
    quint64 m_refreshAsked = 0;
};

} // namespace qd::ui
