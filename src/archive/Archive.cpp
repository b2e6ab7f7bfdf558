/*
 * Opens a record archive, a SQLite file or a PostgreSQL database, and stores downloads in it, one
 * transaction each. An existing SQLite file is first looked at through a read-only connection,
 * which decides whether it is kept for reading, reopened for writing, set aside as damaged or
 * refused. Storing cuts the downloaded blocks into records, finds the recorder and its memory run,
 * and writes only the places that run does not hold yet. Whether the archive is open, whether it
 * is read-only and the texts for the user are kept in the object, so storing needs a successful
 * open first.
 */
#include "Archive.h"

#include "ArchiveLog.h"
#include "ArchiveSalvage.h"
#include "ArchiveTime.h"
#include "DownloadBlocks.h"
#include "LatestRun.h"
#include "ReadOnlyPlace.h"
#include "RecordStore.h"
#include "Schema.h"
#include "SqlRun.h"
#include "VersionOneView.h"
#include "export/StoredRecord.h"
#include "modbus/StationAddress.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <climits>

namespace {
// The texts of this file for the translations (context "qd::archive::Archive").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::Archive)
};
} // namespace

namespace qd::archive {
namespace {

// Numbers the connections. Qt keeps them in one table by name, and adding a name twice replaces
// the earlier connection, so each Archive needs its own: "qd4715-archive-0", then
// "qd4715-archive-1".
QAtomicInt ConnectionSerial;

// A transaction another program's lock made fail is tried this many times in all.
constexpr int WriteAttempts = 4;

// A null that still carries an integer type, for binding to an integer column.
QVariant NullInt()
{
    return QVariant(QMetaType::fromType<qlonglong>());
}

QVariant OptionalInt(const std::optional<long long> &v)
{
    return v ? QVariant(qlonglong(*v)) : NullInt();
}

// The recorder's records in the archive, over all its memory runs.
qint64 RecordTotal(const QSqlDatabase &db, qlonglong recorderId)
{
    return RunValue(db, QStringLiteral("SELECT COUNT(*) FROM record WHERE recorder_id = ?"), {recorderId}).toLongLong();
}

} // namespace

QString DefaultRecorderName(const RecorderKey &key)
{
    return QStringLiteral("Station %1 on %2").arg(key.station).arg(key.port);
}

// On failure the error is followed by what was kept all the same, in the caller's words if it gave
// some. On success a new-records-only download tells the archive's total, if one was counted, and
// any other tells its duplicates. The plural form takes an int, so a larger count is shown as
// INT_MAX.
QString ArchiveResult::message(const QString &kept) const
{
    if (!ok)
        return Tr::tr("下载的记录未能存入记录存档：%1。").arg(error) + u'\n' +
               (kept.isEmpty() ? Tr::tr("下载的原始数据、page.txt 和工作簿照常保留。") : kept);
    // Each count in its own plural form.
    QString text = newOnly && total >= 0
                       ? Tr::tr("已存入记录存档：%1（只读取了新记录），%2。")
                             .arg(Tr::tr("新记录 %n 条", nullptr, int(std::min<qint64>(stored, INT_MAX))),
                                  Tr::tr("存档中共 %n 条", nullptr, int(std::min<qint64>(total, INT_MAX))))
                       : Tr::tr("已存入记录存档：%1，%2。")
                             .arg(Tr::tr("新记录 %n 条", nullptr, int(std::min<qint64>(stored, INT_MAX))),
                                  Tr::tr("存档中已有 %n 条", nullptr, int(std::min<qint64>(duplicates, INT_MAX))));
    if (newRun)
        text += Tr::tr("\n记录仪的记忆与存档不同（已清除，或是另一台记录仪），记录作为新的一段存档。");
    if (!complete)
        text += Tr::tr("\n下载未完成：只存档了已读到的完整记录。");
    return text;
}

Archive::Archive() : m_connection(QStringLiteral("qd4715-archive-%1").arg(ConnectionSerial.fetchAndAddRelaxed(1))) {}

Archive::~Archive()
{
    close();
}

// With false, Qt hands out the connection as it is and does not try to open a closed one.
QSqlDatabase Archive::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void Archive::close()
{
    // Cleared here, so every path that closes or replaces the connection has to set it again once
    // the archive is usable.
    m_open = false;
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The handle lives in a block of its own: Qt wants no copy of it left when
            // removeDatabase runs, and warns that the connection is still in use otherwise.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

namespace {

// A value of a libpq connection option, quoted as libpq reads it.
QString ConnectValue(QString v)
{
    // Backslashes are doubled first. The other way round, the backslash put before a quote would
    // be doubled too and the quote would end the value. The value a'b becomes 'a\'b'.
    return u'\'' + v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")) + u'\'';
}

// SQLite's primary result code of a failure.
int SqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // An extended code keeps the primary one in its low byte: 1032 & 0xFF is 8, the read-only
    // code. An error without a number gives -1, which matches no code.
    return ok ? (code & 0xFF) : -1;
}

// The version of a SQLite file, read for real: a file that cannot be read fails here,
// not only at the first query of the tables.
int ReadSqliteVersion(const QSqlDatabase &db, QSqlError *error)
{
    try {
        RunValue(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    } catch (const SqlFailure &f) {
        *error = f.error;
        return -1;
    }
    return StoredSchemaVersion(db, error);
}

constexpr int SqliteReadOnlyCode = 8;
constexpr int SqliteCantOpenCode = 14;

// The schema is made by one program at a time: another one waits here rather than
// failing over the tables the first one is creating.
constexpr int SchemaLockKey = 4715;

} // namespace

// Replaces whatever connection the object had and leaves m_open false, so the caller sets it. On
// failure error holds the text for the user; sqlError is filled only when the database itself
// failed, not when the driver is missing. A failed connection stays registered until the next
// close().
bool Archive::openConnection(QString *error, QSqlError *sqlError, Access access)
{
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect.driver(), m_connection);
    if (!db.isValid()) {
        *error = Tr::tr("缺少数据库驱动 %1").arg(m_dialect.driver());
        return false;
    }
    if (m_location.engine == Engine::SQLite) {
        QStringList options{QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_options.busyTimeoutMs)};
        if (access != Access::ReadWrite)
            options << QStringLiteral("QSQLITE_OPEN_READONLY");
        if (access == Access::Immutable) {
            // Nobody can change a file in a place that cannot be written: read it as it lies,
            // without the shared-memory file a WAL archive would want beside it.
            options << QStringLiteral("QSQLITE_OPEN_URI");
            // The path is fully encoded because the name is read as a URI here: a file "a#b.db"
            // has to appear as "a%23b.db", or the rest of the name would be taken for a fragment
            // and the option after it would be lost.
            db.setDatabaseName(QUrl::fromLocalFile(m_location.path).toString(QUrl::FullyEncoded) +
                               QStringLiteral("?immutable=1"));
        } else {
            db.setDatabaseName(m_location.path);
        }
        db.setConnectOptions(options.join(u';'));
    } else {
        db.setHostName(m_location.host);
        db.setPort(m_location.port);
        db.setDatabaseName(m_location.database);
        db.setUserName(m_location.user);
        db.setPassword(m_location.password);
        // In seconds: a server that does not answer must not hold the program for the system's
        // much longer default.
        QStringList options{QStringLiteral("connect_timeout=5")};
        if (!m_location.sslMode.isEmpty())
            options << QStringLiteral("sslmode=%1").arg(ConnectValue(m_location.sslMode));
        if (!m_location.rootCert.isEmpty())
            options << QStringLiteral("sslrootcert=%1").arg(ConnectValue(m_location.rootCert));
        db.setConnectOptions(options.join(u';'));
    }
    if (!db.open()) {
        *sqlError = db.lastError();
        *error = m_dialect.cause(db.lastError());
        return false;
    }
    try {
        // A connection for reading skips the dialect's setup and gets query_only instead, so a
        // statement that would change the database fails. readAsItIs lifts this for a moment to
        // make its views.
        const QStringList setup =
            access == Access::ReadWrite ? m_dialect.sessionSetup() : QStringList{QStringLiteral("PRAGMA query_only=1")};
        for (const QString &statement : setup)
            Run(db, statement).finish();
        // The server's counterpart of SQLite's busy timeout, in milliseconds as well: a statement
        // waiting longer for a lock fails instead of hanging.
        if (m_location.engine == Engine::PostgreSQL)
            Run(db, QStringLiteral("SET lock_timeout = %1").arg(m_options.busyTimeoutMs)).finish();
    } catch (const SqlFailure &f) {
        *sqlError = f.error;
        *error = m_dialect.cause(f.error);
        return false;
    }
    return true;
}

