// RecordRun, the one download engine of the window and the command line, against the
// simulated recorder: the four reading modes, the one-click chain with its plan hook,
// stop, retries and a resumed plan, and how each run ends. Everything runs on a
// TestClock: the reply waits, the pauses between blocks and the record timer's ticks
// pass in virtual time, so the time of every frame is checked to the millisecond.
#include "common/DumpLines.h"
#include "common/TestClock.h"
#include "modbus/HexText.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"
#include "records/DoneData.h"
#include "records/RecordRun.h"
#include "records/RunWords.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"
#include "text/Hex.h"
#include "text/TextNumber.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::records;

Q_DECLARE_METATYPE(qd::records::RunEnd)
Q_DECLARE_METATYPE(qd::records::RunRefusal)
Q_DECLARE_METATYPE(qd::records::RunMode)

namespace {
QString FrameHex(const QByteArray &frame)
{
    return HexText(frame);
}

// The record count and next number as the window reads them from its boxes.
RunNumbers NumbersOf(const QString &recordCount, const QString &next)
{
    RunNumbers n;
    n.recordCount = ReadNumber(recordCount);
    n.recordCountGiven = !recordCount.trimmed().isEmpty();
    n.next = ReadNumber(next);
    return n;
}

// The simulated recorder behind a USB adapter that is pulled out after a number of
// frames: the port stays open, what is sent goes nowhere, and it says its device is gone.
class VanishingPort : public sim::SimulatedPort {
public:
    using sim::SimulatedPort::SimulatedPort;
    int framesBeforeGone = 0;
    bool deviceGone() const override { return m_sent > framesBeforeGone; }
    qint64 write(const QByteArray &bytes) override
    {
        if (++m_sent > framesBeforeGone)
            return -1;
        return sim::SimulatedPort::write(bytes);
    }

private:
    int m_sent = 0;
};
} // namespace

class TestRecordRun : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pageLoop_data();
    void pageLoop();
    void pageLoopTimes_data();
    void pageLoopTimes();
    void resumedPlanNumbersBlocksFromItsFirstIndex();
    void singlePage_data();
    void singlePage();
    void singleRecordWritesDisplayAndDataFile();
    void recordByRecord_data();
    void recordByRecord();
    void oneClick_data();
    void oneClick();
    void oneClickCountersFail_data();
    void oneClickCountersFail();
    void stop_data();
    void stop();
    void retriesAndFailures_data();
    void retriesAndFailures();
    void fileProblemToldOncePerRun();
    void deviceGoneIsToldAsSuch_data();
    void deviceGoneIsToldAsSuch();

private:
    RunSetup baseSetup() const;
    // Starts the run and lets virtual time pass until its end; the run stays for the
    // test to look at.
    RunResult runToEnd(RecordRun &run, int timeoutMs = 60000);
    // The virtual times of the frames sent, in ms from the first.
    QList<int> frameTimes() const;

    std::unique_ptr<TestClock> clock;
    QTemporaryDir *dir = nullptr;
    sim::Recorder *recorder = nullptr;
    sim::SimulatedPort *port = nullptr;
    Link *link = nullptr;
    LinkEcho *echo = nullptr; // the command and reply boxes
    LineScheduler *line = nullptr;
    QList<QByteArray> frames;
    QList<double> sentAt; // virtual ms of each frame
};

void TestRecordRun::init()
{
    clock = std::make_unique<TestClock>();
    dir = new QTemporaryDir;
    recorder = new sim::Recorder;
    recorder->setRecording(false);
    recorder->setStation(2);
    recorder->loadDemoRecords(25); // pointer 300
    port = new sim::SimulatedPort(recorder);
    port->setBaudRate(9600);
    QVERIFY(port->open());
    link = new Link;
    echo = new LinkEcho(link);
    link->setTiming(LinkTiming{true, 0});
    link->setPort(port);
    line = new LineScheduler;
    frames.clear();
    sentAt.clear();
    connect(link, &Link::frameSent, this, [this](const QByteArray &frame) {
        frames.append(frame);
        sentAt.append(clock->elapsedMs());
    });
}

void TestRecordRun::cleanup()
{
    delete line;
    delete echo;
    delete link;
    delete port;
    delete recorder;
    delete dir;
    clock.reset();
}

