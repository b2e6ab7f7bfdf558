// The record counters over a fake port with exact reply bytes: the frames at station 2,
// the two-frame echo of "读记录信息", the decoding of count and pointer, page counts.
// The waits pass on the steered clock. (The writes that clear the counters are the
// recorder device's, tested with it.)
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "modbus/Crc16.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"
#include "records/Counters.h"
#include "records/RecordMemory.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::records;

namespace {
// Station 2, function 3, one register from 0x26, then the CRC.
const QByteArray kReadCount = hex("02 03 00 26 00 01 65 F2");
// Two registers from 0x27. The pointer is the first of them, so its reply carries four data bytes.
const QByteArray kReadPointer = hex("02 03 00 27 00 02 74 33");
} // namespace

// Every test gets a fresh port, link and echo from init(), so the frames in port->written and any
// responder set belong to that test alone.
class TestRecordCounters : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstRegister_data();
    void firstRegister();
    void pages_data();
    void pages();
    void readInfoShowsBothFrames();
    void readInfoWithoutDevice();
    void hiddenPointerRead();
    void stationAskedPerFrame();
    void closedPortSendsNothing();

private:
    // Created before and released after the objects below, so it is there for as long as they are.
    std::unique_ptr<TestClock> clock;
    FakePort *port = nullptr;
    Link *link = nullptr;
    LinkEcho *echo = nullptr; // the command and reply boxes
};

void TestRecordCounters::init()
{
    clock = std::make_unique<TestClock>();
    port = new FakePort;
    link = new Link;
    echo = new LinkEcho(link);
    link->setTiming(LinkTiming{true, 0});
    link->setPort(port);
    port->open();
}

// Runs against the order of construction: the echo was built on the link and the link holds the
// port, so each goes before what it refers to.
void TestRecordCounters::cleanup()
{
    delete echo;
    delete link;
    delete port;
    clock.reset();
}

void TestRecordCounters::firstRegister_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("value"); // -1: no value
    QTest::newRow("ten records") << withCrc(hex("02 03 02 00 0A")) << 10;
    QTest::newRow("80 00 unsigned") << withCrc(hex("02 03 02 80 00")) << 32768;
    QTest::newRow("FF FF unsigned") << withCrc(hex("02 03 02 FF FF")) << 65535;
    // Only the first register counts: 04 B0 is 1200, and the 12 34 behind it must not change the
    // result.
    QTest::newRow("pointer with register 40 set") << withCrc(hex("02 03 04 04 B0 12 34")) << 1200;
    // With its CRC this reply is five bytes long, so bytes 3 and 4 exist but hold the CRC. No
    // value may come out of them.
    QTest::newRow("exception reply") << withCrc(hex("02 83 02")) << -1;
    QTest::newRow("no reply") << QByteArray() << -1;
    QTest::newRow("too short for bytes 3 and 4") << hex("02 03 02 00") << -1;
    // Bytes 3 and 4 are taken as they are; the CRC of a function-3 reply is not judged.
    QTest::newRow("bad crc still read") << hex("02 03 02 00 0A 00 00") << 10;
}

void TestRecordCounters::firstRegister()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, value);
    const auto v = FirstRegister(reply);
    // A negative expected value stands for an empty optional, which cannot clash with a real
    // reading because registers are unsigned.
    QCOMPARE(v.has_value(), value >= 0);
    if (v)
        QCOMPARE(int(*v), value);
}

// The expected count is the whole-number quotient plus one, so a pointer exactly on a page
// boundary adds a page: 119 / 120 gives 1, 120 / 120 gives 2. Pointer 0 still gives one page.
void TestRecordCounters::pages_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("pageBytes");
    QTest::addColumn<int>("pages");
    QTest::newRow("0") << 0 << PageBytes(2) << 1;
    QTest::newRow("119") << 119 << PageBytes(2) << 1;
    QTest::newRow("120") << 120 << PageBytes(2) << 2;
    QTest::newRow("1200") << 1200 << PageBytes(2) << 11;
    // The same pointer with 200-byte loop blocks: 1200 / 200 + 1 = 7.
    QTest::newRow("1200 hidden read") << 1200 << LoopBlockBytes << 7;
    QTest::newRow("5880") << 5880 << PageBytes(2) << 50;
}

