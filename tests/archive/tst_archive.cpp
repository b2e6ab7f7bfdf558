// The archive on a real database: downloads from the simulated recorder archived and
// read back, each record kept once, memory runs, short downloads, failures that leave
// nothing half-written, schema versions, damaged files and two writers at once.
// Built twice: on SQLite, and (QD_ARCHIVE_PG) on a PostgreSQL server the test starts.
#include "ArchiveFixture.h"
#include "ImmutablePath.h"
#include "SimRig.h"
#include "archive/History.h"
#include "archive/SqlRun.h"
#include "common/LaterRecords.h"
#include "credentials/CredentialStore.h"
#include "text/SettingsLine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>

using namespace qd;
using namespace qd::archive;

namespace {

// Returns -1 when the query fails or gives no row, so a missing table makes a comparison fail
// instead of passing for an empty one. The table name is put into the SQL text because a name
// cannot be bound as a parameter.
qint64 Count(const Archive &a, const char *table)
{
    QSqlQuery q(a.database());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    return q.next() ? q.value(0).toLongLong() : -1;
}

// Keeps the rows in the order forEach hands them over. The tests compare that order, so sorting
// here would hide a wrong one.
QVector<HistoryRow> AllRows(const Archive &a, qint64 recorder)
{
    QVector<HistoryRow> rows;
    HistoryQuery(a, {recorder}).forEach([&](const HistoryRow &r) { rows.append(r); }, nullptr, 100);
    return rows;
}

// Hashes the file's whole content to show that an archive file was left as it was. A file that
// cannot be opened gives the hash of no bytes.
QByteArray FileHash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// UTC has no daylight-saving jump, so the one-minute steps of MemoryOf stay regular on machines in
// different time zones. Record i is stamped i minutes after 08:00: record 74 at 09:14.
const QDateTime Start(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data first to
// supply the rows of its test. Both builds contain the whole list; a test for one engine skips
// itself on the other. The tests share the fixture but take a new location from it, so none
// depends on the records of another.
class TestArchive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void simulatorDownloadReadBack();
    void sameDownloadTwiceStoredOnce();
    void clearedMemoryStartsNewRun();
    void everyBlockShapeGivesTheSameRecords_data();
    void everyBlockShapeGivesTheSameRecords();
    void stoppedShortKeepsCompleteRecords();
    void undatedRecordsListedLast();
    void unarchivedCountForGuard();
    void newerSchemaLeftUntouched_data();
    void newerSchemaLeftUntouched();
    void twoWritersLoseNothing();
    void twoProgramsLoseNothing();
    void unreachableArchiveNamesCause();

    // SQLite only.
    void pathUnderRegularFile();
    void diskFullLeavesNothing();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void readOnlyPlaceOpensForReading_data();
    void readOnlyPlaceOpensForReading();
    void archiveSettingsAndPassword();
    // PostgreSQL only.
    void programFolderArchiveOnServer();
    void serverOutageAndRestart();
    void encryptionOptionsReachTheServer();
    void threeProgramsMakeTheSchemaAtOnce();

private:
    // Declared under plain private, not among the slots, so that Qt Test does not run it as a
    // test.
    bool sqlite() const { return fixture.engine() == Engine::SQLite; }
    // Holds the PostgreSQL server and the temporary folders for the whole run; they go when the
    // test object is destroyed.
    ArchiveFixture fixture;
};

// Qt Test calls this before the other slots, and a skip or a failure here keeps them from running.
// A machine without a PostgreSQL server therefore reports skipped tests, while on SQLite, where
// setUp has nothing to start, a false is a failure.
void TestArchive::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, and SimRig::download takes its result out of
    // one, so these types must be known before the first download.
    qRegisterMetaType<records::DownloadResult>();
    qRegisterMetaType<records::BlockRange>();
#ifdef QD_ARCHIVE_PG
    QString why;
    if (!fixture.setUp(Engine::PostgreSQL, &why))
        QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: %1").arg(why)));
#else
    QString why;
    QVERIFY(fixture.setUp(Engine::SQLite, &why));
#endif
}

