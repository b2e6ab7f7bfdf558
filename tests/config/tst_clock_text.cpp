// The time boxes and the BCD time block: what a read puts into the boxes, the computer
// time fill, the checks before a write and the drift line.
#include "config/ClockDrift.h"
#include "config/ClockText.h"

#include <QTest>

using namespace qd::config;

// Registers the seven-box type with Qt's meta-type system, so that prepareTimeWrite_data() can use
// it as a column.
Q_DECLARE_METATYPE(qd::config::TimeTexts)

namespace {
// Takes ints so that values above 0x7F can be listed without a cast each time; every one is cut to
// a single byte.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// Reply to a read of four registers: station, 3, 8, the data bytes, two CRC bytes
// (not examined).
QByteArray blockReply(std::initializer_list<int> data)
{
    // The byte count stays 8 however few data bytes are given, so a shorter list makes a reply
    // that announces more than it holds.
    return bytes({1, 3, 8}) + bytes(data) + bytes({0xAA, 0xBB});
}

// Parameters follow the panel order, and storing by field index keeps the helper independent of
// how the indexes are numbered.
TimeTexts boxes(const QString &year, const QString &month, const QString &day, const QString &weekday,
                const QString &hour, const QString &minute, const QString &second)
{
    TimeTexts t;
    t[Year] = year;
    t[Month] = month;
    t[Day] = day;
    t[Weekday] = weekday;
    t[Hour] = hour;
    t[Minute] = minute;
    t[Second] = second;
    return t;
}

// Turns a fill into a list in the order year, month, day, weekday, hour, minute, second, with a
// marker for each box the fill leaves alone, so one comparison covers all seven.
QStringList filled(const TimeFill &fill)
{
    QStringList out;
    for (int f : {Year, Month, Day, Weekday, Hour, Minute, Second})
        out << fill[f].value_or(QStringLiteral("<keep>"));
    return out;
}
} // namespace

