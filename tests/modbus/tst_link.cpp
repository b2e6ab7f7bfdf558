// The transaction cycle over a fake port that gives exact control of the reply bytes and
// their timing, in both timing modes. The cycle runs on a TestClock, which checks every
// wait to the millisecond in virtual time; WaitMs itself and one cycle are checked on
// the real clock.
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"
#include "modbus/WaitMs.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace qd;

Q_DECLARE_METATYPE(qd::StatusLight)

namespace {
const QByteArray kReadInterval = hex("02 03 00 2D 00 01 14 30");
const QByteArray kGoodReply = hex("02 03 02 00 3C FC 55");
} // namespace

class TestLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closedPortSendsNothing();
    void replies_data();
    void replies();
    void blockReaderEchoesOnlyGoodCrc();
    void staleInputIsDiscarded();
    void tailOfAnEarlierExchangeIsWaitedOut();
    void midwayHook_data();
    void midwayHook();
    void realClockWaitsItsTime();
    void waitMsProcessesEventsOnce();
    void waitMsNeverReturnsEarly();
    void waitMsOutlastsTheProgramQuitting();

private:
    FakePort *port = nullptr;
    Link *link = nullptr;
    LinkEcho *echo = nullptr; // the command and reply boxes
};

void TestLink::init()
{
    qRegisterMetaType<qd::StatusLight>();
    port = new FakePort;
    link = new Link;
    echo = new LinkEcho(link);
    link->setPort(port);
    port->open();
}

void TestLink::cleanup()
{
    delete echo;
    delete link;
    delete port;
}

void TestLink::closedPortSendsNothing()
{
    port->close();
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    QSignalSpy light(link, &Link::lightRaised);
    QVERIFY(!link->startOperation());
    QCOMPARE(command.count(), 1);
    QCOMPARE(command.last().at(0).toString(), QString());
    QCOMPARE(reply.count(), 1);
    QCOMPARE(reply.last().at(0).toString(), QString());
    QCOMPARE(light.count(), 0);
    QVERIFY(link->request(kReadInterval, 200).isEmpty());
    QVERIFY(port->written.isEmpty());
}

void TestLink::replies_data()
{
    QTest::addColumn<bool>("fast");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("endsEarly");
    for (bool fast : {false, true}) {
        const char *mode = fast ? "fast" : "exact";
        QTest::addRow("%s: good reply", mode) << fast << kGoodReply << fast;
        QTest::addRow("%s: no reply", mode) << fast << QByteArray() << false;
        QTest::addRow("%s: short reply", mode) << fast << kGoodReply.left(5) << false;
        QTest::addRow("%s: long reply", mode) << fast << (kGoodReply + hex("00 11")) << false;
        QTest::addRow("%s: exception reply", mode) << fast << hex("02 83 02 30 F1") << fast;
    }
}

void TestLink::replies()
{
    QFETCH(bool, fast);
    QFETCH(QByteArray, answer);
    QFETCH(bool, endsEarly);
    link->setTiming(LinkTiming{fast, 600});
    port->responder = [&](const QByteArray &) { return answer; };
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    QSignalSpy light(link, &Link::lightRaised);
    TestClock clock;

    QVERIFY(link->startOperation());
    QCOMPARE(light.count(), 1);
    QCOMPARE(light.last().at(0).value<StatusLight>(), StatusLight::Yellow);
    const QByteArray got = link->request(kReadInterval, 200);

    QCOMPARE(got, answer);
    QCOMPARE(port->written, QList<QByteArray>{kReadInterval});
    QCOMPARE(command.last().at(0).toString(), QStringLiteral("02 03 00 2D 00 01 14 30 "));
    QCOMPARE(reply.last().at(0).toString(), ShowHex(answer));
    // One wait of 200 ms; fast mode ends it when the complete reply is in, 5 ms after
    // the frame went out.
    QCOMPARE(clock.waits(), QList<int>{200});
    QCOMPARE(clock.waited(), QList<double>{endsEarly ? 5.0 : 200.0});
}

void TestLink::blockReaderEchoesOnlyGoodCrc()
{
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    TestClock clock;
    port->responder = [](const QByteArray &) { return hex("02 03 02 00 3C FC 56"); };
    QVERIFY(link->startOperation(true));
    QCOMPARE(reply.count(), 0); // the reply box is kept at the start
    link->request(kReadInterval, 50, ReplyEcho::WhenCrcOk);
    QCOMPARE(reply.count(), 0);
    port->responder = [](const QByteArray &) { return kGoodReply; };
    link->request(kReadInterval, 50, ReplyEcho::WhenCrcOk);
    QCOMPARE(reply.count(), 1);
    QCOMPARE(clock.waits(), (QList<int>{50, 50}));
}

void TestLink::staleInputIsDiscarded()
{
    // A late reply of an earlier request is dropped before the next frame goes out.
    TestClock clock;
    port->responder = [](const QByteArray &) { return kGoodReply; };
    port->replyDelayMs = 80;
    link->startOperation();
    QVERIFY(link->request(kReadInterval, 20).isEmpty());
    WaitMs(100); // the late reply arrives now
    port->replyDelayMs = 5;
    QCOMPARE(link->request(kReadInterval, 50), kGoodReply);
    QCOMPARE(clock.waits(), (QList<int>{20, 100, 50}));
}