RunSetup TestRecordRun::baseSetup() const
{
    RunSetup s;
    s.link = link;
    s.line = line;
    s.station = [] { return std::optional<int>(2); };
    s.pageFile = dir->filePath(QStringLiteral("page.txt"));
    s.dataFile = dir->filePath(QStringLiteral("data.txt"));
    s.pointer = recorder->pointer();
    return s;
}

RunResult TestRecordRun::runToEnd(RecordRun &run, int timeoutMs)
{
    RunResult result;
    bool done = false;
    connect(&run, &RecordRun::finished, this, [&](const RunResult &r) {
        result = r;
        done = true;
    });
    run.start();
    if (!clock->runUntil([&] { return done; }, timeoutMs))
        qWarning("run did not finish");
    return result;
}

QList<int> TestRecordRun::frameTimes() const
{
    QList<int> times;
    for (double at : sentAt)
        times.append(qRound(at - sentAt.first()));
    return times;
}

// ---- page loop -------------------------------------------------------------------------

void TestRecordRun::pageLoop_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<RunRefusal>("refusal");
    QTest::addColumn<int>("blocks");
    QTest::newRow("three pages") << "3" << RunEnd::Completed << RunRefusal::None << 3;
    QTest::newRow("3.5: the last index 2.5 rounds to even") << "3.5" << RunEnd::Completed << RunRefusal::None << 3;
    QTest::newRow("zero pages reads nothing") << "0" << RunEnd::Completed << RunRefusal::None << 0;
    QTest::newRow("not a number") << "abc" << RunEnd::Refused << RunRefusal::Pages << 0;
    QTest::newRow("empty") << "" << RunEnd::Refused << RunRefusal::Pages << 0;
}

void TestRecordRun::pageLoop()
{
    QFETCH(QString, pages);
    QFETCH(RunEnd, end);
    QFETCH(RunRefusal, refusal);
    QFETCH(int, blocks);
    RunSetup setup = baseSetup();
    setup.pages = ReadNumber(pages);
    RecordRun run(RunMode::PageLoop, setup);
    QList<int> starting;
    QList<qint64> left;
    int loopTotal = -1;
    connect(&run, &RecordRun::loopStarting, this, [&](int total) { loopTotal = total; });
    connect(&run, &RecordRun::blockStarting, this, [&](int index, BlockRange) { starting.append(index); });
    connect(&run, &RecordRun::progress, this, [&](int, int, qint64 ms) { left.append(ms); });
    const RunResult r = runToEnd(run);

    QCOMPARE(r.end, end);
    QCOMPARE(r.refusal, refusal);
    QCOMPARE(r.blocksRead(), blocks);
    QCOMPARE(int(frames.size()), blocks);
    QCOMPARE(r.loopStarted, refusal == RunRefusal::None);
    if (refusal != RunRefusal::None) {
        QCOMPARE(loopTotal, -1); // nothing shown, nothing emptied
        return;
    }
    QCOMPARE(loopTotal, blocks);
    QCOMPARE(r.planned, blocks);
    QVERIFY(RunComplete(r));
    QCOMPARE(r.data, recorder->memory().left(200 * blocks));
    for (int i = 0; i < blocks; ++i) {
        QCOMPARE(r.blocks[i].index, i);
        QCOMPARE(r.blocks[i].block.start, 200 * i);
        QCOMPARE(r.blocks[i].block.count, 100);
        QCOMPARE(starting[i], i);
    }
    if (blocks > 0) {
        QCOMPARE(FrameHex(frames[0]), QStringLiteral("02 04 00 00 00 64 F1 D2"));
        QCOMPARE(left.first(), qint64(-1)); // before the first block: not known yet
        QCOMPARE(left.last(), qint64(0));
    }
    QCOMPARE(FileLines(dir->filePath(QStringLiteral("page.txt"))).size(), blocks);
}

// On the default timing every block gets its whole 500 ms wait and the pause follows
// each block but the last.
void TestRecordRun::pageLoopTimes_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<QList<int>>("times");
    QTest::newRow("600 ms pause") << 600 << QList<int>{0, 1100, 2200};
    QTest::newRow("no pause") << 0 << QList<int>{0, 500, 1000};
}

