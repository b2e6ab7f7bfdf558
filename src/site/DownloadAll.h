#pragma once
// "Download all": every recorder of the site that is fetched, one after another, each
// over its own link, each through the one download job (identify, only the new records
// by default, archive), then one summary. A recorder that does not answer, or whose line
// does not open, is skipped with its reason and the next one visited; recorders sharing
// a line take turns on it through its scheduler, so their exchanges never interleave
// with each other's or with other work on that line.
#include "SiteVisit.h"

#include <QObject>
#include <memory>

namespace qd::download {
class ArchiveAccess;
class DownloadJob;
} // namespace qd::download

namespace qd::site {

class SiteLines;

struct AllSetup {
    SiteEntries entries; // those fetched are visited, in this order
    SiteLines *lines = nullptr;
    // The archive; null when there is none (archiveMissing then says why).
    download::ArchiveAccess *archive = nullptr;
    QString archiveMissing;
    bool newOnly = true;
    QString user;
    QString host;
    QString version;
};

class DownloadAll : public QObject {
    Q_OBJECT
public:
    explicit DownloadAll(AllSetup setup, QObject *parent = nullptr);
    ~DownloadAll() override;

    // Begins with the first recorder; finished comes from the event loop (at once when
    // none is fetched).
    void start();
    // Stops the visit under way after its current block (what it read is archived); the
    // recorders after it are not visited.
    void stop();
    bool running() const { return m_running; }
    const VisitSummary &summary() const { return m_summary; }

signals:
    // index of count recorders visited (from 0), the one now begun.
    void visitStarting(int index, int count, const qd::site::SiteEntry &entry);
    // The reading of the recorder under way: blocks done of total, time left in ms (-1 unknown).
    void progress(int blocks, int total, qint64 msLeft);
    void visitFinished(int index, const qd::site::Visit &visit);
    void finished(const qd::site::VisitSummary &summary);

private:
    void next();
    void visit(const SiteEntry &entry);
    void visited(Visit visit);
    void finish();

    AllSetup m_setup;
    SiteEntries m_queue;
    int m_index = 0;
    std::unique_ptr<download::DownloadJob> m_job;
    VisitSummary m_summary;
    qint64 m_startNs = 0;
    qint64 m_visitNs = 0;
    bool m_running = false;
    bool m_stopping = false;
};

} // namespace qd::site
