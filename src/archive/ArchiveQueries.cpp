// The archive's reading side: recorders, what it knows of a recorder's memory, the
// count not yet archived, and the integrity check.
#include "Archive.h"
#include "ArchiveLog.h"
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

std::optional<qint64> OptionalValue(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

const QString RecorderSelect = QStringLiteral("SELECT r.id, r.port, r.station, r.name,"
                                              " (SELECT COUNT(*) FROM record x WHERE x.recorder_id = r.id),"
                                              " (SELECT COUNT(*) FROM download d WHERE d.recorder_id = r.id),"
                                              " (SELECT MIN(x.recorded_at) FROM record x WHERE x.recorder_id = r.id),"
                                              " (SELECT MAX(x.recorded_at) FROM record x WHERE x.recorder_id = r.id)"
                                              " FROM recorder r");

RecorderInfo RecorderRow(const QSqlQuery &q)
{
    RecorderInfo r;
    r.id = q.value(0).toLongLong();
    r.key = {q.value(1).toString(), q.value(2).toInt()};
    r.name = q.value(3).toString();
    r.records = q.value(4).toLongLong();
    r.downloads = q.value(5).toLongLong();
    r.firstAt = OptionalValue(q.value(6));
    r.lastAt = OptionalValue(q.value(7));
    return r;
}

} // namespace

QVector<RecorderInfo> Archive::recorders(QString *error) const
{
    QVector<RecorderInfo> out;
    if (!m_open) {
        if (error)
            *error = m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error;
        return out;
    }
    try {
        QSqlQuery q = Run(database(), RecorderSelect + QStringLiteral(" ORDER BY r.port, r.station"));
        while (q.next())
            out.append(RecorderRow(q));
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_dialect.cause(f.error);
    }
    return out;
}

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

std::optional<RecorderInfo> Archive::findRecorder(const RecorderKey &key) const
{
    if (!m_open)
        return std::nullopt;
    try {
        const QVariant id =
            RunValue(database(), QStringLiteral("SELECT id FROM recorder WHERE port = ? AND station = ?"),
                     {key.port, key.station});
        if (!id.isNull())
            return recorder(id.toLongLong());
    } catch (const SqlFailure &) {
    }
    return std::nullopt;
}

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

RecorderKnowledge Archive::knowledge(const RecorderKey &key, QString *error) const
{
    RecorderKnowledge k;
    if (!m_open) {
        if (error)
            *error = m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error;
        return k;
    }
    try {
        const QSqlDatabase db = database();
        const QVariant recorderId = RunValue(
            db, QStringLiteral("SELECT id FROM recorder WHERE port = ? AND station = ?"), {key.port, key.station});
        if (recorderId.isNull())
            return k;
        const QVariant run =
            RunValue(db, QStringLiteral("SELECT MAX(id) FROM memory_run WHERE recorder_id = ?"), {recorderId});
        if (run.isNull())
            return k;
        const QVariant last =
            RunValue(db, QStringLiteral("SELECT MAX(mem_offset) FROM record WHERE run_id = ?"), {run});
        if (last.isNull())
            return k;
        k.runId = run.toLongLong();
        const int lastOffset = last.toInt();
        k.end = lastOffset + RecordSize;
        // The archived records overlapping block 0 and the block of the last record.
        const int block = records::LoopBlockBytes;
        const int lastBlockStart = lastOffset / block * block;
        QSqlQuery q = Run(db,
                          QStringLiteral("SELECT mem_offset, bytes FROM record WHERE run_id = ?"
                                         " AND (mem_offset < ? OR mem_offset > ?) ORDER BY mem_offset"),
                          {run, block, lastBlockStart - RecordSize});
        while (q.next())
            k.records.insert(q.value(0).toInt(), q.value(1).toByteArray());
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_dialect.cause(f.error);
        return {};
    }
    return k;
}

std::optional<long long> Archive::unarchivedCount(const RecorderKey &key, long long recordCountRead) const
{
    if (!m_open)
        return std::nullopt;
    try {
        const QSqlDatabase db = database();
        const QVariant recorderId = RunValue(
            db, QStringLiteral("SELECT id FROM recorder WHERE port = ? AND station = ?"), {key.port, key.station});
        if (recorderId.isNull())
            return std::max<long long>(0, recordCountRead);
        const QVariant run =
            RunValue(db, QStringLiteral("SELECT MAX(id) FROM memory_run WHERE recorder_id = ?"), {recorderId});
        if (run.isNull())
            return std::max<long long>(0, recordCountRead);
        // The places the recorder's records take now: a record archived past them does not count.
        const long long archived =
            RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record WHERE run_id = ? AND mem_offset < ?"),
                     {run, qlonglong(std::max<long long>(0, recordCountRead)) * RecordSize})
                .toLongLong();
        return std::max<long long>(0, recordCountRead - archived);
    } catch (const SqlFailure &) {
        return std::nullopt;
    }
}

CheckResult Archive::check() const
{
    CheckResult c;
    if (!m_open) {
        c.problems << (m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error);
        return c;
    }
    try {
        const QSqlDatabase db = database();
        if (m_location.engine == Engine::SQLite) {
            QSqlQuery q = Run(db, QStringLiteral("PRAGMA integrity_check"));
            while (q.next())
                if (const QString line = q.value(0).toString(); line != QLatin1String("ok"))
                    c.problems << line;
            q.finish();
            QSqlQuery fk = Run(db, QStringLiteral("PRAGMA foreign_key_check"));
            while (fk.next())
                c.problems << Tr::tr("表 %1 的第 %2 行指向不存在的 %3")
                                  .arg(fk.value(0).toString(), fk.value(1).toString(), fk.value(2).toString());
        }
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
        // Every record must belong to its download's recorder.
        const qint64 strays =
            RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record r JOIN download d ON d.id = r.download_id"
                                        " WHERE d.recorder_id <> r.recorder_id"))
                .toLongLong();
        if (strays > 0)
            c.problems << Tr::tr("%n 条记录与其下载的记录仪不符", nullptr, int(std::min<qint64>(strays, INT_MAX)));
    } catch (const SqlFailure &f) {
        c.problems << m_dialect.cause(f.error);
    }
    c.ok = c.problems.isEmpty();
    return c;
}

} // namespace qd::archive
