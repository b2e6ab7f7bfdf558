// The block reader and the download chain: exact frames and reply handling over a fake
// port, then whole downloads from the simulated recorder, with its faults and a stop.
// The downloads run on a TestClock, so each frame's time, each reply wait and the pause
// between blocks are checked to the millisecond; one download runs on the real clock.
#include "common/Bytes.h"
#include "common/DumpLines.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "modbus/Crc16.h"
#include "modbus/HexText.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"
#include "records/BlockDownload.h"
#include "records/Counters.h"
#include "records/DownloadPlans.h"
#include "records/RecordMemory.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::records;

// Checks how blocks of record memory are requested, retried, kept and written to the page file,
// and how a download ends. Most tests go through download(), which builds a BlockDownload on the
// shared link and line scheduler, runs virtual time until it finishes and collects the data, the
// result and the count of file problems. The link talks to a FakePort whose responder the test
// writes, or, after useSimulator(), to a simulated recorder. init() builds all of this afresh for
// each test and cleanup() takes it down in dependency order. The clock's waits and the times of
// sent frames are recorded on the side and compared with exact values.
Q_DECLARE_METATYPE(qd::records::DownloadResult)
Q_DECLARE_METATYPE(qd::records::BlockRange)
Q_DECLARE_METATYPE(qd::sim::Faults)

namespace {
// A reply of the record memory for a function-4 frame, from a memory image.
QByteArray MemoryReply(const QByteArray &memory, const QByteArray &frame)
{
    // The start is used as a byte offset while the count is in registers of two bytes. For 02 04
    // 00 C8 00 64 this gives start 200 and count 100, so bytes 200 to 399 are returned. Only the
    // low byte of the count is read.
    const int start = quint8(frame[2]) << 8 | quint8(frame[3]);
    const int count = quint8(frame[5]);
    QByteArray r = frame.left(2);
    r.append(char(2 * count));
    // Bytes beyond the end of the image are filled with FF, so the reply has the requested length
    // even for a start far outside it.
    r.append(memory.mid(start, 2 * count).leftJustified(2 * count, char(0xFF)));
    return withCrc(r);
}
} // namespace

class TestBlockDownload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Blocks and frames.
    void frames_data();
    void frames();
    void loopPlans_data();
    void loopPlans();
    void replyEchoOnlyWithGoodCrc();

    // The chain over exact replies.
    void retriesThenCompletes();
    void failingBlockStopsAndKeepsWhatWasRead();
    void badCrcDataNeverKept();
    void failurePastPointerEndsData();
    void closedPortEndsAtOnce();
    void unwritablePageFileToldOnce();
    void addressLimitTold_data();
    void addressLimitTold();

    // Against the simulated recorder.
    void fullDownloadEqualsMemory();
    void faults_data();
    void faults();
    void stopDuringThirdBlock();
    void pauseLetsOtherWorkRun();
    void pausesOnTheRealClock();

private:
    // What one download left behind: the blocks' data joined in the order they were read, the
    // final result, and how often a page file problem was reported. The result stays at its
    // defaults if the download never finished.
    struct Run {
        QByteArray data;
        DownloadResult result;
        int problems = 0;
    };
    Run download(const QVector<BlockRange> &blocks, std::optional<long long> pointer, int pauseMs = 0,
                 std::optional<BlockRange> cut = std::nullopt);
    void useSimulator(int records, LinkTiming timing = {true, 0});
    // The virtual times of the frames sent, in ms from the first.
    QList<int> frameTimes() const;

    // While this object exists the code under test runs on virtual time. The real clock test
    // destroys it early, so code shared by all tests must cope with it being null.
    std::unique_ptr<TestClock> clock;
    QList<double> sentAt;
    QTemporaryDir *dir = nullptr;
    // Made and opened for every test, but the link stops using it once useSimulator() has run; its
    // written list then tells nothing about the download.
    FakePort *fake = nullptr;
    sim::Recorder *recorder = nullptr;
    sim::SimulatedPort *simPort = nullptr;
    Link *link = nullptr;
    LinkEcho *echo = nullptr; // the command and reply boxes
    LineScheduler *line = nullptr;
    QByteArray memory;
    QString pageFile;
};