void TestRecordRun::pageLoopTimes()
{
    QFETCH(int, pauseMs);
    QFETCH(QList<int>, times);
    link->setTiming(LinkTiming{});
    RunSetup setup = baseSetup();
    setup.pages = 3;
    setup.pauseMs = pauseMs;
    RecordRun run(RunMode::PageLoop, setup);
    QList<qint64> left;
    connect(&run, &RecordRun::progress, this, [&](int, int, qint64 ms) { left.append(ms); });
    const double started = clock->elapsedMs();
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, RunEnd::Completed);
    QCOMPARE(frameTimes(), times);
    QCOMPARE(qRound(sentAt.first() - started), 0);
    QCOMPARE(clock->waits(), (QList<int>{500, 500, 500}));
    QCOMPARE(qRound(clock->elapsedMs() - started), times.last() + 500); // no pause after the last
    QCOMPARE(r.data, recorder->memory().left(600));
    // The time left, as each block is in: the time per block so far times the blocks
    // still to read.
    QCOMPARE(left, (QList<qint64>{-1, 2 * 500, (500 + pauseMs + 500) / 2, 0}));
}

// A plan handed in (a download resuming at block 2, or the new records only) is read
// as given; its indices and start addresses are those of the whole memory.
void TestRecordRun::resumedPlanNumbersBlocksFromItsFirstIndex()
{
    recorder->loadDemoRecords(100); // pointer 1200
    RunSetup setup = baseSetup();
    RunPlan plan;
    plan.blocks = {{400, 100}, {600, 100}};
    plan.firstIndex = 2;
    plan.pointer = 1200;
    setup.plan = plan;
    RecordRun run(RunMode::PageLoop, setup);
    QList<int> starting;
    connect(&run, &RecordRun::blockStarting, this, [&](int index, BlockRange) { starting.append(index); });
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, RunEnd::Completed);
    QCOMPARE(starting, (QList<int>{2, 3}));
    QCOMPARE(r.blocksRead(), 2);
    QCOMPARE(r.blocks[0].index, 2);
    QCOMPARE(r.blocks[1].block.start, 600);
    QCOMPARE(r.data, recorder->memory().mid(400, 400));
}

// ---- single page, single record, record by record ---------------------------------------------

void TestRecordRun::singlePage_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("next");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<RunRefusal>("refusal");
    QTest::addColumn<int>("start"); // -1: nothing sent
    QTest::addColumn<QString>("words");
    QTest::newRow("page 1") << "25"
                            << "1" << RunEnd::Completed << RunRefusal::None << 0 << "";
    QTest::newRow("page 2 of 5 records") << "5"
                                         << "2" << RunEnd::Completed << RunRefusal::None << 120 << "";
    QTest::newRow("page 1.5 starts between pages") << "5"
                                                   << "1.5" << RunEnd::Completed << RunRefusal::None << 60 << "";
    QTest::newRow("page past the count") << "5"
                                         << "6" << RunEnd::CountReached << RunRefusal::None << -1 << "";
    QTest::newRow("count 0") << "0"
                             << "1" << RunEnd::CountReached << RunRefusal::None << -1 << "";
    QTest::newRow("count not a number") << "x"
                                        << "1" << RunEnd::Refused << RunRefusal::RecordCount << -1 << "";
    QTest::newRow("page not a number") << "25"
                                       << "y" << RunEnd::Refused << RunRefusal::NextNumber << -1 << "";
    QTest::newRow("page start past 65535") << "9999"
                                           << " 600 " << RunEnd::Refused << RunRefusal::AddressRange << -1
                                           << "第 600 页的起始地址不在 0 到 65535 之间，未发送。";
}

