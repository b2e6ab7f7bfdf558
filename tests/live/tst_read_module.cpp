// ReadModule and the start monitor's read through the transaction cycle, over a fake port
// that gives exact control of the reply bytes and their timing. The waits run on a
// TestClock, so their lengths and the green light's moment are checked exactly.
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "live/ReadModule.h"
#include "live/StartMonitor.h"
#include "modbus/Crc16.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::live;

// Runs the live read and the start monitor read against a scripted port in virtual time. Each test
// gets its own clock, port, link and echo, wired together before it starts. A test scripts the
// port, makes one blocking read, then checks the bytes written, the signals of link and echo, the
// waits or the decoded values. Because the read returns only when its cycle is over, spies and
// connections must be in place before the call.
Q_DECLARE_METATYPE(qd::StatusLight)

namespace {

// Station 2, function 3, start address 0, two registers: this goes out as 02 03 00 00 00 02 plus
// the CRC.
const LiveRequest kInitial{2, 3, 0, 2};
// One divisor for each register: a raw 2534 divided by 100 is shown as 25.34.
const std::array<int, 2> kDivisors{100, 100};

// Keeps the order of emission, so one comparison checks which lights were raised, how often and in
// what sequence.
QList<StatusLight> lights(const QSignalSpy &spy)
{
    QList<StatusLight> out;
    for (const auto &args : spy)
        out.append(args.at(0).value<StatusLight>());
    return out;
}
} // namespace

class TestReadModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closedPortRaisesRedOnly();
    void goodReply();
    void silentDevice();
    void greenComesMidway_data();
    void greenComesMidway();
    void countsAfterTheWaitBeforeDecoding();
    void startMonitorRequest();
    void startMonitorClosedPort();

private:
    std::unique_ptr<TestClock> clock;
    FakePort *port = nullptr;
    Link *link = nullptr;
    LinkEcho *echo = nullptr; // the command and reply boxes
};

void TestReadModule::init()
{
    // Lets the signal spies store the StatusLight argument and hand it back as a value.
    qRegisterMetaType<qd::StatusLight>();
    clock = std::make_unique<TestClock>();
    port = new FakePort;
    link = new Link;
    echo = new LinkEcho(link);
    link->setPort(port);
    port->open();
}

// Tears down in the reverse order of init: echo was built on link, and link holds a pointer to
// port, so each user goes before what it uses.
void TestReadModule::cleanup()
{
    delete echo;
    delete link;
    delete port;
    clock.reset();
}

void TestReadModule::closedPortRaisesRedOnly()
{
    // init has already opened the port, so the closed case has to be set up here.
    port->close();
    QSignalSpy light(link, &Link::lightRaised);
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    bool counted = false;
    const LiveRead r = ReadModule(*link, kInitial, kDivisors, [&] { counted = true; });
    QVERIFY(!r.sent);
    QVERIFY(!counted);
    QVERIFY(port->written.isEmpty());
    // Yellow would mean that a frame went out; a refused read goes straight to Red.
    QCOMPARE(lights(light), QList<StatusLight>{StatusLight::Red});
    QVERIFY(clock->waits().isEmpty());
    // last() needs at least one recorded signal, so these two checks also rely on both boxes being
    // cleared when the port is closed.
    QCOMPARE(command.last().at(0).toString(), QString());
    QCOMPARE(reply.last().at(0).toString(), QString());
}

void TestReadModule::goodReply()
{
    // The count byte 04 announces two registers: 0x09E6 is 2534 and 0x0FA0 is 4000, which give
    // 25.34 and 40.00 after division by 100.
    port->responder = [](const QByteArray &) { return withCrc("02 03 04 09 E6 0F A0"); };
    QSignalSpy light(link, &Link::lightRaised);
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    const LiveRead r = ReadModule(*link, kInitial, kDivisors);
    QVERIFY(r.sent);
    QCOMPARE(port->written, QList<QByteArray>{hex("02 03 00 00 00 02 C4 38")});
    QCOMPARE(command.last().at(0).toString(), QStringLiteral("02 03 00 00 00 02 C4 38 "));
    QCOMPARE(lights(light), (QList<StatusLight>{StatusLight::Yellow, StatusLight::Green}));
    QCOMPARE(r.decoded.boxText[0], QStringLiteral("25.34"));
    QCOMPARE(r.decoded.boxText[1], QStringLiteral("40.00"));
    // The 200 ms wait is split in two so that Green can be raised between the halves.
    QCOMPARE(clock->waits(), (QList<int>{100, 100}));
}