void TestBlockDownload::initTestCase()
{
    // A signal spy stores the arguments of a signal by their registered type, so these must be
    // known before the first spy is made.
    qRegisterMetaType<DownloadResult>();
    qRegisterMetaType<BlockRange>();
}

// Runs before each test function and each data row, so no frames, times or files carry over from
// one to the next.
void TestBlockDownload::init()
{
    clock = std::make_unique<TestClock>();
    sentAt.clear();
    dir = new QTemporaryDir;
    pageFile = dir->filePath(QStringLiteral("page.txt"));
    fake = new FakePort;
    fake->open();
    link = new Link;
    echo = new LinkEcho(link);
    link->setTiming(LinkTiming{true, 0});
    link->setPort(fake);
    // Connected before any test adds its own handler, so the time of a frame is already in sentAt
    // when that handler runs. The null check serves the test that runs without the virtual clock.
    connect(link, &Link::frameSent, this, [this] { sentAt.append(clock ? clock->elapsedMs() : 0); });
    line = new LineScheduler;
    memory.clear();
    // The pattern repeats only after 256 bytes, so neighbouring blocks of 200 bytes differ and a
    // block read twice or out of order would show. The 1200 bytes make six such blocks.
    for (int i = 0; i < 1200; ++i)
        memory.append(char(i * 7 + 3));
}

// Users go before what they use: the echo before the link, the link before the ports, the
// simulated port before its recorder. The simulator's two pointers are reset because only some
// tests set them; a stale one would be deleted again after the next test.
void TestBlockDownload::cleanup()
{
    delete line;
    delete echo;
    delete link;
    delete simPort;
    simPort = nullptr;
    delete recorder;
    recorder = nullptr;
    delete fake;
    delete dir;
    clock.reset();
}

// Times are relative to the first frame, so setup before it does not count. With no frame sent the
// loop is skipped and first() is never called on an empty list.
QList<int> TestBlockDownload::frameTimes() const
{
    QList<int> times;
    for (double at : sentAt)
        times.append(qRound(at - sentAt.first()));
    return times;
}

// Replaces the fake port on the link by a simulated recorder holding the given number of records.
// Station 2 is the one each download setup here asks for. It must be called before the download
// starts.
void TestBlockDownload::useSimulator(int records, LinkTiming timing)
{
    recorder = new sim::Recorder;
    recorder->setRecording(false);
    recorder->setStation(2);
    recorder->loadDemoRecords(records);
    simPort = new sim::SimulatedPort(recorder);
    simPort->setBaudRate(9600);
    QVERIFY(simPort->open());
    link->setPort(simPort);
    link->setTiming(timing);
}

// Runs one download to its end on the virtual clock and therefore cannot be used once clock has
// been reset. The handlers write into the local run; they end with the local BlockDownload when
// the method returns.
TestBlockDownload::Run TestBlockDownload::download(const QVector<BlockRange> &blocks, std::optional<long long> pointer,
                                                   int pauseMs, std::optional<BlockRange> cut)
{
    DownloadSetup setup;
    setup.link = link;
    setup.line = line;
    setup.station = [] { return std::optional<int>(2); };
    setup.pageFile = pageFile;
    setup.pauseMs = pauseMs;
    setup.pointer = pointer;
    BlockDownload d(setup);
    Run run;
    connect(&d, &BlockDownload::blockRead, this, [&](int, BlockRange, const QByteArray &data) { run.data += data; });
    connect(&d, &BlockDownload::fileProblem, this, [&] { ++run.problems; });
    // The spy is made before start(), so that a download which ends at once is caught too.
    QSignalSpy finished(&d, &BlockDownload::finished);
    d.start(blocks, cut);
    // The limit is ten minutes of virtual time, so a chain that hangs ends the test instead of
    // blocking it. The warning is followed by a default result, on which the caller's checks act.
    if (!clock->runUntil([&] { return !finished.isEmpty(); }, 600000))
        qWarning("download did not finish");
    if (!finished.isEmpty())
        run.result = finished.first().at(0).value<DownloadResult>();
    return run;
}

