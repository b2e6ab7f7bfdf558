// The clock of the waits: ClockTimer and ClockSingleShot on the real clock, and the
// TestClock's virtual time that the unit tests rely on (deadline order, repeating
// timers that fall behind as a QTimer does, waits ended early, nested waits).
#include "common/TestClock.h"
#include "modbus/WaitClock.h"
#include "modbus/WaitMs.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace qd;

class TestWaitClock : public QObject {
    Q_OBJECT
private slots:
    void realTimersFire();
    void realRepeatingTimerTicks();
    void steeredTimersFireInDeadlineOrder();
    void repeatingTimerSkipsMissedTicks();
    void stopAndDestroyCancel();
    void waitEndsEarlyWhenDone();
    void nestedWaitsKeepTimeMoving();
    void singleShotNeedsItsContext();
    void silenceSleepIsVirtual();
};

void TestWaitClock::realTimersFire()
{
    QVERIFY(!SteeredClock());
    ClockTimer timer;
    QSignalSpy fired(&timer, &ClockTimer::timeout);
    QElapsedTimer t;
    t.start();
    timer.start(30);
    QVERIFY(timer.isActive());
    QVERIFY(fired.wait(1000));
    QVERIFY2(t.elapsed() >= 29, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!timer.isActive());
    bool called = false;
    ClockSingleShot(10, this, [&] { called = true; });
    QTRY_VERIFY(called);
}

void TestWaitClock::realRepeatingTimerTicks()
{
    ClockTimer timer;
    timer.setSingleShot(false);
    timer.setInterval(20);
    QSignalSpy fired(&timer, &ClockTimer::timeout);
    timer.start();
    QTRY_VERIFY(fired.count() >= 3);
    QVERIFY(timer.isActive());
    timer.stop();
    const int count = int(fired.count());
    QTest::qWait(60);
    QCOMPARE(fired.count(), count);
}

void TestWaitClock::steeredTimersFireInDeadlineOrder()
{
    TestClock clock;
    QCOMPARE(SteeredClock(), &clock);
    QStringList order;
    ClockTimer a, b, c;
    connect(&a, &ClockTimer::timeout, this, [&] { order << QString("a %1").arg(clock.elapsedMs()); });
    connect(&b, &ClockTimer::timeout, this, [&] { order << QString("b %1").arg(clock.elapsedMs()); });
    connect(&c, &ClockTimer::timeout, this, [&] { order << QString("c %1").arg(clock.elapsedMs()); });
    a.start(30);
    b.start(10);
    c.start(30); // same deadline as a, started later: after a
    clock.run(20);
    QCOMPARE(order, QStringList{"b 10"});
    QCOMPARE(clock.elapsedMs(), 20.0);
    WaitMs(15);
    QCOMPARE(order, (QStringList{"b 10", "a 30", "c 30"}));
    QCOMPARE(clock.elapsedMs(), 35.0);
    QCOMPARE(clock.waits(), QList<int>{15}); // run() is not a wait
    QVERIFY(!clock.timersPending());
}

void TestWaitClock::repeatingTimerSkipsMissedTicks()
{
    TestClock clock;
    ClockTimer timer;
    timer.setSingleShot(false);
    QList<double> ticks;
    connect(&timer, &ClockTimer::timeout, this, [&] {
        ticks << clock.elapsedMs();
        if (ticks.size() == 2)
            clock.sleepUs(250'000); // a tick that blocks for 250 ms without events
    });
    timer.start(100);
    clock.run(700);
    // 100, 200 (which blocks to 450); the tick due at 300 comes once, late, at 450,
    // and the next ones one interval on from there: 550, 650.
    QCOMPARE(ticks, (QList<double>{100, 200, 450, 550, 650}));
    QVERIFY(timer.isActive());
    timer.setInterval(40); // restarts, as a QTimer does
    clock.run(50);
    QCOMPARE(ticks.last(), 740.0);
}

void TestWaitClock::stopAndDestroyCancel()
{
    TestClock clock;
    int fired = 0;
    ClockTimer kept;
    connect(&kept, &ClockTimer::timeout, this, [&] { ++fired; });
    kept.start(10);
    kept.stop();
    QVERIFY(!kept.isActive());
    {
        ClockTimer gone;
        connect(&gone, &ClockTimer::timeout, this, [&] { ++fired; });
        gone.start(10);
    }
    QVERIFY(!clock.timersPending());
    clock.run(50);
    QCOMPARE(fired, 0);
}

void TestWaitClock::waitEndsEarlyWhenDone()
{
    TestClock clock;
    bool arrived = false;
    ClockSingleShot(40, this, [&] { arrived = true; });
    QVERIFY(WaitMsUntil(
        200, [&] { return arrived; }, nullptr));
    QCOMPARE(clock.waits(), QList<int>{200});
    QCOMPARE(clock.waited(), QList<double>{40});
    QVERIFY(!WaitMsUntil(
        0, [] { return false; }, nullptr));
    QCOMPARE(clock.elapsedMs(), 40.0);
}

void TestWaitClock::nestedWaitsKeepTimeMoving()
{
    // A tick inside a wait that runs its own, longer wait: time only moves forward.
    TestClock clock;
    ClockSingleShot(50, this, [] { WaitMs(300); });
    WaitMs(100);
    QCOMPARE(clock.waits(), (QList<int>{100, 300}));
    QCOMPARE(clock.elapsedMs(), 350.0);
}

void TestWaitClock::singleShotNeedsItsContext()
{
    TestClock clock;
    bool called = false;
    auto *context = new QObject;
    ClockSingleShot(10, context, [&] { called = true; });
    delete context;
    clock.run(20);
    QVERIFY(!called);
}

void TestWaitClock::silenceSleepIsVirtual()
{
    TestClock clock;
    QElapsedTimer t;
    t.start();
    ClockSleepUs(2'000'000);
    QVERIFY(t.elapsed() < 1000);
    QCOMPARE(clock.sleptUs(), 2'000'000);
    QCOMPARE(clock.elapsedMs(), 2000.0);
}

QTEST_GUILESS_MAIN(TestWaitClock)
#include "tst_wait_clock.moc"
