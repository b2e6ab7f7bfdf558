#pragma once
// The seven time boxes txtTime(0..6) and the recorder's BCD time block. A box shows a
// received byte as its hex digits and is sent as its text read as a hex number, so the
// decimal digits of the computer-time fill travel as correct BCD.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace qd::config {

// Box index of each field: txtTime(Second) .. txtTime(Year).
enum TimeField { Second = 0, Minute, Hour, Weekday, Day, Month, Year };
constexpr int kTimeFields = 7;

using TimeTexts = std::array<QString, kTimeFields>;
// What a read puts into the boxes; nullopt: that box keeps its text.
using TimeFill = std::array<std::optional<QString>, kTimeFields>;
// The bytes of a time block read, by field; nullopt: not in the reply.
using TimeBytes = std::array<std::optional<quint8>, kTimeFields>;

// The caption of a field's box: "秒", "分", "时", "星期", "日", "月", "年".
QString FieldLabel(int field);

// A received byte as its hex digits, upper case, no leading zero: 0x05 "5", 0x1A "1A".
QString BcdText(quint8 byte);

// A box read as a hex number of at most FF; nullopt for empty or anything else.
std::optional<quint8> ReadBcdBox(const QString &text);

// The fields of a time block read reply (function 3, four registers): minute from byte
// 3, second 4, day 5, hour 6, weekday 7, month 8, year 10. Nothing when byte 1 is not 3;
// a field whose byte is missing has none. The record start read leaves the weekday
// (withWeekday false).
TimeBytes DecodeTimeBytes(const QByteArray &reply, bool withWeekday = true);
// The box texts of those fields (BcdText), nullopt where a box is left alone.
TimeFill TimeFillOf(const TimeBytes &bytes);
// DecodeTimeBytes, as box texts.
TimeFill DecodeTimeBlock(const QByteArray &reply, bool withWeekday = true);

// Sunday 1 .. Saturday 7, the recorder's weekday count.
int RecorderWeekday(const QDate &date);

// The boxes as the computer's clock gives them, decimal without leading zeros; the
// year as years since 2000.
TimeTexts ComputerTimeTexts(const QDateTime &now);

// The bytes of a time block write, by field, and the weekday text to put into the
// hidden box when it had to be worked out from the date.
struct TimeBlockBytes {
    std::array<quint8, kTimeFields> field{};
    std::optional<QString> weekdayFill;
};

// Checks every box before anything is sent. A visible box that is empty, not hex or
// above FF refuses the write; the hidden weekday box, when not usable, is worked out
// from the date in the boxes (digits read as decimal, 20YY-MM-DD), and only a date that
// does not exist refuses. On refusal *error holds the message naming the field.
std::optional<TimeBlockBytes> PrepareTimeWrite(const TimeTexts &boxes, QString *error = nullptr);

// The register values of a time block in register order (first .. fourth): minute and
// second, day and hour, weekday and month, 0x20 and year.
std::array<quint16, 4> TimeBlockRegisters(const TimeBlockBytes &bytes);

} // namespace qd::config