void TestRecordRun::singlePage()
{
    QFETCH(QString, count);
    QFETCH(QString, next);
    QFETCH(RunEnd, end);
    QFETCH(RunRefusal, refusal);
    QFETCH(int, start);
    QFETCH(QString, words);
    ClockTimer timer3;
    timer3.setSingleShot(false);
    timer3.start(10000);
    RunSetup setup = baseSetup();
    setup.numbers = NumbersOf(count, next);
    setup.timer = &timer3;
    RecordRun run(RunMode::SinglePage, setup);
    QString shownReply;
    connect(echo, &LinkEcho::replyTextChanged, this, [&](const QString &text) { shownReply = text; });
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, end);
    QCOMPARE(r.refusal, refusal);
    QCOMPARE(DescribeRunEnd(r).text, words);
    // Only a page past the count turns the record timer off.
    QCOMPARE(timer3.isActive(), end != RunEnd::CountReached);
    if (start < 0) {
        QCOMPARE(int(frames.size()), 0);
        return;
    }
    QCOMPARE(int(frames.size()), 1);
    if (start == 0)
        QCOMPARE(FrameHex(frames[0]), QStringLiteral("02 04 00 00 00 3C F0 28"));
    QCOMPARE(r.blocksRead(), 1);
    QCOMPARE(r.blocks[0].block.start, start);
    QCOMPARE(r.blocks[0].block.count, 60);
    QCOMPARE(r.blocks[0].number, r.number);
    QCOMPARE(r.data, recorder->memory().mid(start, 120));
    QCOMPARE(shownReply, ShowHex(r.data)); // the data bytes replace the reply shown
}

void TestRecordRun::singleRecordWritesDisplayAndDataFile()
{
    recorder->setMemory(QByteArray::fromHex("5B5D14030809101100FA012C5B5D14030809101200FB012D"));
    recorder->setPointer(24);
    RunSetup setup = baseSetup();
    setup.numbers = NumbersOf(QStringLiteral("2"), QStringLiteral("2"));
    setup.listing = QStringLiteral("earlier\r\n");
    RecordRun run(RunMode::SingleRecord, setup);
    QString shown;
    connect(&run, &RecordRun::blockRead, this, [&](const RunBlock &, const QString &line) { shown = line; });
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, RunEnd::Completed);
    QCOMPARE(FrameHex(frames.value(0)), QStringLiteral("02 04 00 0C 00 06 B0 38"));
    QCOMPARE(r.blocks.value(0).number, 2);
    QCOMPARE(ShowHex(r.data), QStringLiteral(" 5B 5D 14 03 08 09 10 12 00 FB 01 2D"));
    QCOMPARE(shown, DoneData(ShowHex(r.data), 2));
    QFile data(dir->filePath(QStringLiteral("data.txt")));
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(data.readAll()), QStringLiteral("\"earlier\r\n%1\r\n\"\r\n").arg(shown));
}

void TestRecordRun::recordByRecord_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("edited"); // >0: the count box holds this once the first record is in
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<RunEnd>("end");
    QTest::newRow("three from 1") << "3"
                                  << "1" << 0 << QList<int>{0, 12, 24} << RunEnd::Completed;
    QTest::newRow("continues from the number held") << "3"
                                                    << "2" << 0 << QList<int>{12, 24} << RunEnd::Completed;
    QTest::newRow("count edited during the run") << "5"
                                                 << "1" << 2 << QList<int>{0, 12} << RunEnd::Completed;
    QTest::newRow("count 0") << "0"
                             << "1" << 0 << QList<int>{} << RunEnd::Completed;
    QTest::newRow("count not a number") << "x"
                                        << "1" << 0 << QList<int>{} << RunEnd::Refused;
}

