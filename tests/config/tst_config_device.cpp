// The device operations of the instrument settings over the transaction cycle: exact
// frames and pauses against a scripted port, and the clock written to the simulated
// recorder and read back. Everything runs on a TestClock: each fixed wait is checked to
// the millisecond in virtual time, and the simulated recorder's line runs on it too.
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "config/Calibration.h"
#include "config/ChannelParams.h"
#include "config/ClockDevice.h"
#include "config/ClockDrift.h"
#include "config/ParamDevice.h"
#include "config/RecordInterval.h"
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"
#include "modbus/LinkError.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace qd;
using namespace qd::config;

// Lets a table row carry the device call itself, so that requests() can run every operation
// through the same checks.
Q_DECLARE_METATYPE(std::function<void(qd::Link &)>)

namespace {
using Operation = std::function<void(Link &)>;

// The first six bytes of a frame as spaced hex; the CRC is checked separately.
QString head(const QByteArray &frame)
{
    // Station, function and the two 16-bit values that follow, in the form the expected frames are
    // written in. For the clock's register and coil writes this is the whole frame except the CRC.
    return QString::fromLatin1(frame.left(6).toHex(' ').toUpper());
}

// A write echoes its request; a read answers with count registers of 0x11 0x22.
QByteArray echoOrRead(const QByteArray &frame)
{
    // The count is taken from the low byte of the request's count field, and the reply carries
    // station, function, byte count, data and two fixed bytes in the CRC place. Those are no
    // computed CRC, so tests on this responder must not rely on a read checking it.
    if (quint8(frame[1]) == Function::ReadHolding) {
        const int count = quint8(frame[5]);
        QByteArray reply = frame.left(2);
        reply.append(char(2 * count));
        for (int i = 0; i < count; ++i)
            reply.append("\x11\x22", 2);
        return reply.append("\xAA\xBB", 2);
    }
    // A function 16 reply repeats only station, function, start and count with a CRC of its own,
    // not the data. The single writes fall through to the last line and come back unchanged.
    if (quint8(frame[1]) == Function::WriteRegisters)
        return BuildFrame(quint8(frame[0]), quint8(frame[1]), quint8(frame[2]), quint8(frame[3]), quint8(frame[4]),
                          quint8(frame[5]));
    return frame;
}

// Sunday 2025-01-05 14:07:09 as register bytes: 2025, 0101, 0514 and 0709 from register 37 down to
// 34. The result can be dereferenced directly because a complete computer time has no box to
// refuse.
TimeBlockBytes sundayExample()
{
    return *PrepareTimeWrite(ComputerTimeTexts(QDateTime(QDate(2025, 1, 5), QTime(14, 7, 9))));
}
} // namespace