// The frames are station, function 4, start, register count and CRC with its low byte first. A
// loop block asks for 0x64 = 100 registers, a single page for 0x3C = 60, a record for 6. Record 2
// starts at 0x0C = 12, one record of 12 bytes further on.
void TestBlockDownload::frames_data()
{
    QTest::addColumn<BlockRange>("block");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("loop block 0") << PageLoopPlan(1).blocks[0] << hex("02 04 00 00 00 64 F1 D2");
    QTest::newRow("loop block 1") << PageLoopPlan(1).blocks[1] << hex("02 04 00 C8 00 64 70 2C");
    QTest::newRow("单页 page 1") << *SinglePageBlock(1) << hex("02 04 00 00 00 3C F0 28");
    QTest::newRow("单条 record 1") << *RecordBlock(1) << hex("02 04 00 00 00 06 70 3B");
    QTest::newRow("单条 record 2") << *RecordBlock(2) << hex("02 04 00 0C 00 06 B0 38");
}

void TestBlockDownload::frames()
{
    QFETCH(BlockRange, block);
    QFETCH(QByteArray, frame);
    // The outcome is ignored because only the frame counts. One call writes one frame even without
    // a reply; repeating is the work of BlockDownload.
    ReadRecordBlock(*link, 2, block);
    QCOMPARE(fake->written, QList<QByteArray>{frame});
}

void TestBlockDownload::loopPlans_data()
{
    QTest::addColumn<long long>("lastIndex");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("lastStart");
    QTest::addColumn<int>("cutStart"); // -1: nothing left out
    QTest::newRow("pages 0: none") << -1LL << 0 << -1 << -1;
    QTest::newRow("pages 3") << 2LL << 3 << 400 << -1;
    // The limit applies to the start address, which has 16 bits in the frame. Block 327 starts at
    // 327 × 200 = 65400 and fits; block 328 would start at 65600 and becomes the cut, however many
    // more were asked for.
    QTest::newRow("328 blocks fit") << 327LL << 328 << 65400 << -1;
    QTest::newRow("the 329th would pass 65535") << 400LL << 328 << 65400 << 65600;
}

void TestBlockDownload::loopPlans()
{
    QFETCH(long long, lastIndex);
    QFETCH(int, blocks);
    QFETCH(int, lastStart);
    QFETCH(int, cutStart);
    const LoopPlan plan = PageLoopPlan(lastIndex);
    QCOMPARE(plan.blocks.size(), blocks);
    // An empty plan has no last block, so its start is checked only where blocks are expected.
    if (blocks)
        QCOMPARE(plan.blocks.last().start, lastStart);
    QCOMPARE(plan.cut ? plan.cut->start : -1, cutStart);
    // Single page and single record shapes at their edges.
    QCOMPARE(SinglePageBlock(2)->start, 120);
    // Page numbers may be fractions: 1.5 lies half a page of 120 bytes after page 1, so it starts
    // at 60.
    QCOMPARE(SinglePageBlock(1.5)->start, 60);
    QVERIFY(!SinglePageBlock(0));
    // Record 5462 starts at 5461 × 12 = 65532, the last start that fits in 16 bits. The next would
    // be 65544 and gives no block, just as number 0 does.
    QCOMPARE(RecordBlock(5462)->start, 65532);
    QVERIFY(!RecordBlock(5463));
    QVERIFY(!RecordBlock(0));
}

void TestBlockDownload::replyEchoOnlyWithGoodCrc()
{
    const QByteArray good = withCrc(hex("02 04 04 5B 5D 14 03"));
    QByteArray bad = good;
    // Swapping the two CRC bytes leaves length and data as they were, so the checksum is the only
    // ground for refusing the reply.
    std::swap(bad[bad.size() - 1], bad[bad.size() - 2]);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);

    fake->responder = [&](const QByteArray &) { return good; };
    // Two registers are four bytes, which matches the byte count 04 in the prepared reply.
    BlockReply r = ReadRecordBlock(*link, 2, BlockRange{0, 2});
    QCOMPARE(ShowHex(r.data), QStringLiteral(" 5B 5D 14 03"));
    QVERIFY(r.ok());
    QCOMPARE(reply.count(), 1);
    QCOMPARE(reply.last().at(0).toString(), ShowHex(good));

    fake->responder = [&](const QByteArray &) { return bad; };
    r = ReadRecordBlock(*link, 2, BlockRange{0, 2});
    QCOMPARE(r.error, LinkError::BadCrc);
    QCOMPARE(reply.count(), 1); // the reply box keeps the good reply
}

