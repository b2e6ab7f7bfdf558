#include "ArchiveSalvage.h"

#include "Archive.h"
#include "ArchiveLog.h"
#include "SqlRun.h"
#include "export/StoredRecord.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QMap>
#include <QSqlRecord>
#include <functional>

namespace qd::archive {
namespace {

QAtomicInt SalvageSerial;

constexpr qint64 RowsPerQuery = 4096;

using Row = QVector<QVariant>;
using EachRow = std::function<void(const Row &)>;

// The rows of [from, to) of a query on row ids. A range that fails, or that gives fewer
// rows than it has ids (a scan that met a damaged page may simply end there), is read
// again in halves, down to single rows: only the rows on damaged pages are left out.
void ReadRange(const QSqlDatabase &db, const QString &select, qint64 from, qint64 to, const EachRow &each)
{
    if (from >= to)
        return;
    QVector<Row> rows;
    bool failed = false;
    try {
        QSqlQuery q = Run(db, select, {qlonglong(from), qlonglong(to)});
        const int columns = q.record().count();
        while (q.next()) {
            Row row;
            for (int c = 0; c < columns; ++c)
                row.append(q.value(c));
            rows.append(std::move(row));
        }
        failed = q.lastError().isValid();
    } catch (const SqlFailure &) {
        failed = true;
    }
    if ((failed || rows.size() < to - from) && to - from > 1) {
        const qint64 mid = from + (to - from) / 2;
        ReadRange(db, select, from, mid, each);
        ReadRange(db, select, mid, to, each);
        return;
    }
    if (failed)
        return; // this row lies on a damaged page
    for (const Row &row : rows)
        each(row);
}

// The table's rows, a range of ids at a time up to its highest id (or a bound the file's
// size gives when even that cannot be read).
void ReadTable(const QSqlDatabase &db, const QString &table, const QString &columns, qint64 fileSize,
               const EachRow &each)
{
    qint64 last = fileSize / 8; // no row takes fewer bytes
    try {
        const QVariant max = RunValue(db, QStringLiteral("SELECT MAX(id) FROM %1").arg(table));
        if (max.isNull())
            return;
        last = max.toLongLong();
    } catch (const SqlFailure &) {
    }
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE id >= ? AND id < ? ORDER BY id").arg(columns, table);
    for (qint64 from = 0; from <= last; from += RowsPerQuery)
        ReadRange(db, select, from, std::min(from + RowsPerQuery, last + 1), each);
}

struct Group {
    QVector<MemoryRecord> records;
};

} // namespace

Salvage CarryReadableRecords(const QString &damagedPath, Archive &into)
{
    Salvage s;
    const QString name = QStringLiteral("qd4715-salvage-%1").arg(SalvageSerial.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(damagedPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            s.problem = into.dialect().cause(db.lastError());
        } else {
            const qint64 size = QFileInfo(damagedPath).size();
            try {
                s.expected = RunValue(db, QStringLiteral("SELECT SUM(records_stored) FROM download")).toLongLong();
            } catch (const SqlFailure &) {
                try {
                    s.expected = RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record")).toLongLong();
                } catch (const SqlFailure &f) {
                    s.problem = into.dialect().cause(f.error);
                }
            }
            QMap<qint64, RecorderKey> keys;
            QMap<qint64, QString> names;
            ReadTable(db, QStringLiteral("recorder"), QStringLiteral("id, port, station, name"), size,
                      [&](const Row &q) {
                          keys.insert(q[0].toLongLong(), {q[1].toString(), q[2].toInt()});
                          names.insert(q[0].toLongLong(), q[3].toString());
                      });
            // recorder -> memory run -> its records
            QMap<qint64, QMap<qint64, Group>> groups;
            ReadTable(db, QStringLiteral("record"), QStringLiteral("recorder_id, run_id, mem_offset, bytes"), size,
                      [&](const Row &q) {
                          const QByteArray bytes = q[3].toByteArray();
                          const int offset = q[2].toInt();
                          if (bytes.size() != RecordSize || bytes[0] != char(RecordMarker1) ||
                              bytes[1] != char(RecordMarker2) || offset < 0 || offset % RecordSize != 0)
                              return;
                          groups[q[0].toLongLong()][q[1].toLongLong()].records.append({offset, bytes});
                      });
            for (auto recorder = groups.begin(); recorder != groups.end(); ++recorder) {
                const qint64 id = recorder.key();
                const bool known = keys.contains(id);
                qint64 newId = 0;
                for (const Group &g : recorder.value()) {
                    DownloadToArchive d;
                    d.recorder = known ? keys.value(id) : RecorderKey{QStringLiteral("recovered %1").arg(id), 1};
                    d.end = QString::fromUtf16(RecoveredEnd);
                    d.user = QStringLiteral("");
                    for (const MemoryRecord &r : g.records) {
                        if (!d.blocks.isEmpty() && d.blocks.last().start + d.blocks.last().bytes.size() == r.offset)
                            d.blocks.last().bytes += r.bytes;
                        else
                            d.blocks.append({r.offset, r.bytes});
                    }
                    d.blocksPlanned = int(d.blocks.size());
                    const ArchiveResult stored = into.storeDownload(d);
                    if (!stored.ok) {
                        qCWarning(lcArchive) << "records of the damaged archive not carried over:" << stored.error;
                        s.problem = stored.error;
                        continue;
                    }
                    s.saved += stored.stored;
                    newId = stored.recorderId;
                }
                if (newId != 0 && known && !names.value(id).isEmpty())
                    into.renameRecorder(newId, names.value(id));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return s;
}

} // namespace qd::archive