// Takes a download the whole way: from the simulated recorder into the archive, then back out
// through the history query and through plain SQL. The expected values come from the recorder's
// own memory, so a fault in the download shows as well as one in the archive.
void TestArchive::simulatorDownloadReadBack()
{
    SimRig rig(400);
    const DownloadToArchive download = rig.fullDownload(QStringLiteral("operator7"));
    // The pointer counts bytes, 12 to a record: 400 records end at 4800. A missing pointer turns
    // into -1 and fails the comparison.
    QCOMPARE(download.pointer.value_or(-1), 400 * 12);

    Archive archive;
    QVERIFY2(archive.open(fixture.fresh()), qPrintable(archive.error()));
    const ArchiveResult r = archive.storeDownload(download);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.stored, 400);
    QCOMPARE(r.duplicates, 0);
    QVERIFY(!r.newRun);

    // storeDownload made the recorder's entry itself from the key, port COM3 and station 2, and
    // gave it a name built from both.
    const auto recorders = archive.recorders();
    QCOMPARE(recorders.size(), 1);
    QCOMPARE(recorders[0].name, QStringLiteral("Station 2 on COM3"));
    QCOMPARE(recorders[0].records, 400);
    QCOMPARE(recorders[0].downloads, 1);

    // Every record back in time order, with the recorder's own bytes and values.
    const QVector<HistoryRow> rows = AllRows(archive, r.recorderId);
    QCOMPARE(rows.size(), 400);
    const QByteArray &memory = rig.recorder.memory();
    for (int i = 0; i < rows.size(); ++i) {
        const HistoryRow &row = rows[i];
        QCOMPARE(row.offset, i * 12);
        // Decodes the same 12 bytes straight from the recorder's memory, so the stored row is
        // compared with the source and not with itself.
        const RecordFields f = DecodeRecord(memory.mid(i * 12, 12));
        QCOMPARE(row.raw1, f.raw1);
        QCOMPARE(row.raw2, f.raw2);
        QCOMPARE(row.recordedAt, f.recordedAt);
        QCOMPARE(row.downloadId, r.downloadId);
        // Strictly later, as the records have distinct times; the first row has no neighbour to
        // compare with.
        if (i > 0)
            QVERIFY(*row.recordedAt > *rows[i - 1].recordedAt);
    }
    // The download row keeps who, what was read and its raw blocks.
    QSqlQuery q(archive.database());
    QVERIFY(q.exec(QStringLiteral("SELECT user_name, record_count, record_pointer, blocks_read, end_state, complete"
                                  " FROM download")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("operator7"));
    QCOMPARE(q.value(1).toInt(), 400);
    QCOMPARE(q.value(2).toInt(), 4800);
    QCOMPARE(q.value(3).toInt(), download.blocks.size());
    QCOMPARE(q.value(4).toString(), QStringLiteral("completed"));
    QCOMPARE(q.value(5).toInt(), 1);
    // Sorted by seq, the blocks must join up: the start of one equals the number of bytes gathered
    // before it, so a gap, an overlap or a wrong order fails here.
    QVERIFY(q.exec(QStringLiteral("SELECT start_offset, data FROM download_block ORDER BY seq")));
    QByteArray raw;
    while (q.next()) {
        QCOMPARE(q.value(0).toInt(), raw.size());
        raw += q.value(1).toByteArray();
    }
    // The page loop may read past the pointer, so only the 4800 bytes that hold records are
    // compared.
    QCOMPARE(raw.left(4800), memory.left(4800));
}

// A record already archived for the recorder is counted as a duplicate and not stored again,
// whether the whole download is repeated or a longer one contains it.
void TestArchive::sameDownloadTwiceStoredOnce()
{
    SimRig rig(300);
    Archive archive;
    QVERIFY2(archive.open(fixture.fresh()), qPrintable(archive.error()));
    const DownloadToArchive d = rig.fullDownload();
    QVERIFY(archive.storeDownload(d).ok);
    const ArchiveResult again = archive.storeDownload(d);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.stored, 0);
    QCOMPARE(again.duplicates, 300);
    QVERIFY(!again.newRun);

    // The recorder stored more: a full download adds only those.
    QVERIFY(StoreLaterRecords(rig.recorder, 7));
    const ArchiveResult more = archive.storeDownload(rig.fullDownload());
    QCOMPARE(more.stored, 7);
    QCOMPARE(more.duplicates, 300);
    // 300 records from the first download, none from the second and 7 from the third. The repeated
    // download still has its own row, which makes three downloads, and the memory run stays one
    // because the earlier records were unchanged.
    QCOMPARE(Count(archive, "record"), 307);
    QCOMPARE(Count(archive, "memory_run"), 1);
    QCOMPARE(Count(archive, "download"), 3);
}

// A memory run is one filling of the recorder's memory. When the places already archived hold
// other records, storeDownload begins a new run and keeps the old one whole.
void TestArchive::clearedMemoryStartsNewRun()
{
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const RecorderKey key{QStringLiteral("COM1"), 1};
    QVERIFY(archive.storeDownload(DownloadOf(key, MemoryOf(100, Start))).ok);
    // Cleared and recording again: the same places hold other records.
    const ArchiveResult r = archive.storeDownload(DownloadOf(key, MemoryOf(40, Start.addDays(2))));
    // MemoryOf gives both images the same values at the same index, so the times alone tell them
    // apart: offset 0 held 1 March 08:00 and now holds 3 March 08:00. The 40 records are added to
    // the 100, not written over them.
    QVERIFY(r.ok);
    QVERIFY(r.newRun);
    QCOMPARE(r.stored, 40);
    QVERIFY(r.message().contains(QStringLiteral("新的一段")));
    QCOMPARE(Count(archive, "record"), 140);
    QCOMPARE(Count(archive, "memory_run"), 2);
    // Another station on the same port is another recorder.
    const ArchiveResult other = archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 5}, MemoryOf(40, Start)));
    // These 40 records are byte for byte the first 40 of station 1, yet all are stored: duplicates
    // are looked for within one recorder.
    QCOMPARE(other.stored, 40);
    QVERIFY(other.recorderId != r.recorderId);
}

// The block lengths differ in how they cut the 12-byte records. 120 and 12 are whole multiples;
// 200 is not, so record 16, at bytes 192 to 203, begins in one block and ends in the next and has
// to be put together again.
void TestArchive::everyBlockShapeGivesTheSameRecords_data()
{
    QTest::addColumn<int>("blockBytes");
    QTest::addColumn<bool>("asOneText");
    QTest::newRow("page loop, 200 bytes") << 200 << false;
    QTest::newRow("单页, 120 bytes") << 120 << false;
    QTest::newRow("单条, 12 bytes") << 12 << false;
    // This row takes the addBytes way, where blockBytes is not used.
    QTest::newRow("the raw text of a page loop") << 200 << true;
}

