// The three writers over a fake port: their frames and waits, what reaches the reply box,
// and that arguments out of range or a closed port send nothing. The waits pass on a
// TestClock, which checks each one exactly.
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "modbus/Crc16.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"
#include "modbus/Writers.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace qd;

namespace {

enum class Writer { Reg, Coil, Regs };

// One writer call: Reg (a, b, c, d) = address H, L, value H, L; Coil (a, b, c) = address
// H, L, value; Regs (a, b, data) = start, count, data.
struct Call {
    // The rows fill these fields by position, so their order matters: a Regs row writes 0, 0 for
    // the unused c and d to reach data.
    Writer writer = Writer::Reg;
    int station = 2;
    int a = 0, b = 0, c = 0, d = 0;
    QByteArray data;

    WriteResult run(Link &link) const
    {
        switch (writer) {
        case Writer::Reg:
            return ModbusSetReg(link, station, a, b, c, d);
        case Writer::Coil:
            return ModbusSetCoil(link, station, a, b, c);
        case Writer::Regs:
            return ModbusSetRegs(link, station, a, b, data);
        }
        // Each enumerator returns above; this only gives the function a result for a value outside
        // the enum.
        return {};
    }
};
} // namespace

// Lets QTest carry a Call in a data column; the macro has to stand at global scope, outside the
// namespace.
Q_DECLARE_METATYPE(Call)

class TestWriters : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function and again before each data row, so no written
    // frame, wait or echo carries over from one row to the next.
    void init();
    void cleanup();
    void writes_data();
    void writes();
    void refused_data();
    void refused();
    void closedPortSendsNothing();
    void outcomeOfTheReply_data();
    void outcomeOfTheReply();

private:
    std::unique_ptr<TestClock> clock;
    FakePort *port = nullptr;
    Link *link = nullptr;
    LinkEcho *echo = nullptr; // the command and reply boxes
};

void TestWriters::init()
{
    // The virtual clock comes first, so that whatever the link does from here on runs on it and
    // not on real time.
    clock = std::make_unique<TestClock>();
    port = new FakePort;
    link = new Link;
    echo = new LinkEcho(link);
    link->setPort(port);
    port->open();
    // The recorder's answer to a write: the first six bytes again, with their CRC.
    port->responder = [](const QByteArray &frame) { return withCrc(frame.left(6)); };
}

// Runs after a failed row too, so the raw pointers are freed either way. The order is the reverse
// of init(): the echo was built on the link, the link uses the port, and the clock goes last.
void TestWriters::cleanup()
{
    delete echo;
    delete link;
    delete port;
    clock.reset();
}

void TestWriters::writes_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("showsReply");
    QTest::newRow("register 45 := 60") << Call{Writer::Reg, 2, 0, 45, 0, 60} << hex("02 06 00 2D 00 3C 19 E1") << 500
                                       << true;
    QTest::newRow("coil 0 on") << Call{Writer::Coil, 2, 0, 0, 1} << hex("02 05 00 00 FF 00 8C 09") << 300 << true;
    // Only the value's exact meaning counts, not whether it is nonzero: 1 goes out as FF 00, but 2
    // gives 00 00.
    QTest::newRow("coil value 2 is off") << Call{Writer::Coil, 2, 0, 0, 2} << withCrc(hex("02 05 00 00 00 00")) << 300
                                         << true;
    // Start 38 is 00 26, count 1 is 00 01, and the byte count 02 is twice the register count,
    // ahead of the data and the CRC.
    QTest::newRow("clear count, function 16")
        << Call{Writer::Regs, 2, 38, 1, 0, 0, hex("00 00")} << hex("02 10 00 26 00 01 02 00 00 B5 A6") << 200 << false;
    QTest::newRow("clear pointer, function 16") << Call{Writer::Regs, 2, 39, 2, 0, 0, hex("00 00 00 00")}
                                                << hex("02 10 00 27 00 02 04 00 00 00 00 BF 15") << 200 << false;
}

void TestWriters::writes()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, frame);
    QFETCH(int, waitMs);
    QFETCH(bool, showsReply);
    // Both spies must be attached before the call, since the boxes change while it runs.
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    const WriteResult r = call.run(*link);

    QCOMPARE(port->written, QList<QByteArray>{frame});
    // The clock lists the length each wait asked for, so this proves a single wait of exactly that
    // length.
    QCOMPARE(clock->waits(), QList<int>{waitMs});
    QCOMPARE(command.last().at(0).toString(), RequestEcho(frame));
    QCOMPARE(r.frame, frame);
    // For functions 5 and 6 the first six bytes are the whole request without its CRC, so the
    // reply equals the frame. For function 16 they are station, function, start and count, which
    // is its normal reply.
    QCOMPARE(r.reply, withCrc(frame.left(6)));
    QCOMPARE(r.outcome(), LinkError::None);
    QCOMPARE(r.replyText(), ShowHex(r.reply));
    // Every writer empties the reply box at its start; function 16 leaves the rest to its caller.
    QCOMPARE(reply.first().at(0).toString(), QString());
    // Two changes are the emptying and the reply; one is the emptying alone.
    QCOMPARE(reply.count(), showsReply ? 2 : 1);
    if (showsReply)
        QCOMPARE(reply.last().at(0).toString(), ShowHex(r.reply));
}