void TestRecordRun::recordByRecord()
{
    QFETCH(QString, count);
    QFETCH(QString, next);
    QFETCH(int, edited);
    QFETCH(QList<int>, starts);
    QFETCH(RunEnd, end);
    ClockTimer timer3;
    timer3.setSingleShot(false);
    RunSetup setup = baseSetup();
    setup.numbers = NumbersOf(count, next);
    setup.timer = &timer3;
    QString countBox = count, nextBox = next;
    if (edited > 0)
        setup.numbersNow = [&] { return NumbersOf(countBox, nextBox); };
    RecordRun run(RunMode::RecordByRecord, setup);
    connect(&run, &RecordRun::blockRead, this, [&](const RunBlock &block, const QString &) {
        nextBox = QString::number(block.number + 1);
        if (edited > 0)
            countBox = QString::number(edited);
    });
    QList<int> done;
    connect(&run, &RecordRun::progress, this, [&](int d, int, qint64) { done.append(d); });
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, end);
    QVERIFY(!timer3.isActive());
    QList<int> sent;
    for (const QByteArray &f : frames)
        sent.append(quint8(f[2]) << 8 | quint8(f[3]));
    QCOMPARE(sent, starts);
    QCOMPARE(r.blocksRead(), int(starts.size()));
    for (int i = 0; i < starts.size(); ++i) {
        QCOMPARE(r.blocks[i].number, starts[i] / 12 + 1);
        QCOMPARE(done[i], i + 1);
    }
    QCOMPARE(r.data, recorder->memory().mid(starts.value(0), 12 * int(starts.size())));
    // data.txt: the display text after each record, one growing copy per record (k lines
    // and the value's own line end for the k-th).
    const int n = int(starts.size());
    QCOMPARE(FileLines(dir->filePath(QStringLiteral("data.txt"))).size(), n * (n + 1) / 2 + n);
    if (end != RunEnd::Refused) {
        QVERIFY(r.loopStarted);
        QCOMPARE(timer3.interval(), 500);
        // One record per tick of the record timer, the first on the first tick; the
        // tick after the last record ends the run.
        QList<int> ticks;
        for (int i = 0; i < n; ++i)
            ticks.append(500 * (i + 1));
        QCOMPARE(sentAt.size(), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(qRound(sentAt[i]), ticks[i]);
        QCOMPARE(clock->waits(), QList<int>(n, 300));
        QCOMPARE(qRound(clock->elapsedMs()), 500 * (n + 1));
    }
}

// ---- one-click ---------------------------------------------------------------------------

void TestRecordRun::oneClick_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("hook"); // "", "new-only", "refuse"
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<RunEnd>("end");
    QTest::newRow("25 records: three pages") << 25 << "" << QList<int>{0, 200, 400} << RunEnd::Completed;
    QTest::newRow("no records: one page") << 0 << "" << QList<int>{0} << RunEnd::Completed;
    QTest::newRow("hook: block 0 and the new ones")
        << 100 << "new-only" << QList<int>{0, 800, 1000, 1200} << RunEnd::Completed;
    QTest::newRow("hook refuses") << 25 << "refuse" << QList<int>{} << RunEnd::CountersFailed;
}

void TestRecordRun::oneClick()
{
    QFETCH(int, records);
    QFETCH(QString, hook);
    QFETCH(QList<int>, starts);
    QFETCH(RunEnd, end);
    recorder->loadDemoRecords(records);
    RunSetup setup = baseSetup();
    setup.pointer.reset(); // the counters say
    std::optional<RecordInfo> hooked;
    if (hook == QLatin1String("new-only")) {
        setup.planner = [&](const RecordInfo &info) -> std::optional<RunPlan> {
            hooked = info;
            RunPlan plan;
            plan.blocks.append({0, 100});
            for (int start = 800; start <= *info.pointer; start += 200)
                plan.blocks.append({start, 100});
            plan.pointer = *info.pointer;
            return plan;
        };
    } else if (hook == QLatin1String("refuse")) {
        setup.planner = [&](const RecordInfo &info) -> std::optional<RunPlan> {
            hooked = info;
            return std::nullopt;
        };
    }
    RecordRun run(RunMode::OneClick, setup);
    QStringList order;
    connect(&run, &RecordRun::countersReading, this, [&] { order << "reading"; });
    connect(&run, &RecordRun::countersRead, this, [&](const RecordInfo &) { order << "read"; });
    connect(&run, &RecordRun::loopStarting, this, [&](int) { order << "loop"; });
    const RunResult r = runToEnd(run);

    QCOMPARE(r.end, end);
    QVERIFY(r.counters);
    QCOMPARE(int(*r.counters->count), records);
    QCOMPARE(int(*r.counters->pointer), records * 12);
    if (!hook.isEmpty())
        QCOMPARE(int(*hooked->pointer), records * 12);
    QCOMPARE(int(frames.size()), 2 + int(starts.size()));
    QCOMPARE(FrameHex(frames[0]), QStringLiteral("02 03 00 26 00 01 65 F2"));
    QCOMPARE(FrameHex(frames[1]), QStringLiteral("02 03 00 27 00 02 74 33"));
    QCOMPARE(r.loopStarted, end != RunEnd::CountersFailed);
    QCOMPARE(order, r.loopStarted ? QStringList({"reading", "read", "loop"}) : QStringList({"reading", "read"}));
    QCOMPARE(r.blocksRead(), int(starts.size()));
    QByteArray expected;
    for (int i = 0; i < starts.size(); ++i) {
        QCOMPARE(r.blocks[i].block.start, starts[i]);
        expected += recorder->memory().mid(starts[i], 200);
    }
    QCOMPARE(r.data, expected);
    QCOMPARE(DescribeRunEnd(r).text, QString()); // a refusing hook says why itself
}