void TestArchive::everyBlockShapeGivesTheSameRecords()
{
    QFETCH(int, blockBytes);
    QFETCH(bool, asOneText);
    const QByteArray memory = MemoryOf(75, Start);
    DownloadToArchive d = DownloadOf({QStringLiteral("COM1"), 1}, memory);
    // The blocks alone are replaced; the count of 75 and the pointer of 900 stay as DownloadOf set
    // them.
    d.blocks.clear();
    if (asOneText) {
        // The 100 filler bytes lie past the pointer at 900. They have room for eight more records,
        // but the count must stay 75.
        d.addBytes(memory + QByteArray(100, char(0xFF))); // the loop reads past the pointer
    } else {
        for (int at = 0; at < memory.size(); at += blockBytes)
            d.blocks.append({at, memory.mid(at, blockBytes)});
    }
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const ArchiveResult r = archive.storeDownload(d);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.stored, 75);
    const QVector<HistoryRow> rows = AllRows(archive, r.recorderId);
    QCOMPARE(rows.size(), 75);
    // Record 74 starts at byte 888 and is stamped 09:14, 74 minutes after Start.
    QCOMPARE(rows.last().offset, 74 * 12);
    QCOMPARE(*rows.last().recordedAt, SecondsOf(Start.addSecs(74 * 60)));
}

// A download cut short is archived as far as it got, and a later full download fills in the rest
// without starting a new run.
void TestArchive::stoppedShortKeepsCompleteRecords()
{
    SimRig rig(100); // 1200 bytes, six blocks
    const auto info = rig.info();
    const auto plan = records::PageLoopPlan(records::PagesFor(*info.pointer, 200) - 1);
    // The operator stopped after the third block.
    const SimDownload got = rig.download(plan.blocks.mid(0, 3), *info.pointer);
    QCOMPARE(got.blocks.size(), 3);
    // Filled by hand, much as SimRig::fullDownload does it, but with three blocks of the planned
    // six and complete set to false.
    DownloadToArchive d;
    d.recorder = rig.key();
    d.recordCount = *info.count;
    d.pointer = *info.pointer;
    d.blocks = got.blocks;
    d.blocksPlanned = int(plan.blocks.size());
    d.complete = false;
    d.end = QStringLiteral("stopped");

    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const ArchiveResult r = archive.storeDownload(d);
    QVERIFY(r.ok);
    QCOMPARE(r.stored, 50); // 600 bytes hold 50 whole records
    QVERIFY(r.message().contains(QStringLiteral("下载未完成")));
    // The rest comes with the next download, into the same run.
    const ArchiveResult rest = archive.storeDownload(rig.fullDownload());
    // The full download brings 100 records: those at bytes 0 to 599 are known, those from 600 on
    // are new.
    QCOMPARE(rest.stored, 50);
    QCOMPARE(rest.duplicates, 50);
    QVERIFY(!rest.newRun);
}

// A record whose time cannot be read as a date is still stored. It has no recordedAt, comes after
// the dated ones in the history and is shown with the digits the recorder gave.
void TestArchive::undatedRecordsListedLast()
{
    QByteArray memory = MemoryOf(5, Start);
    // The time is stored in BCD, the month in byte 3 of a record and the hour in byte 5. This
    // spoils record 1, at offset 12, and the next line record 3, at offset 36.
    memory[1 * 12 + 3] = char(0x13); // month 13
    memory[3 * 12 + 5] = char(0x2A); // hour not BCD
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const ArchiveResult r = archive.storeDownload(DownloadOf({QStringLiteral("COM2"), 1}, memory));
    QCOMPARE(r.stored, 5);
    const QVector<HistoryRow> rows = AllRows(archive, r.recorderId);
    QCOMPARE(rows.size(), 5);
    QList<int> offsets;
    for (const HistoryRow &row : rows)
        offsets << row.offset;
    // First the dated records 0, 2 and 4 by time, then the undated 1 and 3 by their place in
    // memory.
    QCOMPARE(offsets, (QList<int>{0, 24, 48, 12, 36}));
    QVERIFY(!rows[3].recordedAt);
    QCOMPARE(RecorderTimeText(rows[3]), QStringLiteral("2025年13月01日08时01分00秒"));
    // The hour byte 0x2A appears as its two hex digits, so the reader sees what the recorder held
    // instead of a made-up hour.
    QCOMPARE(RecorderTimeText(rows[4]), QStringLiteral("2025年03月01日2A时03分00秒"));
    const auto s = HistoryQuery(archive, {r.recorderId}).summary();
    QVERIFY(s);
    // The summary's count covers the dated records alone; the two undated ones are counted beside
    // it, and together they make the five stored.
    QCOMPARE(s->count, 3);
    QCOMPARE(s->undated, 2);
}

// The second argument is the number of records the recorder holds, and the answer is how many of
// them the archive lacks: all 25 for an unknown recorder, then 25 - 20 = 5.
void TestArchive::unarchivedCountForGuard()
{
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    const RecorderKey key{QStringLiteral("COM4"), 3};
    QCOMPARE(archive.unarchivedCount(key, 25), 25); // nothing archived yet
    QVERIFY(archive.storeDownload(DownloadOf(key, MemoryOf(20, Start))).ok);
    QCOMPARE(archive.unarchivedCount(key, 25), 5);
    QCOMPARE(archive.unarchivedCount(key, 20), 0);
    // Fewer on the recorder than in the archive gives 0, not -17.
    QCOMPARE(archive.unarchivedCount(key, 3), 0);
}

void TestArchive::newerSchemaLeftUntouched_data()
{
    QTest::addColumn<bool>("rollbackJournal");
    QTest::newRow("WAL file") << false;
    // A newer program may keep its file in rollback-journal mode: opening it must not
    // switch it to WAL (which rewrites the file and leaves -wal and -shm beside it).
    QTest::newRow("rollback-journal file") << true;
}

