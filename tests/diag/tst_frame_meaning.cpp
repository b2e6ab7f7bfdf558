// The traffic monitor's reading of frames: a table of requests and replies with the
// words and marks each must get.
#include "appinfo/Language.h"
#include "common/Bytes.h"
#include "diag/FrameMeaning.h"
#include "diag/TrafficLog.h"
#include "modbus/Frames.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qd;
using namespace qd::diag;

// Checks how Modbus frames are turned into readable lines, and how a traffic log built from them
// filters, exports and saves. Each `_data` slot fills a table, and Qt Test runs the slot of the
// same name once per row, fetching the columns by name. Frames come from the builders or from hex
// text with a computed CRC, so a row can break one property and leave the rest valid. Expected
// texts are compared whole, so a changed word, space or bracket in the descriptions fails here.
// The log test works on logs of its own and does not use the tables.
class TestFrameMeaning : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void requests_data();
    void requests();
    void logFiltersAndSaves();
    // Last: it leaves the English translation installed.
    void inEnglish_data();
    void inEnglish();
};

void TestFrameMeaning::replies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("text");

    const QByteArray readCount = BuildRead(2, 3, 38, 1);
    // Station 02, function 03, two data bytes: 0x0190 is 400. The register address stands only in
    // the request, which is why a reply is described together with it.
    QTest::newRow("good read") << readCount << withCrc("02 03 02 01 90") << 0 << "站 2 读保持寄存器应答 值 400";
    QTest::newRow("two registers") << BuildRead(2, 3, 39, 2) << withCrc("02 03 04 00 0C 00 00") << 0
                                   << "站 2 读保持寄存器应答 值 12 0";
    const QByteArray write = BuildWriteRegister(2, 45, 60);
    QTest::newRow("write echo") << write << write << 0 << "站 2 写寄存器回显 地址 45 值 60";
    const QByteArray coil = BuildWriteCoil(2, 0, 1);
    QTest::newRow("coil echo") << coil << coil << 0 << "站 2 写线圈回显 0 ON";
    // The reply is well formed and its CRC is right; only the comparison with the request, 60
    // against 61, earns the mark.
    QTest::newRow("write not echoed") << write << BuildWriteRegister(2, 45, 61) << Mark::BadEcho
                                      << "站 2 写寄存器回显 地址 45 值 61 ［回显不符］";
    // An exception reply carries the function with its top bit set, 0x03 | 0x80 = 0x83, and then
    // the exception code.
    QTest::newRow("exception") << readCount << withCrc("02 83 02") << Mark::Exception
                               << "站 2 读保持寄存器 异常 02 非法数据地址 (ILLEGAL DATA ADDRESS)";
    QByteArray bad = withCrc("02 03 02 01 90");
    // Index 6 is the last CRC byte of this 7-byte frame. XOR with a non-zero value always changes
    // it, and the data stays intact, so the value 400 is still told beside the mark.
    bad[6] = char(bad[6] ^ 0x55);
    QTest::newRow("gateway exception")
        << readCount << withCrc("02 83 0B") << Mark::Exception
        << "站 2 读保持寄存器 异常 0B 网关目标设备无响应 (GATEWAY TARGET FAILED TO RESPOND)";
    // Both announced data bytes are there, so the value is readable, but without its two CRC bytes
    // the frame counts as short and not as a CRC error.
    QTest::newRow("cut before its CRC") << readCount << hex("02 03 02 01 90") << Mark::Short
                                        << "站 2 读保持寄存器应答 值 400（缺 CRC） ［应答不完整］";
    QTest::newRow("bad crc") << readCount << bad << Mark::BadCrc << "站 2 读保持寄存器应答 值 400 ［CRC 错误］";
    QTest::newRow("wrong station") << readCount << withCrc("07 03 02 00 0A") << Mark::WrongStation
                                   << "站 7 读保持寄存器应答 值 10 ［站号不符］";
    // A valid frame for function 04 is described by its own function, as raw bytes, although the
    // request asked for function 03.
    QTest::newRow("wrong function") << readCount << withCrc("02 04 02 00 0A") << Mark::WrongFunction
                                    << "站 2 读记录存储器应答 2 字节 00 0A ［功能码不符］";
    // The count byte announces two data bytes and only one came, so no value is given, unlike the
    // row cut just before its CRC.
    QTest::newRow("short") << readCount << hex("02 03 02 01") << Mark::Short
                           << "站 2 读保持寄存器应答 无数据 ［应答不完整］";
    // The CRC is right at the announced length; the extra byte after it brings the length mark
    // alone, with no CRC mark.
    QTest::newRow("long") << readCount << withCrc("02 03 02 01 90") + hex("00") << Mark::Long
                          << "站 2 读保持寄存器应答 值 400 ［应答过长］";
    QTest::newRow("no reply") << readCount << QByteArray() << Mark::NoReply << "无应答";
    QTest::newRow("one byte") << readCount << hex("02") << Mark::Short << "站 2 ［应答不完整］";
    // The recorder's BCD time blocks read as times, digits as they are.
    QTest::newRow("clock") << BuildRead(1, 3, 28, 4) << withCrc("01 03 08 30 15 05 14 01 01 20 25") << 0
                           << "站 1 读保持寄存器应答 时钟 2025-01-05 14:30:15 星期 01";
    // Two of the block's registers were read, so only their four fields are named, without the
    // full date line.
    QTest::newRow("part of the record start time") << BuildRead(1, 3, 24, 2) << withCrc("01 03 04 30 00 05 14") << 0
                                                   << "站 1 读保持寄存器应答 记录开始时间 分 30 秒 00 日 05 时 14";
    // 3A is no BCD byte. It is shown as it came and brings no mark, since the frame itself is
    // sound.
    QTest::newRow("clock not BCD") << BuildRead(1, 3, 28, 4) << withCrc("01 03 08 3A 15 05 14 01 01 20 25") << 0
                                   << "站 1 读保持寄存器应答 时钟 2025-01-05 14:3A:15 星期 01";
    // Register 45 lies outside the time blocks, so 0x012C is read as the plain number 300.
    QTest::newRow("interval is no time") << BuildRead(1, 3, 45, 1) << withCrc("01 03 02 01 2C") << 0
                                         << "站 1 读保持寄存器应答 值 300";
}

