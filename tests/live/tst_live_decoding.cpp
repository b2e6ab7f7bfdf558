// The live request from the box texts, the value rule, the "#00.00" texts and the start
// monitor's decoding, checked against worked byte examples.
#include "common/Bytes.h"
#include "live/LiveCycle.h"
#include "live/LiveRequest.h"
#include "live/LiveValues.h"
#include "live/StartMonitor.h"
#include "modbus/Crc16.h"

#include <QTest>

using namespace qd::live;

// Lets RequestBox travel through a test table as a column and come back with QFETCH. The macro has
// to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(qd::live::RequestBox)

namespace {

// The bytes with their CRC, low byte first.

const QString Keep = QStringLiteral("<keep>");

// Turns a missing text, which means that the box is left alone, into the Keep marker. One QString
// column can then hold both outcomes, and the marker cannot be mistaken for a formatted number.
QString shown(const std::optional<QString> &text)
{
    return text ? *text : Keep;
}
} // namespace

// The tests come in pairs: a _data slot fills the table and the slot of the same name runs once
// per row. Nothing is shared between rows, so there is no init or cleanup, and a new case needs
// just a new row.
class TestLiveDecoding : public QObject {
    Q_OBJECT
private slots:
    void requestFrames_data();
    void requestFrames();
    void unusableBoxes_data();
    void unusableBoxes();
    void boxMessagesNameTheBox();
    void valueRule_data();
    void valueRule();
    void replies_data();
    void replies();
    void registersBeyondTheBoxes();
    void startMonitor_data();
    void startMonitor();
    void cycleInterval_data();
    void cycleInterval();
    void counter();
};

void TestLiveDecoding::requestFrames_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QByteArray>("frame");
    // The CRC bytes C4 38 are written out here, so this row checks them without leaning on
    // withCrc. The frame reads: station, function, address in two bytes, count in two bytes, CRC.
    QTest::newRow("initial boxes, station 2") << "2"
                                              << "1"
                                              << "3"
                                              << "2" << hex("02 03 00 00 00 02 C4 38");
    // The start box counts from 1 and the frame from 0, so 10 goes out as 00 09.
    QTest::newRow("start 10 sends address 9") << "2"
                                              << "10"
                                              << "3"
                                              << "2" << withCrc("02 03 00 09 00 02");
    // Rounding down comes before the subtraction: start 1.7 becomes 1 and then address 0. The
    // other boxes give 2, 3 and 2, hence the same frame as with the initial boxes.
    QTest::newRow("whole parts rounded down") << "2.9"
                                              << "1.7"
                                              << "3.2"
                                              << "2.99" << hex("02 03 00 00 00 02 C4 38");
    QTest::newRow("spaces around the numbers") << " 2 "
                                               << " 1"
                                               << "3 "
                                               << " 2" << hex("02 03 00 00 00 02 C4 38");
    // The upper limits of station, start and count in one frame: 255 is FF, start 256 becomes
    // address 255 or 00 FF, and count 255 is 00 FF.
    QTest::newRow("start 256, the last one") << "255"
                                             << "256"
                                             << "4"
                                             << "255" << withCrc("FF 04 00 FF 00 FF");
    // Station, function and count may be 0. Start stays at 1, its lowest usable value, which gives
    // address 0.
    QTest::newRow("zeros where allowed") << "0"
                                         << "1"
                                         << "0"
                                         << "0" << withCrc("00 00 00 00 00 00");
}

void TestLiveDecoding::requestFrames()
{
    QFETCH(QString, station);
    QFETCH(QString, start);
    QFETCH(QString, function);
    QFETCH(QString, count);
    QFETCH(QByteArray, frame);
    // The boxes are passed in the order station, start, function, count, while the frame has the
    // function ahead of the address. All four are strings, so the compiler would not notice a
    // swap.
    const RequestParse parsed = ParseLiveRequest({station, start, function, count});
    // QVERIFY leaves the function when it fails, so the optional request below is dereferenced
    // just when it holds a value.
    QVERIFY(parsed.ok());
    QCOMPARE(BuildLiveRequest(*parsed.request).toHex(' '), frame.toHex(' '));
}

