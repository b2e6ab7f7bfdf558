// The one check of a reply against its request, on a table of replies: each gets one
// error, and the same word reaches the traffic monitor, the statistics, the command
// line's message and its exit status.
#include "cli/ExchangeLog.h"
#include "cli/ExitCode.h"
#include "common/Bytes.h"
#include "diag/FrameMeaning.h"
#include "diag/LinkStats.h"
#include "modbus/Frames.h"
#include "modbus/ReplyCheck.h"

#include <QTest>

using namespace qd;
using namespace qd::diag;

// Feeds crafted reply bytes to CheckReply, DescribeReply, LinkStats and the command line helpers,
// with no port or link involved. The _data methods list pairs of request and reply, and the test
// of the same name runs once for each row. In the failing table a row also carries the expected
// LinkError and word, which are compared at each stop in turn. LinkError is declared to QMetaType
// because it serves as a column type.
Q_DECLARE_METATYPE(qd::LinkError)

class TestReplyCheck : public QObject {
    Q_OBJECT
private slots:
    void oneWordEverywhere_data();
    void oneWordEverywhere();
    void goodReplies_data();
    void goodReplies();
    void cutBeforeItsCrcShowsItsData();
};

namespace {
const QByteArray kReadCount = BuildRead(2, 3, 38, 1);
// The whole answer to kReadCount, 7 bytes: station, function, byte count 02, the value 01 90 (400)
// and two bytes of CRC. Most failing rows differ from it in one respect.
const QByteArray kGood = withCrc("02 03 02 01 90");
} // namespace

void TestReplyCheck::oneWordEverywhere_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<LinkError>("error");
    QTest::addColumn<QString>("word");

    QByteArray badCrc = kGood;
    badCrc[6] = char(badCrc[6] ^ 0x55);
    QTest::newRow("none") << kReadCount << QByteArray() << LinkError::NoReply << "无应答";
    QTest::newRow("short") << kReadCount << hex("02 03 02 01") << LinkError::ShortReply << "应答不完整";
    // 5 of the 7 bytes: the value is complete but the CRC is missing, which counts as a short
    // reply and not as a CRC error.
    QTest::newRow("cut before its CRC") << kReadCount << hex("02 03 02 01 90") << LinkError::ShortReply << "应答不完整";
    QTest::newRow("long") << kReadCount << kGood + hex("00") << LinkError::LongReply << "应答过长";
    // The tail of a late reply, then this request's own: two replies run together.
    QTest::newRow("merged") << kReadCount << hex("02 01 90") + kGood << LinkError::MergedReply << "应答重叠";
    // Each half is valid on its own. The 14 bytes must not pass as the first reply, which would
    // give the value 7 where the second says 400.
    QTest::newRow("two whole replies") << kReadCount << withCrc("02 03 02 00 07") + kGood << LinkError::MergedReply
                                       << "应答重叠";
    QTest::newRow("bad CRC") << kReadCount << badCrc << LinkError::BadCrc << "CRC 错误";
    QTest::newRow("wrong station") << kReadCount << withCrc("07 03 02 01 90") << LinkError::WrongStation << "站号不符";
    // The station counts before the exception: a refusal by station 7 says nothing about the
    // station that was asked.
    QTest::newRow("exception from another station")
        << kReadCount << withCrc("07 83 02") << LinkError::WrongStation << "站号不符";
    QTest::newRow("wrong function") << kReadCount << withCrc("02 04 02 01 90") << LinkError::WrongFunction
                                    << "功能码不符";
    // 83 is function 03 with the top bit set, the Modbus sign of a refusal, and the byte after it
    // is the exception code.
    QTest::newRow("exception 02") << kReadCount << withCrc("02 83 02") << LinkError::ExceptionReply
                                  << "异常 02 非法数据地址 (ILLEGAL DATA ADDRESS)";
    QTest::newRow("exception 04") << kReadCount << withCrc("02 83 04") << LinkError::ExceptionReply
                                  << "异常 04 从站设备故障 (SERVER DEVICE FAILURE)";
    QTest::newRow("gateway exception 0A") << kReadCount << withCrc("02 83 0A") << LinkError::ExceptionReply
                                          << "异常 0A 网关路径不可用 (GATEWAY PATH UNAVAILABLE)";
    QTest::newRow("exception of a code without a name")
        << kReadCount << withCrc("02 83 09") << LinkError::ExceptionReply << "异常 09 未知异常 (UNKNOWN EXCEPTION)";
    const QByteArray write = BuildWriteRegister(2, 45, 60);
    // A single register write is confirmed by an identical frame. Here 61 comes back for 60, so a
    // valid CRC alone is not enough.
    QTest::newRow("write not echoed") << write << BuildWriteRegister(2, 45, 61) << LinkError::WrongReply << "回显不符";
    // Length, CRC, station and function are all right, but the count byte announces 4 data bytes
    // and only 2 follow.
    QTest::newRow("byte count that does not fit")
        << kReadCount << withCrc("02 03 04 01 90") << LinkError::Mismatch << "应答与请求不符";
}

