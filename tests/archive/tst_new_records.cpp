// New-records-only downloads: which blocks the plan reads, how re-read blocks are
// compared with the archive, and the whole visit against the simulated recorder with
// the program's block download, counting the blocks it asks for.
#include "ArchiveFixture.h"
#include "SimRig.h"
#include "archive/NewRecords.h"
#include "common/LaterRecords.h"
#include "export/RecordDecoder.h"
#include "modbus/HexText.h"

using namespace qd;
using namespace qd::archive;
using records::BlockRange;

// Checks new-records-only downloads at three levels. The plan tests feed made-up archive knowledge
// and a pointer to PlanNewRecords and look at the block starts it picks; the verify tests give
// VerifyAgainstArchive hand-built blocks. The two simulator tests then chain both with a real
// archive in a temporary directory: store a full download, change the recorder's memory, plan,
// read the verify blocks, compare, and only after a match read the resume blocks and store them.
// Offsets and pointers are in bytes, with 12 bytes to a record and 200 to a block.
Q_DECLARE_METATYPE(qd::archive::RecorderKnowledge)

namespace {

// KnownOf and verify_data both build their memories from this one instant, so their bytes can be
// compared; a current time would make them differ.
const QDateTime Start(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC);

// What the archive knows after storing a memory of n records from Start.
RecorderKnowledge KnownOf(int records, int salt = 0)
{
    RecorderKnowledge k;
    if (records == 0)
        return k;
    const QByteArray memory = MemoryOf(records, Start, salt);
    k.runId = 1;
    k.end = records * 12;
    // Records are keyed by byte offset, not by index: record 3 sits under key 36.
    for (int i = 0; i < records; ++i)
        k.records.insert(i * 12, memory.mid(i * 12, 12));
    return k;
}

// Reduces blocks to their start offsets. One block that is not 100 registers (200 bytes) turns the
// whole result into {-1}, which equals no expected list, so a wrong size fails the comparison too.
QList<int> Starts(const QVector<BlockRange> &blocks)
{
    QList<int> out;
    for (const BlockRange &b : blocks) {
        out << b.start;
        if (b.count != 100)
            return {-1};
    }
    return out;
}

ArchiveBlock BlockOf(const QByteArray &memory, int start)
{
    // Pads with 0xFF where the memory ends inside the block: with 410 records (4920 bytes), block
    // 4800 holds 120 bytes of records and 80 of padding. A start past the end gives padding only.
    return {start, memory.mid(start, 200).leftJustified(200, char(0xFF))};
}

} // namespace

class TestNewRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void plan_data();
    void plan();
    void verify_data();
    void verify();
    void simulatorVisitReadsOnlyNewBlocks();
    void simulatorClearedMemoryFallsBack();
};

void TestNewRecords::initTestCase()
{
    // Qt needs these types registered by the time a queued signal carries them, so this is done
    // before the first test.
    qRegisterMetaType<records::DownloadResult>();
    qRegisterMetaType<records::BlockRange>();
}

void TestNewRecords::plan_data()
{
    QTest::addColumn<int>("archived");
    QTest::addColumn<qlonglong>("pointer"); // -1: not read
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QList<int>>("verify");
    QTest::addColumn<QList<int>>("resume");
    QTest::newRow("nothing archived") << 0 << 4800LL << true << "还没有" << QList<int>{} << QList<int>{};
    QTest::newRow("pointer unknown") << 400 << -1LL << true << "未读到记录指针" << QList<int>{} << QList<int>{};
    // 400 records end at byte 4800, so a pointer of 1200 lies before data already archived.
    QTest::newRow("pointer below the archive") << 400 << 1200LL << true << "已清除" << QList<int>{} << QList<int>{};
    // The archive ends exactly on a block boundary: 4600 is the last block with archived records,
    // and 4800 to 4920 is all new.
    QTest::newRow("10 new in the next block")
        << 400 << 4920LL << false << "" << QList<int>{0, 4600} << QList<int>{4800};
    // 4990 records end at 59880, inside block 59800. That block is read for the comparison anyway
    // and already holds the new bytes up to 60000, so nothing is left to resume.
    QTest::newRow("10 new in the last archived block")
        << 4990 << 60000LL << false << "" << QList<int>{0, 59800} << QList<int>{};
    // Block 0 is both the first and the last archived block and must be listed once. It covers
    // bytes 0 to 199; the new records run on to 240, hence block 200.
    QTest::newRow("small memory, new past block 0") << 10 << 240LL << false << "" << QList<int>{0} << QList<int>{200};
    QTest::newRow("nothing new") << 400 << 4800LL << false << "" << QList<int>{0, 4600} << QList<int>{};
    QTest::newRow("many new") << 100 << 2400LL << false << "" << QList<int>{0, 1000}
                              << QList<int>{1200, 1400, 1600, 1800, 2000, 2200};
}

