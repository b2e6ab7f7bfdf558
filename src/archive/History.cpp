#include "History.h"

#include "ArchiveTime.h"
#include "DatedPages.h"
#include "SqlRun.h"
#include "export/MeasurementTypes.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {
// The texts of this file for the translations (context "qd::archive::History").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::History)
};
} // namespace

namespace qd::archive {
namespace {

// A month is some 45 000 rows, and each value costs the driver a text to read: the two
// channel values come as one number, the download and the place as another, and the time
// as read only for a record without a valid time (a valid one has one form, made again
// here). Download times come from a small cache, not from a join on every row.
const QString Columns =
    QStringLiteral("SELECT r.id, r.recorded_at, CASE WHEN r.recorded_at IS NULL THEN r.time_read END,"
                   " CAST(r.raw1 AS BIGINT) * 65536 + r.raw2, r.download_id * 4294967296 + r.mem_offset FROM record r");

int Bcd(int v)
{
    return (v / 10) << 4 | (v % 10);
}

// The six BCD fields of a valid time (year 2000 to 2099) as one number, as read.
qint64 TimeReadOf(qint64 recordedAt)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(recordedAt, Qt::UTC);
    const QDate d = t.date();
    const QTime h = t.time();
    qint64 v = 0;
    for (const int field : {d.year() - 2000, d.month(), d.day(), h.hour(), h.minute(), h.second()})
        v = v << 8 | Bcd(field);
    return v;
}

HistoryRow RowOf(const QSqlQuery &q)
{
    HistoryRow row;
    row.id = q.value(0).toLongLong();
    const QVariant at = q.value(1);
    if (!at.isNull())
        row.recordedAt = at.toLongLong();
    row.timeRead = row.recordedAt ? TimeReadOf(*row.recordedAt) : q.value(2).toLongLong();
    const qint64 raws = q.value(3).toLongLong();
    row.raw1 = quint16(raws >> 16);
    row.raw2 = quint16(raws);
    const qint64 place = q.value(4).toLongLong();
    row.offset = int(place & 0xFFFFFFFF);
    row.downloadId = place >> 32;
    return row;
}

// The range bounds as bound values; an open end is the widest 64-bit value.
qlonglong FromOf(const HistoryRange &r)
{
    return r.from.value_or(std::numeric_limits<qint64>::min());
}
qlonglong ToOf(const HistoryRange &r)
{
    return r.to.value_or(std::numeric_limits<qint64>::max());
}

// The value of a channel column in hundredths, signed as the recorder stores it (a high
// byte above 0x30 is negative).
QString SignedColumn(const char *column)
{
    return QStringLiteral("(CASE WHEN r.%1 >= 12544 THEN r.%1 - 65536 ELSE r.%1 END)").arg(QLatin1String(column));
}

// " AND (...)" keeping the records outside the limits, empty without that filter. The
// bounds are whole numbers the program computed, written into the text as they are.
QString OutsideClause(const HistoryRange &r)
{
    if (!r.outsideOf)
        return {};
    QStringList tests;
    const char *columns[2] = {"raw1", "raw2"};
    for (int c = 0; c < 2; ++c) {
        const HundredthsBounds b = BoundsOf((*r.outsideOf)[std::size_t(c)]);
        const QString value = SignedColumn(columns[c]);
        if (b.lowest)
            tests << QStringLiteral("%1 < %2").arg(value).arg(*b.lowest);
        if (b.highest)
            tests << QStringLiteral("%1 > %2").arg(value).arg(*b.highest);
    }
    if (tests.isEmpty())
        return QStringLiteral(" AND 1 = 0"); // no limit, nothing outside
    return QStringLiteral(" AND (%1)").arg(tests.join(QStringLiteral(" OR ")));
}

} // namespace

HundredthsBounds BoundsOf(const ValueLimits &limits)
{
    // Stored values are whole hundredths; a limit typed as 0.29 is 28.999... hundredths
    // as a double, so a hair's tolerance keeps a value on the limit inside.
    constexpr double Tolerance = 1e-6;
    constexpr double Widest = 1e15;
    HundredthsBounds b;
    if (limits.lower && std::isfinite(*limits.lower))
        b.lowest = qint64(std::ceil(std::clamp(*limits.lower * 100 - Tolerance, -Widest, Widest)));
    if (limits.upper && std::isfinite(*limits.upper))
        b.highest = qint64(std::floor(std::clamp(*limits.upper * 100 + Tolerance, -Widest, Widest)));
    return b;
}

std::optional<HistorySummary> HistoryQuery::summary(QString *error) const
{
    try {
        const QSqlDatabase db = m_archive->database();
        const QString outside = OutsideClause(m_range);
        QSqlQuery q = Run(db,
                          QStringLiteral("SELECT COUNT(*), MIN(r.recorded_at), MAX(r.recorded_at) FROM record r"
                                         " WHERE r.recorder_id = ? AND r.recorded_at >= ? AND r.recorded_at < ?") +
                              outside,
                          {qlonglong(m_range.recorderId), FromOf(m_range), ToOf(m_range)});
        HistorySummary s;
        if (q.next()) {
            s.count = q.value(0).toLongLong();
            if (!q.value(1).isNull())
                s.first = q.value(1).toLongLong();
            if (!q.value(2).isNull())
                s.last = q.value(2).toLongLong();
        }
        q.finish();
        if (m_range.undated)
            s.undated =
                RunValue(
                    db,
                    QStringLiteral("SELECT COUNT(*) FROM record r WHERE r.recorder_id = ? AND r.recorded_at IS NULL") +
                        outside,
                    {qlonglong(m_range.recorderId)})
                    .toLongLong();
        return s;
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_archive->dialect().cause(f.error);
        return std::nullopt;
    }
}

