// Frames, CRC-16 and the hex text forms against worked byte examples of the recorder's
// protocol documentation.
#include "common/Bytes.h"
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"

#include <QTest>

using namespace qd;

namespace {
} // namespace

// Checks the pure byte functions beneath the link: building request frames, computing and checking
// the CRC, judging whether a reply is complete, and turning bytes into text. No port, clock or
// shared state is involved, so the tests can run in any order. The larger tables live in _data
// slots, which Qt Test pairs with the slot of the same name and runs once per row; a new case
// there needs just a new row.
class TestFrames : public QObject {
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void crc_data();
    void crc();
    void writeRegisters();
    void replyCrcCheck();
    void hexForms_data();
    void hexForms();
    void formatHex();
    void replyCompleteness_data();
    void replyCompleteness();
};

void TestFrames::frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    // The builder takes station, function, address and register count. Address 45 becomes 00 2D,
    // high byte first, while the CRC is appended low byte first.
    QTest::newRow("read interval, station 2") << BuildRead(2, 3, 45, 1) << hex("02 03 00 2D 00 01 14 30");
    // BuildFrame takes the six bytes one by one, so address and count are already split into high
    // and low bytes here.
    QTest::newRow("live read, initial boxes") << BuildFrame(2, 3, 0, 0, 0, 2) << hex("02 03 00 00 00 02 C4 38");
    QTest::newRow("record count") << BuildRead(2, 3, 38, 1) << hex("02 03 00 26 00 01 65 F2");
    QTest::newRow("record pointer") << BuildRead(2, 3, 39, 2) << hex("02 03 00 27 00 02 74 33");
    QTest::newRow("start monitor") << BuildRead(2, 3, 41, 2) << hex("02 03 00 29 00 02 15 F0");
    QTest::newRow("block 0, 100 registers") << BuildRead(2, 4, 0, 100) << hex("02 04 00 00 00 64 F1 D2");
    // Address 200 still fits the low byte as C8; the count 100 is 64.
    QTest::newRow("block 200, 100 registers") << BuildRead(2, 4, 200, 100) << hex("02 04 00 C8 00 64 70 2C");
    QTest::newRow("single page 1") << BuildRead(2, 4, 0, 60) << hex("02 04 00 00 00 3C F0 28");
    QTest::newRow("record 1") << BuildRead(2, 4, 0, 6) << hex("02 04 00 00 00 06 70 3B");
    // Record 2 is read from address 12, not 6, although only six registers are requested.
    QTest::newRow("record 2") << BuildRead(2, 4, 12, 6) << hex("02 04 00 0C 00 06 B0 38");
    // The coil argument 1 is sent as FF 00, not as 00 01.
    QTest::newRow("coil 0 on") << BuildWriteCoil(2, 0, 1) << hex("02 05 00 00 FF 00 8C 09");
    QTest::newRow("coil 3 on") << BuildWriteCoil(2, 3, 1) << hex("02 05 00 03 FF 00 7C 09");
    QTest::newRow("register 45 := 60") << BuildWriteRegister(2, 45, 60) << hex("02 06 00 2D 00 3C 19 E1");
    // The data is passed as raw bytes, and the builder puts its length, 04, in front: two
    // registers of two bytes.
    QTest::newRow("clear pointer") << BuildWriteRegisters(2, 39, 2, hex("00 00 00 00"))
                                   << hex("02 10 00 27 00 02 04 00 00 00 00 BF 15");
    QTest::newRow("clear count") << BuildWriteRegisters(2, 38, 1, hex("00 00"))
                                 << hex("02 10 00 26 00 01 02 00 00 B5 A6");
}

void TestFrames::frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex text makes a failure show readable byte pairs.
    QCOMPARE(frame.toHex(' ').toUpper(), expected.toHex(' ').toUpper());
}

void TestFrames::crc_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Index of the last byte covered, inclusive: 5 covers six bytes.
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::newRow("02 03 00 2D 00 01") << hex("02 03 00 2D 00 01") << 5 << 0x14 << 0x30;
    QTest::newRow("01 03 00 00 00 01") << hex("01 03 00 00 00 01") << 5 << 0x84 << 0x0A;
    // With -1 no byte is processed, so the result is the CRC's starting value, FF FF.
    QTest::newRow("nothing covered") << hex("02 03") << -1 << 0xFF << 0xFF;
    // The two extra bytes lie past index 5 and must not change the result of the first row.
    QTest::newRow("prefix only") << hex("02 03 00 2D 00 01 99 99") << 5 << 0x14 << 0x30;
}

void TestFrames::crc()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, j);
    QFETCH(int, lo);
    QFETCH(int, hi);
    const Crc c = Crc16(bytes, j);
    QCOMPARE(int(c.lo), lo);
    QCOMPARE(int(c.hi), hi);
}