// Renames the damaged file within its own folder, so that its old path is free for a new archive.
// When the rename fails, the file stays where it is, m_error says so and nothing new is made.
bool Archive::setAsideDamaged(const QString &why)
{
    // The file must not be held open by this connection while it is renamed; Windows would refuse.
    close();
    const QFileInfo file(m_location.path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString target = file.dir().filePath(QStringLiteral("%1.damaged-%2.db").arg(file.completeBaseName(), stamp));
    // A name already taken gets a number, from 2 on: "records.db" becomes
    // "records.damaged-STAMP.db", then "records.damaged-STAMP-2.db". No earlier damaged file is
    // overwritten.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = file.dir().filePath(QStringLiteral("%1.damaged-%2-%3.db").arg(file.completeBaseName(), stamp).arg(n));
    if (!QFile::rename(m_location.path, target)) {
        m_error = Tr::tr("记录存档 %1 已损坏（%2），且无法改名保存；存档未打开。")
                      .arg(QDir::toNativeSeparators(m_location.path), why);
        return false;
    }
    // The journal files belong to the damaged file: they go with it, never into the new one.
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString side = m_location.path + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, target + QLatin1String(suffix));
    }
    // Also the sign for openOnce that the file now made is a new one, into which the readable
    // records are to be carried.
    m_setAside = target;
    m_notice = Tr::tr("记录存档 %1 已损坏（%2），已改名为 %3 保存，并建立了新的存档。")
                   .arg(QDir::toNativeSeparators(m_location.path), why, QDir::toNativeSeparators(target));
    qCWarning(lcArchive) << "damaged archive set aside as" << target << why;
    return true;
}