void TestRecordCounters::pages()
{
    QFETCH(int, pointer);
    QFETCH(int, pageBytes);
    QFETCH(int, pages);
    QCOMPARE(PagesFor(pointer, pageBytes), pages);
}

void TestRecordCounters::readInfoShowsBothFrames()
{
    port->responder = [](const QByteArray &frame) {
        if (frame == kReadCount)
            return withCrc(hex("02 03 02 00 0A"));
        if (frame == kReadPointer)
            return withCrc(hex("02 03 04 04 B0 00 00"));
        // Any other frame stays unanswered, so a wrong request would show up as a missing count or
        // pointer.
        return QByteArray();
    };
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    const RecordInfo info = ReadRecordInfo(*link, 2);
    QVERIFY(info.sent);
    QCOMPARE(port->written, (QList<QByteArray>{kReadCount, kReadPointer}));
    // The last text signalled must hold both requests in sending order; the second is added to the
    // first, not put in its place.
    QCOMPARE(command.last().at(0).toString(), RequestEcho(kReadCount) + RequestEcho(kReadPointer));
    QCOMPARE(info.count.value(), quint16(10));
    QCOMPARE(info.pointer.value(), quint16(1200));
    QCOMPARE(PagesFor(*info.pointer, PageBytes(2)), 11);
}

// No responder is set, so both reads go unanswered. The unanswered count read does not hold back
// the pointer request, and sent tells only that frames went out, not that values arrived.
void TestRecordCounters::readInfoWithoutDevice()
{
    QSignalSpy command(echo, &LinkEcho::commandTextChanged);
    const RecordInfo info = ReadRecordInfo(*link, 2);
    QVERIFY(info.sent);
    QVERIFY(!info.count);
    QVERIFY(!info.pointer);
    QCOMPARE(command.last().at(0).toString(), RequestEcho(kReadCount) + RequestEcho(kReadPointer));
}

// ReadPointer sends the pointer request alone, without the count request before it.
void TestRecordCounters::hiddenPointerRead()
{
    port->responder = [](const QByteArray &) { return withCrc(hex("02 03 04 04 B0 00 00")); };
    const RecordInfo info = ReadPointer(*link, 2);
    QCOMPARE(port->written, QList<QByteArray>{kReadPointer});
    QCOMPARE(PagesFor(info.pointer.value(), LoopBlockBytes), 7);
}

// The operator may change the address box during the first wait: each frame takes the
// address it holds then, and a box that no longer holds one sends nothing more.
void TestRecordCounters::stationAskedPerFrame()
{
    // takeFirst() uses up one answer per call, so the list allows exactly one question per frame;
    // a further call would find it empty.
    QList<std::optional<int>> answers{2, 3};
    const StationSource source = [&] { return answers.takeFirst(); };
    RecordInfo info = ReadRecordInfo(*link, source);
    QVERIFY(!info.noStation);
    // The second frame carries station 3 and a CRC to match, while the first keeps station 2.
    QCOMPARE(port->written, (QList<QByteArray>{kReadCount, hex("03 03 00 27 00 02 75 E2")}));

    port->written.clear();
    // The source captures the list by reference, so it picks up these new answers.
    answers = {2, std::nullopt};
    info = ReadRecordInfo(*link, source);
    // The count request had already gone out when the station was lost; the result reports
    // noStation and has no pointer.
    QVERIFY(info.noStation);
    QVERIFY(!info.pointer);
    QCOMPARE(port->written, QList<QByteArray>{kReadCount});
}

// init() leaves the port open, so it is closed here first. Both kinds of read must then report
// sent as false and write no bytes.
void TestRecordCounters::closedPortSendsNothing()
{
    port->close();
    QVERIFY(!ReadRecordInfo(*link, 2).sent);
    QVERIFY(!ReadPointer(*link, 2).sent);
    QVERIFY(port->written.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecordCounters)
#include "tst_record_counters.moc"
