// Decoding of the raw record text into listing lines, against worked examples of the
// recorder's record layout.
#include "export/RecordDecoder.h"

#include <QtTest>

using namespace qd;

namespace {

// "5B 5D 12" -> " 5B 5D 12": the raw text form, each byte preceded by one space.
QString Raw(const QString &bytes)
{
    QString out;
    // SkipEmptyParts drops doubled and trailing blanks, so the result always has single spaces.
    // Rows that test odd spacing therefore write their text out without this helper.
    for (const QString &b : bytes.split(u' ', Qt::SkipEmptyParts))
        out += u' ' + b;
    return out;
}

// Two marker bytes, six time bytes, then two values with the high byte first: 0x09C4 is 2500,
// listed as 25.00, and 0x1770 is 6000, listed as 60.00.
const QString First = QStringLiteral("5B 5D 12 05 03 14 30 00 09 C4 17 70");
// 0xFF38 is 65336; less 65536 that is -200, listed as -02.00. 0x0005 is listed as 00.05.
const QString Second = QStringLiteral("5B 5D 12 05 03 14 40 00 FF 38 00 05");
// The number after @ is the segment's place in the raw text, not a count of printed lines. Line2
// therefore fits wherever Second is the second segment, even if the first one gave no line.
const QString Line1 = QStringLiteral("2012年05月03日14时30分00秒 25.00 60.00 @1\r\n");
const QString Line2 = QStringLiteral("2012年05月03日14时40分00秒 -02.00 00.05 @2\r\n");

} // namespace

// Most cases go through ListingOf and compare whole texts, so they cover splitting, decoding and
// formatting at once. The segment and channel tests call RecordDecoder directly, and formatValue
// checks the number text alone, which helps to tell where a listing failure comes from.
class TestRecordDecoder : public QObject {
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
    void segmentCount_data();
    void segmentCount();
    void recordLimit_data();
    void recordLimit();
    void hookGetsListedValues();
    void formatValue_data();
    void formatValue();
    void channelCountFollowsConstructor();
};