void TestFrameMeaning::replies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(int, marks);
    QFETCH(QString, text);
    const FrameMeaning m = DescribeReply(request, reply);
    QCOMPARE(m.text, text);
    QCOMPARE(m.marks, marks);
}

void TestFrameMeaning::requests_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("text");
    QTest::newRow("read") << BuildRead(2, 3, 38, 1) << "站 2 读保持寄存器 地址 38 数量 1";
    QTest::newRow("memory") << BuildRead(1, 4, 200, 100) << "站 1 读记录存储器 地址 200 数量 100";
    QTest::newRow("coil") << BuildWriteCoil(2, 0, 1) << "站 2 写线圈 0 ON";
    QTest::newRow("registers") << BuildWriteRegisters(2, 38, 1, hex("00 00")) << "站 2 写多个寄存器 地址 38 数量 1";
    // The same word is told twice: 0x2025 is 8229 in decimal, and its hex digits read as BCD give
    // the year 2025.
    QTest::newRow("clock setting, year") << BuildWriteRegister(1, 37, 0x2025)
                                         << "站 1 写寄存器 地址 37 值 8229（时钟设置 年 2025）";
    QByteArray bad = BuildRead(2, 3, 38, 1);
    // Index 7 is the last byte of the 8-byte request, so only the CRC breaks and the address and
    // count stay readable.
    bad[7] = char(bad[7] ^ 1);
    QTest::newRow("bad crc") << bad << "站 2 读保持寄存器 地址 38 数量 1 ［CRC 错误］";
}

void TestFrameMeaning::requests()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, text);
    QCOMPARE(DescribeRequest(frame).text, text);
}