void TestFrames::writeRegisters()
{
    // Two registers: 13 bytes, byte count 4, CRC over bytes 0..10.
    const QByteArray f = BuildWriteRegisters(1, 49, 2, hex("27 10 00 00"));
    // Seven bytes precede the data (station, function, two for the address, two for the count, one
    // byte count), then come four data bytes and two CRC bytes.
    QCOMPARE(f.size(), 13);
    QCOMPARE(int(f[6]), 4);
    const Crc c = Crc16(f, 10);
    // The cast is needed because QByteArray holds char, which may be signed, so a byte above 7F
    // could compare as negative.
    QCOMPARE(quint8(f[11]), c.lo);
    QCOMPARE(quint8(f[12]), c.hi);
    // A coil value other than 1 switches the coil off.
    QCOMPARE(BuildWriteCoil(2, 0, 2).mid(4, 2), hex("00 00"));
    // A multiple write is answered with station, function, address, count and CRC: 1 + 1 + 2 + 2 +
    // 2 = 8, whatever the amount of data sent.
    QCOMPARE(ExpectedReplyLength(f), 8);
    // A read reply grows with the count: 3 leading bytes, 7 * 2 data bytes and 2 CRC bytes make
    // 19.
    QCOMPARE(ExpectedReplyLength(BuildRead(2, 3, 49, 7)), 19);
}

void TestFrames::replyCrcCheck()
{
    const QByteArray good = hex("02 03 02 00 3C FC 55");
    QVERIFY(ReplyCrcOk(good));
    QByteArray swapped = good;
    // The CRC bytes FC and 55 differ, so exchanging them proves that their order is checked.
    std::swap(swapped[5], swapped[6]);
    QVERIFY(!ReplyCrcOk(swapped));
    // Input too short to hold a message and its CRC is rejected, and so is empty input.
    QVERIFY(!ReplyCrcOk(hex("02 03")));
    QVERIFY(!ReplyCrcOk({}));
}

// The echo form puts a space after each byte and the reply form puts one before. The data form
// leaves out the first three and the last two bytes.
void TestFrames::hexForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("showHex");
    QTest::addColumn<QString>("dataHex");
    // Five bytes are exactly the three leading and two trailing ones that the data form drops, so
    // nothing remains.
    QTest::newRow("5 bytes") << hex("02 03 02 00 3C") << "02 03 02 00 3C "
                             << " 02 03 02 00 3C"
                             << "";
    QTest::newRow("0A 10") << hex("0A 10") << "0A 10 "
                           << " 0A 10"
                           << "";
    QTest::newRow("empty") << QByteArray() << ""
                           << ""
                           << "";
    QTest::newRow("7-byte read reply") << hex("02 04 02 12 34 F0 47") << "02 04 02 12 34 F0 47 "
                                       << " 02 04 02 12 34 F0 47"
                                       << " 12 34";
    // The data form goes by the total length, not by the count byte: that byte says 02, yet one
    // data byte is shown.
    QTest::newRow("6 bytes: only index 3") << hex("02 04 02 12 34 F0") << "02 04 02 12 34 F0 "
                                           << " 02 04 02 12 34 F0"
                                           << " 12";
    QTest::newRow("reply shown in txtState") << hex("02 03 02 00 3C FC 55") << "02 03 02 00 3C FC 55 "
                                             << " 02 03 02 00 3C FC 55"
                                             << " 00 3C";
}

void TestFrames::hexForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, echo);
    QFETCH(QString, showHex);
    QFETCH(QString, dataHex);
    QCOMPARE(RequestEcho(bytes), echo);
    QCOMPARE(ShowHex(bytes), showHex);
    QCOMPARE(ShowModbusDateHex(bytes), dataHex);
}

void TestFrames::formatHex()
{
    QCOMPARE(FormatHex(10), QStringLiteral("0A"));
    QCOMPARE(FormatHex(255), QStringLiteral("FF"));
    // Zero still gives two digits, which keeps byte columns aligned.
    QCOMPARE(FormatHex(0), QStringLiteral("00"));
}

// Seven is the reply length for one register: 3 + 2 + 2. Length and CRC must both be right, as the
// short row and the bad CRC row show.
void TestFrames::replyCompleteness_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("complete");
    QTest::newRow("full read reply") << hex("02 03 02 00 3C FC 55") << 7 << true;
    QTest::newRow("one byte short") << hex("02 03 02 00 3C FC") << 7 << false;
    QTest::newRow("bad CRC") << hex("02 03 02 00 3C FC 56") << 7 << false;
    // Function 83 is 03 with the high bit set, which marks an exception. Its five bytes count as
    // complete although seven were expected, so a fast wait need not run to its end.
    QTest::newRow("exception reply") << hex("02 83 02 30 F1") << 7 << true;
    QTest::newRow("nothing") << QByteArray() << 7 << false;
}

void TestFrames::replyCompleteness()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, expected);
    QFETCH(bool, complete);
    QCOMPARE(ReplyComplete(reply, expected), complete);
}

// Runs on a core application without a display. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