void TestRecordDecoder::listing_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("listing");

    QTest::newRow("two records") << Raw(First + u' ' + Second) << Line1 + Line2;
    // 0x30FF is 12543 and stays positive. From 0x3100, which is 12544, 65536 is taken off, giving
    // -52992. A plain signed 16-bit reading would turn negative only at 0x8000 and fail here.
    QTest::newRow("high byte 0x30 positive, 0x31 negative")
        << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 30 FF 31 00"))
        << QStringLiteral("2012年05月03日14时30分00秒 125.43 -529.92 @1\r\n");
    QTest::newRow("smallest negative") << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 FF FF 00 00"))
                                       << QStringLiteral("2012年05月03日14时30分00秒 -00.01 00.00 @1\r\n");
    // Six time tokens and one whole value make 8, one short of what a line needs. The segment is
    // still counted, so Second comes out as @2.
    QTest::newRow("8 tokens give no line, number used up")
        << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 C4 ") + Second)
        << QStringLiteral("2012年05月03日14时40分00秒 -02.00 00.05 @2\r\n");
    QTest::newRow("9 tokens list one value") << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 C4 17 ") + Second)
                                             << QStringLiteral("2012年05月03日14时30分00秒 25.00 @1\r\n") + Line2;
    // The 0D in front is dropped from the high token: 0D41 00 is read as 0x4100, 16640 less 65536,
    // so -488.96, and 0D10 00 as 0x1000, so 40.96.
    QTest::newRow("0D glued to the high byte") << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 0D41 00 0D10 00"))
                                               << QStringLiteral("2012年05月03日14时30分00秒 -488.96 40.96 @1\r\n");
    // A token that is just 0D must not be stripped: 0x0D00 is 3328, listed as 33.28.
    QTest::newRow("0D alone is a high byte of 0x0D") << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 0D 00 00 01"))
                                                     << QStringLiteral("2012年05月03日14时30分00秒 33.28 00.01 @1\r\n");
    // Nothing is left of 0D0D, so the value stays zero and the unreadable low token G1 does not
    // end the line, as it does two rows further down.
    QTest::newRow("high token only 0D pairs keeps the zero value")
        << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 0D0D G1 17 70"))
        << QStringLiteral("2012年05月03日14时30分00秒 00.00 60.00 @1\r\n");
    QTest::newRow("G1 as second high byte ends the line")
        << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 C4 G1 70 ") + Second)
        << QStringLiteral("2012年05月03日14时30分00秒 25.00 @1\r\n") + Line2;
    // There are enough tokens for a line, so time and number are printed although no value could
    // be read.
    QTest::newRow("G1 as first low byte ends the line before any value")
        << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 G1 17 70"))
        << QStringLiteral("2012年05月03日14时30分00秒 @1\r\n");
    QTest::newRow("lower-case hex values") << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 c4 ff 38"))
                                           << QStringLiteral("2012年05月03日14时30分00秒 25.00 -02.00 @1\r\n");
    QTest::newRow("text before the first marker ignored")
        << Raw(QStringLiteral("00 11 22 33 44 55 66 77 88 99 AA ") + First) << Line1;
    // The second marker splits the bytes into a segment of 6 tokens and one of 2. Both are too
    // short for a line but use up numbers 1 and 2, which makes Second @3.
    QTest::newRow("marker inside a value cuts the record")
        << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 5B 5D 17 70 ") + Second)
        << QStringLiteral("2012年05月03日14时40分00秒 -02.00 00.05 @3\r\n");
    // The single token 0D0A costs the segment its line even though both values stand before it.
    // Split into two tokens, as in the next row, the same bytes are just extra data.
    QTest::newRow("0D0A in a segment gives no line")
        << Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 C4 17 70 0D0A ") + Second)
        << QStringLiteral("2012年05月03日14时40分00秒 -02.00 00.05 @2\r\n");
    QTest::newRow("0D 0A as two bytes is data")
        << Raw(First + QStringLiteral(" 0D 0A")) << QStringLiteral("2012年05月03日14时30分00秒 25.00 60.00 @1\r\n");
    QTest::newRow("extra value past the last channel not listed")
        << Raw(First + QStringLiteral(" 01 02 03 04")) << Line1;
    QTest::newRow("lower-case marker is no marker")
        << QStringLiteral(" 5b 5d 12 05 03 14 30 00 09 C4 17 70") << QString();
    QTest::newRow("double spaces folded") << QStringLiteral("5B 5D   12  05 03 14  30 00 09 C4 17 70  ") << Line1;
    // Three spaces fold to two, leaving an empty token where the first value starts.
    QTest::newRow("three spaces leave an empty token") << QStringLiteral(" 5B 5D 12 05 03 14 30 00   09 C4 17 70")
                                                       << QStringLiteral("2012年05月03日14时30分00秒 @1\r\n");
    // A whole decimal number is rewritten with at least two digits: 9 becomes 09, 003 becomes 03
    // and -4 becomes -04. 1A and 3.5 are no such numbers and pass unchanged.
    QTest::newRow("time tokens: decimal padded, others unchanged")
        << Raw(QStringLiteral("5B 5D 9 1A 003 14 3.5 -4 09 C4 17 70"))
        << QStringLiteral("2009年1A月03日14时3.5分-04秒 25.00 60.00 @1\r\n");
    QTest::newRow("time token with a newline stays as it is")
        << QStringLiteral(" 5B 5D 12 05 03 14 30 00\n 09 C4 17 70")
        << QStringLiteral("2012年05月03日14时30分00\n秒 25.00 60.00 @1\r\n");
}

void TestRecordDecoder::listing()
{
    QFETCH(QString, raw);
    QFETCH(QString, listing);
    QCOMPARE(ListingOf(raw, 0), listing);
}

void TestRecordDecoder::segmentCount_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("total");
    // -1 sets an empty text apart from one that has characters but no marker, which gives 0.
    QTest::newRow("empty text") << QString() << -1;
    QTest::newRow("one space is text") << QStringLiteral(" ") << 0;
    QTest::newRow("no marker") << Raw(QStringLiteral("12 05 03")) << 0;
    QTest::newRow("marker needs its trailing space") << QStringLiteral(" 5B 5D") << 0;
    QTest::newRow("two records") << Raw(First + u' ' + Second) << 2;
    QTest::newRow("markers back to back") << QStringLiteral("5B 5D 5B 5D 5B 5D ") << 3;
}

void TestRecordDecoder::segmentCount()
{
    QFETCH(QString, raw);
    QFETCH(int, total);
    const RecordDecoder decoder(raw);
    QCOMPARE(decoder.total(), total);
    // Numbers run from 1 to total, so these calls ask just below and just above the range. For the
    // empty text total + 1 is 0 as well.
    QVERIFY(!decoder.decode(0));
    QVERIFY(!decoder.decode(total + 1));
}