// isOpen() only tells what Qt remembers; a connection the server has dropped shows itself at the
// first query, so one is sent.
bool Archive::connectionAlive() const
{
    const QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1")) && q.next();
}

bool Archive::open(const ArchiveLocation &location, const OpenOptions &options)
{
    close();
    m_location = location;
    m_options = options;
    m_dialect = DialectOf(location.engine);
    // Two programs opening a new archive at once: the one that sets up the journal or the
    // tables holds the file for a moment, and SQLite reports the other busy at once
    // rather than waiting. It waits here, as long as a write would.
    QElapsedTimer waited;
    waited.start();
    for (int attempt = 1;; ++attempt) {
        bool busy = false;
        if (openOnce(&busy))
            return true;
        // Only a lock is worth waiting for; any other failure is final. The time is looked at
        // before the pause, so the last try may end somewhat after the timeout.
        if (!busy || waited.elapsed() >= m_options.busyTimeoutMs)
            return false;
        qCInfo(lcArchive) << "archive busy while opening, trying again:" << m_error;
        // The pauses grow by 20 ms, 20, 40, 60 and so on, and stay at 200 ms from the tenth try.
        QThread::msleep(std::min(20 * attempt, 200));
    }
}

// Looks at an existing SQLite file through a read-only connection. Open means the archive stays
// open for reading and openOnce is done; Writable means it can be reopened for writing; Damaged
// hands the cause back in damage; Failed leaves the reason in m_error. In all cases but Open the
// connection is closed on return.
Archive::Look Archive::lookFirst(bool *busy, QString *damage)
{
    const QString place = ReadOnlyReason(m_location.path);
    QString why;
    QSqlError sqlError;
    int version = -1;
    if (openConnection(&why, &sqlError, Access::ReadOnly))
        version = ReadSqliteVersion(database(), &sqlError);
    // A WAL archive without its shared-memory file in a place that cannot be written.
    if (version < 0 && !place.isEmpty() && !m_dialect.damaged(sqlError) &&
        openConnection(&why, &sqlError, Access::Immutable))
        version = ReadSqliteVersion(database(), &sqlError);
    if (version < 0) {
        close();
        // Damage is handed on only when the archive was to be written. A caller that only reads
        // gets a plain failure, and the file is not renamed.
        if (m_dialect.damaged(sqlError)) {
            *damage = m_dialect.cause(sqlError);
            if (!m_options.readOnly)
                return Look::Damaged;
            m_error = Tr::tr("记录存档 %1 已损坏（%2）").arg(m_location.describe(), *damage);
            return Look::Failed;
        }
        *busy = m_dialect.busy(sqlError);
        m_error = Tr::tr("无法打开记录存档 %1：%2").arg(m_location.describe(), m_dialect.cause(sqlError));
        return Look::Failed;
    }
    // Tested before anything is opened for writing, so a format made by a newer program is left as
    // it is.
    if (version > SchemaVersion) {
        close();
        m_error = Tr::tr("记录存档的格式（版本 %1）比本程序所知的（版本 %2）新，请使用新版程序。存档未作任何改动。")
                      .arg(version)
                      .arg(SchemaVersion);
        return Look::Failed;
    }
    if (m_options.checkIntegrity && !m_options.readOnly) {
        try {
            // SQLite answers with the single row "ok" when it finds nothing; anything else is a
            // list of findings.
            QSqlQuery q = Run(database(), QStringLiteral("PRAGMA quick_check"));
            if (q.next() && q.value(0).toString() != QLatin1String("ok")) {
                // The first findings say enough; the whole list can run to pages.
                const QStringList lines = q.value(0).toString().split(u'\n', Qt::SkipEmptyParts);
                *damage = Tr::tr("完整性检查：%1").arg(lines.mid(0, 2).join(Tr::tr("；")));
            }
            q.finish();
        } catch (const SqlFailure &f) {
            // A failure that does not mean damage, such as a lock, leaves damage empty, and the
            // opening goes on without the check.
            if (m_dialect.damaged(f.error))
                *damage = m_dialect.cause(f.error);
        }
        if (!damage->isEmpty()) {
            close();
            return Look::Damaged;
        }
    }
    if (m_options.readOnly || !place.isEmpty()) {
        // Only version 1 is read as it is; an archive without tables is none to read.
        if (version < 1 && !m_options.readOnly) {
            close();
            m_error =
                Tr::tr("记录存档 %1 是旧版本的格式，需要更新，但它是只读的（%2）。").arg(m_location.describe(), place);
            return Look::Failed;
        }
        // The version has to be prepared before the archive counts as open: version 1 needs its
        // views first.
        if (!readAsItIs(version)) {
            close();
            return Look::Failed;
        }
        m_readOnly = true;
        // Stays empty when the caller asked for reading and the place itself could be written.
        // storeDownload picks its refusal by this.
        m_readOnlyWhy = place;
        if (!place.isEmpty())
            m_notice = Tr::tr("记录存档 %1 是只读的（%2）：可以查看其中的记录，但不能存入下载。")
                           .arg(m_location.describe(), place);
        tellReadAsItIs(place);
        m_open = true;
        return Look::Open;
    }
    // Gives up the read-only connection; openOnce makes a new one with write access and prepares
    // the tables there.
    close();
    return Look::Writable;
}