// An archive with a higher schema version than the program knows is refused, for opening and for
// storing, and its file must keep the very same bytes.
void TestArchive::newerSchemaLeftUntouched()
{
    QFETCH(bool, rollbackJournal);
    if (rollbackJournal && !sqlite())
        QSKIP("a SQLite file only");
    const ArchiveLocation location = fixture.fresh();
    {
        // The block closes the archive before the file is hashed. Closing the last connection
        // moves the WAL's content into the main file; a hash taken earlier would change without
        // the second open being the cause. The query is declared after the archive so that it is
        // gone before the connection closes.
        Archive archive;
        QVERIFY(archive.open(location));
        QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(3, Start))).ok);
        QSqlQuery q(archive.database());
        QVERIFY(q.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
        // SQLite records in the file whether it uses WAL, so this choice is still in force when
        // the file is opened again below.
        if (rollbackJournal)
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
    }
    const QByteArray before = sqlite() ? FileHash(location.path) : QByteArray();
    const QStringList beside = sqlite() ? QFileInfo(location.path).dir().entryList(QDir::Files) : QStringList();
    Archive archive;
    QVERIFY(!archive.open(location));
    QVERIFY2(archive.error().contains(QStringLiteral("99")), qPrintable(archive.error()));
    QVERIFY2(archive.error().contains(QStringLiteral("未作任何改动")), qPrintable(archive.error()));
    // Storing after a refused open must come back with an error, and must not create tables or
    // write the download in another way.
    const ArchiveResult r = archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(3, Start)));
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    if (sqlite()) {
        QCOMPARE(FileHash(location.path), before);
        if (rollbackJournal) // a WAL file's readers may leave SQLite's empty -wal and -shm
            QCOMPARE(QFileInfo(location.path).dir().entryList(QDir::Files), beside);
    } else {
        // A server database has no file to hash. A second refusal shows at least that the first
        // open did not change the version.
        Archive again;
        QVERIFY(!again.open(location));
    }
}

// Two threads write to one archive at the same time, in part for the same recorder. No download
// may fail for the other's lock, and no record may be lost or stored twice.
void TestArchive::twoWritersLoseNothing()
{
    const ArchiveLocation location = fixture.fresh();
    {
        Archive first; // the tables, before the race
        QVERIFY(first.open(location));
    }
    constexpr int Downloads = 15;
    // The threads count their failures, and the test's own thread checks the sum: QVERIFY would
    // merely return from the lambda and let the other thread run on.
    QAtomicInt failures;
    const auto writer = [&](int station) {
        // Opened inside the thread because a Qt SQL connection may be used only by the thread that
        // created it.
        Archive archive;
        if (!archive.open(location)) {
            failures.fetchAndAddRelaxed(1);
            return;
        }
        // The images grow by 20 records a round, from 20 to 300, so later downloads repeat the
        // earlier records and add 20.
        for (int i = 1; i <= Downloads; ++i) {
            // Its own recorder, growing; and the shared one, the same download by both.
            if (!archive.storeDownload(DownloadOf({QStringLiteral("COM1"), station}, MemoryOf(20 * i, Start))).ok)
                failures.fetchAndAddRelaxed(1);
            if (!archive.storeDownload(DownloadOf({QStringLiteral("COM9"), 9}, MemoryOf(20 * i, Start))).ok)
                failures.fetchAndAddRelaxed(1);
        }
    };
    QThread *a = QThread::create(writer, 1);
    QThread *b = QThread::create(writer, 2);
    a->start();
    b->start();
    // Both threads must have ended before they are deleted and before the failures are read; the
    // wait is limited to two minutes, so a deadlock fails the test instead of hanging it.
    QVERIFY(a->wait(120000));
    QVERIFY(b->wait(120000));
    delete a;
    delete b;
    QCOMPARE(failures.loadRelaxed(), 0);

    Archive archive;
    QVERIFY(archive.open(location));
    // Two writers with 15 rounds of two downloads make 60. Three recorders, stations 1 and 2 and
    // the shared one, end with 300 records each: 900 in three runs, however the two writers took
    // turns.
    QCOMPARE(Count(archive, "download"), 4 * Downloads);
    QCOMPARE(Count(archive, "record"), 3 * 20 * Downloads);
    QCOMPARE(Count(archive, "memory_run"), 3);
    const CheckResult check = archive.check();
    QVERIFY2(check.ok, qPrintable(check.problems.join(u'\n')));
}

// The program of threeProgramsMakeTheSchemaAtOnce: this test executable started again
// with QD_ARCHIVE_OPENER="SOCKET PORT DATABASE USER PASSWORD" opens that archive once.
int RunOpener(const QString &task)
{
    // The words are split at spaces, so no value in the task may contain one. A missing word reads
    // as empty or as 0.
    const QStringList words = task.split(u' ');
    ArchiveLocation l;
    l.engine = Engine::PostgreSQL;
    l.host = words.value(0);
    l.port = words.value(1).toInt();
    l.database = words.value(2);
    l.user = words.value(3);
    l.password = words.value(4);
    Archive archive;
    if (!archive.open(l)) {
        qWarning().noquote() << "opener could not open the archive:" << archive.error();
        // Exit code 3 means the archive did not open, 4 that the download was not stored, so the
        // parent's failed comparison shows which step went wrong.
        return 3;
    }
    return archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(5, Start))).ok ? 0 : 4;
}