void TestWriters::refused_data()
{
    QTest::addColumn<Call>("call");
    // 256 is the first value that no longer fits a byte.
    QTest::newRow("register value byte 256") << Call{Writer::Reg, 2, 0, 45, 0, 256};
    QTest::newRow("register address byte -1") << Call{Writer::Reg, 2, -1, 45, 0, 60};
    QTest::newRow("register, station 256") << Call{Writer::Reg, 256, 0, 45, 0, 60};
    QTest::newRow("coil address byte 256") << Call{Writer::Coil, 2, 0, 256, 1};
    QTest::newRow("coil, station -1") << Call{Writer::Coil, -1, 0, 0, 1};
    QTest::newRow("no registers") << Call{Writer::Regs, 2, 38, 0, 0, 0, QByteArray()};
    // The data has the 256 bytes that 128 registers need, so the count itself is the reason for
    // the refusal.
    QTest::newRow("128 registers") << Call{Writer::Regs, 2, 0, 128, 0, 0, QByteArray(256, '\0')};
    // Seven registers need 14 bytes and the row gives 12.
    QTest::newRow("data shorter than the count") << Call{Writer::Regs, 2, 49, 7, 0, 0, QByteArray(12, '\0')};
    // 65535 is the last register address; the data length is right for one register.
    QTest::newRow("start 65536") << Call{Writer::Regs, 2, 65536, 1, 0, 0, hex("00 00")};
}

void TestWriters::refused()
{
    QFETCH(Call, call);
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    const WriteResult r = call.run(*link);
    QVERIFY(port->written.isEmpty());
    QVERIFY(!r.sent());
    QCOMPARE(r.outcome(), LinkError::BadArgument);
    // A refused call returns at once, without waiting for a reply that cannot come.
    QVERIFY(clock->waits().isEmpty());
    // The echo of an earlier operation does not stay as if this one had been sent.
    QCOMPARE(command.count(), 1);
    QCOMPARE(command.last().at(0).toString(), QString());
}

void TestWriters::closedPortSendsNothing()
{
    port->close();
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    QSignalSpy reply(echo, &LinkEcho::replyTextChanged);
    // One call per writer on the same link, as each must check the port by itself.
    for (const Call &call : {Call{Writer::Reg, 2, 0, 45, 0, 60}, Call{Writer::Coil, 2, 0, 0, 1},
                             Call{Writer::Regs, 2, 38, 1, 0, 0, hex("00 00")}}) {
        const WriteResult r = call.run(*link);
        QVERIFY(!r.sent());
        QCOMPARE(r.outcome(), LinkError::PortClosed);
        QVERIFY(r.replyText().isEmpty());
    }
    QVERIFY(port->written.isEmpty());
    QVERIFY(clock->waits().isEmpty());
    // Each call reports an emptied box, even when the box was empty already, hence one change per
    // call.
    QCOMPARE(command.count(), 3);
    QCOMPARE(reply.count(), 3);
    for (const auto &args : command)
        QCOMPARE(args.at(0).toString(), QString());
    for (const auto &args : reply)
        QCOMPARE(args.at(0).toString(), QString());
}

void TestWriters::outcomeOfTheReply_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<LinkError>("outcome");
    QTest::newRow("echoed") << withCrc(hex("02 06 00 2D 00 3C")) << LinkError::None;
    QTest::newRow("no reply") << QByteArray() << LinkError::NoReply;
    // 86 is function 06 with its high bit set, followed by the exception code.
    QTest::newRow("exception") << withCrc(hex("02 86 02")) << LinkError::ExceptionReply;
    QTest::newRow("cut short") << hex("02 06 00 2D") << LinkError::ShortReply;
    // The right CRC for these bytes ends in E1, so only the last byte is off.
    QTest::newRow("bad CRC") << hex("02 06 00 2D 00 3C 19 E2") << LinkError::BadCrc;
    // Station, function, length and CRC are all good; only comparing the echoed value, 61 against
    // the 60 sent, tells this reply from a true one.
    QTest::newRow("another value echoed") << withCrc(hex("02 06 00 2D 00 3D")) << LinkError::WrongReply;
}

void TestWriters::outcomeOfTheReply()
{
    QFETCH(QByteArray, answer);
    QFETCH(LinkError, outcome);
    // Replaces the echoing responder from init(); the answer is the same whatever is sent.
    port->responder = [answer](const QByteArray &) { return answer; };
    const WriteResult r = ModbusSetReg(*link, 2, 0, 45, 0, 60);
    QVERIFY(r.sent()); // a write counts as sent whatever comes back
    // The raw bytes are kept even when the reply is judged bad.
    QCOMPARE(r.reply, answer);
    QCOMPARE(r.outcome(), outcome);
    // The wait keeps its full length for each answer, whether it is whole, damaged or absent.
    QCOMPARE(clock->waits(), QList<int>{500});
}

QTEST_GUILESS_MAIN(TestWriters)
#include "tst_writers.moc"
