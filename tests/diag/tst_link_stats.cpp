// Link statistics of runs against the simulated recorder with injected faults, and the
// fast-mode hint. On the steered clock: the waits and the replies' times on the line
// pass in virtual time.
#include "common/Bytes.h"
#include "common/TestClock.h"
#include "diag/LinkStats.h"
#include "diag/TrafficLog.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/ReplyCheck.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QTest>

using namespace qd;
using namespace qd::diag;

// Checks the figures and the advice that LinkStats draws from exchanges. Some tests drive a Link
// over a simulated port, with LinkStats or TrafficLog attached before the requests it is to see.
// Others build ExchangeTiming records by hand and pass them to add(), which lets them set exact
// times, rates and flags. The rows of a _data method feed the test of the same name, and an empty
// expected text there means that LinkStats must give no advice.
class TestLinkStats : public QObject {
    Q_OBJECT
private slots:
    void runWithTimeoutsAndCrcErrors();
    void fastModeHintOnlyWithAmpleMargin();
    void monitorClosedSeesNothing();
    void tailAfterItsWaitIsDroppedBeforeTheNextRequest();
    void diagnosisWhenEveryExchangeFails_data();
    void diagnosisWhenEveryExchangeFails();
    void warningWhenTheSlowestRepliesNearTheirWait_data();
    void warningWhenTheSlowestRepliesNearTheirWait();
    void retriesAndStationsCounted();
};

namespace {
// Member order matters: members are destroyed in reverse, so the link goes before the port it
// points to, and the port before its recorder.
struct Line {
    TestClock clock; // first: in force before the port exists, gone after it
    sim::Recorder recorder;
    sim::SimulatedPort port{&recorder};
    Link link;
    Line()
    {
        recorder.setRecording(false);
        recorder.setStation(2);
        port.setBaudRate(19200);
        port.open();
        link.setPort(&port);
    }
    void reads(int n, int waitMs = 200)
    {
        for (int i = 0; i < n; ++i)
            link.request(BuildRead(2, 3, 38, 1), waitMs);
    }
};
} // namespace

void TestLinkStats::runWithTimeoutsAndCrcErrors()
{
    Line line;
    line.link.setTiming({true, 0});
    LinkStats stats;
    stats.attach(&line.link);
    // Each setFaults call starts another batch with its own fault: 9 + 2 + 1 + 2 + 1 makes the 15
    // requests expected below.
    line.recorder.setFaults(*sim::ParseFaults(QStringLiteral("drop:3")));
    line.reads(9); // replies 3, 6 and 9 are lost
    line.recorder.setFaults(*sim::ParseFaults(QStringLiteral("badcrc")));
    line.reads(2);
    line.recorder.setFaults(*sim::ParseFaults(QStringLiteral("short:3")));
    line.reads(1);
    line.recorder.setFaults(*sim::ParseFaults(QStringLiteral("exception:2")));
    line.reads(2);
    line.recorder.setFaults(*sim::ParseFaults(QStringLiteral("exception:4")));
    line.reads(1);

    QCOMPARE(stats.requests(), 15);
    QCOMPARE(stats.good(), 6);
    QCOMPARE(stats.timeouts(), 3);
    QCOMPARE(stats.crcErrors(), 2);
    QCOMPARE(stats.shortReplies(), 1);
    QCOMPARE(stats.exceptions(), (QMap<int, int>{{2, 2}, {4, 1}}));
    const ReplyTimes t = stats.replyTimes();
    // Only the good replies are timed: 12 of the 15 exchanges brought bytes back, but the 2 bad
    // CRCs, the short reply and the 3 exceptions are left out.
    QCOMPARE(t.count, 6);
    // 15 bytes at 19200 baud take 7.8 ms; the turnaround comes on top.
    QVERIFY2(t.minMs > 7.5 && t.maxMs < 60, qPrintable(stats.summary()));
    QVERIFY(t.minMs <= t.medianMs && t.medianMs <= t.p95Ms && t.p95Ms <= t.maxMs);
    const QStringList lines = stats.lines();
    QVERIFY(lines.contains(QStringLiteral("超时（无应答） 3")));
    QVERIFY(lines.contains(QStringLiteral("异常应答 3（代码 02 × 2，04 × 1）")));
    QVERIFY(!stats.fastModeHint()); // fast mode is on already, and replies were lost
}

