// The archive's reading side: recorders, what it knows of a recorder's memory, the
// count not yet archived, and the integrity check.
#include "Archive.h"
#include "ArchiveLog.h"
#include "ArchiveTime.h"
#include "LatestRun.h"
#include "SqlRun.h"

#include "records/RecordMemory.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace {
// The texts of this file for the translations (context "qd::archive::ArchiveQueries").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::ArchiveQueries)
};
} // namespace

namespace qd::archive {
namespace {

// Keeps SQL NULL apart from a real 0, which toLongLong() alone would merge. MIN and MAX give NULL
// for a recorder without dated records.
std::optional<qint64> OptionalValue(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// Each recorder with its counts and where it was seen last (its latest download from a
// port: an import was made nowhere).
const QString RecorderSelect =
    QStringLiteral("SELECT r.id, r.name,"
                   " (SELECT COUNT(*) FROM record x WHERE x.recorder_id = r.id),"
                   " (SELECT COUNT(*) FROM download d WHERE d.recorder_id = r.id),"
                   " (SELECT MIN(x.recorded_at) FROM record x WHERE x.recorder_id = r.id),"
                   " (SELECT MAX(x.recorded_at) FROM record x WHERE x.recorder_id = r.id),"
                   " l.port, l.station, l.device_path, l.host_name, l.started_at, l.utc_offset"
                   " FROM recorder r LEFT JOIN download l ON l.id ="
                   " (SELECT MAX(d.id) FROM download d WHERE d.recorder_id = r.id AND d.port <> '')");

// Reads the columns by position, so the indexes must follow the order in RecorderSelect.
RecorderInfo RecorderRow(const QSqlQuery &q)
{
    RecorderInfo r;
    r.id = q.value(0).toLongLong();
    r.name = q.value(1).toString();
    r.records = q.value(2).toLongLong();
    r.downloads = q.value(3).toLongLong();
    r.firstAt = OptionalValue(q.value(4));
    r.lastAt = OptionalValue(q.value(5));
    // A recorder with no download from a port gets NULLs from the LEFT JOIN, so its key becomes an
    // empty port and station 0.
    r.key = {q.value(6).toString(), q.value(7).toInt()};
    r.devicePath = q.value(8).toString();
    r.host = q.value(9).toString();
    // The time is turned into local text with the offset stored beside it in the same download;
    // without such a download lastSeen is not set.
    if (!q.value(10).isNull())
        r.lastSeen = LocalTimeText(q.value(10).toString(), q.value(11).toInt());
    return r;
}

} // namespace

// An empty list can mean an archive without recorders or a failure; only *error tells them apart,
// and it is left untouched on success.
QVector<RecorderInfo> Archive::recorders(QString *error) const
{
    QVector<RecorderInfo> out;
    if (!m_open) {
        if (error)
            *error = m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error;
        return out;
    }
    try {
        QSqlQuery q = Run(database(), RecorderSelect + QStringLiteral(" ORDER BY r.id"));
        while (q.next())
            out.append(RecorderRow(q));
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_dialect.cause(f.error);
    }
    return out;
}

// An unknown id, a closed archive and a failed query all give nullopt, so the caller cannot tell
// them apart.
std::optional<RecorderInfo> Archive::recorder(qint64 id) const
{
    if (!m_open)
        return std::nullopt;
    try {
        QSqlQuery q = Run(database(), RecorderSelect + QStringLiteral(" WHERE r.id = ?"), {qlonglong(id)});
        if (q.next())
            return RecorderRow(q);
    } catch (const SqlFailure &) {
    }
    return std::nullopt;
}

// Finds the id for the key first and then reads the full row through recorder(), which handles its
// own SQL failures; the catch here is for the id lookup.
std::optional<RecorderInfo> Archive::findRecorder(const RecorderKey &key) const
{
    if (!m_open)
        return std::nullopt;
    try {
        if (const auto id = recorderIdAt(key))
            return recorder(*id);
    } catch (const SqlFailure &) {
    }
    return std::nullopt;
}

// Takes the recorder of the newest download that matches the place. Station and computer must
// match in both queries; only the device path or the port name differs. If different recorders
// were read at one place over time, the one with the highest download id wins.
std::optional<RecorderInfo> Archive::findRecorderAt(const RecorderPlace &place) const
{
    if (!m_open)
        return std::nullopt;
    try {
        // The device when known, else the port as named; the computer it hangs on.
        const QVariant id =
            place.devicePath.isEmpty()
                ? RunValue(database(),
                           QStringLiteral("SELECT recorder_id FROM download WHERE port = ? AND station = ?"
                                          " AND host_name = ? ORDER BY id DESC LIMIT 1"),
                           {place.port, place.station, place.host})
                : RunValue(database(),
                           QStringLiteral("SELECT recorder_id FROM download WHERE device_path = ? AND station = ?"
                                          " AND host_name = ? ORDER BY id DESC LIMIT 1"),
                           {place.devicePath, place.station, place.host});
        if (!id.isNull())
            return recorder(id.toLongLong());
    } catch (const SqlFailure &) {
    }
    return std::nullopt;
}

// Stores the name trimmed and refuses one that is only spaces, before the database is touched.
bool Archive::renameRecorder(qint64 id, const QString &name, QString *error)
{
    const QString clean = name.trimmed();
    if (clean.isEmpty()) {
        if (error)
            *error = Tr::tr("记录仪的名称不能为空");
        return false;
    }
    try {
        QSqlQuery q =
            Run(database(), QStringLiteral("UPDATE recorder SET name = ? WHERE id = ?"), {clean, qlonglong(id)});
        // Both engines count the rows matched, even when the name stays the same, so anything but
        // 1 means no recorder has this id.
        if (q.numRowsAffected() != 1) {
            if (error)
                *error = Tr::tr("存档中没有编号为 %1 的记录仪").arg(id);
            return false;
        }
        return true;
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_dialect.cause(f.error);
        return false;
    }
}

// Collects what the archive holds of the recorder's latest memory run: where its records end, and
// the bytes of those in the first and the last block. A recorder without such a run, or a run
// without records, gives an empty result with no error.
RecorderKnowledge Archive::knowledge(qint64 recorderId, QString *error) const
{
    RecorderKnowledge k;
    if (!m_open) {
        if (error)
            *error = m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error;
        return k;
    }
    try {
        const QSqlDatabase db = database();
        const QVariant run = LatestDeviceRun(db, qlonglong(recorderId));
        if (run.isNull())
            return k;
        // The run's places: its records' first places and the places it read again.
        const QVariant last = RunValue(db,
                                       QStringLiteral("SELECT MAX(m) FROM (SELECT MAX(mem_offset) AS m FROM record"
                                                      " WHERE run_id = ? UNION ALL SELECT MAX(mem_offset) FROM"
                                                      " run_record WHERE run_id = ?) places"),
                                       {run, run});
        // MAX over no rows is NULL, which means that the run has no places at all.
        if (last.isNull())
            return k;
        k.runId = run.toLongLong();
        const int lastOffset = last.toInt();
        // The end is exclusive: the first byte after the last known record.
        k.end = lastOffset + RecordSize;
        // The archived records overlapping block 0 and the block of the last record.
        const int block = records::LoopBlockBytes;
        // Integer division rounds down to the start of the block. If a block had 100 bytes, a last
        // offset of 250 would give 250 / 100 * 100 = 200.
        const int lastBlockStart = lastOffset / block * block;
        // A record can start before the last block and reach into it, hence the bound
        // lastBlockStart - RecordSize. One at exactly that offset ends where the block begins and
        // is left out; one starting a byte later overlaps and is kept. The condition stands in
        // both halves of the UNION, so the six bound values must keep their order.
        QSqlQuery q = Run(db,
                          QStringLiteral("SELECT mem_offset, bytes FROM record WHERE run_id = ?"
                                         " AND (mem_offset < ? OR mem_offset > ?) UNION ALL"
                                         " SELECT p.mem_offset, r.bytes FROM run_record p"
                                         " JOIN record r ON r.id = p.record_id WHERE p.run_id = ?"
                                         " AND (p.mem_offset < ? OR p.mem_offset > ?)"),
                          {run, block, lastBlockStart - RecordSize, run, block, lastBlockStart - RecordSize});
        while (q.next())
            k.records.insert(q.value(0).toInt(), q.value(1).toByteArray());
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_dialect.cause(f.error);
        // Drops what was filled in so far, since runId and end may already be set when the second
        // query fails; the caller gets no half-built knowledge.
        return {};
    }
    return k;
}

// A key that no recorder matches gives empty knowledge and leaves *error alone, as it is not a
// failure.
RecorderKnowledge Archive::knowledge(const RecorderKey &key, QString *error) const
{
    // The id does not matter here: the other overload sees the closed archive first and sets the
    // error text.
    if (!m_open)
        return knowledge(qint64(0), error);
    try {
        if (const auto id = recorderIdAt(key))
            return knowledge(*id, error);
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_dialect.cause(f.error);
    }
    return {};
}

// Subtracts the places archived for the latest run from the count just read from the recorder.
// nullopt means the archive could not tell, which differs from 0, nothing left to archive.
std::optional<long long> Archive::unarchivedCount(qint64 recorderId, long long recordCountRead) const
{
    if (!m_open)
        return std::nullopt;
    try {
        const QSqlDatabase db = database();
        const QVariant run = LatestDeviceRun(db, qlonglong(recorderId));
        // With no run to compare with, every record read counts as not archived; a negative count
        // becomes 0.
        if (run.isNull())
            return std::max<long long>(0, recordCountRead);
        // The places the recorder's records take now: a record archived past them does not count.
        const qlonglong end = qlonglong(std::max<long long>(0, recordCountRead)) * RecordSize;
        // Adds the records first read in this run to the places where the run met records already
        // archived. With 10 records read, 5 of the first kind and 2 of the second below end, the
        // result is 10 - 7 = 3.
        const long long archived =
            RunValue(db,
                     QStringLiteral("SELECT (SELECT COUNT(*) FROM record WHERE run_id = ? AND mem_offset < ?) +"
                                    " (SELECT COUNT(*) FROM run_record WHERE run_id = ? AND mem_offset < ?)"),
                     {run, end, run, end})
                .toLongLong();
        // Kept at 0 or above, should the archive hold more places than the recorder now reports.
        return std::max<long long>(0, recordCountRead - archived);
    } catch (const SqlFailure &) {
        return std::nullopt;
    }
}

std::optional<long long> Archive::unarchivedCount(const RecorderKey &key, long long recordCountRead) const
{
    if (!m_open)
        return std::nullopt;
    try {
        if (const auto id = recorderIdAt(key))
            return unarchivedCount(*id, recordCountRead);
        // No recorder has this key yet, so all its records are still to be archived.
        return std::max<long long>(0, recordCountRead);
    } catch (const SqlFailure &) {
        return std::nullopt;
    }
}

// Only reads, and gathers every finding in problems instead of stopping at the first. Each stage
// has its own try block, so a failed one is reported and the next still runs.
CheckResult Archive::check() const
{
    CheckResult c;
    if (!m_open) {
        c.problems << (m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error);
        return c;
    }
    const QSqlDatabase db = database();
    // The file's own checks first; what they find is told, and the counts go on.
    if (m_location.engine == Engine::SQLite) {
        try {
            QSqlQuery q = Run(db, QStringLiteral("PRAGMA integrity_check"));
            // SQLite answers with the single row "ok" when it finds nothing wrong, otherwise with
            // rows describing problems; each of those marks the file as damaged.
            while (q.next())
                if (const QString line = q.value(0).toString(); line != QLatin1String("ok")) {
                    c.problems << line;
                    c.damaged = true;
                }
            q.finish();
            QSqlQuery fk = Run(db, QStringLiteral("PRAGMA foreign_key_check"));
            // The columns are the table, the row id and the table referred to. A dangling
            // reference is listed as a problem but does not set damaged, as the pages themselves
            // can be read.
            while (fk.next())
                c.problems << Tr::tr("表 %1 的第 %2 行指向不存在的 %3")
                                  .arg(fk.value(0).toString(), fk.value(1).toString(), fk.value(2).toString());
        } catch (const SqlFailure &f) {
            c.problems << m_dialect.cause(f.error);
            c.damaged = c.damaged || m_dialect.damaged(f.error);
        }
    }
    // PostgreSQL: the record tables keep no per-row references (SqlDialect::recordReference),
    // so here they are looked at.
    if (m_location.engine == Engine::PostgreSQL) {
        // Each entry is a table, its column and the table that column points to; a new reference
        // between the record tables needs its own entry to be checked here.
        static const char *const references[][3] = {
            {"record", "recorder_id", "recorder"}, {"record", "run_id", "memory_run"},
            {"record", "download_id", "download"}, {"run_record", "run_id", "memory_run"},
            {"run_record", "record_id", "record"}, {"run_record", "download_id", "download"},
        };
        try {
            for (const auto &r : references) {
                // The numbered places are not in textual order: the column is %2 and the parent
                // table %3. The second entry gives: FROM record x WHERE NOT EXISTS (SELECT 1 FROM
                // memory_run p WHERE p.id = x.run_id). A NULL reference matches no parent and is
                // counted too.
                const qint64 dangling =
                    RunValue(db, QStringLiteral("SELECT COUNT(*) FROM %1 x WHERE NOT EXISTS"
                                                " (SELECT 1 FROM %3 p WHERE p.id = x.%2)")
                                     .arg(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2])))
                        .toLongLong();
                // The plural form takes an int, so a larger count is capped at INT_MAX for the
                // message.
                if (dangling > 0)
                    c.problems << Tr::tr("表 %1 中有 %n 行指向不存在的 %2", nullptr,
                                         int(std::min<qint64>(dangling, INT_MAX)))
                                      .arg(QLatin1String(r[0]), QLatin1String(r[2]));
            }
        } catch (const SqlFailure &f) {
            c.problems << m_dialect.cause(f.error);
        }
    }
    try {
        // The table name is put into the SQL as text, since a name cannot be a bound value; only
        // the fixed names below are passed.
        const auto count = [&](const char *table) {
            return RunValue(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
        };
        c.recorders = count("recorder");
        c.runs = count("memory_run");
        c.downloads = count("download");
        c.blocks = count("download_block");
        c.records = count("record");
        c.undatedRecords =
            RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record WHERE recorded_at IS NULL")).toLongLong();
        // Every record once per recorder.
        c.duplicates = RunValue(db, QStringLiteral("SELECT COALESCE(SUM(n - 1), 0) FROM (SELECT COUNT(*) AS n"
                                                   " FROM record GROUP BY recorder_id, bytes HAVING COUNT(*) > 1) d"))
                           .toLongLong();
        // Version 1 kept a record once per memory run: there the repeats are its form.
        if (c.duplicates > 0 && m_version >= 2)
            c.problems << Tr::tr("%n 条记录在同一台记录仪下存了不止一次", nullptr,
                                 int(std::min<qint64>(c.duplicates, INT_MAX)));
        // Every record belongs to the recorder of the download that brought it and of
        // each memory run that holds it.
        c.misfiled =
            RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record r JOIN download d ON d.id = r.download_id"
                                        " WHERE d.recorder_id <> r.recorder_id"))
                .toLongLong() +
            RunValue(db, QStringLiteral("SELECT COUNT(*) FROM run_record p JOIN memory_run m ON m.id = p.run_id"
                                        " JOIN record r ON r.id = p.record_id WHERE m.recorder_id <> r.recorder_id"))
                .toLongLong() +
            RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record r JOIN memory_run m ON m.id = r.run_id"
                                        " WHERE m.recorder_id <> r.recorder_id"))
                .toLongLong();
        if (c.misfiled > 0)
            c.problems << Tr::tr("%n 条记录与其下载或记忆段的记录仪不符", nullptr,
                                 int(std::min<qint64>(c.misfiled, INT_MAX)));
        // The same record under two recorders: worth a look, not damage.
        c.shared = RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record a WHERE EXISTS (SELECT 1 FROM record b"
                                               " WHERE b.bytes = a.bytes AND b.recorder_id <> a.recorder_id)"))
                       .toLongLong();
    } catch (const SqlFailure &f) {
        c.problems << m_dialect.cause(f.error);
        c.damaged = c.damaged || m_dialect.damaged(f.error);
    }
    // Must come last, after all stages have added their findings. Repeats in a version 1 archive
    // add no problem, so ok can be true while duplicates is above 0.
    c.ok = c.problems.isEmpty();
    return c;
}

} // namespace qd::archive