void TestLiveDecoding::unusableBoxes_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("count");
    QTest::addColumn<RequestBox>("failed");
    QTest::newRow("station empty") << ""
                                   << "1"
                                   << "3"
                                   << "2" << RequestBox::Station;
    QTest::newRow("station 256") << "256"
                                 << "1"
                                 << "3"
                                 << "2" << RequestBox::Station;
    // Shows rounding down as against cutting off the fraction: cutting would turn -0.5 into 0,
    // which is a usable station, while rounding down gives -1, which is refused.
    QTest::newRow("station -0.5 rounds down to -1") << "-0.5"
                                                    << "1"
                                                    << "3"
                                                    << "2" << RequestBox::Station;
    QTest::newRow("station text") << "abc"
                                  << "1"
                                  << "3"
                                  << "2" << RequestBox::Station;
    QTest::newRow("function 300") << "2"
                                  << "1"
                                  << "300"
                                  << "2" << RequestBox::Function;
    QTest::newRow("function empty") << "2"
                                    << "1"
                                    << ""
                                    << "2" << RequestBox::Function;
    QTest::newRow("start 0") << "2"
                             << "0"
                             << "3"
                             << "2" << RequestBox::Start;
    // The range is tested on the rounded value, so 0.9 counts as 0 and falls below the lowest
    // start of 1.
    QTest::newRow("start 0.9 rounds down to 0") << "2"
                                                << "0.9"
                                                << "3"
                                                << "2" << RequestBox::Start;
    QTest::newRow("start 257") << "2"
                               << "257"
                               << "3"
                               << "2" << RequestBox::Start;
    // One above the largest accepted count: 255 passes in the request rows.
    QTest::newRow("count 256") << "2"
                               << "1"
                               << "3"
                               << "256" << RequestBox::Count;
    QTest::newRow("count text") << "2"
                                << "1"
                                << "3"
                                << "two" << RequestBox::Count;
    // Both start and count are unusable here, and the result names the start. The order of the
    // checks is thus part of what the user sees, since one box is reported at a time.
    QTest::newRow("first bad box is named") << "2"
                                            << "0"
                                            << "3"
                                            << "x" << RequestBox::Start;
}

void TestLiveDecoding::unusableBoxes()
{
    QFETCH(QString, station);
    QFETCH(QString, start);
    QFETCH(QString, function);
    QFETCH(QString, count);
    QFETCH(RequestBox, failed);
    const RequestParse parsed = ParseLiveRequest({station, start, function, count});
    QVERIFY(!parsed.ok());
    QCOMPARE(parsed.failed, failed);
}

void TestLiveDecoding::boxMessagesNameTheBox()
{
    const std::pair<RequestBox, QString> boxes[] = {{RequestBox::Station, QStringLiteral("设备地址")},
                                                    {RequestBox::Start, QStringLiteral("起始地址")},
                                                    {RequestBox::Function, QStringLiteral("功能号")},
                                                    {RequestBox::Count, QStringLiteral("数据长度")}};
    // The caption must also appear inside the message, so the wording around it may change freely
    // but the box name may not drop out. On a failure QVERIFY2 prints the message that lacked it.
    for (const auto &[box, caption] : boxes) {
        QCOMPARE(BoxCaption(box), caption);
        QVERIFY2(RequestBoxMessage(box).contains(caption), qPrintable(RequestBoxMessage(box)));
    }
    QVERIFY(RequestBoxMessage(RequestBox::Start).contains(QStringLiteral("1 到 256")));
}

