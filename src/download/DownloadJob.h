#pragma once
// One download of the record memory from start to end, for the window and the command
// line alike: identify the recorder (with an open archive: its fingerprint and clock are
// read and the archive says who it is, or the operator does), plan (everything, or only
// the records the archive does not hold yet), read the blocks (records::RecordRun), make
// the listing and the workbook when asked, keep the download in the archive, and report
// one result. The front ends only wire it to their output: progress, boxes, messages,
// exit status.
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
struct Fingerprint;
struct ClockDriftRead;
} // namespace qd::device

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

    // Where the recorder is reached: the port as named and the station; nullopt when it
    // cannot be told (the download is read, not archived). With the device the port
    // means, the computer and the program, kept with the download.
    std::optional<archive::RecorderKey> recorder;
    QString devicePath;
    QString host;
    QString version;
    QString user;
    // Which recorder it is, when the operator said so beforehand (--recorder): the
    // archive's matching is not asked.
    std::optional<archive::RecorderChoice> chosen;
    // Asks the operator when the archive cannot tell (the window's "new or known?"):
    // called with the archive's answer, answer(choice) when the operator has chosen;
    // without it the automatic answer stands.
    std::function<void(const archive::Identification &, std::function<void(archive::RecorderChoice)> answer)>
        askRecorder;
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
    // Who the archive (or the operator) said the recorder is; nullopt when not asked.
    std::optional<archive::Identification> identity;
    QString identityText;             // the operator's words for it
    std::optional<qint64> clockDrift; // recorder minus computer, seconds, when read
    QStringList messages; // the core's words on how it went, in order (who, why all was read, the run's end)
};

// What the archive keeps of a fingerprint the device read.
archive::RecorderFingerprint FingerprintOf(const device::Fingerprint &read);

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
    void prepareContext();
    void identify(std::function<void()> then);
    void readFingerprint();
    void fingerprintRead(const device::Fingerprint &read, const device::ClockDriftRead &clock);
    void decided(archive::Identification identity, const std::optional<archive::RecorderChoice> &choice);
    void afterIdentified();
    void askArchive();
    void startReading();
    std::optional<records::RunPlan> plan(const records::RecordInfo &counters);
    void afterReading(const records::RunResult &result);
    void makeListing();
    void archiveDownload();
    void storeDownload();
    void finish();

    JobSetup m_setup;
    records::RunMode m_mode;
    bool m_newOnly = false;
    archive::DownloadContext m_context;
    bool m_identified = false;
    std::optional<QByteArray> m_firstBlock; // block 0 as the fingerprint read it
    std::function<void()> m_afterIdentify;  // what follows the identification
    std::optional<archive::NewRecordsSteps> m_steps;
    std::unique_ptr<records::RecordRun> m_run;
    JobResult m_result;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace qd::download
