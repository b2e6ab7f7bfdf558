#pragma once
// Old files into the archive: the records of a file (export/RecordFile) as one download
// of a recorder, marked as an import, through the archive's own store, so a record the
// archive holds already for that recorder is a duplicate as after a download. The
// recorder is the one the operator chose or named, or the one whose archived records the
// file's records are (the same time and bytes).
#include "Archive.h"
#include "export/RecordFile.h"

#include <QString>
#include <QVector>

namespace qd::archive {

// How a download made from a file ends, in download.end_state.
inline constexpr char16_t ImportEnd[] = u"import";

// A recorder of the archive that already holds records of the file.
struct ImportCandidate {
    RecorderInfo recorder;
    int holds = 0; // records of the file it holds
};

// The recorders holding records of the file, most first. Empty with *error when the
// archive cannot be asked.
QVector<ImportCandidate> RecordersHolding(const Archive &archive, const QVector<FileRecord> &records,
                                          QString *error = nullptr);

// The one recorder the file belongs to: the one holding the most of its records, when no
// other holds as many. nullopt when none holds any, or two hold as many.
std::optional<RecorderInfo> MatchedRecorder(const QVector<ImportCandidate> &candidates);

// Where the records go: an archived recorder, or a new one of that name.
struct ImportTarget {
    qint64 recorderId = 0; // 0: a new recorder named newName
    QString newName;
};

struct ImportOutcome {
    bool ok = false;
    qint64 recorderId = 0;
    QString recorderName;
    int stored = 0;     // records new to the archive
    int duplicates = 0; // records it held already, or that the file holds twice
    int unreadable = 0; // records of the file that could not be read back
    QString error;      // when !ok: why; nothing of the file was stored
};

// Stores the file's records for the target in one transaction: all of them or none.
ImportOutcome ImportRecordFile(Archive &archive, const RecordFile &file, const ImportTarget &target,
                               const QString &user);

// The summary of one file: "120 条新记录，30 条已在存档中，2 条无法读取".
QString ImportSummary(const ImportOutcome &outcome);

} // namespace qd::archive