// The other program of twoProgramsLoseNothing: this test executable started again with
// QD_ARCHIVE_WRITER="PATH STATION DOWNLOADS" stores its downloads and exits 0 when all
// of them were archived.
int RunWriter(const QString &task)
{
    const QStringList words = task.split(u' ');
    // The engine stays at its default; a path is all this archive needs.
    ArchiveLocation l;
    l.path = words.value(0);
    Archive archive;
    if (!archive.open(l)) {
        qWarning().noquote() << "writer could not open the archive:" << archive.error();
        return 3;
    }
    // Counts on after a failure so that the remaining downloads still compete with the other
    // program. The shared recorder COM9 gets the same images from both programs.
    int failures = 0;
    for (int i = 1; i <= words.value(2).toInt(); ++i) {
        failures +=
            !archive
                 .storeDownload(DownloadOf({QStringLiteral("COM1"), words.value(1).toInt()}, MemoryOf(20 * i, Start)))
                 .ok;
        failures += !archive.storeDownload(DownloadOf({QStringLiteral("COM9"), 9}, MemoryOf(20 * i, Start))).ok;
    }
    return failures == 0 ? 0 : 4;
}

// As twoWritersLoseNothing, but with separate processes, which share nothing but the file and its
// locks. The file does not exist beforehand, so the two also meet while creating the tables.
void TestArchive::twoProgramsLoseNothing()
{
    if (!sqlite())
        QSKIP("archive.db only: two programs on one file");
    const ArchiveLocation location = fixture.fresh();
    constexpr int Downloads = 12;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int station : {1, 2}) {
        auto p = std::make_unique<QProcess>();
        // Starts from this process's own environment so that the child finds the same libraries.
        // The added variable makes main() run RunWriter in place of the tests.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QD_ARCHIVE_WRITER"),
                   QStringLiteral("%1 %2 %3").arg(location.path).arg(station).arg(Downloads));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Started here and waited for in a second loop; waiting in this one would run the writers
        // one after the other.
        p->start(QCoreApplication::applicationFilePath(), {});
        writers.push_back(std::move(p));
    }
    for (auto &p : writers) {
        QVERIFY(p->waitForFinished(120000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    Archive archive;
    QVERIFY(archive.open(location));
    // 2 programs x 12 rounds x 2 downloads = 48, and three recorders with 240 records each = 720.
    QCOMPARE(Count(archive, "download"), 4 * Downloads);
    QCOMPARE(Count(archive, "record"), 3 * 20 * Downloads);
    QCOMPARE(Count(archive, "memory_run"), 3);
    QVERIFY(archive.check().ok);
}

// Runs in both builds because it sets the engine itself. A host that is a folder path makes libpq
// look for a Unix socket there, so the connection fails at once and without a network.
void TestArchive::unreachableArchiveNamesCause()
{
    ArchiveLocation l;
    l.engine = Engine::PostgreSQL;
    QTemporaryDir empty; // a socket folder with no server in it
    l.host = empty.path();
    l.port = 5432;
    l.database = QStringLiteral("archive");
    l.user = QStringLiteral("qd");
    Archive archive;
    QVERIFY(!archive.open(l));
    QVERIFY2(archive.error().contains(QStringLiteral("无法连接 PostgreSQL 服务器")), qPrintable(archive.error()));
    const ArchiveResult r = archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(3, Start)));
    QVERIFY(!r.ok);
    QVERIFY(r.message().contains(QStringLiteral("照常保留")));
}

void TestArchive::pathUnderRegularFile()
{
    if (!sqlite())
        QSKIP("a SQLite file only");
    QTemporaryDir dir;
    // A plain file in the middle of the path stops even root, which mere permissions on a folder
    // would not.
    const QString blocker = dir.filePath(QStringLiteral("plain"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a folder");
    f.close();
    Archive archive;
    ArchiveLocation l;
    l.path = blocker + QStringLiteral("/archive.db");
    QVERIFY(!archive.open(l));
    QVERIFY2(archive.error().contains(QStringLiteral("无法打开")), qPrintable(archive.error()));
    const ArchiveResult r = archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(10, Start)));
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("archive.db")), qPrintable(r.error));
    // The failed open left nothing behind: the folder still holds the one file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("plain")});
}

// A store that runs out of room half-way must be undone as a whole, including the entry for a
// recorder seen for the first time.
void TestArchive::diskFullLeavesNothing()
{
    if (!sqlite())
        QSKIP("a SQLite file only");
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(50, Start))).ok);
    // The file may grow by a few pages only: a real "database or disk is full" mid-way.
    QSqlQuery q(archive.database());
    QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    // The limit applies to the connection it is set on, hence the query on the archive's own
    // database. Three more pages are far too few: 5000 records are 60000 bytes of raw blocks
    // alone.
    const int pages = q.value(0).toInt();
    QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 3)));
    // Ends the statement so that it does not hold the database while the archive writes.
    q.finish();
    const ArchiveResult r = archive.storeDownload(DownloadOf({QStringLiteral("COM7"), 4}, MemoryOf(5000, Start)));
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("磁盘已满")), qPrintable(r.error));
    // The counts are those of the first download: COM7 has left no recorder, and the three blocks
    // are the 600 bytes of the first 50 records in pieces of 200.
    QCOMPARE(Count(archive, "recorder"), 1);
    QCOMPARE(Count(archive, "download"), 1);
    QCOMPARE(Count(archive, "download_block"), 3);
    QCOMPARE(Count(archive, "record"), 50);
    QCOMPARE(Count(archive, "memory_run"), 1);
    // And the archive goes on working.
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(51, Start))).ok);
    // The page limit still holds, but one new record fits. That it is stored shows that the failed
    // transaction was closed.
    QCOMPARE(Count(archive, "record"), 51);
}