class TestClockText : public QObject {
    Q_OBJECT
private slots:
    // The byte is written out as its hex digits without a leading zero. For valid BCD these are
    // the decimal digits, 0x45 giving 45; other bytes such as 0x1A still give a text instead of an
    // error.
    void bcdText_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("text");
        QTest::newRow("single digit, no leading zero") << 0x05 << "5";
        QTest::newRow("two digits") << 0x45 << "45";
        QTest::newRow("zero") << 0x00 << "0";
        QTest::newRow("hex letters upper case") << 0x1A << "1A";
        QTest::newRow("FF") << 0xFF << "FF";
    }
    void bcdText()
    {
        QFETCH(int, byte);
        QFETCH(QString, text);
        QCOMPARE(BcdText(quint8(byte)), text);
    }

    // The reverse of BcdText(): the text is read as a hex number, so the typed 45 becomes the byte
    // 0x45 and not 45 decimal. The limit applies to the value and not to the length: 007 is
    // accepted, 100 is refused.
    void readBcdBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byte"); // -1: not usable
        QTest::newRow("decimal digits are BCD") << "45" << 0x45;
        QTest::newRow("letters pass unchanged") << "1A" << 0x1A;
        QTest::newRow("lower case") << "1a" << 0x1A;
        QTest::newRow("spaces around") << " 9 " << 0x09;
        QTest::newRow("FF is the top") << "FF" << 0xFF;
        QTest::newRow("leading zeros") << "007" << 0x07;
        QTest::newRow("above FF") << "100" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("not hex") << "1G" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("0x prefix") << "0x12" << -1;
    }
    // The expected byte is an int so that -1 can stand beside the full range 0 to 255.
    void readBcdBox()
    {
        QFETCH(QString, text);
        QFETCH(int, byte);
        const auto b = ReadBcdBox(text);
        QCOMPARE(b.has_value(), byte >= 0);
        if (b)
            QCOMPARE(int(*b), byte);
    }

    // The eight data bytes are minute, second, day, hour, weekday, month, century, year. In the
    // first row 05 03 07 09 03 05 20 24 therefore gives minute 5, second 3, day 7, hour 9, weekday
    // 3, month 5 and year 24.
    void decodeTimeBlock_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("withWeekday");
        QTest::addColumn<QStringList>("expected"); // year, month, day, weekday, hour, minute, second
        const QString keep = QStringLiteral("<keep>");
        QTest::newRow("2024-05-07 Tuesday 09:05:03") << blockReply({0x05, 0x03, 0x07, 0x09, 0x03, 0x05, 0x20, 0x24})
                                                     << true << QStringList{"24", "5", "7", "3", "9", "5", "3"};
        QTest::newRow("record start leaves the weekday") << blockReply({0x05, 0x03, 0x07, 0x09, 0x03, 0x05, 0x20, 0x24})
                                                         << false << QStringList{"24", "5", "7", keep, "9", "5", "3"};
        QTest::newRow("exception reply fills nothing")
            << bytes({1, 0x83, 2, 0xC0, 0xF1}) << true << QStringList{keep, keep, keep, keep, keep, keep, keep};
        QTest::newRow("no reply") << QByteArray() << true << QStringList{keep, keep, keep, keep, keep, keep, keep};
        // Only three data bytes came in, so minute 59, second 58 and day 31 are filled and the
        // rest stay as they are.
        QTest::newRow("short reply fills what arrived")
            << bytes({1, 3, 8, 0x59, 0x58, 0x31}) << true << QStringList{keep, keep, "31", keep, keep, "59", "58"};
        // Seven data bytes end with the century 0x20. It has no box of its own and must not land
        // in the year box.
        QTest::newRow("year byte missing, century byte there")
            << bytes({1, 3, 8, 1, 2, 3, 4, 5, 6, 0x20}) << true << QStringList{keep, "6", "3", "5", "4", "1", "2"};
    }
    void decodeTimeBlock()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, withWeekday);
        QFETCH(QStringList, expected);
        QCOMPARE(filled(DecodeTimeBlock(reply, withWeekday)), expected);
    }

    // Weekdays run from Sunday 1 to Saturday 7, unlike Qt's dayOfWeek(), which runs from Monday 1
    // to Sunday 7. Both ends are checked because a wrong conversion fails there first.
    void computerTimeFill()
    {
        // Sunday 2025-01-05 14:07:09.
        const TimeTexts t = ComputerTimeTexts(QDateTime(QDate(2025, 1, 5), QTime(14, 7, 9)));
        QCOMPARE(t[Year], "25");
        QCOMPARE(t[Month], "1");
        QCOMPARE(t[Day], "5");
        QCOMPARE(t[Weekday], "1");
        QCOMPARE(t[Hour], "14");
        QCOMPARE(t[Minute], "7");
        QCOMPARE(t[Second], "9");
        // Saturday is 7.
        QCOMPARE(ComputerTimeTexts(QDateTime(QDate(2025, 1, 11), QTime(0, 0)))[Weekday], "7");
    }

    // Follows one date from the computer's clock to the registers. Each register holds two BCD
    // bytes, high byte first, and regs[0] is the lowest address. The century 20 is added to the
    // two-digit year, giving 0x2025. The weekday was given, so nothing is reported for filling its
    // box.
    void sundayExampleRegisters()
    {
        const TimeTexts t = ComputerTimeTexts(QDateTime(QDate(2025, 1, 5), QTime(14, 7, 9)));
        const auto prepared = PrepareTimeWrite(t);
        QVERIFY(prepared);
        QVERIFY(!prepared->weekdayFill);
        const auto regs = TimeBlockRegisters(*prepared);
        QCOMPARE(regs[3], quint16(0x2025)); // register 37
        QCOMPARE(regs[2], quint16(0x0101)); // 36: weekday, month
        QCOMPARE(regs[1], quint16(0x0514)); // 35: day, hour
        QCOMPARE(regs[0], quint16(0x0709)); // 34: minute, second
    }

    // Year, month, day, hour, minute and second must be usable hex bytes and are checked in that
    // order. The weekday is looked at last: an unusable one is worked out from the date instead of
    // being refused.
    void prepareTimeWrite_data()
    {
        QTest::addColumn<TimeTexts>("boxes");
        QTest::addColumn<QString>("error");       // empty: accepted
        QTest::addColumn<QString>("weekdayFill"); // empty: none
        QTest::addColumn<int>("weekdayByte");
        QTest::newRow("all given") << boxes("24", "5", "7", "3", "9", "5", "3") << ""
                                   << "" << 3;
        QTest::newRow("hex letters are sent as they are") << boxes("24", "5", "7", "3", "1A", "5", "3") << ""
                                                          << "" << 3;
        QTest::newRow("empty year") << boxes("", "5", "7", "3", "9", "5", "3") << "“年”不能为空，未写入。"
                                    << "" << 0;
        QTest::newRow("month not hex") << boxes("24", "x", "7", "3", "9", "5", "3")
                                       << "“月”必须是 0 到 FF 之间的十六进制数，未写入。"
                                       << "" << 0;
        QTest::newRow("day above FF") << boxes("24", "5", "100", "3", "9", "5", "3")
                                      << "“日”必须是 0 到 FF 之间的十六进制数，未写入。"
                                      << "" << 0;
        QTest::newRow("hour empty") << boxes("24", "5", "7", "3", " ", "5", "3") << "“时”不能为空，未写入。"
                                    << "" << 0;
        QTest::newRow("minute not hex") << boxes("24", "5", "7", "3", "9", "5.5", "3")
                                        << "“分”必须是 0 到 FF 之间的十六进制数，未写入。"
                                        << "" << 0;
        QTest::newRow("second empty") << boxes("24", "5", "7", "3", "9", "5", "") << "“秒”不能为空，未写入。"
                                      << "" << 0;
        // Hour, minute and second are all empty, and the message names the hour only.
        QTest::newRow("first bad box in panel order is named")
            << boxes("24", "5", "7", "3", "", "", "") << "“时”不能为空，未写入。"
            << "" << 0;
        QTest::newRow("empty weekday worked out: Sunday") << boxes("25", "1", "5", "", "14", "7", "9") << ""
                                                          << "1" << 1;
        QTest::newRow("bad weekday worked out: Tuesday") << boxes("24", "5", "7", "zz", "9", "5", "3") << ""
                                                         << "3" << 3;
        // 123 is above FF and counts as unusable, so the weekday comes from the date: 29 February
        // 2024 is a Thursday, which is 5 when Sunday is 1.
        QTest::newRow("weekday above FF worked out: leap day 2024 Thursday")
            << boxes("24", "2", "29", "123", "0", "0", "0") << ""
            << "5" << 5;
        QTest::newRow("date that does not exist")
            << boxes("25", "2", "29", "", "0", "0", "0") << "2025-2-29 不是存在的日期，无法推算星期，未写入。"
            << "" << 0;
        // 1A passes as a byte but is no decimal month, so no weekday can be worked out and the
        // write is refused.
        QTest::newRow("hex date digits do not make a date")
            << boxes("25", "1A", "5", "", "0", "0", "0") << "2025-1A-5 不是存在的日期，无法推算星期，未写入。"
            << "" << 0;
        // This date does not exist either, yet the empty minute is reported, as the date only
        // matters once the other boxes have passed.
        QTest::newRow("visible boxes checked before the weekday")
            << boxes("25", "2", "29", "", "0", "", "0") << "“分”不能为空，未写入。"
            << "" << 0;
        // With a usable weekday the date is never worked out, so even 29 February 2025 is accepted
        // and 6 is sent.
        QTest::newRow("given weekday is sent even if it does not match the date")
            << boxes("25", "2", "29", "6", "0", "0", "0") << ""
            << "" << 6;
    }
    // For accepted boxes each byte must equal what ReadBcdBox() makes of its text. The weekday is
    // compared apart, because its box may be empty or unusable while the byte is not.
    void prepareTimeWrite()
    {
        QFETCH(TimeTexts, boxes);
        QFETCH(QString, error);
        QFETCH(QString, weekdayFill);
        QFETCH(int, weekdayByte);
        QString message;
        const auto prepared = PrepareTimeWrite(boxes, &message);
        QCOMPARE(message, error);
        QCOMPARE(prepared.has_value(), error.isEmpty());
        if (!prepared)
            return;
        QCOMPARE(prepared->weekdayFill.value_or(QString()), weekdayFill);
        QCOMPARE(int(prepared->field[Weekday]), weekdayByte);
        for (int f : {Year, Month, Day, Hour, Minute, Second})
            QCOMPARE(prepared->field[f], *ReadBcdBox(boxes[f]));
    }

    // The sign is that of the recorder against the computer: negative is slow, positive is fast.
    // Units that are zero are left out, so -3605 gives 1 hour 5 seconds without minutes.
    void driftText_data()
    {
        QTest::addColumn<qint64>("secs");
        QTest::addColumn<QString>("text");
        QTest::newRow("slow") << qint64(-37) << "比电脑慢 37 秒";
        QTest::newRow("fast") << qint64(5) << "比电脑快 5 秒";
        QTest::newRow("same") << qint64(0) << "与电脑时间一致";
        QTest::newRow("minutes") << qint64(125) << "比电脑快 2 分 5 秒";
        QTest::newRow("hours, no empty units") << qint64(-3600 - 5) << "比电脑慢 1 小时 5 秒";
        QTest::newRow("days") << qint64(2 * 86400 + 60) << "比电脑快 2 天 1 分";
    }
    void driftText()
    {
        QFETCH(qint64, secs);
        QFETCH(QString, text);
        QCOMPARE(DriftText(secs), text);
    }

    // The line needs a complete block that forms a real date and time. Where DecodeTimeBlock()
    // fills what it can from a short or odd reply, this gives an empty line.
    void driftLine_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("line");
        // The computer reads 2024-05-07 09:05:40.700.
        QTest::newRow("37 s slow") << blockReply({0x05, 0x03, 0x07, 0x09, 0x03, 0x05, 0x20, 0x24}) << "比电脑慢 37 秒";
        // Second 40 against 40.700 counts as in step, and second 03 gives 37 and not 38: the
        // computer's fraction of a second is not rounded into the drift.
        QTest::newRow("in step") << blockReply({0x05, 0x40, 0x07, 0x09, 0x03, 0x05, 0x20, 0x24}) << "与电脑时间一致";
        QTest::newRow("exception reply") << bytes({1, 0x83, 2, 0xC0, 0xF1}) << "";
        QTest::newRow("short reply") << blockReply({0x05, 0x03, 0x07}) << "";
        QTest::newRow("not BCD") << blockReply({0x05, 0x1A, 0x07, 0x09, 0x03, 0x05, 0x20, 0x24}) << "";
        // Day 31 with month 02 is valid BCD but no date.
        QTest::newRow("no such date") << blockReply({0x05, 0x03, 0x31, 0x09, 0x03, 0x02, 0x20, 0x24}) << "";
    }
    // The computer's time is passed in, so the result does not depend on when the test runs.
    void driftLine()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, line);
        const QDateTime computer(QDate(2024, 5, 7), QTime(9, 5, 40, 700));
        QCOMPARE(ClockDriftLine(reply, computer), line);
    }
};

QTEST_GUILESS_MAIN(TestClockText)
#include "tst_clock_text.moc"
