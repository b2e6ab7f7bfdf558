#pragma once
// What the site's overview asks the archive about a recorder of the site, by where it is
// reached (its port or address and station): the recorder last downloaded there, that
// last download (when, by whom, how it ended, the counters and clock drift read, the
// recording interval), the recorder's newest dated record and the records the recorder
// held then that the archive does not. A few indexed queries a recorder, whatever the
// archive holds.
#include "Archive.h"
#include "ReportQueries.h"

#include <QDateTime>
#include <optional>

namespace qd::archive {

struct PlaceDownload {
    qint64 id = 0;
    qint64 recorderId = 0;
    QString recorderName;
    QDateTime when; // with the offset of the computer that made it
    QString user;
    QString host;
    QString end; // RunEndWord of the run
    bool complete = true;
    bool newOnly = false;
    int stored = 0;
    std::optional<long long> recordCount;
    std::optional<long long> pointer;
    std::optional<qint64> clockDrift; // recorder minus computer, seconds
    std::optional<int> interval;      // seconds
};

struct PlaceFacts {
    std::optional<PlaceDownload> last;   // none: nothing was ever downloaded there
    std::optional<LatestRecord> latest;  // the recorder's newest dated record
    std::optional<long long> unarchived; // of the record count read at the last download
};

// nullopt with *error when the archive cannot be asked.
std::optional<PlaceFacts> FactsAt(const Archive &archive, const RecorderKey &place, QString *error = nullptr);

} // namespace qd::archive
