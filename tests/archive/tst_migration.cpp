// The archive of version 1 that today's program made (fixtures/schema1-archive.db: two
// devices downloaded as three "recorders", see fixtures/README.md) upgraded in place: a
// copy set aside first, one recorder per device with the ids kept, every record once,
// each download still where it was made, its time in UTC; an upgrade that fails changes
// nothing. Where it cannot be upgraded (a read-only place, or only looked at) it is read
// as it is and left untouched; a damaged one has its readable records carried into a new
// archive of today's version. Built twice: on SQLite, and (QD_ARCHIVE_PG) on a PostgreSQL server the test
// starts, which gets the same rows in version 1 tables.
#include "ArchiveFixture.h"
#include "ImmutablePath.h"
#include "archive/Archive.h"
#include "archive/ArchiveTime.h"
#include "archive/History.h"
#include "archive/NewRecords.h"
#include "archive/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace qd;
using namespace qd::archive;

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(QD_FIXTURES "/%1").arg(QLatin1String(name));
}

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVariant Value(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// The whole records of a memory image, as the recorder stores them.
QList<QByteArray> RecordsOf(const QByteArray &memory)
{
    QList<QByteArray> out;
    for (int at = 0; at + 12 <= memory.size(); at += 12)
        out.append(memory.mid(at, 12));
    return out;
}

QList<QByteArray> RecordsOfRecorder(const QSqlDatabase &db, qint64 id)
{
    QList<QByteArray> out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT bytes FROM record WHERE recorder_id = %1 ORDER BY bytes").arg(id));
    while (q.next())
        out.append(q.value(0).toByteArray());
    return out;
}

// The fixture's rows in version 1 tables of a PostgreSQL database.
bool LoadFixtureIntoServer(const ArchiveLocation &l, QString *why)
{
    bool ok = true;
    {
        QSqlDatabase target = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("fixture-target"));
        target.setHostName(l.host);
        target.setPort(l.port);
        target.setDatabaseName(l.database);
        target.setUserName(l.user);
        target.setPassword(l.password);
        QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture-source"));
        // Read as it lies: nothing is written beside the kept file (no -shm of its journal).
        source.setDatabaseName(QUrl::fromLocalFile(Fixture("schema1-archive.db")).toString(QUrl::FullyEncoded) +
                               QStringLiteral("?immutable=1"));
        source.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        SchemaOptions v1;
        v1.upTo = 1;
        if (!target.open() || !source.open() ||
            !PrepareSchema(target, DialectOf(Engine::PostgreSQL), why, nullptr, v1)) {
            *why += target.lastError().text() + source.lastError().text();
            ok = false;
        }
        for (const char *table : {"recorder", "memory_run", "download", "download_block", "record"}) {
            if (!ok)
                break;
            QSqlQuery rows(source);
            rows.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
            while (ok && rows.next()) {
                const QSqlRecord r = rows.record();
                QStringList names, marks;
                for (int i = 0; i < r.count(); ++i) {
                    names << r.fieldName(i);
                    marks << QStringLiteral("?");
                }
                QSqlQuery insert(target);
                insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(QLatin1String(table), names.join(u','), marks.join(u',')));
                for (int i = 0; i < r.count(); ++i)
                    insert.addBindValue(r.value(i));
                if (!insert.exec()) {
                    *why = insert.lastError().text();
                    ok = false;
                }
            }
            if (ok && QLatin1String(table) != QLatin1String("download_block"))
                QSqlQuery(target).exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'id'),"
                                                      " (SELECT MAX(id) FROM %1))")
                                           .arg(QLatin1String(table)));
        }
        target.close();
        source.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-target"));
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-source"));
    return ok;
}

QByteArray FileHash(const QString &path)
{
    return QCryptographicHash::hash(FileBytes(path), QCryptographicHash::Sha256);
}

// A value of the archive as it lies, read over a connection of its own.
QVariant StoredValue(const ArchiveLocation &l, const QString &sql)
{
    QVariant v;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(l.engine == Engine::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                      QStringLiteral("as-it-lies"));
        if (l.engine == Engine::SQLite) {
            db.setDatabaseName(l.path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        } else {
            db.setHostName(l.host);
            db.setPort(l.port);
            db.setDatabaseName(l.database);
            db.setUserName(l.user);
            db.setPassword(l.password);
        }
        if (db.open())
            v = Value(db, sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("as-it-lies"));
    return v;
}

} // namespace

class TestMigration : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keptArchiveUpgraded();
    void failedUpgradeChangesNothing();
    void localTimesBecomeUtc();
    void readAsItIsWhereNotUpgraded_data();
    void readAsItIsWhereNotUpgraded();
    void damagedFileCarriedIntoTodaysVersion();