// For a server opened only for reading, over the connection openOnce has just made. No value means
// there is no archive yet and openOnce goes on to make the tables; otherwise the value is the
// outcome of the opening, with m_error set when it is false.
std::optional<bool> Archive::lookAtServer(bool *busy)
{
    QSqlError readError;
    const int version = StoredSchemaVersion(database(), &readError);
    if (version == 0)
        return std::nullopt; // nothing there yet: the tables are made as on any opening
    // Ends the look for good: false is a value of the result, not the missing value that would let
    // openOnce go on.
    const auto fail = [this](const QString &why) {
        m_error = why;
        close();
        return false;
    };
    if (version < 0) {
        *busy = m_dialect.busy(readError);
        return fail(Tr::tr("无法打开记录存档 %1：%2").arg(m_location.describe(), m_dialect.cause(readError)));
    }
    if (version > SchemaVersion)
        return fail(Tr::tr("记录存档的格式（版本 %1）比本程序所知的（版本 %2）新，请使用新版程序。存档未作任何改动。")
                        .arg(version)
                        .arg(SchemaVersion));
    if (!readAsItIs(version))
        return fail(m_error);
    try {
        // From here on the session's transactions are read-only unless they ask otherwise. It has
        // to follow readAsItIs, since PostgreSQL refuses to create a view in a read-only
        // transaction.
        Run(database(), QStringLiteral("SET default_transaction_read_only = on")).finish();
    } catch (const SqlFailure &f) {
        return fail(Tr::tr("无法打开记录存档 %1：%2").arg(m_location.describe(), m_dialect.cause(f.error)));
    }
    m_readOnly = true;
    tellReadAsItIs({});
    m_open = true;
    return true;
}

// Makes the stored version readable by the queries for the current one. Version 1 gets views over
// its tables; any other version is read directly. The version is remembered for tellReadAsItIs.
bool Archive::readAsItIs(int version)
{
    m_version = version;
    if (version != 1)
        return true;
    const bool sqlite = m_location.engine == Engine::SQLite;
    try {
        // The views are this connection's own; the archive stays untouched.
        if (sqlite)
            Run(database(), QStringLiteral("PRAGMA query_only=0")).finish();
        // SQLite refuses to create even a temporary view under query_only, so it is off just for
        // this call and on again afterwards.
        ShowVersionOneAsCurrent(database(), m_dialect);
        if (sqlite)
            Run(database(), QStringLiteral("PRAGMA query_only=1")).finish();
    } catch (const SqlFailure &f) {
        // The connection is left for the caller to close.
        m_error = Tr::tr("无法打开记录存档 %1：%2").arg(m_location.describe(), m_dialect.cause(f.error));
        return false;
    }
    return true;
}

// Adds to the notice only for version 1. Without a place the archive could be upgraded at a later
// writable opening, so the text says that; with one it gives being read-only as the reason.
void Archive::tellReadAsItIs(const QString &place)
{
    if (m_version != 1)
        return;
    const QString told = place.isEmpty()
                             ? Tr::tr("记录存档 %1 是旧版本（版本 %2）的格式：按原样读取，下次以可写方式打开时升级。")
                                   .arg(m_location.describe())
                                   .arg(m_version)
                             : Tr::tr("记录存档 %1 是旧版本（版本 %2）的格式：按原样读取，因为它是只读的，不作升级。")
                                   .arg(m_location.describe())
                                   .arg(m_version);
    // Appended, since the notice may already tell that the archive is read-only.
    m_notice = m_notice.isEmpty() ? told : m_notice + u'\n' + told;
}

// The way out when lookFirst found the file writable but opening it for writing failed. It tries a
// normal read-only connection and then an immutable one, and why, the cause of the failed opening,
// becomes the reason shown to the user.
bool Archive::openForReading(const QString &why)
{
    QString error;
    QSqlError sqlError;
    int version = -1;
    if (openConnection(&error, &sqlError, Access::ReadOnly))
        version = ReadSqliteVersion(database(), &sqlError);
    // Reached both when the connection failed and when it opened but the version could not be
    // read.
    if (version < 0 && openConnection(&error, &sqlError, Access::Immutable))
        version = ReadSqliteVersion(database(), &sqlError);
    if (version < 0) {
        m_error = Tr::tr("无法打开记录存档 %1：%2").arg(m_location.describe(), m_dialect.cause(sqlError));
        close();
        return false;
    }
    if (!readAsItIs(version)) {
        close();
        return false;
    }
    m_readOnly = true;
    m_readOnlyWhy = why;
    m_notice =
        Tr::tr("记录存档 %1 是只读的（%2）：可以查看其中的记录，但不能存入下载。").arg(m_location.describe(), why);
    tellReadAsItIs(why);
    m_open = true;
    return true;
}

