// One exchange at a time: queueing of buttons, skipping of ticks, never interleaved.
// The waits and the work arriving during them run on a TestClock.
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "modbus/Frames.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace qd;
using Origin = LineScheduler::Origin;
using Outcome = LineScheduler::Outcome;

class TestLineScheduler : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freeLineRunsAtOnce();
    void buttonQueuesAndTickSkipsWhileBusy();
    void queuedWorkRunsInOrderBeforeLaterTicks();
    void failingUnitReleasesTheLine();

private:
    // A unit that reads one register of the given address and logs its start and end.
    LineScheduler::Unit readUnit(int address, int waitMs = 100)
    {
        return [this, address, waitMs] {
            log << QStringLiteral("start %1").arg(address);
            link->startOperation();
            link->request(BuildRead(1, 3, quint16(address), 1), waitMs);
            log << QStringLiteral("end %1").arg(address);
        };
    }

    std::unique_ptr<TestClock> clock;
    FakePort *port = nullptr;
    Link *link = nullptr;
    LineScheduler *line = nullptr;
    QStringList log;
};

void TestLineScheduler::init()
{
    clock = std::make_unique<TestClock>();
    port = new FakePort;
    port->open();
    port->responder = [](const QByteArray &frame) {
        QByteArray r = frame.left(2) + QByteArray::fromHex("020000");
        return r; // shape does not matter here
    };
    link = new Link;
    link->setPort(port);
    line = new LineScheduler;
    log.clear();
}

void TestLineScheduler::cleanup()
{
    delete line;
    delete link;
    delete port;
    clock.reset();
}

void TestLineScheduler::freeLineRunsAtOnce()
{
    QSignalSpy busy(line, &LineScheduler::busyChanged);
    QCOMPARE(line->submit(readUnit(45, 10)), Outcome::Ran);
    QCOMPARE(log, (QStringList{"start 45", "end 45"}));
    QVERIFY(!line->busy());
    QCOMPARE(busy.count(), 2);
}

void TestLineScheduler::buttonQueuesAndTickSkipsWhileBusy()
{
    Outcome button = Outcome::Ran, tick = Outcome::Ran;
    // Both arrive while the first read is inside its wait.
    ClockSingleShot(30, this, [&] {
        button = line->submit(readUnit(46, 20), Origin::Button);
        tick = line->submit(readUnit(47, 20), Origin::Tick);
    });
    QCOMPARE(line->submit(readUnit(45)), Outcome::Ran);
    QCOMPARE(button, Outcome::Queued);
    QCOMPARE(tick, Outcome::Skipped);
    // The queued read has not started inside the first one's stack...
    QCOMPARE(log, (QStringList{"start 45", "end 45"}));
    // ...but starts from the event loop once the line is free.
    QVERIFY(line->busy());
    QTRY_COMPARE(log.size(), 4);
    QCOMPARE(log, (QStringList{"start 45", "end 45", "start 46", "end 46"}));
    QCOMPARE(port->written.size(), 2);
    QCOMPARE(quint8(port->written[1][3]), quint8(46));
    QVERIFY(!line->busy());
    QCOMPARE(clock->waits(), (QList<int>{100, 20}));
}

void TestLineScheduler::queuedWorkRunsInOrderBeforeLaterTicks()
{
    ClockSingleShot(20, this, [&] {
        line->submit(readUnit(2, 10));
        line->submit(readUnit(3, 10));
    });
    line->submit(readUnit(1, 60));
    // Released with work waiting: the line stays reserved, so a tick now is skipped.
    QCOMPARE(line->submit(readUnit(99, 10), Origin::Tick), Outcome::Skipped);
    QTRY_VERIFY(!line->busy());
    QCOMPARE(log, (QStringList{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3"}));
    QCOMPARE(clock->waits(), (QList<int>{60, 10, 10}));
}

void TestLineScheduler::failingUnitReleasesTheLine()
{
    line->submit([] { throw std::runtime_error("broken"); });
    QVERIFY(!line->busy());
    QCOMPARE(line->submit(readUnit(45, 10), Origin::Tick), Outcome::Ran);
}

QTEST_GUILESS_MAIN(TestLineScheduler)
#include "tst_line_scheduler.moc"
