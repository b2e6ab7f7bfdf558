#pragma once
// From a finished RecordRun to the archive, for the window and qd4715-cli alike: the
// download as the archive keeps it, and the steps of a new-records-only download
// (plan from the archive, compare, read on or read everything).
#include "Archive.h"
#include "NewRecords.h"
#include "records/RecordRun.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace qd::archive {

// Whether a run of this mode is a download the archive keeps: the loops over the
// memory (page by page, one-click, record by record) that read at least one block.
// A single page or record read by hand is a look, not a download.
bool ArchivesRun(const records::RunResult &result);

struct DownloadContext {
    RecorderKey recorder; // where: port and station
    QString devicePath;
    QString host;
    QString version;
    QString user;
    // Which recorder (DownloadToArchive's fields of the same names).
    qint64 recorderId = 0;
    bool newRecorder = false;
    QString recorderName;
    QString identifiedBy;
    std::optional<RecorderFingerprint> fingerprint;
    std::optional<qint64> clockDrift;
    std::optional<int> interval;
    QDateTime started = QDateTime::currentDateTime();
    // The counters known before the run (the one-click chain reads its own).
    std::optional<long long> recordCount;
    std::optional<long long> pointer;
};

// The download of a finished run as the archive keeps it. skipBlocks leaves out the
// first blocks read (a new-records-only run that compared them and then read all).
DownloadToArchive DownloadOf(const records::RunResult &result, const DownloadContext &context, int skipBlocks = 0);

// What the archive answered about a recorder before a new-records-only download.
struct KnowledgeAnswer {
    bool open = false; // the archive could be asked at all
    RecorderKnowledge known;
    QString error; // why the question failed
};

// A new-records-only download (counters first, then the blocks). Give plan() and next()
// to the run's planner and continuation; after it finished, download() is what to
// archive and listingData() what the listing and the workbook show.
class NewRecordsSteps {
public:
    NewRecordsSteps(KnowledgeAnswer answer, int channelCount);

    // Block 0 as the recorder's fingerprint read it just before: compared with the archive
    // instead of being read again, when all its records are archived.
    void setFirstBlock(const QByteArray &block) { m_firstBlock = block; }

    // After the counters: block 0 and the last archived block, or everything.
    std::optional<records::RunPlan> plan(const records::RecordInfo &counters);
    // After the compared blocks: the rest when they matched, else everything again.
    std::optional<records::RunPlan> next(const records::RunResult &soFar);

    // Everything was read (nothing archived yet, the memory was cleared, another
    // recorder): why, in the operator's words. Empty while only new records are read.
    QString fullReason() const { return m_full ? m_reason : QString(); }
    bool readsAll() const { return m_full; }
    DownloadToArchive download(const records::RunResult &result, const DownloadContext &context) const;
    // The data of the new records only (everything when all was read).
    QByteArray listingData(const records::RunResult &result) const;

private:
    KnowledgeAnswer m_answer;
    int m_channelCount;
    NewRecordsPlan m_plan;
    std::optional<long long> m_pointer;
    bool m_full = true;
    bool m_compared = false;
    int m_skip = 0; // blocks read for the comparison and then read again
    QString m_reason;
    QByteArray m_firstBlock;
    bool m_firstBlockUsed = false;
};

} // namespace qd::archive
