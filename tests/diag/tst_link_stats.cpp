// Link statistics of runs against the simulated recorder with injected faults, and the
// fast-mode hint. On the steered clock: the waits and the replies' times on the line
// pass in virtual time.
#include "common/TestClock.h"
#include "diag/LinkStats.h"
#include "diag/TrafficLog.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QTest>

using namespace qd;
using namespace qd::diag;

class TestLinkStats : public QObject {
    Q_OBJECT
private slots:
    void runWithTimeoutsAndCrcErrors();
    void fastModeHintOnlyWithAmpleMargin();
    void monitorClosedSeesNothing();
};

namespace {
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
    log.detach();
    line.reads(1);
    QCOMPARE(log.entries().size(), 2);
}

QTEST_GUILESS_MAIN(TestLinkStats)
#include "tst_link_stats.moc"