// Carries what can still be read from the file set aside into the new archive, and adds the
// outcome to the notice setAsideDamaged wrote. It is handed this archive, so the archive has to be
// open by then.
void Archive::carryDamagedRecords()
{
    const Salvage s = CarryReadableRecords(m_setAside, *this);
    QString told = Tr::tr("从损坏的文件中救出 %1 条记录，存入了新的存档").arg(s.saved);
    // No value means the loss could not be counted, which is told apart from a loss of 0. The log
    // line shows it as -1.
    if (const auto lost = s.lost())
        told += *lost > 0 ? Tr::tr("；%1 条无法读出，已丢失。").arg(*lost) : Tr::tr("；没有丢失记录。");
    else
        told += Tr::tr("；丢失了多少条无法得知（%1）。").arg(s.problem);
    m_notice += u'\n' + told;
    qCWarning(lcArchive) << "records carried from the damaged archive:" << s.saved << "lost:" << s.lost().value_or(-1);
}

// One try at opening. It sets busy only when a lock was the cause, which is what lets open try
// again; every other failure leaves its text in m_error.
bool Archive::openOnce(bool *busy)
{
    // Everything an earlier try or an earlier archive left is cleared, or an old notice or
    // read-only state would cling to this one.
    m_error.clear();
    m_notice.clear();
    m_setAside.clear();
    m_readOnly = false;
    m_readOnlyWhy.clear();
    // Taken as current until readAsItIs finds another version.
    m_version = SchemaVersion;

    const bool sqlite = m_location.engine == Engine::SQLite;
    // An empty file counts as not there: SQLite takes it for a new database, so there is nothing
    // to look at or to save.
    const bool existed = sqlite && QFileInfo(m_location.path).isFile() && QFileInfo(m_location.path).size() > 0;
    QString why;
    if (existed) {
        QString damage;
        switch (lookFirst(busy, &damage)) {
        case Look::Open:
            return true;
        case Look::Failed:
            return false;
        case Look::Damaged:
            // With the damaged file out of the way, the opening below makes a new one at the same
            // path.
            if (!setAsideDamaged(damage))
                return false;
            break;
        case Look::Writable:
            break;
        }
    } else if (sqlite && m_options.readOnly) {
        // Stops before the connection below, which would otherwise create the file for a caller
        // that only wants to read.
        m_error = Tr::tr("记录存档 %1 不存在").arg(m_location.describe());
        return false;
    }

    QSqlError sqlError;
    if (!openConnection(&why, &sqlError)) {
        // A place that turned out read-only only when written to: read it all the same.
        const int code = SqliteCode(sqlError);
        // Only for a file that was there before and still is: after setting one aside, the path no
        // longer holds the old records.
        if (existed && m_setAside.isEmpty() && (code == SqliteReadOnlyCode || code == SqliteCantOpenCode))
            return openForReading(why);
        *busy = m_dialect.busy(sqlError);
        m_error = Tr::tr("无法打开记录存档 %1：%2").arg(m_location.describe(), why);
        // No password kept for the server: say so, and where it goes (also when the server
        // did not answer: it will ask for one).
        if (!sqlite && m_location.password.isEmpty())
            m_error += u'\n' + Tr::tr("系统的凭据存储中没有 %1 的密码：请用 qd4715-cli archive password 保存。")
                                   .arg(PasswordKey(m_location));
        close();
        return false;
    }
    // An existing server archive is only read. Without one, the opening goes on to the tables even
    // for a reader.
    if (!sqlite && m_options.readOnly) {
        const std::optional<bool> looked = lookAtServer(busy);
        if (looked)
            return *looked;
    }
    SchemaOptions schema;
    if (sqlite)
        schema.filePath = m_location.path;
    QString upgraded;
    bool prepared;
    if (sqlite) {
        prepared = PrepareSchema(database(), m_dialect, &why, busy, schema, &upgraded);
    } else {
        // Several programs opening a new server database at once: one makes the tables.
        try {
            // The lock belongs to the session, not to a transaction, so it lasts over all the
            // steps of PrepareSchema. A program that comes second waits here and then finds the
            // tables made.
            RunValue(database(), QStringLiteral("SELECT pg_advisory_lock(%1)").arg(SchemaLockKey));
        } catch (const SqlFailure &f) {
            *busy = m_dialect.busy(f.error);
            m_error = Tr::tr("无法打开记录存档 %1：%2").arg(m_location.describe(), m_dialect.cause(f.error));
            close();
            return false;
        }
        prepared = PrepareSchema(database(), m_dialect, &why, busy, schema, &upgraded);
        // Released whether or not the preparation worked, since the end of a transaction would not
        // release it. The result is ignored; closing the connection frees the lock as well.
        QSqlQuery(database()).exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(SchemaLockKey));
    }
    if (!prepared) {
        m_error = why;
        close();
        return false;
    }
    // Added below the notice about a damaged file, if there is one.
    if (!upgraded.isEmpty())
        m_notice = m_notice.isEmpty() ? upgraded : m_notice + u'\n' + upgraded;
    // Set before the records are carried over, because the salvage works on this archive while it
    // is open.
    m_open = true;
    if (!m_setAside.isEmpty())
        carryDamagedRecords();
    return true;
}