void TestArchive::damagedFileSetAside_data()
{
    QTest::addColumn<bool>("garbage");
    QTest::newRow("not a database") << true;
    QTest::newRow("damaged pages") << false;
}

// Opening a damaged file moves it aside unchanged, saves what can still be read into a new archive
// at the old place, and tells the operator so in the notice.
void TestArchive::damagedFileSetAside()
{
    if (!sqlite())
        QSKIP("a SQLite file only");
    QFETCH(bool, garbage);
    const ArchiveLocation location = fixture.fresh();
    const QByteArray memory = MemoryOf(3000, Start);
    if (garbage) {
        QFile f(location.path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 300; ++i)
            f.write("this is the operator's notes file, not an archive\n");
    } else {
        QList<int> leaves; // pages holding the record table's rows
        {
            // The block closes the archive so that the rows are in the main file, and not in the
            // WAL, before its bytes are overwritten.
            Archive archive;
            QVERIFY(archive.open(location));
            QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, memory)).ok);
            QVERIFY(archive.renameRecorder(1, QStringLiteral("Field A")));
            QSqlQuery q(archive.database());
            // dbstat is SQLite's own table of the file's pages. Only leaf pages are picked: the
            // inner pages stay whole, so the intact leaves can still be reached.
            QVERIFY(q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'record' AND pagetype = 'leaf'"
                                          " ORDER BY pageno")));
            while (q.next())
                leaves << q.value(0).toInt();
        }
        QVERIFY(leaves.size() > 10);
        // Every third leaf overwritten in its middle: their rows are lost, the rest not.
        QFile f(location.path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (int i = 1; i < leaves.size(); i += 3) {
            // SQLite numbers pages from 1, and the sum assumes pages of 4096 bytes: page 7 starts
            // at 24576 and is overwritten from 24676 on. The first 100 bytes with the page header
            // stay, so the damage lies in the page's contents.
            f.seek(qint64(leaves[i] - 1) * 4096 + 100);
            f.write(QByteArray(2000, char(0xA5)));
        }
    }
    // Taken after the damage, to prove later that the file set aside is the damaged one, byte for
    // byte.
    const QByteArray before = FileHash(location.path);

    Archive archive;
    QVERIFY2(archive.open(location), qPrintable(archive.error()));
    QVERIFY(!archive.notice().isEmpty());
    QVERIFY(archive.notice().contains(QStringLiteral("已损坏")));
    QVERIFY(
        QFileInfo(archive.setAsidePath())
            .fileName()
            .startsWith(
                QStringLiteral("archive.damaged-%1").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
    QCOMPARE(FileHash(archive.setAsidePath()), before);
    const qint64 saved = Count(archive, "record");
    if (garbage) {
        QCOMPARE(saved, 0);
    } else {
        // The records still readable are in the new archive, as they were, under their
        // recorder; the operator hears how many were saved and how many lost.
        QVERIFY2(saved > 1000 && saved < 3000, qPrintable(QString::number(saved)));
        // Saved and lost must add up to the 3000 stored: with 2000 saved, the notice has to name
        // 1000 as unreadable.
        QVERIFY2(archive.notice().contains(QStringLiteral("救出 %1 条记录").arg(saved)), qPrintable(archive.notice()));
        QVERIFY2(archive.notice().contains(QStringLiteral("%1 条无法读出").arg(3000 - saved)),
                 qPrintable(archive.notice()));
        // Looked up by port and station, as the id in the new archive need not be the old one. The
        // name given before the damage must have come along.
        const auto recorder = archive.findRecorder({QStringLiteral("COM1"), 1});
        QVERIFY(recorder);
        QCOMPARE(recorder->name, QStringLiteral("Field A"));
        // The records of the original image. A saved row's offset has to lead to one of them, and
        // its first value must be the one found there.
        QSet<QByteArray> original;
        for (int at = 0; at < memory.size(); at += 12)
            original.insert(memory.mid(at, 12));
        const QVector<HistoryRow> rows = AllRows(archive, recorder->id);
        QCOMPARE(rows.size(), saved);
        for (const HistoryRow &r : rows)
            QVERIFY(original.contains(memory.mid(r.offset, 12)) &&
                    DecodeRecord(memory.mid(r.offset, 12)).raw1 == r.raw1);
    }
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(3, Start))).ok);
    QVERIFY(archive.check().ok);
}

void TestArchive::readOnlyPlaceOpensForReading_data()
{
    QTest::addColumn<bool>("folder");
    // A WAL archive without its -shm in a folder nothing can be written to.
    QTest::newRow("folder that cannot be written") << true;
    QTest::newRow("file that cannot be written") << false;
}