void TestLiveDecoding::valueRule_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("text");
    // FF FF is a case of its own: by the rule for negative values it would be 65535 - 65536 = -1,
    // yet it shows as zero.
    QTest::newRow("FF FF is zero") << 0xFFFF << 100 << "00.00";
    QTest::newRow("40000 stays positive") << 40000 << 100 << "400.00";
    // Above 40000 a raw value has 65536 taken off: 40001 - 65536 = -25535, and divided by 100 that
    // is -255.35. The row before fixes 40000 as the last positive value, so the border is not the
    // usual 32767.
    QTest::newRow("40001 is negative") << 40001 << 100 << "-255.35";
    // The text has at least two digits before the point, and the minus sign comes on top of them:
    // -2 becomes -02.00.
    QTest::newRow("FF FE is -2") << 0xFFFE << 1 << "-02.00";
    QTest::newRow("00 05 hundredths") << 5 << 100 << "00.05";
    QTest::newRow("01 F4 divisor 1") << 500 << 1 << "500.00";
    QTest::newRow("0C 80 divisor 1000") << 3200 << 1000 << "03.20";
    QTest::newRow("09 E6") << 2534 << 100 << "25.34";
    QTest::newRow("0F A0") << 4000 << 100 << "40.00";
    QTest::newRow("zero") << 0 << 100 << "00.00";
    // 3205 / 1000 = 3.205 lies halfway between two hundredths and goes to 3.21. The next row does
    // the same below zero.
    QTest::newRow("thousandths round half away from zero") << 3205 << 1000 << "03.21";
    // The subtraction binds tighter than the stream operator, so the column gets 62331, which the
    // value rule turns back into -3205.
    QTest::newRow("negative thousandths too") << 65536 - 3205 << 1000 << "-03.21";
    // -2 / 1000 = -0.002 rounds to zero, and the sign has to go with it; otherwise the box would
    // show -00.00.
    QTest::newRow("a tiny negative shows no sign") << 0xFFFE << 1000 << "00.00";
    QTest::newRow("large values keep their digits") << 40000 << 1 << "40000.00";
}

void TestLiveDecoding::valueRule()
{
    QFETCH(int, raw);
    QFETCH(int, divisor);
    QFETCH(QString, text);
    // The column is an int so that 65535 can be written plainly; the cast gives LiveValue the 16
    // bits of a register.
    QCOMPARE(FormatLiveValue(LiveValue(quint16(raw)), divisor), text);
}

void TestLiveDecoding::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("divisor0");
    QTest::addColumn<int>("divisor1");
    QTest::addColumn<QString>("box0");
    QTest::addColumn<QString>("box1");
    QTest::newRow("two registers, divisors 100") << withCrc("02 03 04 09 E6 0F A0") << 2 << 100 << 100 << "25.34"
                                                 << "40.00";
    QTest::newRow("FF FF and 9C 40") << withCrc("02 03 04 FF FF 9C 40") << 2 << 100 << 100 << "00.00"
                                     << "400.00";
    QTest::newRow("9C 41 and 00 05") << withCrc("02 03 04 9C 41 00 05") << 2 << 100 << 100 << "-255.35"
                                     << "00.05";
    QTest::newRow("divisors 1 and 1000") << withCrc("02 03 04 01 F4 0C 80") << 2 << 1 << 1000 << "500.00"
                                         << "03.20";
    QTest::newRow("data length 1 changes box 0 only")
        << withCrc("02 03 02 09 E6") << 1 << 100 << 100 << "25.34" << Keep;
    // The requested count limits the decoding, not the length of the reply: the second register is
    // there, but box 1 stays as it was.
    QTest::newRow("data length 1 even with two registers in the reply")
        << withCrc("02 03 04 09 E6 0F A0") << 1 << 100 << 100 << "25.34" << Keep;
    // Register 0 lies in bytes 3 and 4, register 1 in bytes 5 and 6. This reply breaks off after
    // byte 5, so half of register 1 is there and its box is left alone.
    QTest::newRow("six bytes: register 0 only") << hex("02 03 04 09 E6 0F") << 2 << 100 << 100 << "25.34" << Keep;
    // With its CRC the reply has five bytes, and bytes 3 and 4 are that CRC. They must not show up
    // as a value in box 0.
    QTest::newRow("exception reply of 5 bytes") << withCrc("02 83 02") << 2 << 100 << 100 << Keep << Keep;
    QTest::newRow("no reply") << QByteArray() << 2 << 100 << 100 << Keep << Keep;
    // A divisor of 0 cannot be divided by, so its box is passed over, and the decoding still goes
    // on to box 1.
    QTest::newRow("divisor 0 keeps its box") << withCrc("02 03 04 09 E6 0F A0") << 2 << 0 << 100 << Keep << "40.00";
    QTest::newRow("data length 0 decodes nothing")
        << withCrc("02 03 04 09 E6 0F A0") << 0 << 100 << 100 << Keep << Keep;
    QTest::newRow("station and function not examined") << withCrc("07 04 04 09 E6 0F A0") << 2 << 100 << 100 << "25.34"
                                                       << "40.00";
}

