/*
 * Answers the reports' questions with read-only SELECTs and turns rows into plain structs, so
 * callers see neither SQL nor exceptions. A failed statement surfaces as SqlFailure, is caught in
 * the method that ran it, and comes back as false or an empty optional with the dialect's wording
 * in *error. The period scan gives a download id with each record; counts gathered per id are what
 * the download listing takes as input. That listing and the latest-state lookup share one column
 * list and one row reader, which must change together.
 */
#include "ReportQueries.h"

#include "ArchiveTime.h"
#include "DatedPages.h"
#include "SqlRun.h"

#include <algorithm>

namespace qd::archive {

namespace {

// T appears only in the return type, so callers have to name it; forEachRecord returns bool and
// fills *error itself.
template <typename T> std::optional<T> Failed(const Archive &archive, const SqlFailure &f, QString *error)
{
    if (error)
        *error = archive.dialect().cause(f.error);
    return std::nullopt;
}

// A download as the reports name it: its time as the computer that made it showed it,
// who, the clock drift found and the interval read then.
const QString DownloadColumns =
    QStringLiteral("SELECT id, started_at, utc_offset, user_name, clock_drift, record_interval");

// Reads by position, in the order of DownloadColumns, from a query already standing on a row. The
// record count is left at 0 for the caller to fill.
ReportDownload DownloadOf(const QSqlQuery &q)
{
    ReportDownload d;
    d.id = q.value(0).toLongLong();
    d.startedAt = LocalTimeText(q.value(1).toString(), q.value(2).toInt());
    d.user = q.value(3).toString();
    // A NULL would convert to 0 and read as a clock without drift, so it stays an empty optional.
    if (!q.value(4).isNull())
        d.clockDriftSeconds = q.value(4).toLongLong();
    if (!q.value(5).isNull())
        d.intervalSeconds = q.value(5).toLongLong();
    return d;
}

} // namespace

// On false, some records may already have gone to the callback, so a caller must discard what it
// has gathered.
bool ReportQueries::forEachRecord(qint64 recorderId, qint64 from, qint64 to,
                                  const std::function<void(qint64, quint16, quint16, qint64)> &each, QString *error,
                                  int pageSize) const
{
    DatedPages pages;
    pages.columns = QStringLiteral(", r.raw1, r.raw2, r.download_id");
    pages.recorderId = recorderId;
    pages.from = from;
    pages.to = to;
    pages.pageSize = pageSize;
    try {
        ForEachDated(m_archive->database(), pages, [&](const QSqlQuery &q) {
            // The extra columns asked for above start at index 2; the time is at index 1.
            each(q.value(1).toLongLong(), quint16(q.value(2).toInt()), quint16(q.value(3).toInt()),
                 q.value(4).toLongLong());
        });
        return true;
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_archive->dialect().cause(f.error);
        return false;
    }
}

std::optional<QVector<ReportDownload>> ReportQueries::downloads(const QHash<qint64, qint64> &recordsByDownload,
                                                                QString *error) const
{
    QVector<ReportDownload> out;
    QHash<qint64, QString> utc; // the order they were made in, whatever the computers' zones
    try {
        const QSqlDatabase db = m_archive->database();
        for (auto it = recordsByDownload.cbegin(); it != recordsByDownload.cend(); ++it) {
            QSqlQuery q =
                Run(db, DownloadColumns + QStringLiteral(" FROM download WHERE id = ?"), {qlonglong(it.key())});
            ReportDownload d;
            if (q.next()) {
                d = DownloadOf(q);
                utc.insert(d.id, q.value(1).toString());
            }
            // An id without a row still gets an entry, holding just its id and count, so its
            // records stay in the totals.
            d.id = it.key();
            d.records = it.value();
            q.finish();
            out.append(d);
        }
    } catch (const SqlFailure &f) {
        return Failed<QVector<ReportDownload>>(*m_archive, f, error);
    }
    // Sorts by UTC, not by the local text shown: 09:00 at +8 (01:00 UTC) goes before 03:00 at +1
    // (02:00 UTC). Entries without a row have an empty key and come first; equal times fall back
    // to the id, as hash order is arbitrary.
    std::sort(out.begin(), out.end(), [&utc](const ReportDownload &a, const ReportDownload &b) {
        const QString ta = utc.value(a.id), tb = utc.value(b.id);
        return ta != tb ? ta < tb : a.id < b.id;
    });
    return out;
}

// With a record dated 100 at offset 12, an undated one at 24 and one dated 200 at 36, the undated
// one takes 100: it counts in [100, 200), not in [200, 300). In a run with no dated record the
// neighbour is NULL, both comparisons fail, and the record counts in no period.
std::optional<qint64> ReportQueries::undatedCount(qint64 recorderId, qint64 from, qint64 to, QString *error) const
{
    // Few records lack a valid time: each finds its dated neighbour among the records first
    // read in the same memory run (record's unique run and place).
    const QString text =
        QStringLiteral("SELECT COUNT(*) FROM (SELECT COALESCE("
                       " (SELECT p.recorded_at FROM record p"
                       "  WHERE p.run_id = u.run_id AND p.mem_offset < u.mem_offset AND p.recorded_at IS NOT NULL"
                       "  ORDER BY p.mem_offset DESC LIMIT 1),"
                       " (SELECT n.recorded_at FROM record n"
                       "  WHERE n.run_id = u.run_id AND n.mem_offset > u.mem_offset AND n.recorded_at IS NOT NULL"
                       "  ORDER BY n.mem_offset LIMIT 1)) AS near"
                       " FROM record u WHERE u.recorder_id = ? AND u.recorded_at IS NULL) placed"
                       " WHERE placed.near >= ? AND placed.near < ?");
    try {
        return RunValue(m_archive->database(), text, {qlonglong(recorderId), qlonglong(from), qlonglong(to)})
            .toLongLong();
    } catch (const SqlFailure &f) {
        return Failed<qint64>(*m_archive, f, error);
    }
}

// A recorder without records or downloads is no failure: the result then has empty members, while
// nullopt means a statement failed.
std::optional<RecorderLatest> ReportQueries::latest(qint64 recorderId, QString *error) const
{
    RecorderLatest latest;
    try {
        const QSqlDatabase db = m_archive->database();
        // PostgreSQL puts NULLs first in descending order, so undated records must be filtered
        // out; the id decides between records of the same second.
        QSqlQuery r =
            Run(db,
                QStringLiteral("SELECT r.recorded_at, r.raw1, r.raw2 FROM record r WHERE r.recorder_id = ?"
                               " AND r.recorded_at IS NOT NULL ORDER BY r.recorded_at DESC, r.id DESC LIMIT 1"),
                {qlonglong(recorderId)});
        if (r.next())
            latest.record =
                LatestRecord{r.value(0).toLongLong(), quint16(r.value(1).toInt()), quint16(r.value(2).toInt())};
        r.finish();
        QSqlQuery d = Run(db,
                          DownloadColumns + QStringLiteral(" FROM download WHERE recorder_id = ?"
                                                           " ORDER BY started_at DESC, id DESC LIMIT 1"),
                          {qlonglong(recorderId)});
        if (d.next())
            latest.lastDownload = DownloadOf(d);
        d.finish();
    } catch (const SqlFailure &f) {
        return Failed<RecorderLatest>(*m_archive, f, error);
    }
    return latest;
}

} // namespace qd::archive