void TestRecordDecoder::recordLimit_data()
{
    QTest::addColumn<long long>("limit");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("3 of 5") << 3LL << QList<int>{1, 2, 3};
    QTest::newRow("0 lists all") << 0LL << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("negative lists all") << -2LL << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("more than there are") << 9LL << QList<int>{1, 2, 3, 4, 5};
}

void TestRecordDecoder::recordLimit()
{
    QFETCH(long long, limit);
    QFETCH(QList<int>, numbers);
    // Five equal records, so only the number tells one line from another.
    const QString raw = Raw(QStringList(5, First).join(u' '));
    QList<int> seen;
    const QString listing = ListingOf(raw, limit, [&](const ListedRecord &r) { seen.append(r.number); });
    QCOMPARE(seen, numbers);
    // Counting line ends shows that the limit holds for the text as well as for the hook.
    QCOMPARE(listing.count(QStringLiteral("\r\n")), numbers.size());
}

void TestRecordDecoder::hookGetsListedValues()
{
    // The middle record loses its second value to G1, so the hook must also pass on a record with
    // fewer values than channels.
    const QString raw = Raw(First + QStringLiteral(" 5B 5D 12 05 03 14 30 00 09 C4 G1 70 ") + Second);
    QList<ListedRecord> seen;
    const QString listing = ListingOf(raw, 0, [&](const ListedRecord &r) { seen.append(r); });
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0].timestamp, QStringLiteral("2012年05月03日14时30分00秒"));
    QCOMPARE(seen[0].values, (QVector<double>{25.0, 60.0}));
    QCOMPARE(seen[1].number, 2);
    QCOMPARE(seen[1].values, QVector<double>{25.0});
    QCOMPARE(seen[2].values.size(), 2);
    // 0.05 has no exact binary form and the values carry float precision, so the comparison is
    // made as float. 25.0 and 60.0 are exact in both types and need no cast.
    QCOMPARE(float(seen[2].values[0]), -2.0f);
    QCOMPARE(float(seen[2].values[1]), 0.05f);
    QString again;
    // Joining ListingLine over the hook's records must give the listing again, so the text holds
    // nothing besides these lines, in this order.
    for (const ListedRecord &r : seen)
        again += ListingLine(r);
    QCOMPARE(again, listing);
}

void TestRecordDecoder::formatValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("25") << 25.0 << "25.00";
    QTest::newRow("-2") << -2.0 << "-02.00";
    QTest::newRow("0.05 as float") << double(0.05f) << "00.05";
    QTest::newRow("125.43 as float") << double(125.43f) << "125.43";
    QTest::newRow("-529.92 as float") << double(-529.92f) << "-529.92";
    QTest::newRow("-0.01 as float") << double(-0.01f) << "-00.01";
    QTest::newRow("zero") << 0.0 << "00.00";
    QTest::newRow("negative zero") << -0.0 << "00.00";
    QTest::newRow("655.35") << double(655.35f) << "655.35";
    QTest::newRow("large") << 1234567.5 << "1234567.50";
    QTest::newRow("below a hundredth") << 0.004 << "00.00";
    // The sign goes when the rounded number is zero, while -0.01 keeps it and is written -00.01.
    QTest::newRow("negative below a hundredth") << -0.004 << "00.00";
    // Padding has to follow rounding: 9.996 has one digit before the point, but 10.00 needs no
    // zero in front.
    QTest::newRow("rounds up") << 9.996 << "10.00";
}

void TestRecordDecoder::formatValue()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatListingValue(value), text);
}

void TestRecordDecoder::channelCountFollowsConstructor()
{
    // 00 01 makes the third value, 0.01; 02 03 would be a fourth and is left out.
    const RecordDecoder three(Raw(First + QStringLiteral(" 00 01 02 03")), 3);
    const auto r = three.decode(1);
    QVERIFY(r);
    QCOMPARE(r->values, (QVector<double>{25.0, 60.0, double(0.01f)}));
    const RecordDecoder one(Raw(First), 1);
    QCOMPARE(one.decode(1)->values, QVector<double>{25.0});
}

QTEST_APPLESS_MAIN(TestRecordDecoder)
#include "tst_recorddecoder.moc"
