// The simulated recorder as the transaction cycle sees it: every fault mode through
// Link::request, the pacing of replies on the line, and late replies. The cycle's cases
// run on the steered clock; the pacing is measured on the real one.
#include "common/Bytes.h"
#include "common/TestClock.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/LinkError.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SharedLine.h"
#include "sim/SimulatedPort.h"
#include "sim/WirePacer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::sim;

// Makes Faults storable in a QVariant, the form in which addColumn, newRow and QFETCH carry the
// values of a test row. It has to stand at global scope, hence the fully qualified name.
Q_DECLARE_METATYPE(qd::sim::Faults)

class TestSimulatedPort : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnAnyComNumber();
    void faultsSeenByTheCycle_data();
    void faultsSeenByTheCycle();
    void shortKeepsTheGivenBytes();
    void slowReplyLandsInTheNextDiscard();
    void repliesArePacedAtTheBaudRate_data();
    void repliesArePacedAtTheBaudRate();
    void partialWritesMakeOneFrame();
    void garbageGetsNoReply();
    void closeDropsWhatIsOnTheWay();
    void wrongRateIsMisreadTheSameEachTime();
    void stationsOnOneLineKeepTheirMemories();

private:
    // Declared in the order they depend on each other: the port is given a raw pointer to the
    // recorder, and the link one to the port.
    std::unique_ptr<Recorder> m_rec;
    std::unique_ptr<SimulatedPort> m_port;
    std::unique_ptr<Link> m_link;
};

// Runs before every test and every data row, so no fault, baud rate or written register carries
// over. Station 2 is the address most frames below use.
void TestSimulatedPort::init()
{
    m_rec = std::make_unique<Recorder>();
    m_rec->setRecording(false);
    m_rec->setStation(2);
    m_port = std::make_unique<SimulatedPort>(m_rec.get());
    QVERIFY(m_port->open());
    m_link = std::make_unique<Link>();
    m_link->setPort(m_port.get());
}

// The reverse of init(): each object goes before the one it was given a pointer to.
void TestSimulatedPort::cleanup()
{
    m_link.reset();
    m_port.reset();
    m_rec.reset();
}

void TestSimulatedPort::opensOnAnyComNumber()
{
    SimulatedPort port(m_rec.get());
    for (int com : {1, 7, 255}) {
        port.setPortNumber(com);
        QVERIFY(port.open());
        QVERIFY(port.isOpen());
        QCOMPARE(port.deviceName(), QStringLiteral("simulated recorder"));
        port.close();
        QVERIFY(!port.isOpen());
    }
    QCOMPARE(port.write(BuildRead(2, 3, 45, 1)), qint64(-1)); // closed: nothing goes out
    // Without a recorder behind it the port refuses to open.
    SimulatedPort orphan(nullptr);
    QVERIFY(!orphan.open());
}

// The length of the errors list also sets how many requests a row sends. lastApplied is a separate
// column because a failed exchange doesn't mean a failed write: with a bad CRC, a short or a late
// reply the recorder has already stored the value.
void TestSimulatedPort::faultsSeenByTheCycle_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QList<int>>("errors"); // LinkError of each request in turn
    QTest::addColumn<bool>("lastApplied");  // the last write reached the recorder
    // Plain ints keep the column a QList<int>, which QCOMPARE can print on a mismatch.
    const auto e = [](LinkError x) { return int(x); };
    Faults f;
    QTest::newRow("none") << f << QList<int>{e(LinkError::None), e(LinkError::None)} << true;
    // f is reused, so each row first clears the fault of the row before.
    f = {};
    f.silent = true;
    QTest::newRow("silent") << f << QList<int>{e(LinkError::NoReply)} << false;
    f = {};
    f.exception = true;
    QTest::newRow("exception") << f << QList<int>{e(LinkError::ExceptionReply)} << false;
    f = {};
    f.badCrc = true;
    QTest::newRow("bad CRC") << f << QList<int>{e(LinkError::BadCrc)} << true;
    f = {};
    f.shortReply = true;
    QTest::newRow("short") << f << QList<int>{e(LinkError::ShortReply)} << true;
    f = {};
    // Longer than the 200 ms each request waits, so the cycle sees no reply although the write is
    // carried out.
    f.slowMs = 400;
    QTest::newRow("slow") << f << QList<int>{e(LinkError::NoReply)} << true;
    f = {};
    f.slowMs = 50;
    QTest::newRow("slow but in time") << f << QList<int>{e(LinkError::None)} << true;
    f = {};
    // Four requests: the third goes unanswered, and the fourth shows that the count only skips
    // one. Its write is the last, so lastApplied holds whatever became of the third.
    f.dropEvery = 3;
    QTest::newRow("drop every third") << f
                                      << QList<int>{e(LinkError::None), e(LinkError::None), e(LinkError::NoReply),
                                                    e(LinkError::None)}
                                      << true;
}