void TestReadModule::silentDevice()
{
    QSignalSpy light(link, &Link::lightRaised);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    bool counted = false;
    const LiveRead r = ReadModule(*link, kInitial, kDivisors, [&] { counted = true; });
    QVERIFY(r.sent);
    // The callback marks an attempt, not a success: it runs once the frame was sent, even if no
    // reply came.
    QVERIFY(counted);
    QVERIFY(r.reply.isEmpty());
    // Green follows the timing of the cycle and says nothing about whether the device answered.
    QCOMPARE(lights(light), (QList<StatusLight>{StatusLight::Yellow, StatusLight::Green}));
    QCOMPARE(reply.last().at(0).toString(), QString());
    // Without a reply the texts stay unset, which differs from a text showing zero.
    QVERIFY(!r.decoded.boxText[0] && !r.decoded.boxText[1]);
}

void TestReadModule::greenComesMidway_data()
{
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("replyDelay");
    QTest::addColumn<double>("greenAt"); // ms after the send
    QTest::addColumn<double>("doneAt");
    // In fixed timing the early reply at 10 ms shortens neither half of the wait.
    QTest::newRow("fixed wait: green at 100, done at 200") << false << 10 << 100.0 << 200.0;
    QTest::newRow("fast: green with the complete reply") << true << 20 << 20.0 << 20.0;
    // The first 100 ms pass in full and raise Green; the second wait then ends after 40 ms, when
    // the reply is complete.
    QTest::newRow("fast, reply after 100: green at 100") << true << 140 << 100.0 << 140.0;
}

void TestReadModule::greenComesMidway()
{
    QFETCH(bool, fast);
    QFETCH(int, replyDelay);
    QFETCH(double, greenAt);
    QFETCH(double, doneAt);
    link->setTiming(LinkTiming{fast, 600});
    port->replyDelayMs = replyDelay;
    port->responder = [](const QByteArray &) { return withCrc("02 03 04 09 E6 0F A0"); };
    double sent = -1, green = -1;
    // The send is the zero point for both measured times. The lambdas refer to locals of this
    // function, which is sound because cleanup deletes link before the next row runs.
    connect(link, &Link::frameSent, this, [&] { sent = clock->elapsedMs(); });
    connect(link, &Link::lightRaised, this, [&](StatusLight l) {
        if (l == StatusLight::Green)
            green = clock->elapsedMs() - sent;
    });
    const LiveRead r = ReadModule(*link, kInitial, kDivisors);
    const double done = clock->elapsedMs() - sent;
    QCOMPARE(r.decoded.boxText[0], QStringLiteral("25.34"));
    QCOMPARE(green, greenAt);
    QCOMPARE(done, doneAt);
}

// One shared list takes entries from all three sources, which shows their relative order; separate
// spies would only show that each one fired.
void TestReadModule::countsAfterTheWaitBeforeDecoding()
{
    port->responder = [](const QByteArray &) { return withCrc("02 03 04 09 E6 0F A0"); };
    QStringList order;
    connect(link, &Link::lightRaised, this, [&](StatusLight l) {
        // Yellow is raised through the same signal at the start and would add an unwanted entry.
        if (l == StatusLight::Green)
            order << QStringLiteral("green");
    });
    connect(link, &Link::replyTaken, this, [&] { order << QStringLiteral("reply"); });
    ReadModule(*link, kInitial, kDivisors, [&] { order << QStringLiteral("count"); });
    QCOMPARE(order, (QStringList{QStringLiteral("green"), QStringLiteral("reply"), QStringLiteral("count")}));
}

void TestReadModule::startMonitorRequest()
{
    port->responder = [](const QByteArray &) { return withCrc("02 03 04 00 3C 00 0A"); };
    QSignalSpy light(link, &Link::lightRaised);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    const StartMonitorValues v = ReadStartMonitor(*link, 2);
    QVERIFY(v.sent);
    // Address 41 is 0x29, and two registers are read in one frame.
    QCOMPARE(port->written, QList<QByteArray>{hex("02 03 00 29 00 02 15 F0")});
    // Unlike the live read, this one raises no Green, and its 200 ms pass as a single wait.
    QCOMPARE(lights(light), QList<StatusLight>{StatusLight::Yellow});
    // Only the start is compared because the CRC bytes follow; the leading space belongs to the
    // reply text format.
    QVERIFY(reply.last().at(0).toString().startsWith(QStringLiteral(" 02 03 04 00 3C 00 0A")));
    // The registers are taken as they are, without a divisor: 0x003C is 60 and 0x000A is 10.
    QCOMPARE(v.startCount, std::optional<quint16>(60));
    QCOMPARE(v.minuterCount, std::optional<quint16>(10));
    QCOMPARE(clock->waits(), QList<int>{200});
}

void TestReadModule::startMonitorClosedPort()
{
    port->close();
    QSignalSpy light(link, &Link::lightRaised);
    const StartMonitorValues v = ReadStartMonitor(*link, 2);
    // Unset counts let a caller tell a read that never happened from a real count of 0.
    QVERIFY(!v.sent && !v.startCount && !v.minuterCount);
    QVERIFY(port->written.isEmpty());
    // A closed port leaves the light alone here, whereas ReadModule raises Red.
    QCOMPARE(light.count(), 0);
}

QTEST_GUILESS_MAIN(TestReadModule)
#include "tst_read_module.moc"
