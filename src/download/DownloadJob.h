#pragma once
// One download of the record memory from start to end, for the window and the command
// line alike: identify the recorder, plan (everything, or only the records the archive
// does not hold yet), read the blocks (records::RecordRun), make the listing and the
// workbook when asked, keep the download in the archive, and report one result. The
// front ends only wire it to their output: progress, boxes, messages, exit status.
#include "ArchiveAccess.h"
#include "archive/DownloadArchiving.h"
#include "export/RecordDecoder.h"
#include "export/WorkbookFile.h"
#include "records/RecordRun.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace qd::device {
class RecorderDevice;
}

namespace qd::download {

enum class DownloadKind {
    PageLoop,       // the blocks of the page count ("按页读取所有记录")
    OneClick,       // the counters first, then their page loop ("一键读取所有记录")
    RecordByRecord, // one record per tick of the record timer ("按条读取所有记录")
};

struct JobSetup {
    device::RecorderDevice *device = nullptr;
    // The run's inputs: start from device->runSetup() and add the files, the numbers,
    // the page count, the record timer as the kind needs them.
    records::RunSetup run;
    DownloadKind kind = DownloadKind::OneClick;
    // Only the records past the archive; the job decides whether that applies.
    bool newOnly = false;

    // Who the recorder is, as the caller names it (for now its port and station);
    // nullopt when it cannot be told (the download is read, not archived).
    std::optional<archive::RecorderKey> recorder;
    QString user;
    // The counters known before the run (a run that reads them uses its own).
    std::optional<long long> recordCount;
    std::optional<long long> pointer;

    // The archive; null when there is none, archiveMissing then says why.
    ArchiveAccess *archive = nullptr;
    QString archiveMissing;

    // Counters that came back but should not be trusted (a reply that did not check):
    // returns false and the run ends with CountersFailed, nothing read.
    std::function<bool(const records::RecordInfo &)> countersAccepted;

    // On request: the listing of what was read (records up to the record count read) and
    // the workbook of its records (programDir's data folder, or moved to workbookPath).
    bool listing = false;
    bool workbook = false;
    QString programDir;
    QString workbookPath;
};

struct JobResult {
    records::RunResult run;                         // counters, blocks read and planned, how the reading ended
    QString end;                                    // RunEndWord of the run
    bool newOnly = false;                           // only the records past the archive were read (as planned)
    QString fullReason;                             // a new-records-only download that read everything: why
    bool nothingNew = false;                        // ... and found no record past the archive
    QByteArray data;                                // what the listing shows: everything read, or the new records only
    QString raw;                                    // its raw record text (" 5B 5D ...")
    std::optional<archive::ArchiveResult> archived; // nullopt: nothing the archive keeps
    std::optional<ProcessedRecords> listing;        // when asked for and something was read
    std::optional<WorkbookFile> workbook;           // when asked for and records were read
    QStringList messages; // the core's words on how it went, in order (why all was read, the run's end)
};

class DownloadJob : public QObject {
    Q_OBJECT
public:
    explicit DownloadJob(JobSetup setup, QObject *parent = nullptr);
    ~DownloadJob() override;

    // The reading itself, for the front end's progress and boxes: connect before start().
    records::RecordRun *run() const { return m_run.get(); }
    bool newOnly() const { return m_newOnly; }
    // The counters are read by the run (one-click, or a new-records-only page loop).
    bool readsCounters() const { return m_mode == records::RunMode::OneClick; }

    // Begins; read and finished come from the event loop (or at once for a run refused).
    void start();
    void stop();
    bool running() const { return m_started && !m_finished; }

signals:
    // The download is read, its listing and workbook made: everything of the result but
    // the archive's outcome. A download the archive keeps goes into it now.
    void read(const qd::download::JobResult &result);
    // The whole result, the archive's outcome with it.
    void finished(const qd::download::JobResult &result);

private:
    void identify();
    void askArchive();
    void startReading();
    std::optional<records::RunPlan> plan(const records::RecordInfo &counters);
    void afterReading(const records::RunResult &result);
    void makeListing();
    void archiveDownload();
    void finish();

    JobSetup m_setup;
    records::RunMode m_mode;
    bool m_newOnly = false;
    archive::DownloadContext m_context;
    bool m_identified = false;
    std::optional<archive::NewRecordsSteps> m_steps;
    std::unique_ptr<records::RecordRun> m_run;
    JobResult m_result;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace qd::download
