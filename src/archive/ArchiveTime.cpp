/*
 * Turns moments into the archive's UTC text plus offset and back into local time text; input that
 * does not parse comes back unchanged or as nullopt.
 */
#include "ArchiveTime.h"

#include <QTimeZone>
#include <optional>

namespace qd::archive {
namespace {

const QString UtcFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'");
const QString LocalFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace

StoredTime StoredTimeOf(const QDateTime &moment)
{
    return {moment.toUTC().toString(UtcFormat), moment.offsetFromUtc()};
}

QString LocalTimeText(const QString &utc, int offset)
{
    QDateTime t = QDateTime::fromString(utc, UtcFormat);
    if (!t.isValid())
        return utc;
    // The quoted Z is plain text to the parser, so without this the digits would count as this
    // computer's local time.
    t.setTimeZone(QTimeZone::utc());
    return t.toOffsetFromUtc(offset).toString(LocalFormat);
}

std::optional<StoredTime> StoredTimeFromLocalText(const QString &local, const QTimeZone &zone)
{
    QDateTime t = QDateTime::fromString(local, LocalFormat);
    if (!t.isValid())
        return std::nullopt;
    t.setTimeZone(zone);
    // Text that parsed can still fail here, as when zone itself is invalid.
    if (!t.isValid())
        return std::nullopt;
    return StoredTime{t.toUTC().toString(UtcFormat), t.offsetFromUtc()};
}

} // namespace qd::archive