void TestBlockDownload::retriesThenCompletes()
{
    int calls = 0;
    fake->responder = [&](const QByteArray &frame) {
        ++calls;
        // The low address byte C8 singles out the block at 200, as the blocks at 0 and 400 end in
        // 00 and 90. Call 1 is block 0, calls 2 and 3 go unanswered, call 4 is answered and call 5
        // is block 2: five frames in all.
        if (frame[3] == char(0xC8) && calls <= 3) // block 1: no reply twice
            return QByteArray();
        return MemoryReply(memory, frame);
    };
    link->setTiming(LinkTiming{}); // every wait its whole length
    const Run run = download(PageLoopPlan(2).blocks, 1200);
    QCOMPARE(run.result.end, DownloadEnd::Completed);
    QCOMPARE(run.data, memory.left(600));
    QCOMPARE(fake->written.size(), 5);
    // One line per block, not per attempt: the two silent attempts leave no trace in the file.
    QCOMPARE(FileLines(pageFile).size(), 3);
    // Before each new attempt the line gets the block's wait again to go quiet.
    QCOMPARE(frameTimes(), (QList<int>{0, 500, 1500, 2500, 3000}));
    // Five reply waits and two quiet waits between the attempts at block 1. A silent attempt thus
    // costs 1000 ms, which is why its frames lie at 500, 1500 and 2500.
    QCOMPARE(clock->waits(), QList<int>(7, 500));
}

void TestBlockDownload::failingBlockStopsAndKeepsWhatWasRead()
{
    fake->responder = [&](const QByteArray &frame) {
        return frame[3] == char(0xC8) ? QByteArray() : MemoryReply(memory, frame);
    };
    // The pointer 1200 lies beyond the failing block at 200, so data was expected there and the
    // failure counts as Failed, not as the end of the data.
    const Run run = download(PageLoopPlan(2).blocks, 1200);
    QCOMPARE(run.result.end, DownloadEnd::Failed);
    QCOMPARE(run.result.block.start, 200);
    QCOMPARE(run.data, memory.left(200));
    QCOMPARE(fake->written.size(), 1 + BlockAttempts); // never past the failed block
    // One wait for block 0, then one for each attempt at block 1 and a quiet one between attempts.
    // With three attempts that is 1 + 3 + 2 = 6.
    QCOMPARE(clock->waits(), QList<int>(1 + 2 * BlockAttempts - 1, 500));
    const QString message = DescribeDownloadEnd(run.result);
    QVERIFY2(message.contains(QStringLiteral("200")), qPrintable(message));
    const QStringList lines = FileLines(pageFile);
    QCOMPARE(lines.size(), 2);
    // The failed block still gets its line, as an empty pair of quotes, so that line numbers keep
    // matching block numbers up to the failure.
    QCOMPARE(lines[1], QStringLiteral("\"\""));
    QCOMPARE(lines[0], QStringLiteral("\"%1\"").arg(ShowHex(memory.left(200))));
}

void TestBlockDownload::badCrcDataNeverKept()
{
    fake->responder = [&](const QByteArray &frame) {
        QByteArray r = MemoryReply(memory, frame);
        if (frame[3] == char(0xC8))
            r[r.size() - 1] = char(r[r.size() - 1] ^ 0x55);
        return r;
    };
    const Run run = download(PageLoopPlan(2).blocks, 1200);
    QCOMPARE(run.result.end, DownloadEnd::Failed);
    QCOMPARE(run.result.error, LinkError::BadCrc);
    QCOMPARE(run.data, memory.left(200));
    QCOMPARE(FileLines(pageFile),
             (QStringList{QStringLiteral("\"%1\"").arg(ShowHex(memory.left(200))), QStringLiteral("\"\"")}));
}