void TestLiveDecoding::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, count);
    QFETCH(int, divisor0);
    QFETCH(int, divisor1);
    QFETCH(QString, box0);
    QFETCH(QString, box1);
    const LiveDecode d = DoData(reply, count, {divisor0, divisor1});
    QCOMPARE(shown(d.boxText[0]), box0);
    QCOMPARE(shown(d.boxText[1]), box1);
}

void TestLiveDecoding::registersBeyondTheBoxes()
{
    // The values list holds the four requested registers as signed numbers before division, for
    // example FF FE as -2 and 9C 41 as -25535. Texts are made for the first two, so 1 and 2 become
    // 00.01 and 00.02.
    const LiveDecode d = DoData(withCrc("02 03 08 00 01 00 02 FF FE 9C 41"), 4, {100, 100});
    QCOMPARE(d.values, (QVector<int>{1, 2, -2, -25535}));
    QCOMPARE(shown(d.boxText[0]), QStringLiteral("00.01"));
    QCOMPARE(shown(d.boxText[1]), QStringLiteral("00.02"));
}

void TestLiveDecoding::startMonitor_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("startCount"); // -1: label unchanged
    QTest::addColumn<int>("minuterCount");
    // Registers come high byte first: 00 3C is 60 and 00 0A is 10.
    QTest::newRow("60 s countdown, 10 s interval") << withCrc("02 03 04 00 3C 00 0A") << 60 << 10;
    QTest::newRow("01 00 is 256") << withCrc("02 03 04 01 00 00 00") << 256 << 0;
    // These counts are unsigned, so the special cases of the live values, where FF FF shows as
    // zero, do not apply.
    QTest::newRow("FF FF is 65535 in either label") << withCrc("02 03 04 FF FF FF FF") << 65535 << 65535;
    QTest::newRow("exception reply") << withCrc("02 83 02") << -1 << -1;
    QTest::newRow("no reply") << QByteArray() << -1 << -1;
    // The two counts are decoded independently: bytes 3 and 4 give 60, while the second register
    // has lost its low byte and yields no value.
    QTest::newRow("too short for register 42") << hex("02 03 04 00 3C 00") << 60 << -1;
    QTest::newRow("too short for either") << hex("02 03 04 00") << -1 << -1;
    QTest::newRow("CRC not tested") << hex("02 03 04 00 3C 00 0A 00 00") << 60 << 10;
}

void TestLiveDecoding::startMonitor()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, startCount);
    QFETCH(int, minuterCount);
    const StartMonitorValues v = DecodeStartMonitor(reply);
    // A register holds 0 to 65535, so -1 is free to stand for a count that was not decoded.
    QCOMPARE(v.startCount ? int(*v.startCount) : -1, startCount);
    QCOMPARE(v.minuterCount ? int(*v.minuterCount) : -1, minuterCount);
}

void TestLiveDecoding::cycleInterval_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ms"); // -1: refused
    QTest::newRow("initial 1000") << "1000" << 1000;
    // 0 is a valid interval and must stay distinct from a refusal, which is why the result is an
    // optional and the table uses -1 for refused.
    QTest::newRow("0 is allowed") << "0" << 0;
    QTest::newRow("65535 is the largest") << "65535" << 65535;
    QTest::newRow("65536 too large") << "65536" << -1;
    QTest::newRow("negative") << "-1" << -1;
    // Unlike the request boxes, which round 2.9 down to 2, the interval takes whole numbers and
    // refuses a fraction.
    QTest::newRow("fraction") << "100.5" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("text") << "fast" << -1;
}

void TestLiveDecoding::cycleInterval()
{
    QFETCH(QString, text);
    QFETCH(int, ms);
    const auto v = ParseCycleInterval(text);
    QCOMPARE(v ? *v : -1, ms);
}

void TestLiveDecoding::counter()
{
    // The counter is kept as text, and CountedUp adds one without wrapping, even past 65535. The
    // limit is a separate question, so the caller decides whether to start over before it counts.
    QCOMPARE(CountedUp(QStringLiteral("0")), QStringLiteral("1"));
    QCOMPARE(CountedUp(QStringLiteral("65535")), QStringLiteral("65536"));
    QVERIFY(!CounterOverLimit(QStringLiteral("65535")));
    QVERIFY(CounterOverLimit(QStringLiteral("65536")));
}

// Nothing here touches a widget, so the guiless main is enough and the tests need no display.
QTEST_GUILESS_MAIN(TestLiveDecoding)
#include "tst_live_decoding.moc"