// Stores one download and reports any database failure in the result instead of throwing. The
// checks come first; then storeOnce is run as one transaction, and run again after a lock or one
// lost connection.
ArchiveResult Archive::storeDownload(const DownloadToArchive &download)
{
    ArchiveResult result;
    result.complete = download.complete;
    result.newOnly = download.newOnly;
    if (!m_open) {
        result.archiveOpen = false;
        result.error = m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error;
        return result;
    }
    if (m_readOnly) {
        result.error = m_readOnlyWhy.isEmpty() ? Tr::tr("记录存档只为查看而打开")
                                               : Tr::tr("记录存档是只读的（%1）").arg(m_readOnlyWhy);
        return result;
    }
    // A recorder is named in one of three ways: by its number in the archive, as a new one, or by
    // its port and a station address that can occur on the wire. Only the third needs the place to
    // be complete.
    if (download.recorderId <= 0 && !download.newRecorder &&
        (download.recorder.port.isEmpty() || !StationAddress::OnWire(download.recorder.station))) {
        result.error = Tr::tr("未指明记录仪（端口和设备地址）");
        return result;
    }

    // Cut into records once, outside the transaction: the lock is held only while writing.
    MemoryImage image;
    for (const ArchiveBlock &b : download.blocks)
        image.add(b.start, b.bytes);
    // Where the records end: the pointer read from the recorder if there is one, else the record
    // count times RecordSize. Without either, no end is handed over.
    std::optional<long long> end = download.pointer;
    if (!end && download.recordCount)
        end = *download.recordCount * RecordSize;
    const QVector<MemoryRecord> records = image.records(end);

    bool reconnected = false;
    // Four tries in all for a lock, with pauses of 50, 100 and 150 ms between them; the fourth
    // failure is reported.
    for (int attempt = 1;; ++attempt) {
        try {
            return storeOnce(download, records);
        } catch (const SqlFailure &f) {
            // Ends a transaction that broke off halfway. The outcome is ignored, as the failure
            // may have come before one was begun.
            if (database().isOpen())
                QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
            if (m_dialect.busy(f.error) && attempt < WriteAttempts) {
                qCInfo(lcArchive) << "archive busy, trying again:" << f.error.text();
                QThread::msleep(50 * attempt);
                continue;
            }
            // A server that was restarted (or a network that came back) leaves a dead
            // connection behind: one new connection, and the whole transaction again.
            if (!reconnected && m_location.engine == Engine::PostgreSQL && !connectionAlive()) {
                // Set before connecting, so a server that drops each new connection cannot keep
                // the loop going.
                reconnected = true;
                QString why;
                QSqlError sqlError;
                if (openConnection(&why, &sqlError)) {
                    // openConnection closed the old connection and cleared the flag with it.
                    m_open = true;
                    continue;
                }
                m_open = true; // the next download tries again
                qCWarning(lcArchive) << "download not archived, no connection:" << sqlError.text();
                result.error = why;
                return result;
            }
            qCWarning(lcArchive) << "download not archived:" << f.error.text();
            result.error = m_dialect.cause(f.error);
            return result;
        }
    }
}

// The newest download at the place decides, by its row number and not by its time. When two
// recorders were read at the same port and station, the later one is found.
std::optional<qint64> Archive::recorderIdAt(const RecorderKey &key) const
{
    const QVariant id = RunValue(database(),
                                 QStringLiteral("SELECT recorder_id FROM download WHERE port = ? AND station = ?"
                                                " ORDER BY id DESC LIMIT 1"),
                                 {key.port, key.station});
    return id.isNull() ? std::nullopt : std::optional<qint64>(id.toLongLong());
}

// The recorder the download goes to: the one it names, a new one, or (a caller that names
// recorders by their place) the one last downloaded at its port and station. 0 with
// result->error when the one it names is not in the archive.
qint64 Archive::recorderFor(const DownloadToArchive &download, ArchiveResult *result)
{
    const QSqlDatabase db = database();
    // Runs inside the transaction, so a rollback takes the new recorder away again and a repeated
    // try makes it anew.
    const auto make = [&](const QString &name) {
        result->newRecorder = true;
        return RunValue(db, QStringLiteral("INSERT INTO recorder (name) VALUES (?) RETURNING id"), {name}).toLongLong();
    };
    if (download.recorderId > 0) {
        if (RunValue(db, QStringLiteral("SELECT id FROM recorder WHERE id = ?"), {qlonglong(download.recorderId)})
                .isNull()) {
            result->error = Tr::tr("存档中没有编号为 %1 的记录仪").arg(download.recorderId);
            return 0;
        }
        return download.recorderId;
    }
    const QString named = download.recorderName.trimmed();
    if (download.newRecorder)
        return make(named.isEmpty() ? DefaultRecorderName(download.recorder) : named);
    // Two programs adding the same place at once: the second waits and finds the first's.
    if (const QString lock = m_dialect.lockRecorderChoice(); !lock.isEmpty())
        Run(db, lock).finish();
    if (const auto at = recorderIdAt(download.recorder))
        return *at;
    return make(named.isEmpty() ? DefaultRecorderName(download.recorder) : named);
}