void TestLinkStats::fastModeHintOnlyWithAmpleMargin()
{
    Line line;
    LinkStats stats;
    stats.attach(&line.link);
    line.reads(3); // 200 ms waits, replies in about 10 ms
    const auto hint = stats.fastModeHint();
    QVERIFY(hint);
    // 328 blocks at about 389 ms saved each (500 - 111) make roughly 127.6 s, between the limits
    // of 114.8 s and 131.2 s checked below.
    QCOMPARE(hint->blocks, 328);
    // Each 500 ms block wait shrinks to about 111 ms of wire time at 19200 baud.
    QVERIFY2(hint->savedMs > 328 * 350.0 && hint->savedMs < 328 * 400.0, qPrintable(hint->text));
    QVERIFY(hint->text.contains(QStringLiteral("快速模式")));

    // A reply that took most of its wait leaves no margin.
    stats.clear();
    line.recorder.setFaults(*sim::ParseFaults(QStringLiteral("slow:120")));
    line.reads(3);
    QVERIFY(!stats.fastModeHint());
}

void TestLinkStats::monitorClosedSeesNothing()
{
    Line line;
    TrafficLog log;
    log.attach(&line.link);
    line.reads(1);
    QCOMPARE(log.entries().size(), 2);
    // The first read left a request and a reply, hence 2 entries. The link still carries the
    // second read, but the detached log must stay at 2.
    log.detach();
    line.reads(1);
    QCOMPARE(log.entries().size(), 2);
}

void TestLinkStats::tailAfterItsWaitIsDroppedBeforeTheNextRequest()
{
    // A block of 100 registers takes about 110 ms at 19200 baud; its 40 ms wait ends with
    // part of it in. The rest is still arriving when the next request starts: it is waited
    // out and dropped, and the next exchange is clean.
    Line line;
    LinkStats stats;
    stats.attach(&line.link);
    TrafficLog log;
    log.attach(&line.link);
    // The full reply is 3 + 200 + 2 = 205 bytes, about 107 ms on the line, so a 40 ms wait returns
    // with only its beginning.
    const QByteArray first = line.link.request(BuildRead(2, 4, 0, 100), 40);
    QVERIFY2(first.size() > 10 && first.size() < 205, qPrintable(QString::number(first.size())));
    const QByteArray next = line.link.request(BuildRead(2, 3, 38, 1), 200);
    QVERIFY2(CheckReply(BuildRead(2, 3, 38, 1), next).ok(), qPrintable(QString::fromLatin1(next.toHex(' '))));
    // The cut reply counts as short and the second one as good. Had the tail stayed in the buffer,
    // it would stand in front of the second reply and spoil it.
    QCOMPARE(stats.good(), 1);
    QCOMPARE(stats.shortReplies(), 1);
    QCOMPARE(stats.crcErrors(), 0);
    QCOMPARE(stats.staleDrops(), 1);
    // What the first wait missed is exactly what gets dropped, so the two parts add up to 205
    // bytes wherever the cut fell.
    QCOMPARE(stats.staleBytes(), 205 - int(first.size()));
    QVERIFY(stats.lines().contains(QStringLiteral("请求前丢弃残留字节 1 次（共 %1 字节）").arg(205 - first.size())));
    // The monitor shows the dropped bytes between the two exchanges.
    QCOMPARE(log.entries().size(), 5);
    // The order is request, partial reply, dropped bytes, request, reply, so the third entry is
    // the dropped one.
    const TrafficEntry &dropped = log.entries().at(2);
    QCOMPARE(dropped.direction, Direction::Dropped);
    QCOMPARE(dropped.bytes.size(), 205 - first.size());
    QVERIFY(dropped.meaning.bad());
    QVERIFY2(EntryLine(dropped).contains(QStringLiteral(" x- ")), qPrintable(EntryLine(dropped)));
}

