// The recorder device's typed calls over the transaction cycle: the exact frames and
// waits of every call against a scripted port, what each call makes of a good, a short,
// an exception and a missing reply, the station asked for as each frame is built, and the
// clock and record start time written to the simulated recorder and read back.
// Everything runs on a TestClock: each fixed wait is checked to the millisecond in
// virtual time, and the simulated recorder's line runs on it too.
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "config/ChannelParams.h"
#include "config/ClockDevice.h"
#include "config/ClockDrift.h"
#include "config/RecordInterval.h"
#include "device/RecorderDevice.h"
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"
#include "modbus/LinkError.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"
#include "text/Hex.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace qd;
using namespace qd::config;
using qd::device::RecorderDevice;

namespace {
// A call of the device and what it decoded, as text.
using Call = std::function<QString(RecorderDevice &)>;
} // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(Call)

namespace {

// The first six bytes of a frame as spaced hex; the CRC is checked separately.
QString head(const QByteArray &frame)
{
    return HexText(frame.left(6));
}

// A write echoes its request; a read answers with count registers of 0x11 0x22.
QByteArray echoOrRead(const QByteArray &frame)
{
    if (quint8(frame[1]) == Function::ReadHolding) {
        const int count = quint8(frame[5]);
        QByteArray reply = frame.left(2);
        reply.append(char(2 * count));
        for (int i = 0; i < count; ++i)
            reply.append("\x11\x22", 2);
        // AA BB only fills the place of the CRC and is not computed. Tests that need a matching
        // CRC on a read use goodReply instead.
        return reply.append("\xAA\xBB", 2);
    }
    // A function 16 request carries its data after the sixth byte, but the confirmation repeats
    // only station, function, start register and count. BuildFrame is given those six bytes, so
    // the data is not echoed.
    if (quint8(frame[1]) == Function::WriteRegisters)
        return BuildFrame(quint8(frame[0]), quint8(frame[1]), quint8(frame[2]), quint8(frame[3]), quint8(frame[4]),
                          quint8(frame[5]));
    return frame;
}

// The recorder's complete answer: register k of a read is (k + 1) * 0x0101, byte i of
// the record memory is i; a write is echoed (function 16: its first six bytes).
QByteArray goodReply(const QByteArray &frame)
{
    const quint8 function = quint8(frame[1]);
    // Bytes 4 and 5 are the register count in a read or a function 16 write, high byte first. In a
    // function 05 or 06 frame they hold the value, and the count is then not used. The casts to
    // quint8 keep a byte of 0x80 or more from turning negative where char is signed.
    const int count = quint8(frame[4]) << 8 | quint8(frame[5]);
    QByteArray reply = frame.left(2);
    if (function == Function::ReadHolding) {
        reply.append(char(2 * count));
        // Both bytes of register k are k, so the seven registers of a parameter block decode to
        // 257, 514, 771 and so on up to 1799. A register read from the wrong position therefore
        // gives a visibly different number.
        for (int k = 1; k <= count; ++k)
            reply.append(char(k)).append(char(k));
    } else if (function == Function::ReadInput) {
        reply.append(char(2 * count));
        for (int i = 0; i < 2 * count; ++i)
            reply.append(char(i));
    } else if (function == Function::WriteRegisters) {
        reply = frame.left(6);
    } else {
        // Functions 05 and 06 are confirmed by the whole request, which already ends in its CRC,
        // so this branch returns before withCrc would add a second one.
        return frame;
    }
    return withCrc(reply);
}

// The answer of a kind: "good", "short" (the first half of it, and a byte), "exception"
// (illegal data address), "none".
QByteArray replyOf(const QString &kind, const QByteArray &frame)
{
    if (kind == QLatin1String("none"))
        return {};
    // For a read at station 2 this gives 02 83 02 and two CRC bytes. The CRC sits at bytes 3 and
    // 4, where a one-register reply has its value, so a decoder that ignored the 0x80 bit would
    // take it for a number.
    if (kind == QLatin1String("exception"))
        return withCrc(QByteArray(frame.left(1)).append(char(quint8(frame[1]) | 0x80)).append(char(2)));
    const QByteArray good = goodReply(frame);
    // The cut is chosen to fall inside the data. A one-register reply of 7 bytes keeps 7 / 2 + 1 =
    // 4, losing the low byte of its value; a two-register reply of 9 keeps 5, exactly the first
    // register; an 8-byte write echo keeps 5.
    return kind == QLatin1String("short") ? good.left(good.size() / 2 + 1) : good;
}

template <typename T> QString number(const std::optional<T> &v)
{
    return v ? QString::number(*v) : QStringLiteral("-");
}

template <typename T, std::size_t N> QString numbers(const std::array<std::optional<T>, N> &values)
{
    QStringList out;
    for (const auto &v : values)
        out << number(v);
    return out.join(u' ');
}

QString errorName(LinkError e)
{
    switch (e) {
    case LinkError::None:
        return QStringLiteral("ok");
    case LinkError::PortClosed:
        return QStringLiteral("closed");
    case LinkError::NoReply:
        return QStringLiteral("no reply");
    case LinkError::ShortReply:
        return QStringLiteral("short");
    case LinkError::BadCrc:
        return QStringLiteral("crc");
    case LinkError::ExceptionReply:
        return QStringLiteral("exception");
    case LinkError::WrongReply:
        return QStringLiteral("wrong");
    case LinkError::BadArgument:
        return QStringLiteral("bad argument");
    }
    return {};
}

QString outcome(const WriteResult &w)
{
    return errorName(w.outcome());
}

TimeBlockBytes sundayExample()
{
    // Sunday 5 January 2025, 14:07:09, as the bytes for the time registers. Decimal digits are
    // packed one per half byte, so hour 14 goes out as 0x14, and Sunday counts as weekday 1. The
    // optional is dereferenced unchecked, which relies on a complete date and time being accepted.
    return *PrepareTimeWrite(ComputerTimeTexts(QDateTime(QDate(2025, 1, 5), QTime(14, 7, 9))));
}

// The "live" rows expect registers 257 and 514 to come back as 257 and 514 with these divisors, so
// the decoded values compared here are still in register units.
const std::array<int, live::kChannels> kDivisors{100, 100};

// Every typed call, by name, with what it decoded.
QMap<QString, Call> calls()
{
    // Built once, on the first call. Both frames() and replies() look calls up here, so a name
    // means the same request in the frame table and in the decoding table, and changing an entry
    // affects both.
    static const QMap<QString, Call> all{
        {"record info",
         [](RecorderDevice &d) {
             const records::RecordInfo i = d.readRecordInfo();
             return number(i.count) + u' ' + number(i.pointer);
         }},
        {"record count", [](RecorderDevice &d) { return number(d.readRecordCount().count); }},
        {"pointer", [](RecorderDevice &d) { return number(d.readPointer().pointer); }},
        {"clock",
         [](RecorderDevice &d) {
             // Second, minute, hour, weekday, day, month, year.
             QStringList out;
             // The bytes are printed in hex because the fields are packed decimal: 0x25 shows as
             // 25. A field that the reply did not reach prints as "-", which keeps the later
             // fields in their positions.
             for (const auto &b : d.readClock().fields)
                 out << (b ? HexByte(*b) : QStringLiteral("-"));
             return out.join(u' ');
         }},
        {"record start",
         [](RecorderDevice &d) {
             QStringList out;
             for (const auto &b : d.readTimeBlock(RecordStartBlock()).fields)
                 out << (b ? HexByte(*b) : QStringLiteral("-"));
             return out.join(u' ');
         }},
        {"interval", [](RecorderDevice &d) { return number(d.readInterval().seconds); }},
        {"params 1", [](RecorderDevice &d) { return numbers(d.readParams(0).registers); }},
        {"params 2", [](RecorderDevice &d) { return numbers(d.readParams(1).registers); }},
        {"voltage 1", [](RecorderDevice &d) { return number(d.readVoltage(0).value); }},
        {"voltage 2", [](RecorderDevice &d) { return number(d.readVoltage(1).value); }},
        {"start monitor",
         [](RecorderDevice &d) {
             const live::StartMonitorValues v = d.readStartMonitor();
             return number(v.startCount) + u' ' + number(v.minuterCount);
         }},
        {"live",
         [](RecorderDevice &d) {
             QStringList out;
             for (int v : d.readLive(live::LiveRequest{}, kDivisors).decoded.values)
                 out << QString::number(v);
             return out.join(u' ');
         }},
        {"loop block",
         [](RecorderDevice &d) {
             // The pair is first register and register count, so {0, 100} asks for 200 bytes. Only
             // the size is printed for this long block; the short one below prints its bytes as
             // well.
             const records::BlockReply r = d.readRecordBlock({0, 100});
             return errorName(r.error) + u' ' + QString::number(r.data.size());
         }},
        {"record block",
         [](RecorderDevice &d) {
             const records::BlockReply r = d.readRecordBlock({12, 6});
             return errorName(r.error) + u' ' + HexText(r.data);
         }},
        {"write interval", [](RecorderDevice &d) { return outcome(d.writeInterval(300)); }},
        {"write params 2",
         [](RecorderDevice &d) { return outcome(d.writeParams(1, PrepareParamWrite(1, ResetValues(1))->registers)); }},
        {"clear pointer", [](RecorderDevice &d) { return outcome(d.clearPointer()); }},
        {"clear count",
         [](RecorderDevice &d) {
             const device::ClearCountResult r = d.clearCount();
             return outcome(r.count) + u' ' + outcome(r.coil);
         }},
        {"manual record", [](RecorderDevice &d) { return outcome(d.manualRecord()); }},
        {"coil 10 on", [](RecorderDevice &d) { return outcome(d.writeCoil(10, true)); }},
        {"coil 3 off", [](RecorderDevice &d) { return outcome(d.writeCoil(3, false)); }},
        {"register 37", [](RecorderDevice &d) { return outcome(d.writeRegister(37, 0x2025)); }},
        {"write clock", [](RecorderDevice &d) { return outcome(d.writeClock(sundayExample())); }},
        {"fingerprint",
         [](RecorderDevice &d) {
             const device::Fingerprint f = d.fingerprint();
             // The blocks are optional as a whole, so one value is enough to tell a block that was
             // read from one that was not. The lambda is generic because it is given register
             // blocks of different lengths.
             const auto first = [](const auto &regs) {
                 return regs ? QString::number(regs->front()) : QStringLiteral("-");
             };
             return QStringList{first(f.params[0]),
                                first(f.params[1]),
                                first(f.recordStart),
                                number(f.interval),
                                f.firstBlock ? QString::number(f.firstBlock->size()) : QStringLiteral("-"),
                                errorName(f.error),
                                f.complete() ? QStringLiteral("complete") : QStringLiteral("partial")}
                 .join(u' ');
         }},
    };
    return all;
}

} // namespace

