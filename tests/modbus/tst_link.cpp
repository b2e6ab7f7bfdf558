// The transaction cycle over a fake port that gives exact control of the reply bytes and
// their timing, in both timing modes.
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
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
    void midwayHook_data();
    void midwayHook();
    void waitMsProcessesEventsOnce();
    void waitMsNeverReturnsEarly();
    void waitMsOutlastsTheProgramQuitting();

private:
    FakePort *port = nullptr;
    Link *link = nullptr;
};

void TestLink::init()
{
    qRegisterMetaType<qd::StatusLight>();
    port = new FakePort;
    link = new Link;
    link->setPort(port);
    port->open();
}

void TestLink::cleanup()
{
    delete link;
    delete port;
}

void TestLink::closedPortSendsNothing()
{
    port->close();
    QSignalSpy command(link, &Link::commandTextChanged);
    QSignalSpy reply(link, &Link::replyTextChanged);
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
    QSignalSpy command(link, &Link::commandTextChanged);
    QSignalSpy reply(link, &Link::replyTextChanged);
    QSignalSpy light(link, &Link::lightRaised);

    QVERIFY(link->startOperation());
    QCOMPARE(light.count(), 1);
    QCOMPARE(light.last().at(0).value<StatusLight>(), StatusLight::Yellow);
    QElapsedTimer t;
    t.start();
    const QByteArray got = link->request(kReadInterval, 200);
    const qint64 elapsed = t.elapsed();

    QCOMPARE(got, answer);
    QCOMPARE(port->written, QList<QByteArray>{kReadInterval});
    QCOMPARE(command.last().at(0).toString(), QStringLiteral("02 03 00 2D 00 01 14 30 "));
    QCOMPARE(reply.last().at(0).toString(), ShowHex(answer));
    if (endsEarly)
        QVERIFY2(elapsed < 150, qPrintable(QString::number(elapsed)));
    else
        QVERIFY2(elapsed >= 200, qPrintable(QString::number(elapsed)));
}

void TestLink::blockReaderEchoesOnlyGoodCrc()
{
    QSignalSpy reply(link, &Link::replyTextChanged);
    port->responder = [](const QByteArray &) { return hex("02 03 02 00 3C FC 56"); };
    QVERIFY(link->startOperation(true));
    QCOMPARE(reply.count(), 0); // the reply box is kept at the start
    link->request(kReadInterval, 50, ReplyEcho::WhenCrcOk);
    QCOMPARE(reply.count(), 0);
    port->responder = [](const QByteArray &) { return kGoodReply; };
    link->request(kReadInterval, 50, ReplyEcho::WhenCrcOk);
    QCOMPARE(reply.count(), 1);
}

void TestLink::staleInputIsDiscarded()
{
    // A late reply of an earlier request is dropped before the next frame goes out.
    port->responder = [](const QByteArray &) { return kGoodReply; };
    port->replyDelayMs = 80;
    link->startOperation();
    QVERIFY(link->request(kReadInterval, 20).isEmpty());
    WaitMs(100); // the late reply arrives now
    port->replyDelayMs = 5;
    QCOMPARE(link->request(kReadInterval, 50), kGoodReply);
}

void TestLink::midwayHook_data()
{
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("replyDelay");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("exact: at 100 ms") << false << 5 << 100 << 190;
    QTest::newRow("fast: as soon as the reply is in") << true << 5 << 0 << 90;
    QTest::newRow("fast, slow reply: at 100 ms") << true << 150 << 100 << 140;
}

void TestLink::midwayHook()
{
    QFETCH(bool, fast);
    QFETCH(int, replyDelay);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    link->setTiming(LinkTiming{fast, 600});
    port->replyDelayMs = replyDelay;
    port->responder = [](const QByteArray &) { return hex("02 03 04 09 E6 0F A0 2E D0"); };
    QElapsedTimer t;
    t.start();
    qint64 at = -1;
    link->startOperation();
    link->request(BuildFrame(2, 3, 0, 0, 0, 2), 200, ReplyEcho::Always, 100, [&] { at = t.elapsed(); });
    QVERIFY2(at >= minMs && at <= maxMs, qPrintable(QString::number(at)));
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