void TestLink::tailOfAnEarlierExchangeIsWaitedOut()
{
    // A program stopped in the middle of an exchange left its reply on the line: the next
    // run's first request finds bytes still arriving, one a millisecond. It waits until the
    // line has been quiet long enough to show the stray reply has ended (an adapter hands
    // bytes on in bursts), drops all of them, and gets a clean reply.
    TestClock clock;
    port->responder = [](const QByteArray &) { return kGoodReply; };
    const QByteArray tail = hex("00 00 00 01 90 B9 B8 02 03 02");
    for (int k = 0; k < tail.size(); ++k)
        qd::ClockSingleShot(k + 1, port, [this, k, tail] { port->inject(tail.mid(k, 1)); });
    clock.run(3); // the first bytes are in when the request comes
    double sentAt = -1;
    connect(link, &Link::frameSent, this, [&] { sentAt = clock.elapsedMs(); });
    QByteArray dropped;
    connect(link, &Link::exchangeTimed, this, [&](const ExchangeTiming &e) { dropped = e.discarded; });
    link->startOperation();
    QCOMPARE(link->request(kReadInterval, 200), kGoodReply);
    QCOMPARE(dropped, tail);
    const double quietMs = Link::tailQuietMicros(9600) / 1000.0;
    QVERIFY2(sentAt >= tail.size() + quietMs && sentAt < tail.size() + quietMs + 1.5,
             qPrintable(QString::number(sentAt)));
    QCOMPARE(clock.waits(), QList<int>{200}); // the quiet is no fixed wait

    // A line quiet since the last, complete, reply: nothing is dropped, nothing waited.
    const double before = clock.elapsedMs();
    link->request(kReadInterval, 200);
    QVERIFY(dropped.isEmpty());
    QCOMPARE(sentAt, before);
}

void TestLink::midwayHook_data()
{
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("replyDelay");
    QTest::addColumn<double>("midwayAt");
    QTest::addColumn<QList<int>>("waits");
    QTest::addColumn<QList<double>>("waited");
    QTest::newRow("exact: at 100 ms") << false << 5 << 100.0 << QList<int>{100, 100} << QList<double>{100, 100};
    QTest::newRow("fast: as soon as the reply is in") << true << 5 << 5.0 << QList<int>{100} << QList<double>{5};
    QTest::newRow("fast, slow reply: at 100 ms")
        << true << 150 << 100.0 << QList<int>{100, 100} << QList<double>{100, 50};
}

void TestLink::midwayHook()
{
    QFETCH(bool, fast);
    QFETCH(int, replyDelay);
    QFETCH(double, midwayAt);
    QFETCH(QList<int>, waits);
    QFETCH(QList<double>, waited);
    TestClock clock;
    link->setTiming(LinkTiming{fast, 600});
    port->replyDelayMs = replyDelay;
    port->responder = [](const QByteArray &) { return hex("02 03 04 09 E6 0F A0 2E D0"); };
    double at = -1;
    link->startOperation();
    const double sent = clock.elapsedMs();
    const QByteArray got = link->request(BuildFrame(2, 3, 0, 0, 0, 2), 200, ReplyEcho::Always, 100,
                                         [&] { at = clock.elapsedMs() - sent; });
    QCOMPARE(at, midwayAt);
    QCOMPARE(clock.waits(), waits);
    QCOMPARE(clock.waited(), waited);
    QCOMPARE(got, hex("02 03 04 09 E6 0F A0 2E D0"));
}

void TestLink::realClockWaitsItsTime()
{
    // The same cycle without a steered clock: the fixed wait is really waited.
    port->responder = [](const QByteArray &) { return kGoodReply; };
    for (bool fast : {false, true}) {
        link->setTiming(LinkTiming{fast, 600});
        QElapsedTimer t;
        t.start();
        link->startOperation();
        QCOMPARE(link->request(kReadInterval, 200), kGoodReply);
        const qint64 elapsed = t.elapsed();
        if (fast)
            QVERIFY2(elapsed < 150, qPrintable(QString::number(elapsed)));
        else
            QVERIFY2(elapsed >= 200, qPrintable(QString::number(elapsed)));
    }
}

void TestLink::waitMsProcessesEventsOnce()
{
    bool ran = false;
    QMetaObject::invokeMethod(
        this, [&] { ran = true; }, Qt::QueuedConnection);
    WaitMs(0);
    QVERIFY(ran);
}

void TestLink::waitMsNeverReturnsEarly()
{
    for (int ms : {1, 7, 33, 120}) {
        QElapsedTimer t;
        t.start();
        WaitMs(ms);
        QVERIFY2(t.nsecsElapsed() >= qint64(ms) * 1000000, qPrintable(QString::number(ms)));
    }
}

void TestLink::waitMsOutlastsTheProgramQuitting()
{
    // Closing the window ends the program's event loops while a unit may be inside a
    // wait; the wait and the ones after it still last their time, so the unit's next
    // frames never follow each other too soon.
    qint64 first = -1, second = -1;
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(30, qApp, &QCoreApplication::quit);
        QElapsedTimer t;
        t.start();
        WaitMs(150);
        first = t.restart();
        WaitMs(100);
        second = t.elapsed();
    });
    QCoreApplication::exec();
    QVERIFY2(first >= 150, qPrintable(QString::number(first)));
    QVERIFY2(second >= 100, qPrintable(QString::number(second)));
}

QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