// An archive that cannot be written still opens for its history. It says that it is read-only and
// where, refuses downloads and leaves the file as it was.
void TestArchive::readOnlyPlaceOpensForReading()
{
    if (!sqlite())
        QSKIP("a SQLite file only");
    QFETCH(bool, folder);
    const ArchiveLocation location = fixture.fresh();
    {
        Archive archive;
        QVERIFY(archive.open(location));
        QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(40, Start))).ok);
    }
    const QByteArray before = FileHash(location.path);
    const QString place = folder ? QFileInfo(location.path).absolutePath() : location.path;
    // Declared before the archive, so the lock outlasts it, and lifted when the test returns; a
    // folder still locked could not be deleted by the fixture later. Locking the folder keeps
    // SQLite from creating files beside the archive, locking the file keeps it from writing the
    // archive itself.
    const Immutable locked(place);
    if (!locked.on())
        QSKIP("chattr +i is not possible here: no path that even root cannot write");

    Archive archive;
    QVERIFY2(archive.open(location), qPrintable(archive.error()));
    QVERIFY(archive.readOnly());
    QVERIFY2(archive.notice().contains(QStringLiteral("只读")) &&
                 archive.notice().contains(QDir::toNativeSeparators(place)),
             qPrintable(archive.notice()));
    const QVector<RecorderInfo> recorders = archive.recorders();
    QCOMPARE(recorders.size(), 1);
    QCOMPARE(AllRows(archive, recorders.first().id).size(), 40);
    // One record more than is archived, so there is something to store and the refusal comes from
    // the read-only state.
    const ArchiveResult r = archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(41, Start)));
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("只读")), qPrintable(r.error));
    // Closed first, so that the hash also covers whatever closing might write.
    archive.close();
    QCOMPARE(FileHash(location.path), before);
}

// ArchiveLocationFor turns the folder's archive.set into a location and adds the password from the
// credential store, which here lives in memory. Without the file it gives archive.db; a file it
// cannot use is an error, not a quiet return to archive.db.
void TestArchive::archiveSettingsAndPassword()
{
    QTemporaryDir dir;
    InMemoryCredentialStore store;
    QString error;
    // No archive.set: archive.db in the folder.
    auto l = ArchiveLocationFor(dir.path(), &store, &error);
    QVERIFY(l);
    QCOMPARE(l->engine, Engine::SQLite);
    QCOMPARE(l->path, QDir(dir.path()).filePath(QStringLiteral("archive.db")));

    const QString set = QDir(dir.path()).filePath(QStringLiteral("archive.set"));
    // One line of host, port, database and user. The password has no place in it: it is found in
    // the store under user@host:port/database.
    QVERIFY(
        WriteSettingsFile(set, {{QStringLiteral("db.example"), 5433, QStringLiteral("qd"), QStringLiteral("site")}}));
    QVERIFY(store.writePassword(QStringLiteral("site@db.example:5433/qd"), QStringLiteral("s3cret")));
    l = ArchiveLocationFor(dir.path(), &store, &error);
    QVERIFY2(l, qPrintable(error));
    QCOMPARE(l->engine, Engine::PostgreSQL);
    QCOMPARE(l->host, QStringLiteral("db.example"));
    QCOMPARE(l->port, 5433);
    QCOMPARE(l->database, QStringLiteral("qd"));
    QCOMPARE(l->user, QStringLiteral("site"));
    QCOMPARE(l->password, QStringLiteral("s3cret"));
    QVERIFY(!l->describe().contains(QStringLiteral("s3cret")));

    // Too few values, and a text where the port belongs. The error names the file the operator has
    // to correct.
    QVERIFY(WriteSettingsFile(set, {{QStringLiteral("db.example"), QStringLiteral("port")}}));
    QVERIFY(!ArchiveLocationFor(dir.path(), &store, &error));
    QVERIFY(error.contains(QStringLiteral("archive.set")));

    // A site server: the encryption asked for and the root certificate, beside the folder.
    QFile cert(QDir(dir.path()).filePath(QStringLiteral("site-ca.pem")));
    QVERIFY(cert.open(QIODevice::WriteOnly));
    cert.close();
    QVERIFY(WriteSettingsFile(set, {{QStringLiteral("db.example"), 5433, QStringLiteral("qd"), QStringLiteral("site"),
                                     QStringLiteral("verify-full"), QStringLiteral("site-ca.pem")}}));
    l = ArchiveLocationFor(dir.path(), &store, &error);
    QVERIFY2(l, qPrintable(error));
    QCOMPARE(l->sslMode, QStringLiteral("verify-full"));
    // The bare file name in the settings is taken from the folder of archive.set and comes back as
    // a full path.
    QCOMPARE(l->rootCert, cert.fileName());
    // In both lines the last value is the wrong one, an unknown mode and a certificate that does
    // not exist, so the loop can ask for that value in the error.
    for (const QVariantList &line :
         {QVariantList{QStringLiteral("db.example"), 5433, QStringLiteral("qd"), QStringLiteral("site"),
                       QStringLiteral("sometimes")},
          QVariantList{QStringLiteral("db.example"), 5433, QStringLiteral("qd"), QStringLiteral("site"),
                       QStringLiteral("require"), QStringLiteral("missing.pem")}}) {
        QVERIFY(WriteSettingsFile(set, {line}));
        QVERIFY(!ArchiveLocationFor(dir.path(), &store, &error));
        QVERIFY2(error.contains(line.last().toString()), qPrintable(error));
    }
}

// Opens the archive the way the program does, from its folder's settings, first without a stored
// password and then with it.
void TestArchive::programFolderArchiveOnServer()
{
    if (sqlite())
        QSKIP("a PostgreSQL server only");
    const ArchiveLocation server = fixture.fresh();
    QTemporaryDir dir;
    QVERIFY(WriteSettingsFile(QDir(dir.path()).filePath(QStringLiteral("archive.set")),
                              {{server.host, server.port, server.database, server.user}}));
    InMemoryCredentialStore store;
    QString error;
    {
        // No password kept yet: the server refuses, and says so.
        Archive archive;
        QVERIFY(!OpenProgramArchive(archive, dir.path(), &store, &error));
        QVERIFY2(error.contains(QStringLiteral("PostgreSQL")), qPrintable(error));
        // The error names the key under which the password is missing and the command that stores
        // it, so the operator can act on it.
        QVERIFY2(error.contains(QStringLiteral("没有 %1 的密码").arg(PasswordKey(server))) &&
                     error.contains(QStringLiteral("qd4715-cli archive password")),
                 qPrintable(error));
        QVERIFY(!error.contains(fixture.server()->password));
    }
    QVERIFY(store.writePassword(PasswordKey(server), fixture.server()->password));
    Archive archive;
    QVERIFY2(OpenProgramArchive(archive, dir.path(), &store, &error), qPrintable(error));
    QCOMPARE(archive.location().engine, Engine::PostgreSQL);
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(12, Start))).ok);
    // Nothing of the server's password went into the folder.
    for (const QFileInfo &file : QDir(dir.path()).entryInfoList(QDir::Files)) {
        QFile f(file.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains(fixture.server()->password.toUtf8()));
    }
}

