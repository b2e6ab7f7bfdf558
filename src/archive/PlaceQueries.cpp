/*
 * Gathers what the archive knows of one port and station. The newest download there names the
 * recorder, and that recorder's id then drives the search for its latest record and the count of
 * unarchived ones. A place without downloads gives a PlaceFacts with empty members, while a closed
 * archive or a caught SqlFailure gives nullopt, so callers must tell the two apart.
 */
#include "PlaceQueries.h"

#include "SqlRun.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace {
// The texts of this file for the translations (context "qd::archive::PlaceQueries").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::PlaceQueries)
};
} // namespace

namespace qd::archive {

namespace {

// Keeps a NULL column apart from a stored 0: a clock drift of 0 was measured, an empty one was
// not.
template <typename T> std::optional<T> Optional(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<T>(T(v.toLongLong()));
}

} // namespace

std::optional<PlaceFacts> FactsAt(const Archive &archive, const RecorderKey &place, QString *error)
{
    // The archive's own error text goes first; the general text is used only when it has none.
    if (!archive.isOpen()) {
        if (error)
            *error = archive.error().isEmpty() ? Tr::tr("记录存档未打开") : archive.error();
        return std::nullopt;
    }
    PlaceFacts facts;
    try {
        const QSqlDatabase db = archive.database();
        // Newest means the highest download id, not the latest started_at, so a wrong computer
        // clock does not change the choice.
        QSqlQuery d = Run(db,
                          QStringLiteral("SELECT d.id, d.recorder_id, r.name, d.started_at, d.utc_offset, d.user_name,"
                                         " d.host_name, d.end_state, d.complete, d.new_only, d.records_stored,"
                                         " d.record_count, d.record_pointer, d.clock_drift, d.record_interval"
                                         " FROM download d JOIN recorder r ON r.id = d.recorder_id"
                                         " WHERE d.port = ? AND d.station = ? ORDER BY d.id DESC LIMIT 1"),
                          {place.port, place.station});
        if (d.next()) {
            PlaceDownload p;
            p.id = d.value(0).toLongLong();
            p.recorderId = d.value(1).toLongLong();
            p.recorderName = d.value(2).toString();
            QDateTime utc = QDateTime::fromString(d.value(3).toString(), Qt::ISODate);
            // This relabels the parsed date and time as UTC without shifting them; the next line
            // does the shifting. A stored 06:30 with an offset of 28800 seconds becomes 14:30 at
            // +08:00.
            utc.setTimeZone(QTimeZone::utc());
            p.when = utc.toOffsetFromUtc(d.value(4).toInt());
            p.user = d.value(5).toString();
            p.host = d.value(6).toString();
            p.end = d.value(7).toString();
            p.complete = d.value(8).toInt() != 0;
            p.newOnly = d.value(9).toInt() != 0;
            p.stored = d.value(10).toInt();
            p.recordCount = Optional<long long>(d.value(11));
            p.pointer = Optional<long long>(d.value(12));
            p.clockDrift = Optional<qint64>(d.value(13));
            p.interval = Optional<int>(d.value(14));
            facts.last = p;
        }
        d.finish();
        // Without a download there is no recorder id for the queries that follow.
        if (!facts.last)
            return facts;
        // Searches all records of this recorder, not only those of the last download; the higher
        // id decides between equal times.
        QSqlQuery r = Run(db,
                          QStringLiteral("SELECT recorded_at, raw1, raw2 FROM record WHERE recorder_id = ?"
                                         " AND recorded_at IS NOT NULL ORDER BY recorded_at DESC, id DESC LIMIT 1"),
                          {qlonglong(facts.last->recorderId)});
        if (r.next())
            facts.latest =
                LatestRecord{r.value(0).toLongLong(), quint16(r.value(1).toInt()), quint16(r.value(2).toInt())};
        r.finish();
    } catch (const SqlFailure &f) {
        if (error)
            *error = archive.dialect().cause(f.error);
        return std::nullopt;
    }
    // When no record count was read, unarchived stays empty instead of claiming zero.
    if (facts.last->recordCount)
        facts.unarchived = archive.unarchivedCount(facts.last->recorderId, *facts.last->recordCount);
    return facts;
}

} // namespace qd::archive
