#include "Schema.h"

#include "ArchiveLog.h"
#include "SqlRun.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

namespace {

// Where a SQLite archive is copied before its upgrade: "archive.version1-2026-12-31.db"
// beside it, "-2", "-3" ... when that exists.
QString CopyPathFor(const QString &file, int version)
{
    const QFileInfo info(file);
    const QString stem = QStringLiteral("%1.version%2-%3")
                             .arg(info.completeBaseName())
                             .arg(version)
                             .arg(QDate::currentDate().toString(Qt::ISODate));
    QString path = info.dir().filePath(stem + QStringLiteral(".db"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = info.dir().filePath(QStringLiteral("%1-%2.db").arg(stem).arg(n));
    return path;
}

// SQLite: a consistent copy of the whole file (the journal's pages with it), made by the
// database itself; outside a transaction, as VACUUM must be.
void CopySqliteAside(const QSqlDatabase &db, const QString &target)
{
    Run(db, QStringLiteral("VACUUM INTO ?"), {target}).finish();
}

// PostgreSQL: every table of the old version into a schema of its own, in the upgrade's
// own transaction (it exists exactly when the upgrade was made).
QString CopyPostgresAside(const QSqlDatabase &db, int version)
{
    const QString schema = QStringLiteral("qd4715_version%1_%2")
                               .arg(version)
                               .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    Run(db, QStringLiteral("CREATE SCHEMA %1").arg(schema)).finish();
    for (const char *table : {"schema_version", "recorder", "memory_run", "download", "download_block", "record"})
        Run(db, QStringLiteral("CREATE TABLE %1.%2 AS TABLE %2").arg(schema, QLatin1String(table))).finish();
    return schema;
}

} // namespace

bool PrepareSchema(const QSqlDatabase &db, const SqlDialect &dialect, QString *error, bool *busy,
                   const SchemaOptions &options, QString *notice)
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
    if (version >= options.upTo)
        return true;

    const bool sqlite = dialect.engine == Engine::SQLite;
    QSqlDatabase conn = db;
    QString copied;
    try {
        // An archive that holds data is copied before anything of it changes.
        if (version >= 1 && sqlite && !options.filePath.isEmpty()) {
            copied = CopyPathFor(options.filePath, version);
            CopySqliteAside(conn, copied);
        }
    } catch (const SqlFailure &f) {
        qCWarning(lcArchive) << "copy before upgrade" << f.error.text();
        if (busy)
            *busy = dialect.busy(f.error);
        QFile::remove(copied);
        *error = Tr::tr("升级记录存档之前无法另存一份副本（%1）：%2。存档未作任何改动。")
                     .arg(QDir::toNativeSeparators(copied), dialect.cause(f.error));
        return false;
    }
    try {
        // SQLite checks references only outside a transaction's table rebuilds; they are
        // checked once, before the upgrade is committed.
        if (sqlite)
            Run(conn, QStringLiteral("PRAGMA foreign_keys=OFF")).finish();
        Run(conn, dialect.beginWrite()).finish();
        // Another program may have prepared it meanwhile: look again inside the lock.
        if (HasVersionTable(conn)) {
            if (!sqlite)
                Run(conn, QStringLiteral("LOCK TABLE schema_version IN EXCLUSIVE MODE")).finish();
            version = RunValue(conn, QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt();
        } else {
            Run(conn, QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")).finish();
        }
        if (version >= 1 && version < options.upTo && !sqlite)
            copied = CopyPostgresAside(conn, version);
        const int from = version;
        for (int v = version; v < options.upTo; ++v) {
            if (v == 0) {
                for (const QString &statement : VersionOne(dialect))
                    Run(conn, statement).finish();
            } else if (v == 1) {
                MigrateOneToTwo(conn, dialect, options.zone);
            }
            Run(conn, QStringLiteral("DELETE FROM schema_version")).finish();
            Run(conn, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {v + 1}).finish();
        }
        if (sqlite) {
            QSqlQuery fk = Run(conn, QStringLiteral("PRAGMA foreign_key_check"));
            if (fk.next())
                throw SqlFailure{QSqlError(QString(),
                                           QStringLiteral("a reference left dangling: table %1 row %2")
                                               .arg(fk.value(0).toString(), fk.value(1).toString()),
                                           QSqlError::StatementError)};
            fk.finish();
        }
        Run(conn, QStringLiteral("COMMIT")).finish();
        if (sqlite)
            Run(conn, QStringLiteral("PRAGMA foreign_keys=ON")).finish();
        if (from >= 1 && notice)
            *notice = sqlite ? Tr::tr("记录存档已升级到版本 %1；升级前的存档另存为 %2。")
                                   .arg(options.upTo)
                                   .arg(QDir::toNativeSeparators(copied))
                             : Tr::tr("记录存档已升级到版本 %1；升级前的表保存在 PostgreSQL 模式 %2 中。")
                                   .arg(options.upTo)
                                   .arg(copied);
        if (from >= 1)
            qCInfo(lcArchive) << "archive upgraded from version" << from << "copy:" << copied;
        return true;
    } catch (const SqlFailure &f) {
        QSqlQuery(conn).exec(QStringLiteral("ROLLBACK"));
        if (sqlite)
            QSqlQuery(conn).exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        qCWarning(lcArchive) << "schema" << f.error.text();
        if (busy)
            *busy = dialect.busy(f.error);
        if (sqlite && !copied.isEmpty())
            QFile::remove(copied); // nothing was changed: no copy needed
        *error = version >= 1 ? Tr::tr("无法升级记录存档（已回滚，存档未作任何改动）：%1").arg(dialect.cause(f.error))
                              : Tr::tr("无法建立记录存档的表：%1").arg(dialect.cause(f.error));
        return false;
    }
}

} // namespace qd::archive
