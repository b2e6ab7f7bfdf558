// Version 1 to 2: the archive stops knowing recorders by port and station. Version 1
// made one "recorder" of every port text and station, so one device reached as COM4 and
// as /dev/ttyUSB0 became two, and two devices visited on one port became one whose
// memory runs alternated. Here each memory run goes to the device its records prove:
// runs that hold the same record at the same place are one device (the same first
// stored record among them); each group keeps the recorder of its earliest run, so the
// ids of the recorders that stay do not change. Then every record is kept once per
// recorder at the place it was first read, the places where a run read it again are kept
// in run_record, and the computer's times become UTC with the offset that applied when
// they were written.
#include "ArchiveLog.h"
#include "ArchiveTime.h"
#include "Schema.h"
#include "SqlRun.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace qd::archive {
namespace {

// Disjoint sets of memory runs.
class RunGroups {
public:
    void add(qint64 run) { m_parent.insert(run, run); }
    qint64 find(qint64 run)
    {
        qint64 root = run;
        while (m_parent.value(root, root) != root)
            root = m_parent.value(root);
        while (m_parent.value(run, run) != root) { // halve the paths
            const qint64 next = m_parent.value(run);
            m_parent[run] = root;
            run = next;
        }
        return root;
    }
    void unite(qint64 a, qint64 b)
    {
        const qint64 ra = find(a), rb = find(b);
        if (ra != rb)
            m_parent[std::max(ra, rb)] = std::min(ra, rb); // the earliest run is the root
    }

private:
    QHash<qint64, qint64> m_parent;
};

// The name version 1 gave a recorder it made: "Station 2 on COM1".
QString OldDefaultName(const QString &port, int station)
{
    return QStringLiteral("Station %1 on %2").arg(station).arg(port);
}

struct OldRecorder {
    QString port;
    int station = 1;
    QString name;
};

// Which recorder each memory run belongs to: the recorder of the earliest run of its group.
QMap<qint64, qint64> RunOwners(const QSqlDatabase &db, QMap<qint64, qint64> *before)
{
    RunGroups groups;
    {
        QSqlQuery q = Run(db, QStringLiteral("SELECT id, recorder_id FROM memory_run ORDER BY id"));
        while (q.next()) {
            before->insert(q.value(0).toLongLong(), q.value(1).toLongLong());
            groups.add(q.value(0).toLongLong());
        }
        q.finish();
    }
    {
        // The same record at the same place: the same memory, so the same device.
        QSqlQuery q = Run(db, QStringLiteral("SELECT mem_offset, bytes, run_id FROM record"
                                             " ORDER BY mem_offset, bytes, run_id"));
        int lastOffset = -1;
        QByteArray lastBytes;
        qint64 lastRun = 0;
        while (q.next()) {
            const int offset = q.value(0).toInt();
            const QByteArray bytes = q.value(1).toByteArray();
            const qint64 run = q.value(2).toLongLong();
            if (offset == lastOffset && bytes == lastBytes)
                groups.unite(lastRun, run);
            lastOffset = offset;
            lastBytes = bytes;
            lastRun = run;
        }
        q.finish();
    }
    QHash<qint64, qint64> ownerOfRoot;
    QMap<qint64, qint64> owners;
    for (auto it = before->cbegin(); it != before->cend(); ++it) { // runs in id order
        const qint64 root = groups.find(it.key());
        if (!ownerOfRoot.contains(root))
            ownerOfRoot.insert(root, it.value());
        owners.insert(it.key(), ownerOfRoot.value(root));
    }
    return owners;
}

void AddDownloadColumns(const QSqlDatabase &db)
{
    for (const char *column :
         {"utc_offset INTEGER NOT NULL DEFAULT 0", "port TEXT NOT NULL DEFAULT ''",
          "device_path TEXT NOT NULL DEFAULT ''", "station INTEGER NOT NULL DEFAULT 0",
          "host_name TEXT NOT NULL DEFAULT ''", "program_version TEXT NOT NULL DEFAULT ''",
          "identified_by TEXT NOT NULL DEFAULT ''", "clock_drift BIGINT", "record_interval INTEGER"})
        Run(db, QStringLiteral("ALTER TABLE download ADD COLUMN %1").arg(QLatin1String(column))).finish();
}

// The computer's local times of version 1 as UTC with their offset.
void TimesToUtc(const QSqlDatabase &db, const char *table, bool withOffset, const QTimeZone &zone)
{
    QVector<std::pair<qint64, QString>> rows;
    {
        QSqlQuery q = Run(db, QStringLiteral("SELECT id, started_at FROM %1").arg(QLatin1String(table)));
        while (q.next())
            rows.append({q.value(0).toLongLong(), q.value(1).toString()});
        q.finish();
    }
    const QString update = withOffset ? QStringLiteral("UPDATE %1 SET started_at = ?, utc_offset = ? WHERE id = ?")
                                      : QStringLiteral("UPDATE %1 SET started_at = ? WHERE id = ?");
    QSqlQuery u(db);
    if (!u.prepare(update.arg(QLatin1String(table))))
        throw SqlFailure{u.lastError()};
    for (const auto &[id, local] : rows) {
        const auto t = StoredTimeFromLocalText(local, zone);
        if (!t) {
            qCWarning(lcArchive) << "upgrade: a time that is none kept as it was:" << table << id << local;
            continue;
        }
        if (withOffset)
            Run(u, {t->utc, t->offset, qlonglong(id)});
        else
            Run(u, {t->utc, qlonglong(id)});
    }
}

// Every record once per recorder: the first one stored keeps its id and its place (its
// run and offset); the places where it was read again go to run_record.
void RecordsOncePerRecorder(const QSqlDatabase &db, const SqlDialect &d)
{
    Run(db, QStringLiteral("CREATE INDEX record_upgrade ON record (recorder_id, bytes, id)")).finish();
    Run(db, QStringLiteral("CREATE TABLE record_v2 ("
                           " id %1,"
                           " recorder_id BIGINT NOT NULL%3,"
                           " bytes %2 NOT NULL,"
                           " time_read BIGINT NOT NULL,"
                           " recorded_at BIGINT,"
                           " raw1 INTEGER NOT NULL,"
                           " raw2 INTEGER NOT NULL,"
                           " run_id BIGINT NOT NULL%4,"
                           " mem_offset INTEGER NOT NULL,"
                           " download_id BIGINT NOT NULL%5,"
                           " UNIQUE (bytes, recorder_id),"
                           " UNIQUE (run_id, mem_offset))")
                .arg(d.idColumn(), d.blobType(), d.recordReference(QStringLiteral("recorder")),
                     d.recordReference(QStringLiteral("memory_run")), d.recordReference(QStringLiteral("download"))))
        .finish();
    const QString columns = QStringLiteral("id, recorder_id, bytes, time_read, recorded_at, raw1, raw2, run_id,"
                                           " mem_offset, download_id");
    Run(db, QStringLiteral("INSERT INTO record_v2 (%1) SELECT %1 FROM record r WHERE NOT EXISTS"
                           " (SELECT 1 FROM record x WHERE x.recorder_id = r.recorder_id AND x.bytes = r.bytes"
                           " AND x.id < r.id)")
                .arg(columns))
        .finish();
    // Named after the new table: a reference follows it through the rename on both engines.
    Run(db, QStringLiteral("CREATE TABLE run_record ("
                           " run_id BIGINT NOT NULL%2,"
                           " mem_offset INTEGER NOT NULL,"
                           " record_id BIGINT NOT NULL%3,"
                           " download_id BIGINT NOT NULL%4,"
                           " PRIMARY KEY (run_id, mem_offset))%1")
                .arg(d.withoutRowid(), d.recordReference(QStringLiteral("memory_run")),
                     d.recordReference(QStringLiteral("record_v2")), d.recordReference(QStringLiteral("download"))))
        .finish();
    Run(db, QStringLiteral("INSERT INTO run_record (run_id, mem_offset, record_id, download_id)"
                           " SELECT o.run_id, o.mem_offset, n.id, o.download_id FROM record o"
                           " JOIN record_v2 n ON n.bytes = o.bytes AND n.recorder_id = o.recorder_id"
                           " WHERE n.id <> o.id"))
        .finish();
    Run(db, QStringLiteral("DROP TABLE record")).finish();
    Run(db, QStringLiteral("ALTER TABLE record_v2 RENAME TO record")).finish();
    Run(db, QStringLiteral("CREATE INDEX record_time ON record (recorder_id, recorded_at, id)")).finish();
    Run(db, QStringLiteral("CREATE INDEX download_run ON download (run_id)")).finish();
    for (const QString &statement : d.afterExplicitIds(QStringLiteral("record")))
        Run(db, statement).finish();
}

// The recorders stop being keyed by port and station and take their fingerprint.
void RecorderWithoutPlace(const QSqlDatabase &db, const SqlDialect &d)
{
    const QString blob = d.blobType();
    if (d.engine == Engine::SQLite) {
        // SQLite keeps a UNIQUE constraint until the table is made again.
        Run(db, QStringLiteral("CREATE TABLE recorder_v2 ("
                               " id %1,"
                               " name TEXT NOT NULL,"
                               " settings %2,"
                               " first_record %2,"
                               " fingerprint_at TEXT)")
                    .arg(d.idColumn(), blob))
            .finish();
        Run(db, QStringLiteral("INSERT INTO recorder_v2 (id, name) SELECT id, name FROM recorder")).finish();
        Run(db, QStringLiteral("DROP TABLE recorder")).finish();
        Run(db, QStringLiteral("ALTER TABLE recorder_v2 RENAME TO recorder")).finish();
        return;
    }
    Run(db, QStringLiteral("ALTER TABLE recorder DROP COLUMN port, DROP COLUMN station,"
                           " ADD COLUMN settings %1, ADD COLUMN first_record %1, ADD COLUMN fingerprint_at TEXT")
                .arg(blob))
        .finish();
}

} // namespace