void TestRecordRun::oneClickCountersFail_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("words");
    QTest::newRow("port closed") << "closed" << DescribeLinkError(LinkError::PortClosed) + "\n未读取记录。";
    QTest::newRow("no reply") << "silent"
                              << "未能读取记录信息（记录指针）：" + DescribeLinkError(LinkError::NoReply) +
                                     "\n未读取记录。";
    QTest::newRow("no station") << "station"
                                << "";
}

void TestRecordRun::oneClickCountersFail()
{
    QFETCH(QString, how);
    QFETCH(QString, words);
    RunSetup setup = baseSetup();
    if (how == QLatin1String("closed"))
        port->close();
    if (how == QLatin1String("silent")) {
        sim::Faults f;
        f.silent = true;
        recorder->setFaults(f);
    }
    int asked = 0;
    if (how == QLatin1String("station")) // usable at the click, gone when the frame is built
        setup.station = [&]() -> std::optional<int> { return ++asked == 1 ? std::optional<int>(2) : std::nullopt; };
    RecordRun run(RunMode::OneClick, setup);
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, RunEnd::CountersFailed);
    QVERIFY(!r.loopStarted);
    QCOMPARE(r.blocksRead(), 0);
    QCOMPARE(DescribeRunEnd(r).text, words);
    QCOMPARE(r.refusal, how == QLatin1String("station") ? RunRefusal::NoStation : RunRefusal::None);
    for (const QByteArray &f : frames)
        QCOMPARE(quint8(f[1]), quint8(3)); // no block was asked for
}

// ---- stop ----------------------------------------------------------------------------------

void TestRecordRun::stop_data()
{
    QTest::addColumn<RunMode>("mode");
    QTest::addColumn<int>("stopAtFrame"); // 0: before the first tick; -1: as the counters go out
    QTest::addColumn<int>("blocks");      // kept
    QTest::addColumn<bool>("silent");
    QTest::newRow("page loop, during the third block") << RunMode::PageLoop << 3 << 3 << false;
    QTest::newRow("one-click, during the counters") << RunMode::OneClick << -1 << 0 << false;
    QTest::newRow("one-click, during the third block") << RunMode::OneClick << 5 << 3 << false;
    QTest::newRow("record run, during the second record") << RunMode::RecordByRecord << 2 << 2 << false;
    QTest::newRow("record run, before the first tick") << RunMode::RecordByRecord << 0 << 0 << false;
    QTest::newRow("single record, no retry after the stop") << RunMode::SingleRecord << 1 << 0 << true;
}

void TestRecordRun::stop()
{
    QFETCH(RunMode, mode);
    QFETCH(int, stopAtFrame);
    QFETCH(int, blocks);
    QFETCH(bool, silent);
    recorder->loadDemoRecords(400);
    if (silent) {
        sim::Faults f;
        f.silent = true;
        recorder->setFaults(f);
    }
    RunSetup setup = baseSetup();
    setup.pages = 10;
    setup.numbers = NumbersOf(QStringLiteral("400"), QStringLiteral("1"));
    setup.recordIntervalMs = 400;
    RecordRun run(mode, setup);
    double stoppedAt = -1;
    const auto stopIn = [&](int ms) {
        ClockSingleShot(ms, &run, [&] {
            stoppedAt = clock->elapsedMs();
            run.stop();
        });
    };
    connect(link, &Link::frameSent, this, [&] {
        if (frames.size() == stopAtFrame) // the frame is on the line
            stopIn(20);
    });
    if (stopAtFrame == 0)
        stopIn(50);
    if (stopAtFrame < 0) // the counter read completes; the loop does not begin
        connect(&run, &RecordRun::countersReading, &run, &RecordRun::stop);
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, RunEnd::Stopped);
    QCOMPARE(r.blocksRead(), blocks);
    QCOMPARE(int(frames.size()), stopAtFrame < 0 ? 2 : stopAtFrame);
    QCOMPARE(r.loopStarted, mode == RunMode::RecordByRecord || mode == RunMode::PageLoop ||
                                (mode == RunMode::OneClick && stopAtFrame > 0));
    // What was on the line when the stop came is kept, whole.
    QCOMPARE(r.data.size(), blocks * (mode == RunMode::RecordByRecord ? 12 : 200));
    QVERIFY(!RunComplete(r));
    QCOMPARE(DescribeRunEnd(r).text, QString());
    if (stopAtFrame > 0) {
        // The stop came 20 ms after the last frame went out; the run ends with that
        // block's wait (cut short by a complete reply), its retries are not made.
        QCOMPARE(qRound(stoppedAt - sentAt.last()), 20);
        QVERIFY2(clock->elapsedMs() - sentAt.last() <= clock->waits().last(),
                 qPrintable(QString::number(clock->elapsedMs() - sentAt.last())));
    }
    if (mode == RunMode::RecordByRecord && stopAtFrame == 0)
        QCOMPARE(qRound(clock->elapsedMs()), 50); // before the first tick at 400 ms
}