void TestReplyCheck::oneWordEverywhere()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(LinkError, error);
    QFETCH(QString, word);

    const ReplyCheck check = CheckReply(request, reply);
    QCOMPARE(check.error, error);
    QCOMPARE(check.word(), word);

    // The monitor marks the reply with the word (an exception reply names its code in
    // its text instead of a mark).
    const FrameMeaning m = DescribeReply(request, reply);
    QCOMPARE(m.marks, MarkOf(error));
    QVERIFY(m.bad());
    QCOMPARE(m.word(), word);
    const bool plain = error == LinkError::ExceptionReply || error == LinkError::NoReply;
    QVERIFY2(m.text.contains(plain ? word : QStringLiteral(" ［%1］").arg(word)), qPrintable(m.text));

    // The statistics count it under the word, for the station and function too.
    LinkStats stats;
    stats.add({request, reply, 0, 200, reply.isEmpty() ? -1.0 : 10.0, false, 9600});
    QCOMPARE(stats.good(), 0);
    QCOMPARE(stats.count(error), 1);
    const QStringList lines = stats.lines();
    QVERIFY2(lines.filter(word).size() >= 1, qPrintable(lines.join(u'\n')));
    // Only one exchange was added, so the first line is the one for its station and function. It
    // must show no good reply and this error once.
    QVERIFY2(stats.breakdown().first().endsWith(QStringLiteral("正确 0，%1 1").arg(word)),
             qPrintable(stats.breakdown().first()));

    // The message begins with it, on the command line as well, and the exit status is the
    // recorder's.
    QVERIFY2(check.describe().startsWith(word + QStringLiteral("：")), qPrintable(check.describe()));
    QVERIFY(cli::DescribeExchange(error, request, reply).startsWith(word + QStringLiteral("：")));
    QCOMPARE(int(cli::ExitFor(error)), int(cli::ExitDevice));
}

void TestReplyCheck::goodReplies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("read") << kReadCount << kGood;
    QTest::newRow("two registers") << BuildRead(2, 3, 39, 2) << withCrc("02 03 04 00 0C 00 00");
    QTest::newRow("write echoed") << BuildWriteRegister(2, 45, 60) << BuildWriteRegister(2, 45, 60);
    QTest::newRow("coil echoed") << BuildWriteCoil(2, 0, 1) << BuildWriteCoil(2, 0, 1);
    // Writing several registers is confirmed by start address and count alone: 00 26 is 38 and 00
    // 01 the one register, without the data.
    QTest::newRow("registers written") << BuildWriteRegisters(2, 38, 1, hex("00 00")) << withCrc("02 10 00 26 00 01");
}

void TestReplyCheck::goodReplies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QVERIFY(CheckReply(request, reply).ok());
    const FrameMeaning m = DescribeReply(request, reply);
    QVERIFY2(!m.bad() && m.word().isEmpty(), qPrintable(m.text));
    LinkStats stats;
    stats.add({request, reply, 0, 200, 10.0, false, 9600});
    QCOMPARE(stats.good(), 1);
    QVERIFY(!stats.diagnosis());
    QCOMPARE(int(cli::ExitFor(LinkError::None)), int(cli::ExitDone));
}

void TestReplyCheck::cutBeforeItsCrcShowsItsData()
{
    // 01 90 is still decoded as 400 although the reply fails the check, and the text carries the
    // error's mark as well.
    QCOMPARE(DescribeReply(kReadCount, hex("02 03 02 01 90")).text,
             QStringLiteral("站 2 读保持寄存器应答 值 400（缺 CRC） ［应答不完整］"));
    // With 6 of the 7 bytes in, half a CRC is as good as none, so the text stays the same.
    QCOMPARE(DescribeReply(kReadCount, hex("02 03 02 01 90 B9")).text,
             QStringLiteral("站 2 读保持寄存器应答 值 400（缺 CRC） ［应答不完整］"));
}

QTEST_GUILESS_MAIN(TestReplyCheck)
#include "tst_reply_check.moc"