// Runs every call of the device against a scripted port in virtual time. init() builds a fresh
// clock, device, echo and port for each row, so waits, sent frames and box texts start empty. A
// test then chooses the replies through the port's responder, makes the call and compares what
// went out, how long was waited and what was decoded. Three tests near the end swap the scripted
// port for a simulated recorder, where the proof is what the recorder shows when it is read back.
class TestRecorderDevice : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_clock = std::make_unique<TestClock>();
        m_device = std::make_unique<RecorderDevice>();
        m_device->setStation(2);
        // The echo is attached to the link inside the device, so it can only be made after the
        // device. It collects the texts that the operator's command and reply boxes would show.
        m_echo = std::make_unique<LinkEcho>(&m_device->link());
        m_port = std::make_unique<FakePort>();
        m_port->responder = echoOrRead;
        m_port->open();
        m_device->setPort(m_port.get());
    }
    // The order follows who refers to whom: the echo goes before the device whose link it was
    // given, the device before the port it was handed as a plain pointer, and the clock last
    // because the others run on it.
    void cleanup()
    {
        m_echo.reset();
        m_device.reset();
        m_port.reset();
        m_clock.reset();
    }

    // The frames of each call, byte for byte, with their waits, and what the command
    // box shows afterwards (the frames from echoFrom on: one operation's frames).
    void frames_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<int>("echoFrom");
        const auto row = [](const char *call, QStringList frames, QList<int> waits, int echoFrom = 0) {
            QTest::newRow(call) << QString::fromUtf8(call) << frames << waits << echoFrom;
        };
        // The wait belongs to the call and not to the frame: the pointer request waits 400 ms as
        // the second half of this call, but 300 ms when "pointer" sends the same bytes alone.
        row("record info", {"02 03 00 26 00 01 65 F2", "02 03 00 27 00 02 74 33"}, {200, 400});
        row("record count", {"02 03 00 26 00 01 65 F2"}, {200});
        row("pointer", {"02 03 00 27 00 02 74 33"}, {300});
        row("clock", {"02 03 00 1C 00 04 85 FC"}, {200});
        row("record start", {"02 03 00 18 00 04 C4 3D"}, {200});
        row("interval", {"02 03 00 2D 00 01 14 30"}, {200});
        // The two parameter blocks are seven registers each and lie next to each other: 0x31 + 7 =
        // 0x38. A wrong length would run into the neighbouring block.
        row("params 1", {"02 03 00 31 00 07 55 F4"}, {200});
        row("params 2", {"02 03 00 38 00 07 85 F6"}, {200});
        row("voltage 1", {"02 03 00 08 00 01 05 FB"}, {200});
        row("voltage 2", {"02 03 00 09 00 01 54 3B"}, {200});
        row("start monitor", {"02 03 00 29 00 02 15 F0"}, {200});
        // The green light comes up 100 ms into the live read's wait.
        row("live", {"02 03 00 00 00 02 C4 38"}, {100, 100});
        row("loop block", {"02 04 00 00 00 64 F1 D2"}, {500});
        row("record block", {"02 04 00 0C 00 06 B0 38"}, {300});
        row("write interval", {"02 06 00 2D 01 2C 19 BD"}, {500});
        row("write interval 12.5", {"02 06 00 2D 00 0C 19 F5"}, {500});
        // Seven registers from 0x38, announced again as 0x0E = 14 data bytes. The data are the
        // reset values 10000, 0, 0, 5000, 0, 5000 and 3, high byte first, followed by the CRC.
        row("write params 2", {"02 10 00 38 00 07 0E 27 10 00 00 00 00 13 88 00 00 13 88 00 03 2F 38"}, {200});
        row("clear pointer", {"02 10 00 27 00 02 04 00 00 00 00 BF 15"}, {200});
        // Two operations in a row: the count register is set to zero, then coil 3 is switched on.
        // The second starts the command box afresh, so only the coil frame is left in it and
        // echoFrom is 1.
        row("clear count", {"02 10 00 26 00 01 02 00 00 B5 A6", "02 05 00 03 FF 00 7C 09"}, {200, 300}, 1);
        row("manual record", {"02 05 00 00 FF 00 8C 09"}, {300});
        row("coil 10 on", {"02 05 00 0A FF 00 AC 0B"}, {300});
        row("coil 3 off", {"02 05 00 03 00 00 3D F9"}, {300});
        row("register 37", {"02 06 00 25 20 25 40 29"}, {500});
        // Each register write waits 500 ms and the sequence a further 500 ms.
        row("write clock",
            {"02 06 00 25 20 25 40 29", "02 06 00 24 01 01 09 A2", "02 06 00 23 05 14 7B 6C", "02 06 00 22 07 09 EB C5",
             "02 05 00 08 FF 00 0D CB"},
            {500, 500, 500, 500, 500, 500, 500, 500, 300}, 4);
        // Both parameter blocks, the record start time, the interval, block 0: one operation.
        row("fingerprint",
            {"02 03 00 31 00 07 55 F4", "02 03 00 38 00 07 85 F6", "02 03 00 18 00 04 C4 3D", "02 03 00 2D 00 01 14 30",
             "02 04 00 00 00 64 F1 D2"},
            {200, 200, 200, 200, 500});
    }
    void frames()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, frames);
        QFETCH(QList<int>, waits);
        QFETCH(int, echoFrom);
        // The default responder would do for the writes, but this one gives reads a complete reply
        // with a matching CRC, so that each sequence runs to its last frame.
        m_port->responder = goodReply;
        QSignalSpy sent(&m_device->link(), &Link::frameSent);
        const Call c = namedCall(call);
        c(*m_device);
        QStringList got;
        for (const auto &s : sent)
            got << HexText(s.at(0).toByteArray());
        QCOMPARE(got, frames);
        QCOMPARE(m_clock->waits(), waits);
        QString echo;
        // Within one operation the box gathers the echo of each frame, so the expected text is the
        // echoes joined in sending order. For "write clock" only the coil frame, index 4, remains;
        // for "fingerprint" all five do.
        for (int i = echoFrom; i < frames.size(); ++i)
            echo += RequestEcho(hex(frames[i].toLatin1().constData()));
        QCOMPARE(m_echo->commandEcho(), echo);
    }

    // What each call makes of the reply: a short reply fills what it holds, an exception
    // reply (its CRC in bytes 3 and 4) gives no value, no reply leaves everything unknown.
    void replies_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("decoded");
        const auto row = [](const char *call, const char *kind, const char *decoded) {
            QTest::addRow("%s, %s", call, kind)
                << QString::fromUtf8(call) << QString::fromLatin1(kind) << QString::fromLatin1(decoded);
        };
        row("record info", "good", "257 257");
        row("record info", "short", "- 257"); // 4 of the count's 7 bytes, 5 of the pointer's 9
        row("record info", "exception", "- -");
        row("record info", "none", "- -");
        row("pointer", "exception", "-");
        row("record count", "good", "257");
        // The data bytes are 01 01 02 02 03 03 04 04, holding minute and second, day and hour,
        // weekday and month, then the year in the last byte. Printed from second to year, that
        // gives 01 01 02 03 02 03 04. The seventh byte, before the year, is not among the fields.
        row("clock", "good", "01 01 02 03 02 03 04");
        row("clock", "short", "01 01 02 - 02 - -"); // minute, second, day, hour: bytes 3 to 6
        row("clock", "exception", "- - - - - - -");
        row("record start", "good", "01 01 02 - 02 03 04"); // the weekday box is left alone
        row("interval", "good", "257");
        row("interval", "short", "-");
        row("interval", "exception", "-");
        row("interval", "none", "-");
        row("params 2", "good", "257 514 771 1028 1285 1542 1799");
        // The 19-byte reply is cut to 10: three header bytes and seven data bytes. That is three
        // whole registers and half of a fourth, and the half is reported as unknown instead of as
        // a number.
        row("params 2", "short", "257 514 771 - - - -");
        row("params 2", "exception", "- - - - - - -");
        row("voltage 1", "good", "257");
        row("voltage 1", "exception", "-");
        row("start monitor", "good", "257 514");
        row("start monitor", "short", "257 -");
        row("live", "good", "257 514");
        row("live", "short", ""); // fewer than 6 bytes decode nothing
        row("record block", "good", "ok 00 01 02 03 04 05 06 07 08 09 0A 0B");
        // The 17-byte reply is cut to 9: three header bytes and six more. Only four of those come
        // back as data, since the last two stand where the CRC belongs.
        row("record block", "short", "short 00 01 02 03");
        row("record block", "exception", "exception ");
        row("record block", "none", "no reply ");
        row("loop block", "good", "ok 200");
        row("write interval", "good", "ok");
        row("write interval", "short", "short");
        row("write interval", "exception", "exception");
        row("write interval", "none", "no reply");
        row("write params 2", "good", "ok");
        row("write params 2", "exception", "exception");
        row("clear count", "good", "ok ok");
        row("clear count", "none", "no reply no reply"); // the coil goes out all the same
        row("manual record", "exception", "exception");
        row("write clock", "good", "ok");
        row("write clock", "exception", "exception"); // the first register, and nothing after it
        row("fingerprint", "good", "257 257 257 257 200 ok complete");
        // Unlike "params 2", which keeps the registers it could read, the fingerprint keeps
        // nothing of a short block. Its parts are either whole or unknown, and complete() is false
        // here.
        row("fingerprint", "short", "- - - - - short partial");
        row("fingerprint", "exception", "- - - - - exception partial");
        row("fingerprint", "none", "- - - - - no reply partial");
    }
    void replies()
    {
        QFETCH(QString, call);
        QFETCH(QString, kind);
        QFETCH(QString, decoded);
        m_port->responder = [kind](const QByteArray &frame) { return replyOf(kind, frame); };
        QCOMPARE(namedCall(call)(*m_device), decoded);
    }

    // The operator may change the address box during a wait: each frame takes the
    // address it holds then, and a box that no longer holds one sends nothing more.
    void stationAskedPerFrame()
    {
        QList<std::optional<int>> answers{2, 3};
        // The list is captured by reference, so refilling it sets up the next call. Once it is
        // empty the source answers 9, an address that none of the expected frames has, so asking
        // once too often shows up as a wrong frame.
        m_device->setStationSource([&]() -> std::optional<int> { return answers.isEmpty() ? 9 : answers.takeFirst(); });
        QVERIFY(!m_device->readRecordInfo().noStation);
        QCOMPARE(m_port->written, (QList<QByteArray>{hex("02 03 00 26 00 01 65 F2"), hex("03 03 00 27 00 02 75 E2")}));

        m_port->written.clear();
        answers = {2, 3};
        QVERIFY(!m_device->clearCount().noStation);
        QCOMPARE(m_port->written,
                 (QList<QByteArray>{hex("02 10 00 26 00 01 02 00 00 B5 A6"), hex("03 05 00 03 FF 00 7D D8")}));

        m_port->written.clear();
        // One missing address has to end the whole call. If the coil frame were still attempted,
        // the source would answer 9 and a frame would appear in written.
        answers = {std::nullopt};
        QVERIFY(m_device->clearCount().noStation);
        QVERIFY(m_port->written.isEmpty());

        // A one-frame call without an address sends nothing and leaves the boxes alone.
        QSignalSpy command(m_echo.get(), &LinkEcho::commandTextChanged);
        answers = {std::nullopt};
        QVERIFY(!m_device->readInterval().sent);
        answers = {std::nullopt};
        QCOMPARE(m_device->writeInterval(60).refused, LinkError::BadArgument);
        QVERIFY(m_port->written.isEmpty());
        QCOMPARE(command.count(), 0);
    }

    // The writes of the counters show the recorder's reply in the reply box.
    void counterWritesShowTheirReply()
    {
        m_port->responder = goodReply;
        QSignalSpy reply(m_echo.get(), &LinkEcho::replyTextChanged);
        m_device->clearPointer();
        // The confirmation of a function 16 write has no data bytes, so the box shows the six
        // leading bytes of the request with a CRC of their own, not the request itself.
        QCOMPARE(reply.last().at(0).toString(), ShowHex(withCrc(hex("02 10 00 27 00 02"))));
        const device::ClearCountResult clear = m_device->clearCount();
        QCOMPARE(clear.count.outcome(), LinkError::None);
        QCOMPARE(clear.coil.outcome(), LinkError::None);
        QCOMPARE(reply.last().at(0).toString(), ShowHex(hex("02 05 00 03 FF 00 7C 09")));
    }

    void readsDecodeTheirReply()
    {
        // One fixed reply serves both reads: 0x0930 is 2352 whether it is asked for as a voltage
        // or as an interval. The reply box shows the bytes as received, including the AA BB at the
        // end.
        m_port->responder = [](const QByteArray &) { return QByteArray::fromHex("0203020930AABB"); };
        QSignalSpy replies(m_echo.get(), &LinkEcho::replyTextChanged);
        QCOMPARE(m_device->readVoltage(0).value, std::optional<quint16>(2352));
        QCOMPARE(replies.last().at(0).toString(), " 02 03 02 09 30 AA BB");
        QCOMPARE(m_device->readInterval().seconds, std::optional<quint16>(2352));

        // Bytes 3 and 4 are zero, so decoding this exception as a value would give a believable 0.
        // The read has to report that it was sent but has no value, and the box still shows the
        // reply.
        m_port->responder = [](const QByteArray &) { return QByteArray::fromHex("0283020000"); };
        const VoltageRead v = m_device->readVoltage(1);
        QVERIFY(v.sent);
        QVERIFY(!v.value);
        QCOMPARE(replies.last().at(0).toString(), " 02 83 02 00 00");
    }

    void paramWriteIsOneFunction16Frame()
    {
        const auto plan = PrepareParamWrite(1, ResetValues(1));
        QVERIFY(plan);
        QSignalSpy sent(&m_device->link(), &Link::frameSent);
        QSignalSpy replies(m_echo.get(), &LinkEcho::replyTextChanged);
        m_device->setStation(1);
        const WriteResult w = m_device->writeParams(1, plan->registers);
        QCOMPARE(sent.count(), 1);
        const QByteArray f = sent.at(0).at(0).toByteArray();
        // Nine bytes surround the data: station, function, two for the start register, two for the
        // count, the byte count and two for the CRC. Seven registers add 14.
        QCOMPARE(f.size(), 9 + 14);
        QCOMPARE(f.left(7), QByteArray::fromHex("01100038000 70E"));
        QCOMPARE(f.mid(7, 14), QByteArray::fromHex("2710000000001388000013880003"));
        QCOMPARE(w.outcome(), LinkError::None);
        QCOMPARE(m_clock->waits(), QList<int>{200});
        QCOMPARE(replies.last().at(0).toString(), w.replyText());
        QVERIFY(!w.replyText().isEmpty());
    }

    void clockWriteSequence()
    {
        QSignalSpy sent(&m_device->link(), &Link::frameSent);
        QList<double> at;
        const double start = m_clock->elapsedMs();
        // The time is noted while the signal is being emitted, so each entry is the virtual moment
        // a frame went out, measured from the start of the sequence and before that frame's own
        // wait.
        connect(&m_device->link(), &Link::frameSent, this, [&] { at << m_clock->elapsedMs() - start; });
        const WriteResult coil = m_device->writeTimeBlock(ClockBlock(), sundayExample());
        const double total = m_clock->elapsedMs() - start;

        QCOMPARE(sent.count(), 5);
        QStringList heads;
        for (const auto &s : sent)
            heads << head(s.at(0).toByteArray());
        // Registers go out from 37 down to 34: year, weekday and month, day and hour, minute and
        // second. Coil 8 comes last because it applies the four registers, so it must not go out
        // before they are all confirmed.
        QCOMPARE(heads, QStringList({"02 06 00 25 20 25", "02 06 00 24 01 01", "02 06 00 23 05 14", "02 06 00 22 07 09",
                                     "02 05 00 08 FF 00"}));
        // Each register write waits 500 ms and the sequence a further 500 ms; the coil
        // write waits 300 ms.
        QCOMPARE(m_clock->waits(), (QList<int>{500, 500, 500, 500, 500, 500, 500, 500, 300}));
        QCOMPARE(at, (QList<double>{0, 1000, 2000, 3000, 4000}));
        // Four registers at 500 ms of waiting and 500 ms of pause make 4000 ms, and the coil's 300
        // ms wait has no pause after it.
        QCOMPARE(total, 4300.0);
        QCOMPARE(coil.outcome(), LinkError::None);
        QCOMPARE(m_echo->commandEcho(), RequestEcho(sent.last().at(0).toByteArray()));
    }

    // A register write the recorder does not take ends the sequence there: coil 8 never
    // applies a half-written clock setting, and the operator is told which step failed.
    void clockWriteStopsAtAnUnechoedRegister_data()
    {
        QTest::addColumn<QByteArray>("reply"); // the answer to register 35; empty: none
        QTest::addColumn<int>("error");
        QByteArray exception = QByteArray::fromHex("028604");
        const Crc crc = Crc16(exception, 2);
        exception.append(char(crc.lo)).append(char(crc.hi));
        QTest::newRow("no reply") << QByteArray() << int(LinkError::NoReply);
        QTest::newRow("exception reply") << exception << int(LinkError::ExceptionReply);
        // The frame is well formed and its CRC fits, but it confirms 0x0515 where 0x0514 was
        // written. Only comparing the echo with the request can reveal that.
        QTest::newRow("another value echoed")
            << BuildFrame(2, Function::WriteRegister, 0x00, 0x23, 0x05, 0x15) << int(LinkError::WrongReply);
        QTest::newRow("bad CRC") << QByteArray::fromHex("020600230514FFFF") << int(LinkError::BadCrc);
    }
    void clockWriteStopsAtAnUnechoedRegister()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, error);
        // Byte 3 is the low byte of the register address, and 0x23 is register 35, the third of
        // the sequence. Registers 37 and 36 are echoed, so the sequence is under way when the
        // chosen reply arrives.
        m_port->responder = [&](const QByteArray &f) { return quint8(f[3]) == 0x23 ? reply : f; };
        QSignalSpy sent(&m_device->link(), &Link::frameSent);
        const WriteResult last = m_device->writeTimeBlock(ClockBlock(), sundayExample());

        QStringList heads;
        for (const auto &s : sent)
            heads << head(s.at(0).toByteArray());
        QCOMPARE(heads, QStringList({"02 06 00 25 20 25", "02 06 00 24 01 01", "02 06 00 23 05 14"}));
        // No pause after the register that failed.
        QCOMPARE(m_clock->waits(), (QList<int>{500, 500, 500, 500, 500}));
        QCOMPARE(int(last.outcome()), error);
        QCOMPARE(TimeWriteFailure(2, ClockBlock(), last),
                 QStringLiteral("写时钟已停止：寄存器 35 的写入没有得到记录仪确认（%1）。生效命令（线圈 8）未发送，"
                                "请检查后重新写入。")
                     .arg(DescribeLinkError(LinkError(error))));
        QCOMPARE(m_echo->commandEcho(), RequestEcho(sent.last().at(0).toByteArray()));
    }

    void timeWriteFailureWords_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<bool>("recordStart");
        QTest::addColumn<QByteArray>("frame"); // the last write sent; empty: nothing sent
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        const QByteArray coil8 = BuildWriteCoil(2, 8, 1);
        const QByteArray reg24 = BuildWriteRegister(2, 24, 0x3000);
        QTest::newRow("coil echoed") << 2 << false << coil8 << coil8 << "";
        QTest::newRow("nothing sent") << 2 << false << QByteArray() << QByteArray() << "";
        // By now all four registers have been taken, so the advice differs from that for a stopped
        // sequence: the setting may or may not have been applied, and reading it back is how to
        // find out.
        QTest::newRow("coil not echoed") << 2 << false << coil8 << QByteArray()
                                         << "写时钟未确认：生效命令（线圈 8）没有得到记录仪确认（" +
                                                DescribeLinkError(LinkError::NoReply) +
                                                "）。请读回检查，必要时重新写入。";
        QTest::newRow("record start register not echoed")
            << 2 << true << reg24 << QByteArray()
            << "设置开始记录时间已停止：寄存器 24 的写入没有得到记录仪确认（" + DescribeLinkError(LinkError::NoReply) +
                   "）。生效命令（线圈 10）未发送，请检查后重新写入。";
        QTest::newRow("broadcast is never answered") << 0 << false << BuildWriteCoil(0, 8, 1) << QByteArray() << "";
    }
    void timeWriteFailureWords()
    {
        QFETCH(int, station);
        QFETCH(bool, recordStart);
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        WriteResult last;
        last.frame = frame;
        last.reply = reply;
        // An empty frame stands for a write that never left. It needs a reason of its own, because
        // an empty reply by itself would look like a recorder that did not answer.
        if (frame.isEmpty())
            last.refused = LinkError::PortClosed;
        QCOMPARE(TimeWriteFailure(station, recordStart ? RecordStartBlock() : ClockBlock(), last), message);
    }

    // Nobody answers a broadcast: all four registers and the coil still go out.
    void broadcastClockWriteGoesThrough()
    {
        // Silence after a register ends the sequence for an addressed station. Station 0 is the
        // exception, and the five frames counted below depend on it.
        m_port->responder = nullptr;
        m_device->setStation(0);
        QSignalSpy sent(&m_device->link(), &Link::frameSent);
        const WriteResult last = m_device->writeClock(sundayExample());
        QCOMPARE(sent.count(), 5);
        QCOMPARE(head(sent.last().at(0).toByteArray()), "00 05 00 08 FF 00");
        QCOMPARE(TimeWriteFailure(0, ClockBlock(), last), QString());
    }

    void portClosedSendsNothing()
    {
        m_port->close();
        QSignalSpy sent(&m_device->link(), &Link::frameSent);
        const WriteResult w = m_device->writeTimeBlock(ClockBlock(), sundayExample());
        QVERIFY(!w.sent());
        QCOMPARE(w.refused, LinkError::PortClosed);
        // A refused register must also skip its pause, or the operator would wait for a sequence
        // that cannot go on.
        QVERIFY(m_clock->waits().isEmpty()); // no pauses without a port
        QVERIFY(!m_device->readTimeBlock(ClockBlock()).sent);
        QVERIFY(!m_device->clearPointer().sent());
        QVERIFY(!m_device->clearCount().coil.sent());
        QVERIFY(!m_device->writeInterval(60).sent());
        QCOMPARE(sent.count(), 0);
    }

    // The clock set through 34..37 and coil 8 is what 28..31 then shows.
    void clockWrittenToRecorderReadsBack()
    {
        sim::Recorder recorder;
        recorder.setRecording(false);
        sim::SimulatedPort port(&recorder);
        QVERIFY(port.open());
        m_device->setPort(&port);
        m_device->setStation(1);

        const QDateTime written(QDate(2025, 1, 5), QTime(14, 7, 9));
        const WriteResult coil = m_device->writeTimeBlock(ClockBlock(), sundayExample());
        QCOMPARE(coil.outcome(), LinkError::None);

        const TimeReadResult read = m_device->readTimeBlock(ClockBlock());
        const TimeFill fill = DecodeTimeBlock(read.reply);
        QCOMPARE(fill[Year], "25");
        QCOMPARE(fill[Month], "1");
        QCOMPARE(fill[Day], "5");
        QCOMPARE(fill[Weekday], "1");
        QCOMPARE(fill[Hour], "14");
        QCOMPARE(fill[Minute], "7");
        const auto back = TimeFromBlockReply(read.reply);
        QVERIFY(back);
        // The recorder's clock runs on during the waits for the coil and the read-back, 500 ms of
        // virtual time, so the second may have moved on. The seconds are therefore checked as a
        // range of 0 to 2 and not as a field.
        QVERIFY2(written.secsTo(*back) >= 0 && written.secsTo(*back) <= 2, qPrintable(back->toString()));
    }

    // A reply lost on the line during the clock write: the recorder keeps its clock
    // instead of applying a setting block that is only partly new.
    void lostReplyLeavesRecorderClockAlone()
    {
        sim::Recorder recorder;
        recorder.setRecording(false);
        // A date that shares no year, month or day with the one being written, so even one applied
        // register would show in the read-back.
        recorder.setClock(QDateTime(QDate(2030, 3, 3), QTime(10, 0, 0)));
        sim::Faults faults;
        faults.dropEvery = 2; // the reply to register 36 is lost
        recorder.setFaults(faults);
        sim::SimulatedPort port(&recorder);
        QVERIFY(port.open());
        m_device->setPort(&port);
        m_device->setStation(1);
        QSignalSpy changed(&recorder, &sim::Recorder::clockChanged);
        QSignalSpy sent(&m_device->link(), &Link::frameSent);

        const WriteResult last = m_device->writeTimeBlock(ClockBlock(), sundayExample());
        QCOMPARE(sent.count(), 2);
        QCOMPARE(last.outcome(), LinkError::NoReply);
        QVERIFY(!TimeWriteFailure(1, ClockBlock(), last).isEmpty());

        // The faults are switched off before reading back, so that this read cannot lose its own
        // reply.
        recorder.setFaults({});
        const TimeFill after = DecodeTimeBlock(m_device->readTimeBlock(ClockBlock()).reply);
        // Register 37 did reach the recorder, yet its clock did not change: the written registers
        // take effect only through coil 8, which was not sent.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(after[Year], "30");
        QCOMPARE(after[Month], "3");
        QCOMPARE(after[Day], "3");
    }

    void recordStartWrittenToRecorderReadsBack()
    {
        sim::Recorder recorder;
        recorder.setRecording(false);
        sim::SimulatedPort port(&recorder);
        QVERIFY(port.open());
        m_device->setPort(&port);
        m_device->setStation(1);

        TimeTexts boxes = ComputerTimeTexts(QDateTime(QDate(2030, 6, 1), QTime(8, 30, 0)));
        boxes[Weekday].clear(); // worked out from the date: a Saturday
        const auto bytes = PrepareTimeWrite(boxes);
        QVERIFY(bytes);
        // The cleared weekday box is filled in from the date, counting from Sunday as 1, so
        // Saturday is 7. The same 7 is the high byte of the second frame below.
        QCOMPARE(bytes->weekdayFill.value_or(QString()), "7");
        QSignalSpy sent(&m_device->link(), &Link::frameSent);
        m_device->writeTimeBlock(RecordStartBlock(), *bytes);
        QStringList heads;
        for (const auto &s : sent)
            heads << head(s.at(0).toByteArray());
        // The record start time has its own registers, 27 down to 24, and its own coil, 10, but
        // packs its bytes as the clock does: 01 08 is day 1, hour 8, and 30 00 is minute 30,
        // second 0.
        QCOMPARE(heads, QStringList({"01 06 00 1B 20 30", "01 06 00 1A 07 06", "01 06 00 19 01 08", "01 06 00 18 30 00",
                                     "01 05 00 0A FF 00"}));

        // With false the weekday is left unset even though 7 was written, which the last check
        // relies on. An unset field leaves the box as it is, while an empty text would clear it.
        const TimeFill fill = DecodeTimeBlock(m_device->readTimeBlock(RecordStartBlock()).reply, false);
        QCOMPARE(fill[Year], "30");
        QCOMPARE(fill[Month], "6");
        QCOMPARE(fill[Day], "1");
        QCOMPARE(fill[Hour], "8");
        QCOMPARE(fill[Minute], "30");
        QCOMPARE(fill[Second], "0");
        QVERIFY(!fill[Weekday]);
    }

private:
    static Call namedCall(const QString &name)
    {
        // This row goes through the text box's own parsing first, so it shows that 12.5 reaches
        // the wire as 12, 00 0C. It has no entry in calls() and must be caught before the lookup.
        if (name == QLatin1String("write interval 12.5"))
            return [](RecorderDevice &d) { return outcome(d.writeInterval(*IntervalFromText("12.5"))); };
        const Call c = calls().value(name);
        // value() returns an empty function for an unknown name, and calling that would throw.
        // Stopping here names the mistyped call in the table instead.
        if (!c)
            qFatal("no call %s", qPrintable(name));
        return c;
    }

    std::unique_ptr<TestClock> m_clock;
    std::unique_ptr<RecorderDevice> m_device;
    std::unique_ptr<LinkEcho> m_echo; // the command and reply boxes
    std::unique_ptr<FakePort> m_port;
};

QTEST_GUILESS_MAIN(TestRecorderDevice)
#include "tst_recorder_device.moc"