// ---- retries, failures and the end of the data ---------------------------------------------------

void TestRecordRun::retriesAndFailures_data()
{
    QTest::addColumn<RunMode>("mode");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("pointer"); // the pointer the run knows
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("named"); // in the words
    // The frames' times from the first: a reply that never completes gets its whole wait
    // and the line the same again to go quiet before the next attempt. Empty: a reply
    // that ends its wait early, not checked to the millisecond.
    QTest::addColumn<QList<int>>("times");
    QTest::newRow("page loop, every 2nd reply lost")
        << RunMode::PageLoop << "drop:2" << 600 << RunEnd::Completed << true << "" << QList<int>{};
    QTest::newRow("page loop, bad CRC") << RunMode::PageLoop << "badcrc" << 300 << RunEnd::Failed << false
                                        << "起始地址为 0" << QList<int>{0, 1000, 2000};
    QTest::newRow("page loop, silent past the pointer")
        << RunMode::PageLoop << "silent" << 0 << RunEnd::EndOfData << true << "" << QList<int>{0};
    QTest::newRow("single page past the pointer") << RunMode::SinglePage << "silent" << 0 << RunEnd::EndOfData << true
                                                  << "第 2 页（起始地址 120）已在记录末尾之后" << QList<int>{0};
    QTest::newRow("single record, short replies") << RunMode::SingleRecord << "short" << 300 << RunEnd::Failed << false
                                                  << "第 2 条记录" << QList<int>{0, 600, 1200};
    QTest::newRow("single record past the pointer")
        << RunMode::SingleRecord << "silent" << 0 << RunEnd::EndOfData << true
        << "第 2 条记录（起始地址 12）已在记录末尾之后" << QList<int>{0};
    QTest::newRow("record run, exception replies")
        << RunMode::RecordByRecord << "exception" << 300 << RunEnd::Failed << false << "第 2 条记录" << QList<int>{};
    QTest::newRow("record run past the pointer")
        << RunMode::RecordByRecord << "silent" << 0 << RunEnd::EndOfData << true << "" << QList<int>{0};
}

