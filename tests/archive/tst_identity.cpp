// Which recorder answered, and every record once per recorder: the archive's answer
// from the facts (a table of cases), then on a real archive: a fingerprint and where it
// was seen kept with the download, fresh units on two stations of one line, records kept
// once across alternating visits, a cleared and refilled memory and one changed byte,
// parameters written with the program, and the check that counts what is misfiled.
// Built twice: on SQLite, and (QD_ARCHIVE_PG) on a PostgreSQL server the test starts.
#include "ArchiveFixture.h"
#include "archive/ArchiveTime.h"
#include "archive/ReportQueries.h"

#include <QSqlQuery>
#include <QTest>

using namespace qd;
using namespace qd::archive;

Q_DECLARE_METATYPE(qd::archive::MatchKind)

// Memories in turn: the first minute and the number of records of each.
using Memories = QList<QPair<int, int>>;

namespace {

const QDateTime Start(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);

// A fingerprint: the settings made from seed, block 0 of memory (an erased block for none).
RecorderFingerprint FingerprintOf(int seed, const QByteArray &memory)
{
    RecorderFingerprint f;
    for (int c = 0; c < 2; ++c) {
        std::array<quint16, 7> p{};
        for (int k = 0; k < 7; ++k)
            p[std::size_t(k)] = quint16(seed * 100 + c * 10 + k);
        f.params[std::size_t(c)] = p;
    }
    f.recordStart = std::array<quint16, 4>{0x0102, 0x0304, 0x0506, 0x2507};
    f.interval = 300;
    f.firstBlock = (memory + QByteArray(200, char(0xFF))).left(200);
    return f;
}

RecorderPlace Place(int station, const QString &port = QStringLiteral("COM4"))
{
    return {port, QStringLiteral("/dev/ttyUSB0"), station, QStringLiteral("laptop")};
}

// A download of memory seen at place with its fingerprint, filed as the identification says.
DownloadToArchive Visit(const RecorderPlace &place, int seed, const QByteArray &memory, const Identification &who)
{
    DownloadToArchive d = DownloadOf({place.port, place.station}, memory);
    d.devicePath = place.devicePath;
    d.host = place.host;
    d.fingerprint = FingerprintOf(seed, memory);
    d.recorderId = who.recorderId;
    d.newRecorder = who.recorderId == 0;
    d.identifiedBy = who.word();
    return d;
}

Candidate Fact(qint64 id, std::initializer_list<const char *> facts)
{
    Candidate c;
    c.id = id;
    c.name = QStringLiteral("R%1").arg(id);
    c.records = 100;
    for (const char *f : facts) {
        const QByteArray w(f);
        if (w == "memory")
            c.memoryRecords = 5;
        else if (w == "settings")
            c.settingsAgree = true;
        else if (w == "here")
            c.samePlace = true;
        else if (w == "elsewhere-now")
            c.elsewhereNow = true;
        else if (w == "nothing-archived")
            c.records = 0;
        else if (w == "seen-empty")
            c.storedEmpty = true;
    }
    return c;
}

qint64 Count(const Archive &a, const QString &sql)
{
    QSqlQuery q(a.database());
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

} // namespace

class TestIdentity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decide_data();
    void decide();
    void downloadKeepsWhereAndWhat();
    void freshUnitsOnTwoStations();
    void everyRecordOnce_data();
    void everyRecordOnce();
    void recordTwiceInOneMemory();
    void paramsWrittenMoveTheFingerprint();
    void checkCountsWhatIsMisfiled();
    void checkFindsRecordsOfAMissingDownload();

private:
    bool sqlite() const { return fixture.engine() == Engine::SQLite; }
    ArchiveFixture fixture;
};

void TestIdentity::initTestCase()
{
    qRegisterMetaType<MatchKind>();
    QString why;
#ifdef QD_ARCHIVE_PG
    if (!fixture.setUp(Engine::PostgreSQL, &why))
        QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: %1").arg(why)));
#else
    QVERIFY(fixture.setUp(Engine::SQLite, &why));
#endif
}