private:
    bool sqlite() const { return fixture.engine() == Engine::SQLite; }
    // A version 1 archive holding the fixture's rows.
    ArchiveLocation versionOne();

    ArchiveFixture fixture;
};

void TestMigration::initTestCase()
{
    QString why;
#ifdef QD_ARCHIVE_PG
    if (!fixture.setUp(Engine::PostgreSQL, &why))
        QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: %1").arg(why)));
#else
    QVERIFY(fixture.setUp(Engine::SQLite, &why));
#endif
}

ArchiveLocation TestMigration::versionOne()
{
    const ArchiveLocation l = fixture.fresh();
    if (sqlite()) {
        QFile::copy(Fixture("schema1-archive.db"), l.path);
        QFile(l.path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else {
        QString why;
        if (!LoadFixtureIntoServer(l, &why))
            qWarning("cannot load the fixture: %s", qPrintable(why));
    }
    return l;
}

void TestMigration::keptArchiveUpgraded()
{
    const ArchiveLocation location = versionOne();
    Archive archive;
    QVERIFY2(archive.open(location), qPrintable(archive.error()));
    const QSqlDatabase db = archive.database();
    QCOMPARE(StoredSchemaVersion(db), SchemaVersion);

    // The copy set aside first, with the date in its name, holding version 1 as it was.
    QVERIFY2(archive.notice().contains(QStringLiteral("升级")), qPrintable(archive.notice()));
    if (sqlite()) {
        const QString copy =
            QFileInfo(location.path)
                .dir()
                .filePath(QStringLiteral("archive.version1-%1.db").arg(QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY2(archive.notice().contains(QDir::toNativeSeparators(copy)), qPrintable(archive.notice()));
        ArchiveLocation old;
        old.path = copy;
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
        c.setDatabaseName(copy);
        QVERIFY(c.open());
        QCOMPARE(Value(c, QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), 1);
        QCOMPARE(Value(c, QStringLiteral("SELECT COUNT(*) FROM record")).toInt(), 460);
        c.close();
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
    } else {
        const QString schema = Value(db, QStringLiteral("SELECT schema_name FROM information_schema.schemata"
                                                        " WHERE schema_name LIKE 'qd4715_version1_%'"))
                                   .toString();
        QVERIFY2(archive.notice().contains(schema), qPrintable(archive.notice()));
        QCOMPARE(Value(db, QStringLiteral("SELECT COUNT(*) FROM %1.record").arg(schema)).toInt(), 460);
    }

    // One recorder per device, with the ids of the recorders that stay: COM4/1 (whose
    // second memory run was device B's) holds device A with /dev/pts/0/1 merged in, COM4/2
    // holds device B.
    const QVector<RecorderInfo> recorders = archive.recorders();
    QCOMPARE(recorders.size(), 2);
    QCOMPARE(recorders[0].id, 1);
    QCOMPARE(recorders[0].name, QStringLiteral("Station 1 on COM4"));
    QCOMPARE(recorders[1].id, 3);
    QCOMPARE(recorders[1].name, QStringLiteral("Station 2 on COM4"));
    const QByteArray memA2 = FileBytes(Fixture("memA2.bin")), memB = FileBytes(Fixture("memB.bin"));
    QCOMPARE(RecordsOfRecorder(db, 1), RecordsOf(memA2));
    QCOMPARE(RecordsOfRecorder(db, 3), RecordsOf(memB));
    const CheckResult check = archive.check();
    QVERIFY2(check.ok, qPrintable(check.problems.join(u'\n')));
    QCOMPARE(check.records, 150 + 80);
    QCOMPARE(check.duplicates, 0);
    QCOMPARE(check.misfiled, 0);
    QCOMPARE(check.shared, 0);

    // Each download went with its memory run and kept where it was made.
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT id, recorder_id, port, station FROM download ORDER BY id")));
    const QList<QStringList> expected{{"1", "1", "COM4", "1"}, {"2", "1", "/dev/pts/0", "1"},
                                      {"3", "1", "COM4", "1"}, {"4", "3", "COM4", "2"},
                                      {"5", "3", "COM4", "1"}, {"6", "1", "/dev/pts/0", "1"}};
    QList<QStringList> got;
    while (q.next())
        got.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    QCOMPARE(got, expected);
    // The memory runs keep their places: device A's latest run goes on at 1800.
    const RecorderKnowledge a = archive.knowledge(qint64(1));
    QCOMPARE(a.end, 1800);
    QVERIFY(!PlanNewRecords(a, 1800 + 360).full);
    QCOMPARE(*archive.unarchivedCount(qint64(3), 90), 10);

    // A later visit of device A, reached at yet another port, is known by its memory.
    IdentifyRequest visit;
    visit.fingerprint.firstBlock = memA2.left(200);
    visit.place = {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB0"), 1, QStringLiteral("laptop")};
    const Identification who = archive.identify(visit);
    QCOMPARE(who.kind, MatchKind::Memory);
    QCOMPARE(who.recorderId, 1);
}

// The upgrade runs in one transaction: a statement that fails half-way (here a trigger
// the operator's own tool left on the table) leaves the file exactly as it was.
void TestMigration::failedUpgradeChangesNothing()
{
    if (!sqlite())
        QSKIP("the same transaction on the server; one engine shows it");
    const ArchiveLocation location = versionOne();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tool"));
        db.setDatabaseName(location.path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral(
            "CREATE TRIGGER keep BEFORE DELETE ON recorder BEGIN SELECT RAISE(ABORT, 'kept by the tool'); END")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tool"));
    const QByteArray before = QCryptographicHash::hash(FileBytes(location.path), QCryptographicHash::Sha256);
    Archive archive;
    QVERIFY(!archive.open(location));
    QVERIFY2(archive.error().contains(QStringLiteral("未作任何改动")), qPrintable(archive.error()));
    archive.close();
    QCOMPARE(QCryptographicHash::hash(FileBytes(location.path), QCryptographicHash::Sha256), before);
    // No copy is left when nothing was upgraded.
    QCOMPARE(QFileInfo(location.path).dir().entryList({QStringLiteral("archive.version1-*")}), QStringList());
}

// The local times version 1 wrote become UTC with the offset of their day, and are shown
// as that computer showed them.
void TestMigration::localTimesBecomeUtc()
{
    if (!sqlite())
        QSKIP("the same conversion on both engines");
    const ArchiveLocation location = versionOne();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zone"));
        db.setDatabaseName(location.path);
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("UPDATE download SET started_at = '2026-07-01T09:30:00' WHERE id = 2"));
        SchemaOptions options;
        options.zone = QTimeZone("Europe/Berlin");
        QString error;
        QVERIFY2(PrepareSchema(db, DialectOf(Engine::SQLite), &error, nullptr, options), qPrintable(error));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT started_at, utc_offset FROM download WHERE id IN (1, 2) ORDER BY id")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("2026-12-31T12:17:49Z")); // winter: +01:00
        QCOMPARE(q.value(1).toInt(), 3600);
        QCOMPARE(LocalTimeText(q.value(0).toString(), q.value(1).toInt()), QStringLiteral("2026-12-31T13:17:49"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("2026-07-01T07:30:00Z")); // summer: +02:00
        QCOMPARE(q.value(1).toInt(), 7200);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zone"));
}

void TestMigration::readAsItIsWhereNotUpgraded_data()
{
    QTest::addColumn<bool>("readOnlyPlace");
    QTest::newRow("in a folder that cannot be written") << true;
    QTest::newRow("only looked at, as archive check does") << false;
}

// Version 1 read as it is: its three recorders as it made them, every record row, the
// checks; nothing stored, the archive unchanged and no copy made.
void TestMigration::readAsItIsWhereNotUpgraded()
{
    QFETCH(bool, readOnlyPlace);
    if (readOnlyPlace && !sqlite())
        QSKIP("a SQLite file only");
    const ArchiveLocation location = versionOne();
    const QByteArray before = sqlite() ? FileHash(location.path) : QByteArray();
    OpenOptions options;
    options.readOnly = !readOnlyPlace;
    std::unique_ptr<Immutable> locked;
    if (readOnlyPlace) {
        locked = std::make_unique<Immutable>(QFileInfo(location.path).absolutePath());
        if (!locked->on())
            QSKIP("chattr +i is not possible here: no path that even root cannot write");
    }
    Archive archive;
    QVERIFY2(archive.open(location, options), qPrintable(archive.error()));
    QVERIFY(archive.readOnly());
    QCOMPARE(archive.version(), 1);
    QVERIFY2(archive.notice().contains(QStringLiteral("按原样读取")), qPrintable(archive.notice()));

    const QVector<RecorderInfo> recorders = archive.recorders();
    QStringList places;
    qint64 rows = 0;
    for (const RecorderInfo &r : recorders) {
        places << QStringLiteral("%1/%2 %3").arg(r.key.port).arg(r.key.station).arg(r.records);
        rows += r.records;
    }
    QCOMPARE(places, QStringList({"COM4/1 230", "/dev/pts/0/1 150", "COM4/2 80"}));
    QCOMPARE(rows, 460);
    int listed = 0;
    HistoryQuery(archive, {recorders[2].id}).forEach([&](const HistoryRow &) { ++listed; }, nullptr, 100);
    QCOMPARE(listed, 80);
    const CheckResult check = archive.check();
    QVERIFY2(check.ok, qPrintable(check.problems.join(u'\n')));
    QCOMPARE(check.records, 460);
    QCOMPARE(check.misfiled, 0);
    QCOMPARE(check.shared, 460); // both devices' records under two "recorders" each
    IdentifyRequest visit;
    visit.fingerprint.firstBlock = FileBytes(Fixture("memB.bin")).left(200);
    visit.place = {QStringLiteral("COM4"), QString(), 2, QStringLiteral("laptop")};
    const Identification who = archive.identify(visit);
    QVERIFY2(who.ok, qPrintable(who.error));
    QCOMPARE(who.candidates.first().memoryRecords, 16);

    const ArchiveResult stored =
        archive.storeDownload(DownloadOf({QStringLiteral("COM4"), 2}, FileBytes(Fixture("memB.bin"))));
    QVERIFY(!stored.ok);
    archive.close();
    locked.reset();
    QCOMPARE(StoredValue(location, QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), 1);
    if (sqlite()) {
        QCOMPARE(FileHash(location.path), before);
        QCOMPARE(QFileInfo(location.path).dir().entryList({QStringLiteral("archive.version1-*")}), QStringList());
    } else {
        QCOMPARE(StoredValue(location, QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata"
                                                      " WHERE schema_name LIKE 'qd4715_version1_%'"))
                     .toInt(),
                 0);
    }
}

// A damaged file of version 1 set aside: the records still readable go into a new archive
// of today's version, each once per recorder, under the recorders of the old file; the
// operator hears how many were saved and how many lost.
void TestMigration::damagedFileCarriedIntoTodaysVersion()
{
    if (!sqlite())
        QSKIP("a SQLite file only");
    const ArchiveLocation location = versionOne();
    {
        QList<int> leaves;
        int pageSize = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
            db.setDatabaseName(location.path);
            QVERIFY(db.open());
            pageSize = Value(db, QStringLiteral("PRAGMA page_size")).toInt();
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'record' AND pagetype = 'leaf'"
                                          " ORDER BY pageno")));
            while (q.next())
                leaves << q.value(0).toInt();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pages"));
        QVERIFY(leaves.size() >= 3);
        QFile f(location.path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(qint64(leaves[leaves.size() / 2] - 1) * pageSize + 100);
        f.write(QByteArray(pageSize - 200, char(0xA5)));
    }
    Archive archive;
    QVERIFY2(archive.open(location), qPrintable(archive.error()));
    QVERIFY(!archive.setAsidePath().isEmpty());
    QCOMPARE(StoredSchemaVersion(archive.database()), SchemaVersion);
    const QRegularExpression told(QStringLiteral("救出 (\\d+) 条记录.*；(\\d+) 条无法读出"));
    const QRegularExpressionMatch m = told.match(archive.notice());
    QVERIFY2(m.hasMatch(), qPrintable(archive.notice()));
    const int saved = m.captured(1).toInt(), lost = m.captured(2).toInt();
    QVERIFY2(lost > 0 && saved > 0, qPrintable(archive.notice()));
    // No recorder of version 1 held a record twice: every row read is one record.
    QCOMPARE(saved + lost, 460);
    const CheckResult check = archive.check();
    QVERIFY2(check.ok, qPrintable(check.problems.join(u'\n')));
    QCOMPARE(check.records, saved);
    QCOMPARE(check.duplicates, 0);
    QCOMPARE(check.misfiled, 0);
    QSet<QByteArray> known;
    for (const QByteArray &r : RecordsOf(FileBytes(Fixture("memA2.bin"))) + RecordsOf(FileBytes(Fixture("memB.bin"))))
        known.insert(r);
    QStringList names;
    for (const RecorderInfo &r : archive.recorders()) {
        names << r.name;
        for (const QByteArray &bytes : RecordsOfRecorder(archive.database(), r.id))
            QVERIFY(known.contains(bytes));
    }
    names.sort();
    QCOMPARE(names, QStringList({"Station 1 on /dev/pts/0", "Station 1 on COM4", "Station 2 on COM4"}));
    // Each still where it was seen: a later download there finds it.
    QVERIFY(archive.findRecorder({QStringLiteral("COM4"), 2}));
}

QTEST_GUILESS_MAIN(TestMigration)
#include "tst_migration.moc"