void MigrateOneToTwo(const QSqlDatabase &db, const SqlDialect &d, const QTimeZone &zone)
{
    QHash<qint64, OldRecorder> recorders;
    {
        QSqlQuery q = Run(db, QStringLiteral("SELECT id, port, station, name FROM recorder"));
        while (q.next())
            recorders.insert(q.value(0).toLongLong(),
                             {q.value(1).toString(), q.value(2).toInt(), q.value(3).toString()});
        q.finish();
    }
    QMap<qint64, qint64> before;
    const QMap<qint64, qint64> owners = RunOwners(db, &before);

    // Where each download was made is its own now: the port and station of its old recorder.
    AddDownloadColumns(db);
    Run(db, QStringLiteral("UPDATE download SET"
                           " port = (SELECT r.port FROM recorder r WHERE r.id = download.recorder_id),"
                           " station = (SELECT r.station FROM recorder r WHERE r.id = download.recorder_id)"))
        .finish();

    // The runs, their downloads and their records to the device they belong to.
    QHash<qint64, qint64> mergedInto; // an old recorder whose runs all went elsewhere -> where
    bool moved = false;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        const qint64 was = before.value(it.key());
        if (it.value() == was)
            continue;
        moved = true;
        mergedInto.insert(was, it.value());
        Run(db, QStringLiteral("UPDATE memory_run SET recorder_id = ? WHERE id = ?"),
            {qlonglong(it.value()), qlonglong(it.key())})
            .finish();
    }
    if (moved) {
        Run(db, QStringLiteral("UPDATE download SET recorder_id ="
                               " (SELECT m.recorder_id FROM memory_run m WHERE m.id = download.run_id)"
                               " WHERE run_id IS NOT NULL"))
            .finish();
        Run(db,
            QStringLiteral("UPDATE record SET recorder_id ="
                           " (SELECT m.recorder_id FROM memory_run m WHERE m.id = record.run_id)"
                           " WHERE recorder_id <> (SELECT m.recorder_id FROM memory_run m WHERE m.id = record.run_id)"))
            .finish();
    }
    TimesToUtc(db, "download", true, zone);
    TimesToUtc(db, "memory_run", false, zone);
    RecordsOncePerRecorder(db, d);

    // Recorders left with nothing were the same device as another: they go, and a name
    // the operator gave one of them is kept when the one that stays has its made-up name.
    QSet<qint64> used;
    {
        QSqlQuery q =
            Run(db, QStringLiteral("SELECT recorder_id FROM download UNION SELECT recorder_id FROM memory_run"));
        while (q.next())
            used.insert(q.value(0).toLongLong());
        q.finish();
    }
    for (auto it = recorders.cbegin(); it != recorders.cend(); ++it) {
        if (used.contains(it.key()))
            continue;
        const qint64 into = mergedInto.value(it.key());
        const OldRecorder &gone = it.value();
        if (into && recorders.contains(into)) {
            const OldRecorder &stays = recorders[into];
            if (stays.name == OldDefaultName(stays.port, stays.station) &&
                gone.name != OldDefaultName(gone.port, gone.station))
                Run(db, QStringLiteral("UPDATE recorder SET name = ? WHERE id = ?"), {gone.name, qlonglong(into)})
                    .finish();
        }
        qCInfo(lcArchive) << "upgrade: recorder" << it.key() << "merged into" << into;
        Run(db, QStringLiteral("DELETE FROM recorder WHERE id = ?"), {qlonglong(it.key())}).finish();
    }
    RecorderWithoutPlace(db, d);
}

} // namespace qd::archive