void TestBlockDownload::failurePastPointerEndsData()
{
    fake->responder = [&](const QByteArray &frame) {
        // 400 is 0x0190, so the low byte 90 picks out the third block. It is answered with an
        // exception reply: function 4 with the high bit set, then the exception code.
        return frame[3] == char(0x90) ? withCrc(hex("02 84 02")) : MemoryReply(memory, frame); // block at 400
    };
    // The pointer 300 lies inside the block at 200, so that block is still needed. The block at
    // 400 starts after it, and its failure means only that the data is over; the planned block at
    // 600 is not asked for.
    const Run run = download(PageLoopPlan(3).blocks, 300);
    QCOMPARE(run.result.end, DownloadEnd::EndOfData);
    QCOMPARE(run.result.blocksRead, 2);
    QVERIFY(DescribeDownloadEnd(run.result).isEmpty());
    QCOMPARE(fake->written.size(), 3); // a block past the data is not retried
    QCOMPARE(clock->waits(), (QList<int>{500, 500, 500}));
}

void TestBlockDownload::closedPortEndsAtOnce()
{
    fake->responder = [&](const QByteArray &frame) {
        // The close is put off to the event loop so that the reply being made now still gets
        // through. The first block is kept, and the chain meets the closed port in the pause that
        // follows.
        QTimer::singleShot(0, fake, [this] { fake->close(); });
        return MemoryReply(memory, frame);
    };
    const Run run = download(PageLoopPlan(4).blocks, 1200, 20);
    QCOMPARE(run.result.end, DownloadEnd::PortClosed);
    QCOMPARE(fake->written.size(), 1);
    QCOMPARE(clock->waits().size(), 1); // the pause ended on the closed port, no wait after it
    QCOMPARE(run.data, memory.left(200));
    QVERIFY(!DescribeDownloadEnd(run.result).isEmpty());
}

void TestBlockDownload::unwritablePageFileToldOnce()
{
    QFile blocker(dir->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The page file's folder would have to be a regular file, so writing fails for root as well.
    // download() takes pageFile when it is called, so it is changed before that.
    pageFile = dir->filePath(QStringLiteral("file/page.txt")); // a path under a regular file
    fake->responder = [&](const QByteArray &frame) { return MemoryReply(memory, frame); };
    const Run run = download(PageLoopPlan(2).blocks, 1200);
    QCOMPARE(run.result.end, DownloadEnd::Completed);
    // Three blocks would each have written a line, yet the problem is reported once, and the data
    // still arrives through blockRead.
    QCOMPARE(run.problems, 1);
    QCOMPARE(run.data, memory.left(600));
}

void TestBlockDownload::addressLimitTold_data()
{
    QTest::addColumn<int>("pointer"); // -1: unknown
    QTest::addColumn<bool>("told");
    QTest::newRow("pointer known: the cut lies past the data") << 65535 << false;
    QTest::newRow("pointer unknown") << -1 << true;
}

void TestBlockDownload::addressLimitTold()
{
    QFETCH(int, pointer);
    QFETCH(bool, told);
    fake->responder = [&](const QByteArray &frame) { return MemoryReply(memory, frame); };
    // The cut is passed along but never requested, so one frame is sent. The end is AddressLimit
    // in both rows; only the message differs, because a pointer of 65535 shows that nothing is
    // stored at 65600.
    const Run run = download({BlockRange{65400, 100}}, pointer < 0 ? std::nullopt : std::optional<long long>(pointer),
                             0, BlockRange{65600, 100});
    QCOMPARE(run.result.end, DownloadEnd::AddressLimit);
    QCOMPARE(fake->written.size(), 1);
    QCOMPARE(DescribeDownloadEnd(run.result).isEmpty(), !told);
}

void TestBlockDownload::fullDownloadEqualsMemory()
{
    useSimulator(490);
    const int pointer = recorder->pointer();
    // 490 records of 12 bytes each.
    QCOMPARE(pointer, 5880);
    const LoopPlan plan = PageLoopPlan(PagesFor(pointer, LoopBlockBytes) - 1);
    const Run run = download(plan.blocks, pointer);
    QCOMPARE(run.result.end, DownloadEnd::Completed);
    const QByteArray got = run.data;
    // Whole blocks are read, so the last one reaches past the pointer: 5880 bytes need 30 blocks
    // of 200, which is 6000 bytes. The bytes after the pointer must match the memory too.
    QCOMPARE(got.size(), plan.blocks.size() * LoopBlockBytes);
    QCOMPARE(got.left(pointer), recorder->memory().left(pointer));
    QCOMPARE(got, recorder->memory().left(got.size()));
}

void TestBlockDownload::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("completes");
    // The frames' times when each attempt gets its whole wait; empty: not checked.
    QTest::addColumn<QList<int>>("times");
    const QList<int> full{0, 1000, 2000};
    QTest::newRow("silent") << "silent" << false << full;
    QTest::newRow("short") << "short" << false << full;
    QTest::newRow("bad crc") << "badcrc" << false << full;
    QTest::newRow("exception") << "exception" << false << QList<int>{};
    // With every second or third reply dropped, no block misses three replies in a row, so the
    // retries carry the download through.
    QTest::newRow("drop every 2nd") << "drop:2" << true << QList<int>{};
    QTest::newRow("drop every 3rd") << "drop:3" << true << QList<int>{};
    // The late reply comes in while the line goes quiet and is dropped.
    QTest::newRow("slow past the wait") << "slow:700" << false << full;
}

