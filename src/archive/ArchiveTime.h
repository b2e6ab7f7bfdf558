#pragma once
// The one form of the computer's times in the archive (when a download was made, when a
// memory run began): the moment in UTC as text, "2026-12-31T12:17:49Z", with the offset
// from UTC of the computer that made it, in seconds. Shown as that computer's local time,
// "2026-12-31T13:17:49", as the program always showed it. Several computers in other
// zones can share one archive and their downloads still sort in the order they were made.
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace qd::archive {

struct StoredTime {
    QString utc;    // "yyyy-MM-ddTHH:mm:ssZ"
    int offset = 0; // seconds east of UTC on the computer that made it
};

// A moment of the computer's clock as the archive keeps it.
StoredTime StoredTimeOf(const QDateTime &moment);

// The local time text ("yyyy-MM-ddTHH:mm:ss") of a kept moment, as the computer that
// made it showed it; the text itself when it is no kept moment (an older form).
QString LocalTimeText(const QString &utc, int offset);

// A local time text of the computer ("yyyy-MM-ddTHH:mm:ss", as the first archives kept
// them) read in zone, with the offset that applied then; nullopt for no such time.
std::optional<StoredTime> StoredTimeFromLocalText(const QString &local, const QTimeZone &zone);

} // namespace qd::archive
