// The archive of version 1 that today's program made (fixtures/schema1-archive.db: two
// devices downloaded as three "recorders", see fixtures/README.md) upgraded in place: a
// copy set aside first, one recorder per device with the ids kept, every record once,
// each download still where it was made, its time in UTC; an upgrade that fails changes
// nothing. Built twice: on SQLite, and (QD_ARCHIVE_PG) on a PostgreSQL server the test
// starts, which gets the same rows in version 1 tables.
#include "ArchiveFixture.h"
#include "archive/Archive.h"
#include "archive/ArchiveTime.h"
#include "archive/NewRecords.h"
#include "archive/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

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
        source.setDatabaseName(Fixture("schema1-archive.db"));
        source.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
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

} // namespace

class TestMigration : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keptArchiveUpgraded();
    void failedUpgradeChangesNothing();
    void localTimesBecomeUtc();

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

QTEST_GUILESS_MAIN(TestMigration)
#include "tst_migration.moc"