// Each test drives the operations through a real Link and looks at three things: the frames it
// signals, the waits recorded by the clock and the texts kept by the echo. Tests that need a
// recorder with state swap the scripted port for a simulated one.
class TestConfigDevice : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so each starts with an
    // empty list of waits. The comparisons of the whole list depend on that.
    void init()
    {
        m_clock = std::make_unique<TestClock>();
        m_link = std::make_unique<Link>();
        m_echo = std::make_unique<LinkEcho>(m_link.get());
        m_port = std::make_unique<FakePort>();
        m_port->responder = echoOrRead;
        m_port->open();
        m_link->setPort(m_port.get());
    }
    // Releases users before what they use: the echo was built on the link, and the link was given
    // a plain pointer to the port.
    void cleanup()
    {
        m_echo.reset();
        m_link.reset();
        m_port.reset();
        m_clock.reset();
    }

    // Addresses appear in hex: the clock block is read from 28 (1C), the record start from 24
    // (18), the interval at 45 (2D), the parameters from 49 (31) or 56 (38), and the voltage at 8
    // or 9. Reads wait 200 ms, interval writes 500 ms.
    void requests_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("read clock") << Operation([](Link &l) { ReadTimeBlock(l, 2, ClockBlock()); })
                                    << "02 03 00 1C 00 04" << 200;
        QTest::newRow("read record start")
            << Operation([](Link &l) { ReadTimeBlock(l, 2, RecordStartBlock()); }) << "02 03 00 18 00 04" << 200;
        QTest::newRow("read interval") << Operation([](Link &l) { ReadInterval(l, 2); }) << "02 03 00 2D 00 01" << 200;
        QTest::newRow("write interval 300")
            << Operation([](Link &l) { WriteInterval(l, 2, *IntervalFromText("300")); }) << "02 06 00 2D 01 2C" << 500;
        // The interval goes out as whole seconds, 12.5 becoming 12, which is 0C.
        QTest::newRow("write interval 12.5")
            << Operation([](Link &l) { WriteInterval(l, 2, *IntervalFromText("12.5")); }) << "02 06 00 2D 00 0C" << 500;
        QTest::newRow("read params channel 1")
            << Operation([](Link &l) { ReadParams(l, 2, 0); }) << "02 03 00 31 00 07" << 200;
        QTest::newRow("read params channel 2")
            << Operation([](Link &l) { ReadParams(l, 2, 1); }) << "02 03 00 38 00 07" << 200;
        QTest::newRow("read voltage channel 1")
            << Operation([](Link &l) { ReadVoltage(l, 2, 0); }) << "02 03 00 08 00 01" << 200;
        QTest::newRow("read voltage channel 2")
            << Operation([](Link &l) { ReadVoltage(l, 2, 1); }) << "02 03 00 09 00 01" << 200;
    }
    // One operation must give exactly one frame and one wait. Comparing the full lists also
    // catches an extra frame or pause.
    void requests()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, frame);
        QFETCH(int, waitMs);
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        operation(*m_link);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(m_clock->waits(), QList<int>{waitMs});
        const QByteArray f = sent.at(0).at(0).toByteArray();
        QCOMPARE(f.size(), 8);
        QCOMPARE(head(f), frame);
        // Rebuilding the frame from its own first six bytes checks the two CRC bytes at the end.
        QCOMPARE(f, BuildFrame(quint8(f[0]), quint8(f[1]), quint8(f[2]), quint8(f[3]), quint8(f[4]), quint8(f[5])));
    }

    // The CRC is written out here as 14 30. This pins its value and byte order, which requests()
    // cannot do, since it compares a frame with the result of the same builder.
    void intervalReadFrameIsTheWorkedExample()
    {
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        ReadInterval(*m_link, 2);
        QCOMPARE(sent.at(0).at(0).toByteArray(), QByteArray::fromHex("0203002D00011430"));
    }

    // The data bytes 09 30 are 0x0930, or 2352. The same reply serves both reads, since voltage
    // and interval each take one register.
    void readsDecodeTheirReply()
    {
        m_port->responder = [](const QByteArray &) { return QByteArray::fromHex("0203020930AABB"); };
        QSignalSpy replies(m_echo.get(), &LinkEcho::replyTextChanged);
        QCOMPARE(ReadVoltage(*m_link, 2, 0).value, std::optional<quint16>(2352));
        QCOMPARE(replies.last().at(0).toString(), " 02 03 02 09 30 AA BB");
        QCOMPARE(ReadInterval(*m_link, 2).seconds, std::optional<quint16>(2352));

        // An exception reply leaves the value empty but still counts as sent, which sets it apart
        // from a closed port. Its raw bytes reach the reply box all the same.
        m_port->responder = [](const QByteArray &) { return QByteArray::fromHex("0283020000"); };
        const VoltageRead v = ReadVoltage(*m_link, 2, 1);
        QVERIFY(v.sent);
        QVERIFY(!v.value);
        QCOMPARE(replies.last().at(0).toString(), " 02 83 02 00 00");
    }

    // All seven registers of a channel travel in one frame: seven header bytes, 14 data bytes and
    // two CRC bytes make 23. Channel index 1 starts at register 56, hence 00 38, followed by the
    // count 00 07 and the byte count 0E.
    void paramWriteIsOneFunction16Frame()
    {
        const auto plan = PrepareParamWrite(1, ResetValues(1));
        QVERIFY(plan);
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        QSignalSpy replies(m_echo.get(), &LinkEcho::replyTextChanged);
        const WriteResult w = WriteParams(*m_link, 1, 1, plan->registers);
        QCOMPARE(sent.count(), 1);
        const QByteArray f = sent.at(0).at(0).toByteArray();
        QCOMPARE(f.size(), 9 + 14);
        QCOMPARE(f.left(7), QByteArray::fromHex("01100038000 70E"));
        QCOMPARE(f.mid(7, 14), QByteArray::fromHex("2710000000001388000013880003"));
        QCOMPARE(w.outcome(), LinkError::None);
        QCOMPARE(m_clock->waits(), QList<int>{200});
        // The text returned to the caller and the one shown in the reply box must agree.
        QCOMPARE(replies.last().at(0).toString(), w.replyText());
        QVERIFY(!w.replyText().isEmpty());
    }

    // The clock is written to registers 37 down to 34, year first, and takes effect only with coil
    // 8 at the end. The coil must stay last, or it would apply a block that is not yet complete.
    void clockWriteSequence()
    {
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        QList<double> at;
        const double start = m_clock->elapsedMs();
        // The moment is taken when the frame goes out, before its wait, so the first entry is 0
        // and each register write pushes the next frame back by 1000 ms. Four of them and the 300
        // ms of the coil give 4300 ms.
        connect(m_link.get(), &Link::frameSent, this, [&] { at << m_clock->elapsedMs() - start; });
        const WriteResult coil = WriteTimeBlock(*m_link, 2, ClockBlock(), sundayExample());
        const double total = m_clock->elapsedMs() - start;

        QCOMPARE(sent.count(), 5);
        QStringList heads;
        for (const auto &s : sent)
            heads << head(s.at(0).toByteArray());
        QCOMPARE(heads, QStringList({"02 06 00 25 20 25", "02 06 00 24 01 01", "02 06 00 23 05 14", "02 06 00 22 07 09",
                                     "02 05 00 08 FF 00"}));
        // Each register write waits 500 ms and the sequence a further 500 ms; the coil
        // write waits 300 ms.
        QCOMPARE(m_clock->waits(), (QList<int>{500, 500, 500, 500, 500, 500, 500, 500, 300}));
        QCOMPARE(at, (QList<double>{0, 1000, 2000, 3000, 4000}));
        QCOMPARE(total, 4300.0);
        QCOMPARE(coil.outcome(), LinkError::None);
        // The command box keeps the last frame of the sequence, here the coil write.
        QCOMPARE(m_echo->commandEcho(), RequestEcho(sent.last().at(0).toByteArray()));
    }

    // A register write the recorder does not take ends the sequence there: coil 8 never
    // applies a half-written clock setting, and the operator is told which step failed.
    void clockWriteStopsAtAnUnechoedRegister_data()
    {
        QTest::addColumn<QByteArray>("reply"); // the answer to register 35; empty: none
        QTest::addColumn<int>("error");
        // Function 06 with the top bit set is 86. The reply gets a matching CRC so that it is
        // judged as an exception and not as a damaged frame.
        QByteArray exception = QByteArray::fromHex("028604");
        const Crc crc = Crc16(exception, 2);
        exception.append(char(crc.lo)).append(char(crc.hi));
        QTest::newRow("no reply") << QByteArray() << int(LinkError::NoReply);
        QTest::newRow("exception reply") << exception << int(LinkError::ExceptionReply);
        // A well-formed echo with 0515 where 0514 was sent: the reply has to match in value too,
        // and not only in station, function and address.
        QTest::newRow("another value echoed")
            << BuildFrame(2, Function::WriteRegister, 0x00, 0x23, 0x05, 0x15) << int(LinkError::WrongReply);
        QTest::newRow("bad CRC") << QByteArray::fromHex("020600230514FFFF") << int(LinkError::BadCrc);
    }
    void clockWriteStopsAtAnUnechoedRegister()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, error);
        // Only the request whose low address byte is 0x23, register 35, gets the prepared reply;
        // others are echoed, so registers 37 and 36 succeed first.
        m_port->responder = [&](const QByteArray &f) { return quint8(f[3]) == 0x23 ? reply : f; };
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        const WriteResult last = WriteTimeBlock(*m_link, 2, ClockBlock(), sundayExample());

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

    // The message is built from the last frame sent, which tells the step that failed. An
    // unconfirmed register means that the coil was not sent. An unconfirmed coil may have been
    // applied, so the operator is asked to read back.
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
        QTest::newRow("coil not echoed") << 2 << false << coil8 << QByteArray()
                                         << "写时钟未确认：生效命令（线圈 8）没有得到记录仪确认（" +
                                                DescribeLinkError(LinkError::NoReply) +
                                                "）。请读回检查，必要时重新写入。";
        QTest::newRow("record start register not echoed")
            << 2 << true << reg24 << QByteArray()
            << "设置开始记录时间已停止：寄存器 24 的写入没有得到记录仪确认（" + DescribeLinkError(LinkError::NoReply) +
                   "）。生效命令（线圈 10）未发送，请检查后重新写入。";
        // Silence is the normal outcome for station 0, so it must not be reported as a failure.
        QTest::newRow("broadcast is never answered") << 0 << false << BuildWriteCoil(0, 8, 1) << QByteArray() << "";
    }
    // The result is put together by hand, without a link. With no frame it is marked as refused,
    // as a write on a closed port would be.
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
        if (frame.isEmpty())
            last.refused = LinkError::PortClosed;
        QCOMPARE(TimeWriteFailure(station, recordStart ? RecordStartBlock() : ClockBlock(), last), message);
    }

    // Nobody answers a broadcast: all four registers and the coil still go out.
    void broadcastClockWriteGoesThrough()
    {
        // With station 2 the same silence would stop the sequence at its first register.
        m_port->responder = nullptr;
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        const WriteResult last = WriteTimeBlock(*m_link, 0, ClockBlock(), sundayExample());
        QCOMPARE(sent.count(), 5);
        QCOMPARE(head(sent.last().at(0).toByteArray()), "00 05 00 08 FF 00");
        QCOMPARE(TimeWriteFailure(0, ClockBlock(), last), QString());
    }

    // A closed port is found before the first frame, so the refusal comes back at once for the
    // write and for the read.
    void portClosedSendsNothing()
    {
        m_port->close();
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        const WriteResult w = WriteTimeBlock(*m_link, 2, ClockBlock(), sundayExample());
        QVERIFY(!w.sent());
        QCOMPARE(w.refused, LinkError::PortClosed);
        QVERIFY(m_clock->waits().isEmpty()); // no pauses without a port
        QVERIFY(!ReadTimeBlock(*m_link, 2, ClockBlock()).sent);
        QCOMPARE(sent.count(), 0);
    }

    // The clock set through 34..37 and coil 8 is what 28..31 then shows.
    void clockWrittenToRecorderReadsBack()
    {
        sim::Recorder recorder;
        recorder.setRecording(false);
        sim::SimulatedPort port(&recorder);
        QVERIFY(port.open());
        m_link->setPort(&port);

        const QDateTime written(QDate(2025, 1, 5), QTime(14, 7, 9));
        const WriteResult coil = WriteTimeBlock(*m_link, 1, ClockBlock(), sundayExample());
        QCOMPARE(coil.outcome(), LinkError::None);

        const TimeReadResult read = ReadTimeBlock(*m_link, 1, ClockBlock());
        const TimeFill fill = DecodeTimeBlock(read.reply);
        QCOMPARE(fill[Year], "25");
        QCOMPARE(fill[Month], "1");
        QCOMPARE(fill[Day], "5");
        QCOMPARE(fill[Weekday], "1");
        QCOMPARE(fill[Hour], "14");
        QCOMPARE(fill[Minute], "7");
        // The recorder's clock runs on between the coil and the read, so the seconds are not
        // compared exactly but may be up to 2 ahead. From second 9 this cannot carry into the
        // minute, which is why the other boxes can be exact.
        const auto back = TimeFromBlockReply(read.reply);
        QVERIFY(back);
        QVERIFY2(written.secsTo(*back) >= 0 && written.secsTo(*back) <= 2, qPrintable(back->toString()));
    }

    // A reply lost on the line during the clock write: the recorder keeps its clock
    // instead of applying a setting block that is only partly new.
    void lostReplyLeavesRecorderClockAlone()
    {
        sim::Recorder recorder;
        recorder.setRecording(false);
        recorder.setClock(QDateTime(QDate(2030, 3, 3), QTime(10, 0, 0)));
        sim::Faults faults;
        faults.dropEvery = 2; // the reply to register 36 is lost
        recorder.setFaults(faults);
        sim::SimulatedPort port(&recorder);
        QVERIFY(port.open());
        m_link->setPort(&port);
        // The spy is created after setClock(), so it counts only changes made during the write.
        QSignalSpy changed(&recorder, &sim::Recorder::clockChanged);
        QSignalSpy sent(m_link.get(), &Link::frameSent);

        const WriteResult last = WriteTimeBlock(*m_link, 1, ClockBlock(), sundayExample());
        // Registers 37 and 36 went out. The missing second reply ends the sequence before register
        // 35 and the coil.
        QCOMPARE(sent.count(), 2);
        QCOMPARE(last.outcome(), LinkError::NoReply);
        QVERIFY(!TimeWriteFailure(1, ClockBlock(), last).isEmpty());

        // Faults are switched off first, otherwise the read that checks the clock could lose its
        // reply as well.
        recorder.setFaults({});
        const TimeFill after = DecodeTimeBlock(ReadTimeBlock(*m_link, 1, ClockBlock()).reply);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(after[Year], "30");
        QCOMPARE(after[Month], "3");
        QCOMPARE(after[Day], "3");
    }

    // The record start uses registers 27 down to 24 and coil 10, and is read from the same
    // registers it was written to. It does not run on, so the second is compared exactly.
    void recordStartWrittenToRecorderReadsBack()
    {
        sim::Recorder recorder;
        recorder.setRecording(false);
        sim::SimulatedPort port(&recorder);
        QVERIFY(port.open());
        m_link->setPort(&port);

        TimeTexts boxes = ComputerTimeTexts(QDateTime(QDate(2030, 6, 1), QTime(8, 30, 0)));
        boxes[Weekday].clear(); // worked out from the date: a Saturday
        const auto bytes = PrepareTimeWrite(boxes);
        QVERIFY(bytes);
        QCOMPARE(bytes->weekdayFill.value_or(QString()), "7");
        QSignalSpy sent(m_link.get(), &Link::frameSent);
        WriteTimeBlock(*m_link, 1, RecordStartBlock(), *bytes);
        QStringList heads;
        for (const auto &s : sent)
            heads << head(s.at(0).toByteArray());
        // The weekday worked out from the date is part of the second frame: 07 for Saturday beside
        // 06 for June.
        QCOMPARE(heads, QStringList({"01 06 00 1B 20 30", "01 06 00 1A 07 06", "01 06 00 19 01 08", "01 06 00 18 30 00",
                                     "01 05 00 0A FF 00"}));

        // The flag false leaves the weekday out of the fill, although the register read back
        // contains it.
        const TimeFill fill = DecodeTimeBlock(ReadTimeBlock(*m_link, 1, RecordStartBlock()).reply, false);
        QCOMPARE(fill[Year], "30");
        QCOMPARE(fill[Month], "6");
        QCOMPARE(fill[Day], "1");
        QCOMPARE(fill[Hour], "8");
        QCOMPARE(fill[Minute], "30");
        QCOMPARE(fill[Second], "0");
        QVERIFY(!fill[Weekday]);
    }

private:
    // Created anew by init() for each test or row. Declared first and released last in cleanup(),
    // since waits of the other objects run on it.
    std::unique_ptr<TestClock> m_clock;
    std::unique_ptr<Link> m_link;
    std::unique_ptr<LinkEcho> m_echo; // the command and reply boxes
    // Owned here; the link only gets the pointer. Tests with a simulated recorder hand the link
    // another port and leave this one unused.
    std::unique_ptr<FakePort> m_port;
};

// Needs no display, only a core application. The include below brings in the moc output for the
// class defined above.
QTEST_GUILESS_MAIN(TestConfigDevice)
#include "tst_config_device.moc"
