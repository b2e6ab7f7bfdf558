#pragma once
// How one recorder's visit of "download all" went, in the fixed words scripts and the
// notes keep and in the operator's words.
#include "SiteEntry.h"
#include "archive/Archive.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

namespace qd::site {

enum class VisitOutcome {
    Done,          // read and archived; new records (or none) stored
    NoAnswer,      // the recorder did not answer (switched off, wrong station): skipped
    LinkFailed,    // its line did not open (a port missing or busy, a link not connected): skipped
    Incomplete,    // the reading stopped short (what was read is archived)
    ArchiveFailed, // read, but the archive did not take it
    NotArchived,   // read, with no archive to keep it
    Stopped,       // the operator stopped it during its visit
    NotVisited,    // stopped before its turn
};

// "completed", "no-answer", "link-failed", "incomplete", "archive-failed", "not-archived",
// "stopped", "not-visited".
QString OutcomeWord(VisitOutcome outcome);
// The outcome of a word OutcomeWord() wrote; NotVisited for any other.
VisitOutcome OutcomeOfWord(const QString &word);
// Succeeded: nothing needs the operator's attention.
inline bool OutcomeOk(VisitOutcome outcome)
{
    return outcome == VisitOutcome::Done;
}

struct Visit {
    SiteEntry entry;
    VisitOutcome outcome = VisitOutcome::NotVisited;
    QDateTime started;
    qint64 ms = 0;      // the visit's time, on the clock of the waits
    int newRecords = 0; // records new to the archive (read, when not archived)
    QString detail;     // the cause of a failure, or the core's words on how it went
    std::optional<long long> recordCount;
    std::optional<long long> pointer;
    std::optional<qint64> clockDrift;
    int blocks = 0; // blocks read of those planned
    int planned = 0;
    qint64 recorderId = 0; // the archive's recorder, when archived
    QString recorderName;
    QString identified; // how the archive told which recorder it is (Identification::word())

    // "完成，新记录 12 条", "记录仪没有应答，已跳过：...".
    QString words() const;
    // The same without the cause.
    QString outcomeWords() const;
};

struct VisitSummary {
    QVector<Visit> visits;
    qint64 ms = 0; // the whole run
    bool stopped = false;
    int failed() const;
    int newRecords() const;
};

} // namespace qd::site