void TestNewRecords::plan()
{
    QFETCH(int, archived);
    QFETCH(qlonglong, pointer);
    QFETCH(bool, full);
    QFETCH(QString, reason);
    QFETCH(QList<int>, verify);
    QFETCH(QList<int>, resume);
    const NewRecordsPlan p =
        PlanNewRecords(KnownOf(archived), pointer < 0 ? std::nullopt : std::optional<long long>(pointer));
    QCOMPARE(p.full, full);
    if (full) {
        QVERIFY2(p.reason.contains(reason), qPrintable(p.reason));
        // A full plan is judged by its reason alone; the block lists are not looked at.
        return;
    }
    QVERIFY(p.reason.isEmpty());
    QCOMPARE(Starts(p.verify), verify);
    QCOMPARE(Starts(p.resume), resume);
    // The first new byte is the archive's end, not a block start: 59880 for 4990 records, though
    // the block holding it starts at 59800.
    QCOMPARE(p.firstNewOffset, archived * 12);
}

void TestNewRecords::verify_data()
{
    const QByteArray same = MemoryOf(410, Start);
    QByteArray oneByte = same;
    // Flips one bit in byte 4637, which belongs to the record at 4632. Block 0 still matches, so
    // the reason has to name 4600.
    oneByte[4600 + 37] = char(oneByte[4600 + 37] ^ 1);
    const QByteArray other = MemoryOf(410, Start, 5);

    QTest::addColumn<QVector<ArchiveBlock>>("read");
    QTest::addColumn<bool>("match");
    QTest::addColumn<QString>("reason");
    QTest::newRow("same memory, new records after it")
        << QVector<ArchiveBlock>{BlockOf(same, 0), BlockOf(same, 4600)} << true << "";
    QTest::newRow("one byte differs in the last block")
        << QVector<ArchiveBlock>{BlockOf(oneByte, 0), BlockOf(oneByte, 4600)} << false << "4600";
    QTest::newRow("another memory") << QVector<ArchiveBlock>{BlockOf(other, 0), BlockOf(other, 4600)} << false << "0";
    QTest::newRow("short reply") << QVector<ArchiveBlock>{{0, same.left(120)}} << false << "未能完整读回";
    // The archive known to this test ends at 4800, so it has no record to set against a block at
    // 5000.
    QTest::newRow("block past the archive") << QVector<ArchiveBlock>{BlockOf(same, 5000)} << false << "无法核对";
    QTest::newRow("nothing read again") << QVector<ArchiveBlock>{} << false << "未能再次读取";
}

void TestNewRecords::verify()
{
    QFETCH(QVector<ArchiveBlock>, read);
    QFETCH(bool, match);
    QFETCH(QString, reason);
    const Verification v = VerifyAgainstArchive(KnownOf(400), read);
    QCOMPARE(v.match, match);
    QVERIFY2(v.reason.contains(reason), qPrintable(v.reason));
}