void TestIdentity::decide_data()
{
    QTest::addColumn<QVector<Candidate>>("candidates");
    QTest::addColumn<bool>("readEmpty");
    QTest::addColumn<MatchKind>("kind");
    QTest::addColumn<qint64>("recorder");
    QTest::addColumn<bool>("ask");
    QTest::newRow("its records are archived, whatever its settings say")
        << QVector<Candidate>{Fact(1, {"settings", "here"}), Fact(2, {"memory"})} << false << MatchKind::Memory << 2LL
        << false;
    QTest::newRow("its records, but it answers at another station right now")
        << QVector<Candidate>{Fact(1, {"memory", "elsewhere-now"})} << false << MatchKind::New << 0LL << true;
    QTest::newRow("settings agree, nothing archived to differ")
        << QVector<Candidate>{Fact(1, {"settings", "nothing-archived"})} << false << MatchKind::Fingerprint << 1LL
        << false;
    QTest::newRow("fresh units: the one seen here")
        << QVector<Candidate>{Fact(1, {"settings", "nothing-archived"}),
                              Fact(2, {"settings", "nothing-archived", "here"})}
        << true << MatchKind::Fingerprint << 2LL << false;
    QTest::newRow("fresh units, none seen here: asked")
        << QVector<Candidate>{Fact(1, {"settings", "nothing-archived"}), Fact(2, {"settings", "nothing-archived"})}
        << true << MatchKind::New << 0LL << true;
    QTest::newRow("both memories empty") << QVector<Candidate>{Fact(1, {"settings", "seen-empty"})} << true
                                         << MatchKind::Fingerprint << 1LL << false;
    QTest::newRow("settings agree, memory differs: another unit, or cleared; asked")
        << QVector<Candidate>{Fact(1, {"settings", "here"})} << false << MatchKind::New << 0LL << true;
    QTest::newRow("nothing agrees") << QVector<Candidate>{Fact(1, {})} << false << MatchKind::New << 0LL << true;
    QTest::newRow("an empty archive") << QVector<Candidate>{} << false << MatchKind::New << 0LL << false;
}

void TestIdentity::decide()
{
    QFETCH(QVector<Candidate>, candidates);
    QFETCH(bool, readEmpty);
    QFETCH(MatchKind, kind);
    QFETCH(qint64, recorder);
    QFETCH(bool, ask);
    const Identification id = Decide(candidates, readEmpty, QStringLiteral("Station 1 on COM4"));
    QCOMPARE(id.kind, kind);
    QCOMPARE(id.recorderId, recorder);
    QCOMPARE(id.uncertain(), ask);
    QCOMPARE(id.candidates.size(), candidates.size());
    if (kind == MatchKind::New)
        QCOMPARE(id.name, QStringLiteral("Station 1 on COM4"));
    // The best match comes first.
    if (recorder > 0)
        QCOMPARE(id.candidates.first().id, recorder);
}