void TestArchive::serverOutageAndRestart()
{
    if (sqlite())
        QSKIP("a PostgreSQL server only");
    Archive archive;
    QVERIFY(archive.open(fixture.fresh()));
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(30, Start))).ok);

    // The server goes away: the cause is named and nothing of the download is kept.
    fixture.server()->stop();
    // 45 records, of which the first 30 are archived. The same download is offered again after the
    // restart.
    const DownloadToArchive next = DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(45, Start));
    const ArchiveResult down = archive.storeDownload(next);
    QVERIFY(!down.ok);
    QVERIFY2(down.error.contains(QStringLiteral("无法连接 PostgreSQL 服务器")), qPrintable(down.error));

    // Back again: the next download finds a new connection by itself.
    QVERIFY2(fixture.server()->restart(), qPrintable(fixture.server()->why()));
    const ArchiveResult up = archive.storeDownload(next);
    QVERIFY2(up.ok, qPrintable(up.error));
    // Exactly 15 are new, so the attempt during the outage left none of them behind; it has no
    // download row either, which keeps that count at two.
    QCOMPARE(up.stored, 15);
    QCOMPARE(Count(archive, "download"), 2);
    QCOMPARE(Count(archive, "record"), 45);
}

void TestArchive::encryptionOptionsReachTheServer()
{
    if (sqlite())
        QSKIP("a PostgreSQL server only");
    // The options go to the driver quoted: a certificate path with a space and a quote
    // is one value (the test server is reached over its Unix socket, where libpq uses no
    // SSL, so the connection stands; a value read as several options would break it).
    QTemporaryDir dir;
    QFile cert(dir.filePath(QStringLiteral("site's ca.pem")));
    QVERIFY(cert.open(QIODevice::WriteOnly));
    cert.close();
    ArchiveLocation l = fixture.fresh();
    l.sslMode = QStringLiteral("verify-full");
    l.rootCert = cert.fileName();
    Archive archive;
    QVERIFY2(archive.open(l), qPrintable(archive.error()));
    // Taken as one value this is no mode libpq knows, so the open fails. Read as two options it
    // would end in sslmode=disable, and the open would succeed.
    l.sslMode = QStringLiteral("verify-full' sslmode='disable");
    QVERIFY(!archive.open(l));
}

// Three processes find the same empty database and all want to create the tables. Each must
// succeed, and without an error from the server on the way.
void TestArchive::threeProgramsMakeTheSchemaAtOnce()
{
    if (sqlite())
        QSKIP("a PostgreSQL server only");
    const ArchiveLocation l = fixture.fresh(); // a new database: no tables yet
    std::vector<std::unique_ptr<QProcess>> openers;
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The order and the spaces must match what RunOpener takes apart.
        env.insert(QStringLiteral("QD_ARCHIVE_OPENER"),
                   QStringList{l.host, QString::number(l.port), l.database, l.user, l.password}.join(u' '));
        p->setProcessEnvironment(env);
        openers.push_back(std::move(p));
    }
    // Started in a loop of their own, after the preparations, so that the three begin as close
    // together as possible.
    for (auto &p : openers)
        p->start(QCoreApplication::applicationFilePath(), {});
    for (auto &p : openers) {
        QVERIFY(p->waitForFinished(60000));
        // Read here rather than forwarded as in twoProgramsLoseNothing, because the text itself is
        // checked below.
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QCOMPARE(p->exitCode(), 0);
        // Not one of them printed the server's complaint about tables made twice.
        QVERIFY2(!err.contains(QStringLiteral("ERROR")) && !err.contains(QStringLiteral("duplicate")) &&
                     !err.contains(QStringLiteral("schema")),
                 qPrintable(err));
    }
    Archive archive;
    QVERIFY(archive.open(l));
    // One download from each program; they are identical, so the later two bring duplicates but
    // still have their rows.
    QCOMPARE(Count(archive, "download"), 3);
    QVERIFY(archive.check().ok);
}

// The executable has three roles, and the environment decides. The helper roles come first and
// return before a test object exists; otherwise a child would run the tests and start children of
// its own.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("QD_ARCHIVE_OPENER")) {
        // The helpers need an application object too, as Qt finds its SQL driver plugins through
        // it.
        QCoreApplication app(argc, argv);
        return RunOpener(qEnvironmentVariable("QD_ARCHIVE_OPENER"));
    }
    if (qEnvironmentVariableIsSet("QD_ARCHIVE_WRITER")) {
        QCoreApplication app(argc, argv);
        return RunWriter(qEnvironmentVariable("QD_ARCHIVE_WRITER"));
    }
    QCoreApplication app(argc, argv);
    // Declared after the application and so destroyed before it: the fixture's server and folders
    // are cleared away while Qt is still up.
    TestArchive test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_archive.moc"