namespace {
// Builds one finished exchange without a link, for a fixed request of one register from station 2.
// An empty reply gets the time -1 whatever replyMs says, as there was nothing to time.
ExchangeTiming Exchange(const QByteArray &reply, qint32 baud = 9600, double replyMs = 10, int waitMs = 200)
{
    return {BuildRead(2, 3, 38, 1), reply, 0, waitMs, reply.isEmpty() ? -1.0 : replyMs, false, baud};
}
} // namespace

void TestLinkStats::diagnosisWhenEveryExchangeFails_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QList<int>>("bauds");
    QTest::addColumn<QString>("diagnosis"); // empty: none

    const QByteArray good = withCrc("02 03 02 01 90");
    QByteArray bad = good;
    // Index 6 is the last of the 7 bytes and part of the CRC, so station, function, byte count and
    // data stay right and only the checksum fails.
    bad[6] = char(bad[6] ^ 0x55);
    const QByteArray none;
    QTest::newRow("all timeouts") << QList<QByteArray>{none, none, none} << QList<int>{9600, 9600, 9600}
                                  << "完全没有应答：请检查接线、供电、站号和波特率";
    QTest::newRow("all exception 02")
        << QList<QByteArray>{withCrc("02 83 02"), withCrc("02 83 02")} << QList<int>{9600, 9600}
        << "每个请求都被拒绝（异常 02 非法数据地址 (ILLEGAL DATA ADDRESS)）：记录仪没有这些寄存器：是另一种型号，"
           "或这个地址上是另一台设备？";
    QTest::newRow("CRC errors at one rate") << QList<QByteArray>{bad, bad} << QList<int>{9600, 9600}
                                            << "在 9600 波特下每个应答都是 CRC 错误：线路干扰，或波特率、格式不对？";
    // The same bad replies at a second rate change the conclusion: the baud rate is no longer
    // suspected, only noise or the parity and stop bits.
    QTest::newRow("CRC errors at two rates")
        << QList<QByteArray>{bad, bad} << QList<int>{9600, 19200}
        << "在试过的每个波特率下应答都是 CRC 错误：线路干扰，或格式（校验位、停止位）"
           "不对？";
    QTest::newRow("all from station 7") << QList<QByteArray>{withCrc("07 03 02 01 90"), withCrc("07 03 02 01 90")}
                                        << QList<int>{9600, 9600}
                                        << "每个应答都来自另一个站号（7）：记录仪的设备地址是 7 吗？";
    QTest::newRow("all cut short") << QList<QByteArray>{hex("02 03"), hex("02 03 02 01")} << QList<int>{9600, 9600}
                                   << "每个应答都不完整：等待时间太短，或线路干扰？";
    // Both hold a whole good reply: one has the end of another reply before it, the other is
    // followed by 02, the byte a further reply from station 2 would start with.
    QTest::newRow("replies run together")
        << QList<QByteArray>{hex("01 90") + good, good + hex("02")} << QList<int>{9600, 9600} << "应答一个接一个地重叠";
    // With no cause common to all the failures, the text falls back to counts by kind.
    QTest::newRow("mixed") << QList<QByteArray>{none, bad} << QList<int>{9600, 9600}
                           << "没有一次交换成功：无应答 1、CRC 错误 1";
    // Both are exceptions, but their codes differ, so they are counted apart and not taken as one
    // kind of refusal.
    QTest::newRow("exceptions of two codes")
        << QList<QByteArray>{withCrc("02 83 02"), withCrc("02 83 04")} << QList<int>{9600, 9600}
        << "没有一次交换成功：异常 02 非法数据地址 (ILLEGAL DATA ADDRESS) 1、异常 04 从站设备故障 (SERVER DEVICE "
           "FAILURE) 1";
    QTest::newRow("one good among them") << QList<QByteArray>{none, bad, good} << QList<int>{9600, 9600, 9600}
                                         << QString();
}

void TestLinkStats::diagnosisWhenEveryExchangeFails()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QList<int>, bauds);
    QFETCH(QString, diagnosis);
    LinkStats stats;
    QVERIFY(!stats.diagnosis()); // nothing asked, nothing concluded
    for (qsizetype k = 0; k < replies.size(); ++k)
        stats.add(Exchange(replies.at(k), bauds.at(k)));
    const auto got = stats.diagnosis();
    if (diagnosis.isEmpty()) {
        QVERIFY2(!got, qPrintable(got.value_or(QString())));
        return;
    }
    QVERIFY(got);
    // A row gives only the beginning of the text, so further advice may follow it without breaking
    // the match.
    QVERIFY2(got->startsWith(diagnosis), qPrintable(*got));
    QVERIFY(stats.lines().contains(QStringLiteral("诊断：") + *got));
}

