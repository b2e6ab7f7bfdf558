/*
 * Converts between QDateTime and the recorder's four time registers, two BCD bytes in each.
 * TimeBlock packs the bytes through ToBcd, and FromTimeBlock unpacks them through FromBcd and
 * checks the result.
 */
#include "BcdTime.h"

namespace qd::sim {

namespace {

// Weekday as the recorder counts it: 1 = Sunday .. 7 = Saturday.
int RecorderWeekday(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

quint8 ToBcd(int value)
{
    // 59 becomes 0x59. Only the last two digits are kept, so 123 gives 0x23.
    return quint8((value / 10 % 10) << 4 | value % 10);
}

std::optional<int> FromBcd(quint8 byte)
{
    const int hi = byte >> 4, lo = byte & 0x0F;
    if (hi > 9 || lo > 9)
        return std::nullopt;
    return hi * 10 + lo;
}

std::array<quint16, 4> TimeBlock(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    // Friday 2024-05-17 13:45:30 gives 0x4530, 0x1713, 0x0605, 0x2024.
    return {quint16(ToBcd(h.minute()) << 8 | ToBcd(h.second())), quint16(ToBcd(d.day()) << 8 | ToBcd(h.hour())),
            quint16(RecorderWeekday(d) << 8 | ToBcd(d.month())), quint16(0x20 << 8 | ToBcd(d.year() % 100))};
}

QDateTime FromTimeBlock(const quint16 *regs)
{
    // Needs four readable registers. The weekday and the century byte are not looked at; years are
    // 2000 to 2099.
    const auto minute = FromBcd(regs[0] >> 8), second = FromBcd(regs[0] & 0xFF);
    const auto day = FromBcd(regs[1] >> 8), hour = FromBcd(regs[1] & 0xFF);
    const auto month = FromBcd(regs[2] & 0xFF), year = FromBcd(regs[3] & 0xFF);
    if (!minute || !second || !day || !hour || !month || !year)
        return {};
    const QDate date(2000 + *year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

} // namespace qd::sim