void TestBlockDownload::faults()
{
    QFETCH(QString, fault);
    QFETCH(bool, completes);
    QFETCH(QList<int>, times);
    useSimulator(60);
    const auto faults = sim::ParseFaults(fault);
    QVERIFY(faults);
    recorder->setFaults(*faults);
    // 60 records end at byte 720, so a failure of the first block lies within the data and must
    // count as Failed.
    const int pointer = recorder->pointer();
    const LoopPlan plan = PageLoopPlan(PagesFor(pointer, LoopBlockBytes) - 1);
    const Run run = download(plan.blocks, pointer);
    const QByteArray got = run.data;
    // Whatever was kept is the memory itself, whole blocks from the start.
    QCOMPARE(got, recorder->memory().left(got.size()));
    QCOMPARE(got.size() % LoopBlockBytes, 0);
    if (completes) {
        QCOMPARE(run.result.end, DownloadEnd::Completed);
        QCOMPARE(got.size(), plan.blocks.size() * LoopBlockBytes);
    } else {
        QCOMPARE(run.result.end, DownloadEnd::Failed);
        QVERIFY(DescribeDownloadEnd(run.result).contains(QString::number(run.result.block.start)));
        // The first block failed: three attempts of 500 ms and two quiet waits between.
        QCOMPARE(clock->waits(), QList<int>(5, 500));
    }
    if (!times.isEmpty())
        QCOMPARE(frameTimes(), times);
}

void TestBlockDownload::stopDuringThirdBlock()
{
    useSimulator(490);
    const int pointer = recorder->pointer();
    DownloadSetup setup;
    setup.link = link;
    setup.line = line;
    setup.station = [] { return std::optional<int>(2); };
    setup.pageFile = pageFile;
    setup.pointer = pointer;
    BlockDownload d(setup);
    QByteArray raw;
    int frames = 0;
    double stoppedAt = -1;
    connect(&d, &BlockDownload::blockRead, this, [&](int, BlockRange, const QByteArray &data) { raw += data; });
    connect(link, &Link::frameSent, this, [&] {
        // The count picks the moment: 20 ms after the third frame its 500 ms wait is still
        // running, so the stop comes in the middle of a block.
        if (++frames == 3) // while the third block is on the line
            ClockSingleShot(20, &d, [&] {
                stoppedAt = clock->elapsedMs();
                d.stop();
            });
    });
    QSignalSpy finished(&d, &BlockDownload::finished);
    d.start(PageLoopPlan(PagesFor(pointer, LoopBlockBytes) - 1).blocks);
    QVERIFY(clock->runUntil([&] { return !finished.isEmpty(); }, 30000));
    QCOMPARE(qRound(stoppedAt - sentAt.last()), 20);
    const auto result = finished.first().at(0).value<DownloadResult>();
    QCOMPARE(result.end, DownloadEnd::Stopped);
    // A stop does not break off the block on the line: its reply is awaited and kept, giving 3 ×
    // 200 = 600 bytes, and no fourth frame follows.
    QCOMPARE(result.blocksRead, 3);
    QCOMPARE(frames, 3);
    QCOMPARE(raw, recorder->memory().left(600));
}