void TestLinkStats::warningWhenTheSlowestRepliesNearTheirWait_data()
{
    QTest::addColumn<int>("usual");          // replies at 100 ms of a 200 ms wait
    QTest::addColumn<QList<double>>("slow"); // and these
    QTest::addColumn<QString>("warning");
    QTest::newRow("well inside") << 20 << QList<double>{} << QString();
    // Of 20 replies the slowest 5% is one: 185 of 200 ms is 92.5%, shown as 92.
    QTest::newRow("the slowest near the end")
        << 19 << QList<double>{185} << "最慢的 5% 应答用了等待时间的 92% 以上：再慢一点就会丢失，请检查线路和转换器";
    // Of 40 replies the slowest 5% are two, here 185 ms and 100 ms. The quicker of them used only
    // half its wait, so there is no warning.
    QTest::newRow("one slow in forty") << 39 << QList<double>{185} << QString();
    // Now both slow replies fill the 5%, and the quicker one sets the figure: 181 of 200 ms is
    // 90.5%, shown as 90.
    QTest::newRow("two slow in forty") << 38 << QList<double>{181, 199} << "最慢的 5% 应答用了等待时间的 90% 以上";
    QTest::newRow("a single reply at its end") << 0 << QList<double>{196} << "最慢的 5% 应答用了等待时间的 98% 以上";
}

void TestLinkStats::warningWhenTheSlowestRepliesNearTheirWait()
{
    QFETCH(int, usual);
    QFETCH(QList<double>, slow);
    QFETCH(QString, warning);
    const QByteArray good = withCrc("02 03 02 01 90");
    LinkStats stats;
    for (int k = 0; k < usual; ++k)
        stats.add(Exchange(good, 9600, 100));
    for (double ms : slow)
        stats.add(Exchange(good, 9600, ms));
    const auto got = stats.slowWarning();
    if (warning.isEmpty()) {
        QVERIFY2(!got, qPrintable(got.value_or(QString())));
        return;
    }
    QVERIFY(got);
    QVERIFY2(got->startsWith(warning), qPrintable(*got));
    QVERIFY(stats.lines().contains(QStringLiteral("注意：") + *got));
}

void TestLinkStats::retriesAndStationsCounted()
{
    LinkStats stats;
    const QByteArray good = withCrc("02 03 02 01 90");
    ExchangeTiming failed = Exchange(QByteArray());
    ExchangeTiming retried = Exchange(good);
    // A retry still counts as a request of its own, so station 2 shows two requests below, one
    // unanswered and one good.
    retried.retry = true;
    ExchangeTiming block{BuildRead(7, 4, 0, 1), withCrc("07 04 02 5B 5D"), 0, 300, 12, false, 9600};
    block.discarded = hex("00 11 22");
    for (const ExchangeTiming &e : {failed, retried, block})
        stats.add(e);
    QCOMPARE(stats.retries(), 1);
    QCOMPARE(stats.staleDrops(), 1);
    QCOMPARE(stats.staleBytes(), 3);
    // There is one line for each station and function: the retry joins the failed read of station
    // 2, while the function 4 read of station 7 stands apart.
    QCOMPARE(stats.breakdown(),
             (QStringList{"站 2 读保持寄存器：请求 2，正确 1，无应答 1", "站 7 读记录存储器：请求 1，正确 1"}));
    QVERIFY(stats.lines().contains(QStringLiteral("重试 1")));
    QVERIFY(stats.lines().contains(QStringLiteral("  站 7 读记录存储器：请求 1，正确 1")));
    QVERIFY2(stats.summary().contains(QStringLiteral(" · 重试 1 · 丢弃残留 1 次")), qPrintable(stats.summary()));
    QVERIFY(!stats.diagnosis()); // two of them succeeded
}

QTEST_GUILESS_MAIN(TestLinkStats)
#include "tst_link_stats.moc"