void TestSimulatedPort::faultsSeenByTheCycle()
{
    QFETCH(Faults, faults);
    QFETCH(QList<int>, errors);
    QFETCH(bool, lastApplied);
    TestClock clock;
    m_rec->setFaults(faults);
    QSignalSpy taken(m_link.get(), &Link::replyTaken);
    for (int i = 0; i < errors.size(); ++i) {
        // A different value each time (60, 61, 62...) lets the interval read back below tell the
        // last write from the earlier ones.
        const QByteArray frame = BuildWriteRegister(2, 45, quint16(60 + i));
        QVERIFY(m_link->startOperation());
        const QByteArray reply = m_link->request(frame, 200);
        QCOMPARE(int(ClassifyReply(frame, reply)), errors[i]);
        // An exception reply returns the function code with its top bit set: 06 (write register)
        // becomes 86.
        if (errors[i] == int(LinkError::ExceptionReply))
            QCOMPARE(quint8(reply[1]), quint8(0x86));
    }
    // The signal comes once per request, also when the reply is empty.
    QCOMPARE(taken.count(), errors.size());
    // With four requests the last value is 63. A write that never got through leaves the interval
    // at its starting 300.
    QCOMPARE(m_rec->interval() == 60 + errors.size() - 1, lastApplied);

    // A read sees the same faults once they are off again: the recorder is back.
    m_rec->setFaults({});
    // Created after the loop, so it sees only what arrives once the last wait is over.
    QSignalSpy late(m_port.get(), &SerialPort::readyRead);
    if (faults.slowMs > 200) // let the slow reply land first
        QVERIFY(clock.runUntil([&] { return !late.isEmpty(); }, 2000));
    const QByteArray frame = BuildRead(2, 3, 45, 1);
    QCOMPARE(int(ClassifyReply(frame, m_link->request(frame, 200))), int(LinkError::None));
}

void TestSimulatedPort::shortKeepsTheGivenBytes()
{
    Faults f;
    f.shortReply = true;
    // The full reply would be seven bytes, 02 03 02 01 2C and the CRC; the first three are kept.
    f.shortKeep = 3;
    TestClock clock;
    m_rec->setFaults(f);
    m_link->startOperation();
    QCOMPARE(m_link->request(hex("02 03 00 2D 00 01 14 30"), 200), hex("02 03 02"));
}

// The wait ends at 100 ms and the reply comes after 250 ms, so it sits in the input buffer when
// the next request starts. That request must return its own reply alone, with no stale bytes in
// front.
void TestSimulatedPort::slowReplyLandsInTheNextDiscard()
{
    Faults f;
    f.slowMs = 250;
    TestClock clock;
    m_rec->setFaults(f);
    m_link->startOperation();
    QCOMPARE(m_link->request(BuildRead(2, 3, 38, 1), 100), QByteArray());
    QSignalSpy arrived(m_port.get(), &SerialPort::readyRead);
    // The late reply arrives while nobody waits for it.
    QVERIFY(clock.runUntil([&] { return !arrived.isEmpty(); }, 2000));
    m_rec->setFaults({});
    const QByteArray reply = m_link->request(BuildRead(2, 3, 45, 1), 200);
    QCOMPARE(reply.toHex(' '), withCrc("02 03 02 01 2C").toHex(' '));
}

void TestSimulatedPort::repliesArePacedAtTheBaudRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("9600") << 9600;
    QTest::newRow("19200") << 19200;
    QTest::newRow("38400") << 38400;
}

// No TestClock here: the time measured is real. The port is driven directly, without Link, so that
// no reply timeout cuts the block short.
void TestSimulatedPort::repliesArePacedAtTheBaudRate()
{
    QFETCH(int, baud);
    QVERIFY(m_port->setBaudRate(baud));
    const QByteArray frame = BuildRead(2, 4, 0, 100);
    const int length = ExpectedReplyLength(frame); // 205 bytes
    // No byte can be in before the request and the reply have crossed the line.
    const double leastMs = WireMs(int(frame.size()) + length, baud) + SimulatedPort::kTurnaroundMs;

    QSignalSpy chunks(m_port.get(), &SerialPort::readyRead);
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    m_port->discardInput();
    m_port->write(frame);
    // The macro evaluates its expression again on every poll, and readAll() empties the buffer, so
    // the pieces have to be added up in reply.
    QTRY_VERIFY_WITH_TIMEOUT((reply += m_port->readAll()).size() >= length, 3000);
    const qint64 tookMs = clock.elapsed();
    QVERIFY2(tookMs >= qint64(leastMs), qPrintable(QStringLiteral("%1 ms < %2 ms").arg(tookMs).arg(leastMs)));
    // The upper bound is loose, to leave room for a loaded machine.
    QVERIFY2(tookMs < qint64(leastMs) + 1000, qPrintable(QStringLiteral("%1 ms").arg(tookMs)));
    QCOMPARE(reply.size(), length);
    QVERIFY(ReplyCrcOk(reply));
    // In pieces, as a UART hands them on (a loaded machine may merge some of them).
    if (baud == 9600)
        QVERIFY(chunks.count() > 1);
}

