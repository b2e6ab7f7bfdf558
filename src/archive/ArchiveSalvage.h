#pragma once
// A damaged archive file set aside still holds most of its records: they are read from
// it (read-only, a range of rows at a time, a range that fails halved until only the
// damaged rows are left out) and carried into the new archive.
#include <QString>
#include <optional>

namespace qd::archive {

class Archive;

struct Salvage {
    qint64 saved = 0;               // records carried into the new archive
    qint64 carried = 0;             // rows of the damaged file's records stored (an older archive kept
                                    // a record once per memory run: several rows can be one record)
    std::optional<qint64> expected; // rows the damaged file held, when it still tells
    QString problem;                // why nothing could be read, when nothing could

    // The records lost, when the damaged file told how many it held.
    std::optional<qint64> lost() const
    {
        return expected ? std::optional<qint64>(std::max<qint64>(0, *expected - carried)) : std::nullopt;
    }
};

// How a download of carried records ends, in download.end_state.
inline constexpr char16_t RecoveredEnd[] = u"recovered";

// The records readable from the damaged SQLite file at damagedPath (of this version or
// the one before), stored into the open archive into: one download per recorder and
// memory run, each record once per recorder, under a new recorder of the old one's name
// and fingerprint, made where the old one was last seen. The damaged file is only read.
Salvage CarryReadableRecords(const QString &damagedPath, Archive &into);

} // namespace qd::archive
