#include "Schema.h"

#include "ArchiveLog.h"
#include "SqlRun.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The texts of this file for the translations (context "qd::archive::Schema").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::Schema)
};
} // namespace

namespace qd::archive {
namespace {

// Version 1. A record's time is kept as read (time_read: the six BCD bytes as one
// number, 0x120503143000 for 2012-05-03 14:30:00) and as seconds since 1970 read as UTC
// (recorded_at; the recorder knows no time zone), NULL when the fields form no valid
// date and time.
QStringList VersionOne(const SqlDialect &d)
{
    const QString id = d.idColumn();
    const QString blob = d.blobType();
    return {
        QStringLiteral("CREATE TABLE recorder ("
                       " id %1,"
                       " port TEXT NOT NULL,"
                       " station INTEGER NOT NULL,"
                       " name TEXT NOT NULL,"
                       " UNIQUE (port, station))")
            .arg(id),
        // One filling of the recorder's memory, from one clearing to the next.
        QStringLiteral("CREATE TABLE memory_run ("
                       " id %1,"
                       " recorder_id BIGINT NOT NULL REFERENCES recorder (id),"
                       " started_at TEXT NOT NULL)")
            .arg(id),
        QStringLiteral("CREATE TABLE download ("
                       " id %1,"
                       " recorder_id BIGINT NOT NULL REFERENCES recorder (id),"
                       " run_id BIGINT REFERENCES memory_run (id),"
                       " started_at TEXT NOT NULL,"
                       " user_name TEXT NOT NULL,"
                       " record_count INTEGER,"
                       " record_pointer INTEGER,"
                       " blocks_read INTEGER NOT NULL,"
                       " blocks_planned INTEGER NOT NULL,"
                       " end_state TEXT NOT NULL,"
                       " complete INTEGER NOT NULL,"
                       " new_only INTEGER NOT NULL,"
                       " records_stored INTEGER NOT NULL,"
                       " records_duplicate INTEGER NOT NULL)")
            .arg(id),
        QStringLiteral("CREATE TABLE download_block ("
                       " download_id BIGINT NOT NULL REFERENCES download (id),"
                       " seq INTEGER NOT NULL,"
                       " start_offset INTEGER NOT NULL,"
                       " data %1 NOT NULL,"
                       " PRIMARY KEY (download_id, seq))")
            .arg(blob),
        QStringLiteral("CREATE TABLE record ("
                       " id %1,"
                       " recorder_id BIGINT NOT NULL REFERENCES recorder (id),"
                       " run_id BIGINT NOT NULL REFERENCES memory_run (id),"
                       " mem_offset INTEGER NOT NULL,"
                       " bytes %2 NOT NULL,"
                       " time_read BIGINT NOT NULL,"
                       " recorded_at BIGINT,"
                       " raw1 INTEGER NOT NULL,"
                       " raw2 INTEGER NOT NULL,"
                       " download_id BIGINT NOT NULL REFERENCES download (id),"
                       " UNIQUE (run_id, mem_offset))")
            .arg(id, blob),
        QStringLiteral("CREATE INDEX record_time ON record (recorder_id, recorded_at, id)"),
        QStringLiteral("CREATE INDEX download_recorder ON download (recorder_id)"),
        QStringLiteral("CREATE INDEX run_recorder ON memory_run (recorder_id)"),
    };
}

// Migrations[v] brings version v to v + 1.
QList<QStringList> Migrations(const SqlDialect &d)
{
    return {VersionOne(d)};
}

bool HasVersionTable(const QSqlDatabase &db)
{
    return db.tables().contains(QStringLiteral("schema_version"));
}

} // namespace

int StoredSchemaVersion(const QSqlDatabase &db, QSqlError *error)
{
    try {
        if (!HasVersionTable(db)) {
            // tables() hides errors; a real query finds a damaged file.
            Run(db, QStringLiteral("SELECT 1")).finish();
            return 0;
        }
        const QVariant v = RunValue(db, QStringLiteral("SELECT MAX(version) FROM schema_version"));
        return v.isNull() ? 0 : v.toInt();
    } catch (const SqlFailure &f) {
        if (error)
            *error = f.error;
        return -1;
    }
}

bool PrepareSchema(const QSqlDatabase &db, const SqlDialect &dialect, QString *error, bool *busy)
{
    if (busy)
        *busy = false;
    QSqlError readError;
    int version = StoredSchemaVersion(db, &readError);
    if (version < 0) {
        if (busy)
            *busy = dialect.busy(readError);
        *error = Tr::tr("无法读取记录存档：%1").arg(dialect.cause(readError));
        return false;
    }
    if (version > SchemaVersion) {
        *error = Tr::tr("记录存档的格式（版本 %1）比本程序所知的（版本 %2）新，"
                        "请使用新版程序。存档未作任何改动。")
                     .arg(version)
                     .arg(SchemaVersion);
        return false;
    }
    if (version == SchemaVersion)
        return true;

    QSqlDatabase conn = db;
    try {
        Run(conn, dialect.beginWrite()).finish();
        // Another program may have prepared it meanwhile: look again inside the lock.
        if (HasVersionTable(conn))
            version = RunValue(conn, QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt();
        else
            Run(conn, QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")).finish();
        const QList<QStringList> steps = Migrations(dialect);
        for (int v = version; v < SchemaVersion; ++v) {
            for (const QString &statement : steps[v])
                Run(conn, statement).finish();
            Run(conn, QStringLiteral("DELETE FROM schema_version")).finish();
            Run(conn, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {v + 1}).finish();
        }
        Run(conn, QStringLiteral("COMMIT")).finish();
        return true;
    } catch (const SqlFailure &f) {
        QSqlQuery(conn).exec(QStringLiteral("ROLLBACK"));
        qCWarning(lcArchive) << "schema" << f.error.text();
        if (busy)
            *busy = dialect.busy(f.error);
        *error = Tr::tr("无法建立记录存档的表：%1").arg(dialect.cause(f.error));
        return false;
    }
}

} // namespace qd::archive