// Thirteen bytes go out as 3 + 5 + 5. The recorder must handle nothing until the last piece
// completes the frame, and then handle it once, within that write() call.
void TestSimulatedPort::partialWritesMakeOneFrame()
{
    const QByteArray frame = hex("02 10 00 27 00 02 04 00 00 00 00 BF 15");
    QSignalSpy handled(m_rec.get(), &Recorder::requestHandled);
    m_port->write(frame.left(3));
    m_port->write(frame.mid(3, 5));
    QCOMPARE(handled.count(), 0);
    m_port->write(frame.mid(8));
    QCOMPARE(handled.count(), 1);
    QCOMPARE(m_rec->pointer(), 0);
    QByteArray reply;
    QTRY_COMPARE_WITH_TIMEOUT((reply += m_port->readAll()).toHex(' '), withCrc("02 10 00 27 00 02").toHex(' '), 2000);
}

void TestSimulatedPort::garbageGetsNoReply()
{
    TestClock clock;
    QSignalSpy handled(m_rec.get(), &Recorder::requestHandled);
    QSignalSpy arrived(m_port.get(), &SerialPort::readyRead);
    m_port->write(hex("02 03 00 2D 00")); // cut short; the silence after it ends the frame
    // Long enough for the silence to end the frame. Otherwise the five bytes would stand in front
    // of the next request and spoil it.
    clock.run(100);
    QVERIFY(arrived.isEmpty());
    QCOMPARE(handled.count(), 0);
    // A frame after the silence is understood again.
    m_link->startOperation();
    QCOMPARE(m_link->request(BuildRead(2, 3, 45, 1), 200), withCrc("02 03 02 01 2C"));
}

void TestSimulatedPort::closeDropsWhatIsOnTheWay()
{
    TestClock clock;
    QSignalSpy arrived(m_port.get(), &SerialPort::readyRead);
    m_port->write(BuildRead(2, 4, 0, 100));
    m_port->close();
    // The 205-byte reply needs about 214 ms at 9600 baud, so it would have arrived by now had
    // close() not dropped it.
    clock.run(400);
    QVERIFY(arrived.isEmpty());
    QVERIFY(m_port->open());
    QCOMPARE(m_port->readAll(), QByteArray());
}

// Checks ResampleBytes by itself first, then the recorder using it. In the FF case below, the
// start bit lasts 104 µs at 9600, and a reader at 19200 takes its first data sample at 78 µs,
// still inside it. Bit 0 reads as 0, which gives FE.
void TestSimulatedPort::wrongRateIsMisreadTheSameEachTime()
{
    const QByteArray frame = BuildRead(2, 3, 45, 1);
    QCOMPARE(ResampleBytes(frame, 9600, 9600), frame);
    // Read at twice the rate every character splits; at half the rate they merge.
    const QByteArray fast = ResampleBytes(frame, 9600, 19200);
    const QByteArray slow = ResampleBytes(frame, 19200, 9600);
    QVERIFY(fast.size() > frame.size());
    QVERIFY(!slow.isEmpty() && slow.size() < frame.size());
    QCOMPARE(ResampleBytes(frame, 9600, 19200), fast);
    // FF sent at 9600 and read at 19200: the first data sample still falls in the long
    // start bit, the others in the ones.
    QCOMPARE(ResampleBytes(hex("FF"), 9600, 19200), hex("FE"));

    TestClock clock;
    // The port stays at 9600, so the rates differ and the recorder is silent until garbage is
    // switched on.
    m_rec->setOwnBaud(19200);
    m_link->startOperation();
    QCOMPARE(m_link->request(BuildRead(2, 3, 45, 1), 200), QByteArray());
    m_rec->setWrongRateGarbage(true);
    const QByteArray garbage = m_link->request(BuildRead(2, 3, 45, 1), 200);
    // The garbage is predictable: the proper reply (interval 300, 01 2C), sent at 19200 and read
    // at 9600.
    QCOMPARE(garbage, ResampleBytes(withCrc("02 03 02 01 2C"), 19200, 9600));
    // Once the rates match the reply is clean, even with wrong-rate garbage still switched on.
    m_port->setBaudRate(19200);
    QCOMPARE(m_link->request(BuildRead(2, 3, 45, 1), 200), withCrc("02 03 02 01 2C"));
}

void TestSimulatedPort::stationsOnOneLineKeepTheirMemories()
{
    TestClock clock;
    Recorder other;
    other.setRecording(false);
    other.setStation(7);
    // Three records make register 38 of station 7 read 3, a value station 2 must not return.
    other.loadDemoRecords(3);
    m_port->addRecorder(&other);
    m_link->startOperation();
    QCOMPARE(m_link->request(BuildRead(7, 3, 38, 1), 200), withCrc("07 03 02 00 03"));
    const QByteArray two = m_link->request(BuildRead(2, 3, 38, 1), 200);
    QCOMPARE(two.left(3), hex("02 03 02"));
    QVERIFY(two != withCrc("02 03 02 00 03"));
    // No recorder on the line has station 5, so neither answers.
    QCOMPARE(m_link->request(BuildRead(5, 3, 38, 1), 200), QByteArray());
}

QTEST_GUILESS_MAIN(TestSimulatedPort)
#include "tst_simulated_port.moc"