void TestRecordRun::retriesAndFailures()
{
    QFETCH(RunMode, mode);
    QFETCH(QString, fault);
    QFETCH(int, pointer);
    QFETCH(RunEnd, end);
    QFETCH(bool, complete);
    QFETCH(QString, named);
    QFETCH(QList<int>, times);
    const auto faults = sim::ParseFaults(fault);
    QVERIFY(faults);
    recorder->setFaults(*faults);
    RunSetup setup = baseSetup();
    setup.pointer = pointer;
    setup.pages = 3;
    setup.numbers = NumbersOf(QStringLiteral("25"), QStringLiteral("2"));
    RecordRun run(mode, setup);
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, end);
    QCOMPARE(RunComplete(r), complete);
    QVERIFY(r.download);
    const QString words = DescribeRunEnd(r).text;
    if (named.isEmpty())
        QCOMPARE(words, QString());
    else
        QVERIFY2(words.contains(named), qPrintable(words));
    // Whatever was kept is the memory itself.
    const int from = r.blocks.isEmpty() ? 0 : r.blocks.first().block.start;
    QCOMPARE(r.data, recorder->memory().mid(from, r.data.size()));
    if (end == RunEnd::Completed)
        QCOMPARE(r.blocksRead(), 3);
    // A failure below the pointer is asked three times; past the pointer once.
    if (end == RunEnd::Failed)
        QCOMPARE(int(frames.size()), 3);
    if (end == RunEnd::EndOfData)
        QCOMPARE(int(frames.size()), 1);
    if (!times.isEmpty())
        QCOMPARE(frameTimes(), times);
    // Each attempt waits its block's time: 500 ms for a loop block, 300 ms below 100
    // registers; a failed attempt is followed by as long a wait for the line to go quiet.
    const int wait = BlockWaitMs(mode == RunMode::PageLoop ? 100 : mode == RunMode::SinglePage ? 60 : 6);
    const QList<int> waits = clock->waits();
    if (end == RunEnd::Failed)
        QCOMPARE(waits, QList<int>(5, wait));
    if (end == RunEnd::EndOfData)
        QCOMPARE(waits, QList<int>{wait});
}

// An adapter pulled out during a run: the end names the device that went away, not a
// recorder that does not answer, and the block is not asked for again.
void TestRecordRun::deviceGoneIsToldAsSuch_data()
{
    QTest::addColumn<RunMode>("mode");
    QTest::addColumn<int>("framesBeforeGone");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<int>("framesSent");
    QTest::newRow("page loop, after the first block") << RunMode::PageLoop << 1 << RunEnd::Failed << 2;
    QTest::newRow("one click, before the pointer") << RunMode::OneClick << 1 << RunEnd::CountersFailed << 2;
    QTest::newRow("single page") << RunMode::SinglePage << 0 << RunEnd::Failed << 1;
}

void TestRecordRun::deviceGoneIsToldAsSuch()
{
    QFETCH(RunMode, mode);
    QFETCH(int, framesBeforeGone);
    QFETCH(RunEnd, end);
    QFETCH(int, framesSent);
    VanishingPort vanishing(recorder);
    vanishing.framesBeforeGone = framesBeforeGone;
    vanishing.setBaudRate(9600);
    QVERIFY(vanishing.open());
    link->setPort(&vanishing);
    RunSetup setup = baseSetup();
    setup.pages = 3;
    setup.numbers = NumbersOf(QStringLiteral("25"), QStringLiteral("1"));
    RecordRun run(mode, setup);
    const RunResult r = runToEnd(run);
    link->setPort(port);
    QCOMPARE(r.end, end);
    QCOMPARE(int(frames.size()), framesSent);
    const QString words = DescribeRunEnd(r).text;
    QVERIFY2(words.contains(DescribeLinkError(LinkError::DeviceGone)), qPrintable(words));
    QVERIFY2(!words.contains(DescribeLinkError(LinkError::NoReply)), qPrintable(words));
    QVERIFY2(!words.contains(QStringLiteral("重试")), qPrintable(words)); // nothing was tried again
}

void TestRecordRun::fileProblemToldOncePerRun()
{
    QFile regular(dir->filePath(QStringLiteral("file")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    RunSetup setup = baseSetup();
    setup.pageFile = dir->filePath(QStringLiteral("file/page.txt")); // a path under a regular file
    setup.dataFile = dir->filePath(QStringLiteral("file/data.txt"));
    setup.numbers = NumbersOf(QStringLiteral("3"), QStringLiteral("1"));
    RecordRun run(RunMode::RecordByRecord, setup);
    QStringList told;
    connect(&run, &RecordRun::fileProblem, this, [&](const QString &m) { told << m; });
    const RunResult r = runToEnd(run);
    QCOMPARE(r.end, RunEnd::Completed);
    QCOMPARE(r.blocksRead(), 3); // the download goes on
    QCOMPARE(told.size(), 2);    // page.txt and data.txt, each once
    QVERIFY(told[0].contains(QStringLiteral("page.txt")));
    QVERIFY(told[1].contains(QStringLiteral("data.txt")));
}

QTEST_GUILESS_MAIN(TestRecordRun)
#include "tst_record_run.moc"
