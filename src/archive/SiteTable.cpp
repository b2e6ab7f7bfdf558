/*
 * Loads and stores the site's recorder list as one table of the archive's database. Both functions
 * first turn away a closed archive, then send their SQL through Run, whose SqlFailure ends in one
 * catch block that words the cause with the archive's dialect. A row's index in the vector is
 * stored as its position column, which is what brings the order back on reading.
 */
#include "SiteTable.h"

#include "ArchiveLog.h"
#include "SqlRun.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::archive::SiteTable").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::SiteTable)
};
} // namespace

namespace qd::archive {

namespace {

const QString TableName = QStringLiteral("site_recorder");

bool TableExists(const QSqlDatabase &db)
{
    return db.tables().contains(TableName);
}

} // namespace

SiteRowsRead ReadSiteRows(const Archive &archive)
{
    SiteRowsRead read;
    if (!archive.isOpen()) {
        read.error = archive.error().isEmpty() ? Tr::tr("记录存档未打开") : archive.error();
        return read;
    }
    try {
        const QSqlDatabase db = archive.database();
        // A list never written is a good read: ok true, exists false, no rows. Without this test
        // the SELECT would fail on the absent table.
        if (!TableExists(db)) {
            read.ok = true;
            return read;
        }
        read.exists = true;
        QSqlQuery q = Run(db, QStringLiteral("SELECT link, station, name, fetched, live_period FROM %1"
                                             " ORDER BY position")
                                  .arg(TableName));
        while (q.next())
            read.rows.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt() != 0,
                              q.value(4).toInt()});
        read.ok = true;
    } catch (const SqlFailure &f) {
        read.error = Tr::tr("无法读取存档中的站点列表：%1").arg(archive.dialect().cause(f.error));
    }
    return read;
}

bool WriteSiteRows(const Archive &archive, const QVector<SiteRow> &rows, QString *error)
{
    if (!archive.isOpen()) {
        if (error)
            *error = archive.error().isEmpty() ? Tr::tr("记录存档未打开") : archive.error();
        return false;
    }
    const QSqlDatabase db = archive.database();
    try {
        Run(db, archive.dialect().beginWrite()).finish();
        // Made inside the transaction, so a failure further on takes a newly made table back as
        // well.
        Run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 ("
                               " position INTEGER NOT NULL,"
                               " link TEXT NOT NULL,"
                               " station INTEGER NOT NULL,"
                               " name TEXT NOT NULL,"
                               " fetched INTEGER NOT NULL,"
                               " live_period INTEGER NOT NULL,"
                               " PRIMARY KEY (link, station))")
                    .arg(TableName))
            .finish();
        Run(db, QStringLiteral("DELETE FROM %1").arg(TableName)).finish();
        QSqlQuery insert(db);
        if (!insert.prepare(QStringLiteral("INSERT INTO %1 (position, link, station, name, fetched, live_period)"
                                           " VALUES (?, ?, ?, ?, ?, ?)")
                                .arg(TableName)))
            throw SqlFailure{insert.lastError()};
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const SiteRow &r = rows.at(i);
            // A link and station that occur twice break the primary key: the insert throws and the
            // rollback brings the old list back.
            Run(insert, {qlonglong(i), r.link, r.station, r.name, r.fetched ? 1 : 0, r.livePeriodMs});
        }
        insert.finish();
        Run(db, QStringLiteral("COMMIT")).finish();
        return true;
    } catch (const SqlFailure &f) {
        // Run without the throwing helper: a ROLLBACK that fails, as when BEGIN itself failed,
        // must not throw out of this handler and lose the error held in f.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        qCWarning(lcArchive) << "site list" << f.error.text();
        if (error)
            *error = Tr::tr("无法把站点列表写入记录存档：%1").arg(archive.dialect().cause(f.error));
        return false;
    }
}

} // namespace qd::archive