void TestNewRecords::simulatorVisitReadsOnlyNewBlocks()
{
    // Declared before the archive, so the archive is destroyed first and the directory is removed
    // after it.
    QTemporaryDir dir;
    Archive archive;
    QVERIFY(archive.open(SqliteLocation(dir.path())));
    SimRig rig(400);
    QVERIFY(archive.storeDownload(rig.fullDownload()).ok);
    QVERIFY(StoreLaterRecords(rig.recorder, 10));

    // The visit: counters, the archive's knowledge, the blocks to compare, the rest.
    const auto info = rig.info();
    const NewRecordsPlan plan = PlanNewRecords(archive.knowledge(rig.key()), *info.pointer);
    QVERIFY2(!plan.full, qPrintable(plan.reason));
    // The full download above also asked for blocks; from here on only the visit's own requests
    // count.
    rig.blockRequests = 0;
    const SimDownload checked = rig.download(plan.verify, *info.pointer);
    const Verification v = VerifyAgainstArchive(archive.knowledge(rig.key()), checked.blocks);
    QVERIFY2(v.match, qPrintable(v.reason));
    const SimDownload rest = rig.download(plan.resume, *info.pointer);
    // Blocks 0 and 4600 for the comparison, then 4800 for the new records.
    QCOMPARE(rig.blockRequests, 3);
    QCOMPARE(rig.blockRequests, plan.blockCount());

    DownloadToArchive d;
    d.recorder = rig.key();
    d.recordCount = *info.count;
    d.pointer = *info.pointer;
    d.blocks = checked.blocks + rest.blocks;
    d.blocksPlanned = plan.blockCount();
    d.newOnly = true;
    const ArchiveResult r = archive.storeDownload(d);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.stored, 10);
    QVERIFY(!r.newRun);
    QCOMPARE(archive.findRecorder(rig.key())->records, 410);
    // Told as the archive's total, not as the records read again for the comparison.
    QCOMPARE(r.total, 410);
    QVERIFY2(r.message().contains(QStringLiteral("新记录 10 条（只读取了新记录），存档中共 410 条")),
             qPrintable(r.message()));
    // The listing of this download: the new records only.
    const QByteArray data = DataFrom(d.blocks, plan.firstNewOffset, d.pointer);
    // Ten records of 12 bytes from offset 4800; the archived records and padding in the blocks
    // read must not show up here.
    QCOMPARE(data, rig.recorder.memory().mid(4800, 120));
    QCOMPARE(RecordDecoder(ShowHex(data)).total(), 10);
    QCOMPARE(archive.unarchivedCount(rig.key(), *info.count), 0);
}

void TestNewRecords::simulatorClearedMemoryFallsBack()
{
    QTemporaryDir dir;
    Archive archive;
    QVERIFY(archive.open(SqliteLocation(dir.path())));
    SimRig rig(400);
    QVERIFY(archive.storeDownload(rig.fullDownload()).ok);

    // Cleared and filled again past the archive's end: the pointer alone cannot tell.
    rig.recorder.loadDemoRecords(420, QDateTime::currentDateTime().addDays(30));
    auto info = rig.info();
    NewRecordsPlan plan = PlanNewRecords(archive.knowledge(rig.key()), *info.pointer);
    // 420 records put the pointer at 5040, beyond the archived 4800, so only the comparison of
    // blocks can reveal the change.
    QVERIFY(!plan.full);
    const SimDownload checked = rig.download(plan.verify, *info.pointer);
    const Verification v = VerifyAgainstArchive(archive.knowledge(rig.key()), checked.blocks);
    QVERIFY(!v.match);
    QVERIFY2(v.reason.contains(QStringLiteral("读取全部记录")), qPrintable(v.reason));
    const ArchiveResult all = archive.storeDownload(rig.fullDownload());
    QVERIFY(all.newRun);
    // Offsets below 4800 were archived before, yet all 420 records count as stored because they
    // belong to a new run.
    QCOMPARE(all.stored, 420);

    // Cleared and holding fewer: the plan sees it from the pointer, before any block.
    rig.recorder.loadDemoRecords(30);
    info = rig.info();
    rig.blockRequests = 0;
    // The archive's latest run now ends at 5040, while 30 records put the pointer at 360.
    plan = PlanNewRecords(archive.knowledge(rig.key()), *info.pointer);
    QVERIFY(plan.full);
    QVERIFY(plan.reason.contains(QStringLiteral("已清除")));
    QCOMPARE(rig.blockRequests, 0);
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNewRecords)
#include "tst_new_records.moc"
