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
    qint64 rows = 0; // rows of the damaged file they came from
};

// A recorder of the damaged file: its name, where it was seen last and (version 2) its
// fingerprint.
struct OldRecorder {
    QString name;
    RecorderKey place{QString(), 0};
    qint64 placeDownload = -1; // the download that told the place (version 2)
    QVariant settings, firstRecord;
};

// The names of a table's columns, as the file's schema gives them; empty when even that
// cannot be read.
QStringList Columns(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    QStringList names;
    if (q.exec(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(table))) {
        const QSqlRecord r = q.record();
        for (int c = 0; c < r.count(); ++c)
            names << r.fieldName(c);
    }
    return names;
}

QMap<qint64, OldRecorder> ReadRecorders(const QSqlDatabase &db, qint64 size)
{
    QMap<qint64, OldRecorder> recorders;
    if (Columns(db, QStringLiteral("recorder")).contains(QLatin1String("port"))) {
        // Version 1: a recorder was its port and station.
        ReadTable(db, QStringLiteral("recorder"), QStringLiteral("id, port, station, name"), size, [&](const Row &q) {
            OldRecorder &r = recorders[q[0].toLongLong()];
            r.place = {q[1].toString(), q[2].toInt()};
            r.name = q[3].toString();
        });
        return recorders;
    }
    ReadTable(db, QStringLiteral("recorder"), QStringLiteral("id, name, settings, first_record"), size,
              [&](const Row &q) {
                  OldRecorder &r = recorders[q[0].toLongLong()];
                  r.name = q[1].toString();
                  r.settings = q[2];
                  r.firstRecord = q[3];
              });
    // Where each was seen last: its latest download made at a port.
    ReadTable(db, QStringLiteral("download"), QStringLiteral("id, recorder_id, port, station"), size,
              [&](const Row &q) {
                  const auto it = recorders.find(q[1].toLongLong());
                  if (it == recorders.end() || q[2].toString().isEmpty() || q[0].toLongLong() < it->placeDownload)
                      return;
                  it->place = {q[2].toString(), q[3].toInt()};
                  it->placeDownload = q[0].toLongLong();
              });
    return recorders;
}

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
            const QMap<qint64, OldRecorder> recorders = ReadRecorders(db, size);
            // recorder -> memory run -> its records (a record of both versions keeps the
            // run and place it was first read at)
            QMap<qint64, QMap<qint64, Group>> groups;
            ReadTable(db, QStringLiteral("record"), QStringLiteral("recorder_id, run_id, mem_offset, bytes"), size,
                      [&](const Row &q) {
                          const QByteArray bytes = q[3].toByteArray();
                          const int offset = q[2].toInt();
                          if (bytes.size() != RecordSize || bytes[0] != char(RecordMarker1) ||
                              bytes[1] != char(RecordMarker2) || offset < 0 || offset % RecordSize != 0)
                              return;
                          Group &g = groups[q[0].toLongLong()][q[1].toLongLong()];
                          g.records.append({offset, bytes});
                          ++g.rows;
                      });
            for (auto recorder = groups.begin(); recorder != groups.end(); ++recorder) {
                const qint64 id = recorder.key();
                const auto old = recorders.constFind(id);
                const bool known = old != recorders.constEnd();
                qint64 newId = 0;
                for (const Group &g : recorder.value()) {
                    DownloadToArchive d;
                    d.recorder = known ? old->place : RecorderKey{QString(), 0};
                    d.recorderId = newId;
                    d.newRecorder = newId == 0;
                    if (newId == 0)
                        d.recorderName = known && !old->name.trimmed().isEmpty()
                                             ? old->name
                                             : QStringLiteral("recovered %1").arg(id);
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
                    s.carried += g.rows;
                    newId = stored.recorderId;
                }
                // It is known by its fingerprint as before.
                if (newId != 0 && known && !old->settings.isNull()) {
                    try {
                        Run(into.database(),
                            QStringLiteral("UPDATE recorder SET settings = ?, first_record = ? WHERE id = ?"),
                            {old->settings, old->firstRecord, qlonglong(newId)})
                            .finish();
                    } catch (const SqlFailure &f) {
                        qCWarning(lcArchive) << "fingerprint of a recovered recorder not kept:" << f.error.text();
                    }
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return s;
}

} // namespace qd::archive