// The whole transaction for one download. A database failure leaves as SqlFailure, and
// storeDownload rolls back and decides about another try. The result is built anew on each run, so
// nothing of a failed try is reported.
ArchiveResult Archive::storeOnce(const DownloadToArchive &download, const QVector<MemoryRecord> &records)
{
    const QSqlDatabase db = database();
    ArchiveResult result;
    result.complete = download.complete;
    result.newOnly = download.newOnly;

    // Thrown like any other failure, so that storeDownload reconnects to a server.
    if (!db.isOpen())
        throw SqlFailure{QSqlError(QString(), QStringLiteral("no connection"), QSqlError::ConnectionError)};
    Run(db, m_dialect.beginWrite()).finish();
    const qlonglong recorderId = recorderFor(download, &result);
    // 0 means the recorder named is not in the archive. The reason is already in result.error and
    // ok stays false.
    if (recorderId == 0) {
        Run(db, QStringLiteral("ROLLBACK")).finish();
        return result;
    }
    // Comes before the latest run is read, as the comparison below decides what is written.
    RunValue(db, m_dialect.lockRecorder(), {recorderId});
    const StoredTime when = StoredTimeOf(download.when);

    // The recorder's stored fingerprint follows what was read; a name given goes with it.
    if (download.fingerprint) {
        const RecorderFingerprint &f = *download.fingerprint;
        // Settings that were not read leave the stored ones alone.
        if (const QByteArray settings = f.settings(); !settings.isEmpty())
            Run(db, QStringLiteral("UPDATE recorder SET settings = ?, fingerprint_at = ? WHERE id = ?"),
                {settings, when.utc, recorderId})
                .finish();
        // A first block that was read but holds no record stores a null, so a memory found empty
        // replaces the old first record. A block that was not read changes nothing.
        if (f.firstBlock) {
            const auto first = f.firstRecord();
            Run(db, QStringLiteral("UPDATE recorder SET first_record = ? WHERE id = ?"),
                {first ? QVariant(*first) : QVariant(QMetaType::fromType<QByteArray>()), recorderId})
                .finish();
        }
    }
    // A new recorder got its name when it was made.
    if (!result.newRecorder && !download.recorderName.trimmed().isEmpty())
        Run(db, QStringLiteral("UPDATE recorder SET name = ? WHERE id = ?"),
            {download.recorderName.trimmed(), recorderId})
            .finish();
    // Read back because the name may be the one given, a default one or the one stored long
    // before.
    result.recorderName =
        RunValue(db, QStringLiteral("SELECT name FROM recorder WHERE id = ?"), {recorderId}).toString();

    // The same memory run when every record the run holds at the places read is the same;
    // a verified new-records-only download continues it even without overlap. The places
    // the run holds already need nothing more.
    QVariant run;
    // The offsets whose bytes the run already holds unchanged; they are left out of the writing.
    QSet<int> placesKept;
    if (!records.isEmpty()) {
        const QVariant latest = LatestDeviceRun(db, recorderId);
        bool same = false;
        if (!latest.isNull()) {
            // The first place read tells a cleared memory (or another) at once, without
            // fetching the run's other places.
            const QVariant first =
                RunValue(db,
                         QStringLiteral("SELECT bytes FROM record WHERE run_id = ? AND mem_offset = ? UNION ALL"
                                        " SELECT r.bytes FROM run_record p JOIN record r ON r.id = p.record_id"
                                        " WHERE p.run_id = ? AND p.mem_offset = ?"),
                         {latest, records.first().offset, latest, records.first().offset});
            // A first place the run does not hold is no difference, only a lack of overlap there;
            // the other places then decide.
            bool differ = !first.isNull() && first.toByteArray() != records.first().bytes;
            if (!differ) {
                QHash<int, QByteArray> read;
                for (const MemoryRecord &r : records)
                    read.insert(r.offset, r.bytes);
                // Takes the first record for the lowest offset and the last for the highest, so
                // only that stretch of the run is fetched. The query joins the records stored in
                // this run with those the run merely points to through run_record.
                const qlonglong from = records.first().offset, to = records.last().offset;
                QSqlQuery q = Run(db,
                                  QStringLiteral("SELECT mem_offset, bytes FROM record WHERE run_id = ?"
                                                 " AND mem_offset >= ? AND mem_offset <= ? UNION ALL"
                                                 " SELECT p.mem_offset, r.bytes FROM run_record p"
                                                 " JOIN record r ON r.id = p.record_id WHERE p.run_id = ?"
                                                 " AND p.mem_offset >= ? AND p.mem_offset <= ?"),
                                  {latest, from, to, latest, from, to});
                while (q.next()) {
                    const int offset = q.value(0).toInt();
                    const auto it = read.constFind(offset);
                    // The run holds a place in between that this download did not read; it says
                    // nothing either way.
                    if (it == read.constEnd())
                        continue;
                    if (*it != q.value(1).toByteArray()) {
                        differ = true; // one is enough: a cleared memory differs from its first record on
                        break;
                    }
                    placesKept.insert(offset);
                }
                q.finish();
            }
            // With places 0, 1 and 2 read and 0 and 1 held unchanged, the run goes on and only
            // place 2 is new. With no place in common, only a new-records-only download continues
            // it; a full one starts a new run.
            same = !differ && (!placesKept.isEmpty() || download.newOnly);
        }
        if (same) {
            run = latest;
        } else {
            // Places that matched before the first difference belong to the old run. Left in the
            // set, their records would be missing from the new one.
            placesKept.clear();
            run = RunValue(
                db, QStringLiteral("INSERT INTO memory_run (recorder_id, started_at) VALUES (?, ?) RETURNING id"),
                {recorderId, when.utc});
            // A recorder's very first run is not reported as a changed memory.
            result.newRun = !latest.isNull();
        }
    }

    // The row comes before the blocks and records because they need its id, so both counts start
    // at 0 and are set afterwards. The run is null when no complete record was read. A null
    // QString would be bound as an SQL NULL, so such texts are stored as empty ones.
    const QVariant downloadId =
        RunValue(db,
                 QStringLiteral(
                     "INSERT INTO download (recorder_id, run_id, started_at, utc_offset, user_name, port, device_path,"
                     " station, host_name, program_version, identified_by, clock_drift, record_interval,"
                     " record_count, record_pointer, blocks_read, blocks_planned, end_state, complete, new_only,"
                     " records_stored, records_duplicate)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0) RETURNING id"),
                 {recorderId,
                  run.isNull() ? NullInt() : run,
                  when.utc,
                  when.offset,
                  download.user.isNull() ? QStringLiteral("") : download.user,
                  download.recorder.port.isNull() ? QStringLiteral("") : download.recorder.port,
                  download.devicePath.isNull() ? QStringLiteral("") : download.devicePath,
                  download.recorder.station,
                  download.host.isNull() ? QStringLiteral("") : download.host,
                  download.version.isNull() ? QStringLiteral("") : download.version,
                  download.identifiedBy.isNull() ? QStringLiteral("") : download.identifiedBy,
                  OptionalInt(download.clockDrift ? std::optional<long long>(*download.clockDrift) : std::nullopt),
                  OptionalInt(download.interval ? std::optional<long long>(*download.interval) : std::nullopt),
                  OptionalInt(download.recordCount),
                  OptionalInt(download.pointer),
                  qlonglong(download.blocks.size()),
                  qlonglong(download.blocksPlanned),
                  download.end,
                  download.complete ? 1 : 0,
                  download.newOnly ? 1 : 0});

    // The blocks are stored even when they contain no complete record.
    WriteDownloadBlocks(db, m_dialect, downloadId.toLongLong(), download.blocks);

    int stored = 0;
    if (!records.isEmpty()) {
        QVector<MemoryRecord> fresh;
        if (placesKept.isEmpty()) {
            fresh = records;
        } else {
            fresh.reserve(records.size() - placesKept.size());
            for (const MemoryRecord &r : records)
                if (!placesKept.contains(r.offset))
                    fresh.append(r);
        }
        RecordStore store(db, m_dialect);
        // Returns how many were really stored, which the counts below rest on.
        stored = store.write(recorderId, run.toLongLong(), downloadId.toLongLong(), fresh);
    }
    result.stored = stored;
    // Every record read but not stored counts as a duplicate: 100 read and 7 stored gives 93.
    result.duplicates = int(records.size()) - stored;
    Run(db, QStringLiteral("UPDATE download SET records_stored = ?, records_duplicate = ? WHERE id = ?"),
        {result.stored, result.duplicates, downloadId})
        .finish();
    // Told only for a new-records-only download, whose duplicates are the blocks compared.
    if (download.newOnly)
        result.total = RecordTotal(db, recorderId);
    Run(db, QStringLiteral("COMMIT")).finish();

    // Set only after the commit, which throws when it fails, so ok means the download is in the
    // archive.
    result.ok = true;
    result.downloadId = downloadId.toLongLong();
    result.recorderId = recorderId;
    return result;
}

// Finds the program's archive location and opens it with the default options. Without a location
// the archive is closed, so one opened before does not stay in use by mistake. error may be null;
// otherwise it gets the reason for a failure.
bool OpenProgramArchive(Archive &archive, const QString &programDir, CredentialStore *store, QString *error)
{
    QString why;
    const auto location = ArchiveLocationFor(programDir, store, &why);
    if (!location) {
        archive.close();
        if (error)
            *error = why;
        return false;
    }
    if (archive.open(*location))
        return true;
    if (error)
        *error = archive.error();
    return false;
}

} // namespace qd::archive