// On the default timing a page loop of three blocks sends at 0, 1100 and 2200 ms: each
// block gets its whole 500 ms wait, then comes the 600 ms pause, during which the line
// is free for other work.
void TestBlockDownload::pauseLetsOtherWorkRun()
{
    useSimulator(60, LinkTiming{});
    const int pointer = recorder->pointer();
    DownloadSetup setup;
    setup.link = link;
    setup.line = line;
    setup.station = [] { return std::optional<int>(2); };
    setup.pointer = pointer;
    setup.pauseMs = link->timing().pagePauseMs;
    QCOMPARE(setup.pauseMs, 600);
    BlockDownload d(setup);
    QList<LineScheduler::Outcome> others;
    double otherRanAt = -1;
    connect(&d, &BlockDownload::blockRead, this, [&](int index, BlockRange, const QByteArray &) {
        // The first block ends at 500 ms and the pause lasts until 1100. Work submitted 100 ms
        // into it must run at once, which the outcome Ran and the time 600 confirm together.
        if (index == 0) // during the pause after the first block, the line is free
            ClockSingleShot(100, this, [&] { others.append(line->submit([&] { otherRanAt = clock->elapsedMs(); })); });
    });
    QSignalSpy finished(&d, &BlockDownload::finished);
    const double started = clock->elapsedMs();
    d.start(PageLoopPlan(2).blocks);
    QVERIFY(clock->runUntil([&] { return !finished.isEmpty(); }, 30000));
    QCOMPARE(finished.first().at(0).value<DownloadResult>().end, DownloadEnd::Completed);
    QCOMPARE(others, QList<LineScheduler::Outcome>{LineScheduler::Outcome::Ran});
    QCOMPARE(qRound(otherRanAt - started), 600);
    QCOMPARE(qRound(sentAt.first() - started), 0);
    QCOMPARE(frameTimes(), (QList<int>{0, 1100, 2200}));
    QCOMPARE(clock->waits(), (QList<int>{500, 500, 500}));
    // Three waits of 500 ms and two pauses of 600 ms make 2700.
    QCOMPARE(qRound(clock->elapsedMs() - started), 2700); // no pause after the last block
}

// The same on the real clock, as the program runs: the fixed waits and the pause are
// really waited, and the download still completes.
void TestBlockDownload::pausesOnTheRealClock()
{
    // Destroying the test clock hands timing back to the real one, so it has to happen before the
    // download is built. download() relies on that clock, which is why this test makes its own
    // setup.
    clock.reset();
    QVERIFY(!SteeredClock());
    useSimulator(60, LinkTiming{});
    QList<qint64> sent;
    QElapsedTimer elapsed;
    connect(link, &Link::frameSent, this, [&] { sent.append(elapsed.elapsed()); });
    DownloadSetup setup;
    setup.link = link;
    setup.line = line;
    setup.station = [] { return std::optional<int>(2); };
    setup.pointer = recorder->pointer();
    setup.pauseMs = link->timing().pagePauseMs;
    BlockDownload d(setup);
    QByteArray raw;
    connect(&d, &BlockDownload::blockRead, this, [&](int, BlockRange, const QByteArray &data) { raw += data; });
    QSignalSpy finished(&d, &BlockDownload::finished);
    elapsed.start();
    d.start(PageLoopPlan(1).blocks);
    // The wait sees only a signal that arrives while it runs. The fixed waits make sure that the
    // download is still going at this point.
    QVERIFY(finished.wait(30000));
    const qint64 total = elapsed.elapsed();
    QCOMPARE(finished.first().at(0).value<DownloadResult>().end, DownloadEnd::Completed);
    QCOMPARE(raw, recorder->memory().left(400));
    QCOMPARE(sent.size(), 2);
    // The second block goes out after the first one's whole wait and the pause.
    QVERIFY2(sent[1] - sent[0] >= 500 + 600, qPrintable(QString::number(sent[1] - sent[0])));
    QVERIFY2(total >= 500 + 600 + 500, qPrintable(QString::number(total)));
}

QTEST_GUILESS_MAIN(TestBlockDownload)
#include "tst_block_download.moc"
