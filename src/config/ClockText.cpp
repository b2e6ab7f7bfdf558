/*
 * Converts a recorder time block between its bytes on the wire, one byte per field, and the texts
 * of the boxes. A read runs from DecodeTimeBytes through TimeFillOf, with nullopt marking a field
 * to leave alone. A write runs from PrepareTimeWrite, which checks the texts, to
 * TimeBlockRegisters, which packs the bytes into four registers. The TimeField index ties the
 * arrays together, so its order and the tables below must change together.
 */
#include "ClockText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The texts of this file for the translations (context "qd::config::ClockText").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::config::ClockText)
};
} // namespace

namespace qd::config {

namespace {
// Reply byte of each field in a read of a time block.
constexpr std::array<int, kTimeFields> kReplyByte = {4, 3, 6, 7, 5, 8, 10};
// The visible boxes, left to right as the panel shows them, checked in this order.
constexpr std::array<int, 6> kVisibleOrder = {Year, Month, Day, Hour, Minute, Second};
// High byte of the year register: a year box holding "24" goes out as 0x2024.
constexpr quint8 kCentury = 0x20;

// Used just for the date behind the weekday. The same text "12" is 12 here but 0x12 in ReadBcdBox,
// and "1A" is refused here though it is a usable hex byte.
std::optional<int> readDecimal(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok || v < 0)
        return std::nullopt;
    return v;
}
} // namespace

QString FieldLabel(int field)
{
    switch (field) {
    case Second:
        return Tr::tr("秒");
    case Minute:
        return Tr::tr("分");
    case Hour:
        return Tr::tr("时");
    case Weekday:
        return Tr::tr("星期");
    case Day:
        return Tr::tr("日");
    case Month:
        return Tr::tr("月");
    case Year:
        return Tr::tr("年");
    }
    return {};
}

QString BcdText(quint8 byte)
{
    return QString::number(byte, 16).toUpper();
}

std::optional<quint8> ReadBcdBox(const QString &text)
{
    // Digits alone are let through, so a sign such as in "+5" is refused before toUInt sees it.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    const QString t = text.trimmed();
    if (!hex.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    // ok turns false when the digits overflow uint, so a very long text is refused like any value
    // above FF.
    const uint v = t.toUInt(&ok, 16);
    if (!ok || v > 0xFF)
        return std::nullopt;
    return quint8(v);
}

TimeBytes DecodeTimeBytes(const QByteArray &reply, bool withWeekday)
{
    TimeBytes bytes;
    if (reply.size() < 2 || quint8(reply[1]) != 3)
        return bytes;
    for (int f = 0; f < kTimeFields; ++f) {
        if (f == Weekday && !withWeekday)
            continue;
        const int at = kReplyByte[f];
        // A short reply still yields the fields it reaches: with 6 bytes, minute, second and day
        // are set and the others stay nullopt.
        if (at < reply.size())
            bytes[f] = quint8(reply[at]);
    }
    return bytes;
}

TimeFill TimeFillOf(const TimeBytes &bytes)
{
    TimeFill fill;
    for (int f = 0; f < kTimeFields; ++f)
        if (bytes[f])
            fill[f] = BcdText(*bytes[f]);
    return fill;
}

TimeFill DecodeTimeBlock(const QByteArray &reply, bool withWeekday)
{
    return TimeFillOf(DecodeTimeBytes(reply, withWeekday));
}

int RecorderWeekday(const QDate &date)
{
    // Sunday gives 7 % 7 + 1 = 1, Monday 2, Saturday 7. An invalid date has day 0 and would also
    // give 1, so check validity first.
    return date.dayOfWeek() % 7 + 1; // Qt counts Monday 1 .. Sunday 7
}

TimeTexts ComputerTimeTexts(const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    TimeTexts texts;
    texts[Second] = QString::number(t.second());
    texts[Minute] = QString::number(t.minute());
    texts[Hour] = QString::number(t.hour());
    texts[Weekday] = QString::number(RecorderWeekday(d));
    texts[Day] = QString::number(d.day());
    texts[Month] = QString::number(d.month());
    // 2024 gives "24", which ReadBcdBox later turns into the BCD byte 0x24.
    texts[Year] = QString::number(d.year() - 2000);
    return texts;
}

std::optional<TimeBlockBytes> PrepareTimeWrite(const TimeTexts &boxes, QString *error)
{
    auto refuse = [error](const QString &message) -> std::optional<TimeBlockBytes> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    TimeBlockBytes bytes;
    // The first box that fails ends the check, so this order decides which field the message
    // names.
    for (int f : kVisibleOrder) {
        if (boxes[f].trimmed().isEmpty())
            return refuse(Tr::tr("“%1”不能为空，未写入。").arg(FieldLabel(f)));
        const auto b = ReadBcdBox(boxes[f]);
        if (!b)
            return refuse(Tr::tr("“%1”必须是 0 到 FF 之间的十六进制数，未写入。").arg(FieldLabel(f)));
        bytes.field[f] = *b;
    }
    // A usable weekday box wins over the date, which is then not checked at all; weekdayFill stays
    // empty.
    if (const auto weekday = ReadBcdBox(boxes[Weekday])) {
        bytes.field[Weekday] = *weekday;
        return bytes;
    }
    // The hidden weekday box is empty until a read or the current-time fill: take the
    // weekday of the date the boxes hold, their digits read as decimal.
    const auto year = readDecimal(boxes[Year]);
    const auto month = readDecimal(boxes[Month]);
    const auto day = readDecimal(boxes[Day]);
    // If one of the three texts is not decimal, the null QDate is invalid and leads to the refusal
    // below. A day of "1A" passes the hex check above but stops here.
    const QDate date = year && month && day ? QDate(2000 + *year, *month, *day) : QDate();
    // A valid date implies that year holds a value, so testing validity first makes *year usable.
    if (!date.isValid() || *year > 99)
        return refuse(Tr::tr("20%1-%2-%3 不是存在的日期，无法推算星期，未写入。")
                          .arg(boxes[Year].trimmed(), boxes[Month].trimmed(), boxes[Day].trimmed()));
    const int weekday = RecorderWeekday(date);
    bytes.field[Weekday] = quint8(weekday); // 1..7 reads the same as hex
    bytes.weekdayFill = QString::number(weekday);
    return bytes;
}

std::array<quint16, 4> TimeBlockRegisters(const TimeBlockBytes &b)
{
    // Minute 0x30 and second 0x15 become 0x3015.
    auto pair = [](quint8 high, quint8 low) { return quint16(high << 8 | low); };
    // This is the layout kReplyByte decodes: the high byte of the first register is reply byte 3,
    // the low byte of the fourth is byte 10.
    return {pair(b.field[Minute], b.field[Second]), pair(b.field[Day], b.field[Hour]),
            pair(b.field[Weekday], b.field[Month]), pair(kCentury, b.field[Year])};
}

} // namespace qd::config