void TestIdentity::downloadKeepsWhereAndWhat()
{
    Archive archive;
    QVERIFY2(archive.open(fixture.fresh()), qPrintable(archive.error()));
    const QByteArray memory = MemoryOf(40, Start);
    IdentifyRequest request{FingerprintOf(1, memory), Place(2)};
    const Identification first = archive.identify(request);
    QCOMPARE(first.kind, MatchKind::New);
    DownloadToArchive d = Visit(Place(2), 1, memory, first);
    d.version = QStringLiteral("9.8.7");
    d.clockDrift = -37;
    d.interval = 300;
    d.when = QDateTime(QDate(2026, 12, 31), QTime(13, 17, 49), QTimeZone(3600));
    const ArchiveResult stored = archive.storeDownload(d);
    QVERIFY2(stored.ok, qPrintable(stored.error));
    QVERIFY(stored.newRecorder);
    QCOMPARE(stored.recorderName, QStringLiteral("Station 2 on COM4"));

    QSqlQuery q(archive.database());
    QVERIFY(q.exec(QStringLiteral("SELECT port, device_path, station, host_name, program_version, clock_drift,"
                                  " record_interval, identified_by, started_at, utc_offset FROM download")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("COM4"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(q.value(2).toInt(), 2);
    QCOMPARE(q.value(3).toString(), QStringLiteral("laptop"));
    QCOMPARE(q.value(4).toString(), QStringLiteral("9.8.7"));
    QCOMPARE(q.value(5).toLongLong(), -37);
    QCOMPARE(q.value(6).toInt(), 300);
    QCOMPARE(q.value(7).toString(), QStringLiteral("new"));
    QCOMPARE(q.value(8).toString(), QStringLiteral("2026-12-31T12:17:49Z"));
    QCOMPARE(q.value(9).toInt(), 3600);
    q.finish();
    // The reports see the visit's drift and interval, the time as that computer showed it.
    const auto downloads = ReportQueries(archive).downloads({{stored.downloadId, 40}});
    QVERIFY(downloads && downloads->size() == 1);
    QCOMPARE(downloads->first().startedAt, QStringLiteral("2026-12-31T13:17:49"));
    QCOMPARE(downloads->first().clockDriftSeconds, std::optional<qint64>(-37));
    QCOMPARE(downloads->first().intervalSeconds, std::optional<qint64>(300));

    // Seen again through another port name, on another computer: the same recorder.
    const Identification again = archive.identify(
        {FingerprintOf(1, memory), {QStringLiteral("/dev/ttyUSB0"), QString(), 2, QStringLiteral("office")}});
    QCOMPARE(again.kind, MatchKind::Memory);
    QCOMPARE(again.recorderId, stored.recorderId);
    const auto info = archive.recorder(stored.recorderId);
    QCOMPARE(info->key.port, QStringLiteral("COM4"));
    QCOMPARE(info->host, QStringLiteral("laptop"));
    QCOMPARE(info->lastSeen, QStringLiteral("2026-12-31T13:17:49"));
}

// Two fresh units (the same settings, empty memories) on stations 1 and 2 of one line are
// two recorders; the place tells them apart on later visits.
void TestIdentity::freshUnitsOnTwoStations()
{
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const auto visit = [&](int station) {
        const Identification who = archive.identify({FingerprintOf(1, {}), Place(station)});
        const ArchiveResult r = archive.storeDownload(Visit(Place(station), 1, {}, who));
        return std::pair{who, r.recorderId};
    };
    const auto [one, r1] = visit(1);
    const auto [two, r2] = visit(2);
    QCOMPARE(one.kind, MatchKind::New);
    QCOMPARE(two.kind, MatchKind::New);
    QVERIFY(r1 != r2);
    QVERIFY(two.candidates.first().elsewhereNow);
    for (int round = 0; round < 2; ++round) {
        const auto [again1, id1] = visit(1);
        const auto [again2, id2] = visit(2);
        QCOMPARE(again1.kind, MatchKind::Fingerprint);
        QCOMPARE(id1, r1);
        QCOMPARE(again2.kind, MatchKind::Fingerprint);
        QCOMPARE(id2, r2);
    }
    QCOMPARE(archive.recorders().size(), 2);
}

void TestIdentity::everyRecordOnce_data()
{
    // Memories in turn of one recorder (the records of minute i are record i), and what
    // the last one adds.
    QTest::addColumn<Memories>("memories");
    QTest::addColumn<int>("lastStored");
    QTest::addColumn<bool>("lastNewRun");
    QTest::addColumn<int>("total");
    QTest::newRow("the same memory again") << Memories{{0, 100}, {0, 100}} << 0 << false << 100;
    QTest::newRow("grown") << Memories{{0, 100}, {0, 130}} << 30 << false << 130;
    QTest::newRow("cleared and refilled with some of the same records")
        << Memories{{0, 100}, {60, 100}} << 60 << true << 160;
    QTest::newRow("cleared, refilled, and the old memory once more")
        << Memories{{0, 100}, {200, 50}, {0, 100}} << 0 << true << 150;
}

void TestIdentity::everyRecordOnce()
{
    QFETCH(Memories, memories);
    QFETCH(int, lastStored);
    QFETCH(bool, lastNewRun);
    QFETCH(int, total);
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const QByteArray all = MemoryOf(400, Start);
    qint64 recorder = 0;
    ArchiveResult last;
    for (const auto &[first, count] : memories) {
        DownloadToArchive d = DownloadOf({QStringLiteral("COM4"), 1}, all.mid(first * 12, count * 12));
        d.recorderId = recorder;
        d.newRecorder = recorder == 0;
        last = archive.storeDownload(d);
        QVERIFY2(last.ok, qPrintable(last.error));
        recorder = last.recorderId;
    }
    QCOMPARE(last.stored, lastStored);
    QCOMPARE(last.newRun, lastNewRun);
    QCOMPARE(archive.recorder(recorder)->records, total);
    const CheckResult check = archive.check();
    QVERIFY2(check.ok, qPrintable(check.problems.join(u'\n')));
    QCOMPARE(check.duplicates, 0);
    // Every place of the last memory is known, also those of records archived before.
    const int lastCount = memories.last().second;
    QCOMPARE(archive.knowledge(recorder).end, lastCount * 12);
    QCOMPARE(archive.unarchivedCount(recorder, lastCount), 0);
}

// One memory holding the same record at two places (the same second and values twice):
// it is one record with both places, and the memory read again is the same run.
void TestIdentity::recordTwiceInOneMemory()
{
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    QByteArray memory = MemoryOf(30, Start);
    memory += memory.mid(5 * 12, 12);
    DownloadToArchive d = DownloadOf({QStringLiteral("COM4"), 1}, memory);
    d.newRecorder = true;
    const ArchiveResult first = archive.storeDownload(d);
    QVERIFY2(first.ok, qPrintable(first.error));
    QCOMPARE(first.stored, 30);
    QCOMPARE(first.duplicates, 1);
    QCOMPARE(archive.knowledge(first.recorderId).end, 31 * 12);
    QCOMPARE(archive.unarchivedCount(first.recorderId, 31), 0);
    d.newRecorder = false;
    d.recorderId = first.recorderId;
    const ArchiveResult again = archive.storeDownload(d);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.stored, 0);
    QVERIFY(!again.newRun);
    const CheckResult check = archive.check();
    QVERIFY2(check.ok, qPrintable(check.problems.join(u'\n')));
    QCOMPARE(check.records, 30);
}

// Parameters written with the program: the recorder the archive is sure of follows them
// (an empty memory leaves nothing else to know it by).
void TestIdentity::paramsWrittenMoveTheFingerprint()
{
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const Identification who = archive.identify({FingerprintOf(1, {}), Place(1)});
    const qint64 id = archive.storeDownload(Visit(Place(1), 1, {}, who)).recorderId;

    // Channel 1 written: the fingerprint read afterwards holds the new values.
    IdentifyRequest after{FingerprintOf(1, {}), Place(1)};
    after.fingerprint.params[0]->at(0) = 12345;
    after.ignoreChannel = 0;
    QVERIFY(archive.paramsWritten(after));
    after.ignoreChannel = -1;
    const Identification now = archive.identify(after);
    QCOMPARE(now.kind, MatchKind::Fingerprint);
    QCOMPARE(now.recorderId, id);
    // The old settings are no longer this recorder's.
    QCOMPARE(archive.identify({FingerprintOf(1, {}), Place(1)}).kind, MatchKind::New);
    // A write to a recorder the archive cannot tell changes nothing.
    IdentifyRequest stranger{FingerprintOf(7, {}), Place(1)};
    stranger.ignoreChannel = 1;
    QVERIFY(!archive.paramsWritten(stranger));
}

// archive check counts records kept twice for one recorder and records under another
// recorder than the download and memory run that brought them (made here by hand, as a
// tool or an older program could).
void TestIdentity::checkCountsWhatIsMisfiled()
{
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const QByteArray memory = MemoryOf(30, Start);
    DownloadToArchive a = DownloadOf({QStringLiteral("COM4"), 1}, memory);
    a.newRecorder = true;
    DownloadToArchive b = DownloadOf({QStringLiteral("COM4"), 2}, MemoryOf(20, Start.addDays(3)));
    b.newRecorder = true;
    const qint64 ra = archive.storeDownload(a).recorderId;
    const qint64 rb = archive.storeDownload(b).recorderId;
    QVERIFY(archive.check().ok);

    QSqlQuery q(archive.database());
    // Three of A's records filed under B.
    QVERIFY(q.exec(QStringLiteral("UPDATE record SET recorder_id = %1 WHERE recorder_id = %2 AND mem_offset < 36")
                       .arg(rb)
                       .arg(ra)));
    // One record kept twice: the key that keeps it once is gone (a table rebuilt by hand).
    if (sqlite()) {
        for (const char *sql : {"PRAGMA foreign_keys=OFF", "CREATE TABLE loose AS SELECT * FROM record",
                                "DROP TABLE record", "ALTER TABLE loose RENAME TO record"})
            QVERIFY2(q.exec(QLatin1String(sql)), qPrintable(q.lastError().text()));
    } else {
        QVERIFY(q.exec(QStringLiteral("SELECT conname FROM pg_constraint WHERE conrelid = 'record'::regclass"
                                      " AND contype = 'u'")));
        QStringList keys;
        while (q.next())
            keys << q.value(0).toString();
        QVERIFY(!keys.isEmpty());
        for (const QString &key : keys)
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE record DROP CONSTRAINT %1").arg(key)));
    }
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO record (id, recorder_id, bytes, time_read, recorded_at, raw1, raw2,"
                                   " run_id, mem_offset, download_id) SELECT 9999, recorder_id, bytes, time_read,"
                                   " recorded_at, raw1, raw2, run_id, mem_offset, download_id FROM record"
                                   " WHERE recorder_id = %1 AND mem_offset = 120")
                        .arg(ra)),
             qPrintable(q.lastError().text()));
    q.finish();
    const CheckResult check = archive.check();
    QVERIFY(!check.ok);
    QCOMPARE(check.duplicates, 1);
    QCOMPARE(check.misfiled, 3 + 3); // by their download and by their memory run
    QCOMPARE(Count(archive, QStringLiteral("SELECT COUNT(*) FROM record")), 51);
    QVERIFY2(check.problems.join(u'\n').contains(QStringLiteral("不止一次")), qPrintable(check.problems.join(u'\n')));
}

// Records whose download is gone (a row deleted by hand): both engines find them, SQLite
// through its references, PostgreSQL (whose record tables keep none) by looking.
void TestIdentity::checkFindsRecordsOfAMissingDownload()
{
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    DownloadToArchive d = DownloadOf({QStringLiteral("COM4"), 1}, MemoryOf(20, Start));
    d.newRecorder = true;
    const ArchiveResult stored = archive.storeDownload(d);
    QVERIFY(stored.ok);
    QSqlQuery q(archive.database());
    if (sqlite())
        QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
    QVERIFY2(q.exec(QStringLiteral("DELETE FROM download_block WHERE download_id = %1").arg(stored.downloadId)) &&
                 q.exec(QStringLiteral("DELETE FROM download WHERE id = %1").arg(stored.downloadId)),
             qPrintable(q.lastError().text()));
    const CheckResult check = archive.check();
    QVERIFY(!check.ok);
    QVERIFY2(check.problems.join(u'\n').contains(QStringLiteral("指向不存在的 download")),
             qPrintable(check.problems.join(u'\n')));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestIdentity test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_identity.moc"