void TestFrameMeaning::logFiltersAndSaves()
{
    TrafficLog log;
    // Built in local time, so the clock texts expected below hold in whatever time zone the test
    // runs.
    const qint64 t0 = QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30, 40)).toMSecsSinceEpoch();
    const QByteArray read = BuildRead(2, 3, 38, 1);
    log.add({read, withCrc("02 03 02 01 90"), t0, 200, 12.5, false, 9600});
    log.add({read, QByteArray(), t0 + 300, 200, -1, false, 9600});
    // Each exchange makes two entries, also when no reply came.
    QCOMPARE(log.entries().size(), 4);
    // The reply's time is the sending time plus 12.5 ms, cut to whole milliseconds: .040 becomes
    // .052. The CSV line below keeps the 12.5 in its last field.
    QCOMPARE(log.entries()[1].atMs, t0 + 12);
    QCOMPARE(EntryLine(log.entries()[0]), QStringLiteral("10:20:30.040 -> %1  站 2 读保持寄存器 地址 38 数量 1")
                                              .arg(QString::fromLatin1(read.toHex(' ').toUpper())));
    // Errors only: the unanswered exchange, its request and the missing reply.
    QCOMPARE(log.toText(true).count(QLatin1Char('\n')), 2);
    QVERIFY(log.toText(true).startsWith(QStringLiteral("10:20:30.340 -> ")));
    QVERIFY(log.toText(true).contains(QStringLiteral("<- （无）  无应答")));
    const QStringList csv = log.toCsv().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header and four entries, so index 2 is the reply of the first exchange.
    QCOMPARE(csv.size(), 5);
    QCOMPARE(csv[2],
             QStringLiteral("2026-05-04 10:20:30.052,received,02 03 02 01 90 %1,站 2 读保持寄存器应答 值 400,,12.5")
                 .arg(QString::fromLatin1(withCrc("02 03 02 01 90").right(2).toHex(' ').toUpper())));

    // A reply from the station asked just before: told as its late answer.
    TrafficLog late;
    late.add({BuildRead(7, 3, 38, 1), QByteArray(), t0, 41, -1, false, 9600});
    // Station 8 was asked but 7 answered. The hint rests on the exchange before it, where 7 was
    // asked and stayed silent.
    late.add({BuildRead(8, 3, 38, 1), withCrc("07 03 02 01 90"), t0 + 41, 41, 5, false, 9600});
    QCOMPARE(late.entries().last().meaning.text,
             QStringLiteral("站 7 读保持寄存器应答 值 400 ［站号不符］（可能是站 7 对上一个请求迟到的应答）"));

    log.setPaused(true);
    // While paused, an added exchange is dropped, so the count stays at four.
    log.add({read, QByteArray(), t0, 200, -1, false, 9600});
    QCOMPARE(log.entries().size(), 4);

    QTemporaryDir dir;
    QString error;
    QVERIFY(log.save(dir.filePath(QStringLiteral("t.csv")), true, false, &error));
    QFile f(dir.filePath(QStringLiteral("t.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file opens with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of the Chinese text. The last escape ends at the t, which is no hex digit.
    QVERIFY(f.readAll().startsWith("\xEF\xBB\xBFtime,direction"));
    // A folder under a regular file cannot be written, also by root.
    QVERIFY(!log.save(dir.filePath(QStringLiteral("t.csv/x.txt")), false, false, &error));
    QVERIFY(!error.isEmpty());
}

void TestFrameMeaning::inEnglish_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply"); // empty: the request's meaning
    QTest::addColumn<QString>("text");
    const QByteArray coil = BuildWriteCoil(2, 0, 1);
    const QByteArray readCount = BuildRead(2, 3, 38, 1);
    QTest::newRow("coil request") << coil << QByteArray() << "station 2 write coil 0 ON";
    QTest::newRow("coil echo") << coil << coil << "station 2 write coil echo 0 ON";
    QTest::newRow("cut before its CRC") << readCount << hex("02 03 02 01 90")
                                        << "station 2 read holding registers reply values 400 (CRC missing) [reply "
                                           "incomplete]";
    QTest::newRow("exception") << readCount << withCrc("02 83 0A")
                               << "station 2 read holding registers exception 0A GATEWAY PATH UNAVAILABLE";
    QTest::newRow("clock") << BuildRead(1, 3, 28, 4) << withCrc("01 03 08 30 15 05 14 01 01 20 25")
                           << "station 1 read holding registers reply clock 2025-01-05 14:30:15 weekday 01";
}

void TestFrameMeaning::inEnglish()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    // Must come before the description is made, as the texts are compared in English. The
    // translation stays for the whole process, and Qt Test runs slots in the order of declaration,
    // so a slot declared after this one would no longer get the Chinese texts.
    QVERIFY(InstallLanguage(QStringLiteral("en")));
    QCOMPARE(reply.isEmpty() ? DescribeRequest(request).text : DescribeReply(request, reply).text, text);
}

QTEST_GUILESS_MAIN(TestFrameMeaning)
#include "tst_frame_meaning.moc"