std::optional<QVector<HistoryRow>> HistoryQuery::page(const std::optional<HistoryCursor> &after, int limit,
                                                      QString *error) const
{
    QVector<HistoryRow> rows;
    try {
        const QSqlDatabase db = m_archive->database();
        const qlonglong recorder = m_range.recorderId;
        const QString outside = OutsideClause(m_range);
        if (!after || !after->undated) {
            // Dated records by time, then id: the index (recorder_id, recorded_at, id) in order.
            QSqlQuery q =
                after
                    ? Run(db,
                          Columns +
                              QStringLiteral(" WHERE r.recorder_id = ? AND r.recorded_at >= ?"
                                             " AND r.recorded_at < ? AND (r.recorded_at, r.id) > (?, ?)") +
                              outside + QStringLiteral(" ORDER BY r.recorded_at, r.id LIMIT ?"),
                          {recorder, FromOf(m_range), ToOf(m_range), qlonglong(after->at), qlonglong(after->id), limit})
                    : Run(db,
                          Columns +
                              QStringLiteral(" WHERE r.recorder_id = ? AND r.recorded_at >= ?"
                                             " AND r.recorded_at < ?") +
                              outside + QStringLiteral(" ORDER BY r.recorded_at, r.id LIMIT ?"),
                          {recorder, FromOf(m_range), ToOf(m_range), limit});
            while (q.next())
                rows.append(RowOf(q));
            q.finish();
        }
        if (rows.size() < limit && m_range.undated) {
            const qlonglong afterId = after && after->undated ? after->id : 0;
            QSqlQuery q =
                Run(db,
                    Columns + QStringLiteral(" WHERE r.recorder_id = ? AND r.recorded_at IS NULL AND r.id > ?") +
                        outside + QStringLiteral(" ORDER BY r.id LIMIT ?"),
                    {recorder, afterId, int(limit - rows.size())});
            while (q.next())
                rows.append(RowOf(q));
            q.finish();
        }
        for (HistoryRow &row : rows) {
            auto it = m_downloadTimes.constFind(row.downloadId);
            if (it == m_downloadTimes.constEnd()) {
                QSqlQuery t = Run(db, QStringLiteral("SELECT started_at, utc_offset FROM download WHERE id = ?"),
                                  {row.downloadId});
                it = m_downloadTimes.insert(
                    row.downloadId, t.next() ? LocalTimeText(t.value(0).toString(), t.value(1).toInt()) : QString());
                t.finish();
            }
            row.downloadAt = *it;
        }
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_archive->dialect().cause(f.error);
        return std::nullopt;
    }
    return rows;
}

bool HistoryQuery::forEach(const std::function<void(const HistoryRow &)> &each, QString *error, int pageSize) const
{
    std::optional<HistoryCursor> cursor;
    for (;;) {
        const auto rows = page(cursor, pageSize, error);
        if (!rows)
            return false;
        for (const HistoryRow &row : *rows)
            each(row);
        if (rows->size() < pageSize)
            return true;
        cursor = cursorOf(rows->last());
    }
}

bool HistoryQuery::forEachDated(const std::function<void(qint64, quint16, quint16)> &each, QString *error,
                                int pageSize) const
{
    DatedPages pages;
    pages.columns = QStringLiteral(", r.raw1, r.raw2");
    pages.condition = OutsideClause(m_range);
    pages.recorderId = m_range.recorderId;
    pages.from = FromOf(m_range);
    pages.to = ToOf(m_range);
    pages.pageSize = pageSize;
    try {
        ForEachDated(m_archive->database(), pages, [&](const QSqlQuery &q) {
            each(q.value(1).toLongLong(), quint16(q.value(2).toInt()), quint16(q.value(3).toInt()));
        });
        return true;
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_archive->dialect().cause(f.error);
        return false;
    }
}

HistoryCursor HistoryQuery::cursorOf(const HistoryRow &row)
{
    return {!row.recordedAt.has_value(), row.recordedAt.value_or(0), row.id};
}

QString RecorderTimeText(const HistoryRow &row)
{
    return TimeText(row.timeRead);
}

QString IsoTime(qint64 recordedAt)
{
    return QDateTime::fromSecsSinceEpoch(recordedAt, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

qint64 SecondsOf(const QDateTime &t)
{
    // The recorder's clock has no zone: the date and time as written are what count.
    return QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch();
}

QString ChannelLabel::heading() const
{
    return unit.isEmpty() ? title : QStringLiteral("%1 (%2)").arg(title, unit);
}

ChannelLabel ChannelLabelFor(double sensorType, int channel)
{
    if (const auto type = FindMeasurementType(sensorType))
        return {type->title.trimmed(), type->unit.trimmed()};
    return {Tr::tr("通道%1").arg(channel + 1), QString()};
}

} // namespace qd::archive
