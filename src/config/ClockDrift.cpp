/*
 * Works out how far a recorder's clock is from the computer's and puts it into words. The reply's
 * BCD bytes become a date and time, the computer's time is cut to whole seconds, and the signed
 * difference is split into days, hours, minutes and seconds. A reply without a valid time ends the
 * path early with an empty line.
 */
#include "ClockDrift.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The texts of this file for the translations (context "qd::config::ClockDrift").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::config::ClockDrift)
};
} // namespace

namespace qd::config {

namespace {
// Each half byte is one decimal digit: 0x37 gives 37, while 0x3A is refused.
std::optional<int> fromBcd(quint8 b)
{
    if ((b >> 4) > 9 || (b & 0x0F) > 9)
        return std::nullopt;
    return (b >> 4) * 10 + (b & 0x0F);
}
} // namespace

std::optional<QDateTime> TimeFromBlockReply(const QByteArray &reply)
{
    if (reply.size() < 11 || quint8(reply[1]) != 3)
        return std::nullopt;
    auto at = [&](int i) { return fromBcd(quint8(reply[i])); };
    // The bytes are not in calendar order, and 7 and 9 are skipped. The last one used is 10, hence
    // the minimum size of 11.
    const auto minute = at(3), second = at(4), day = at(5), hour = at(6), month = at(8), year = at(10);
    if (!minute || !second || !day || !hour || !month || !year)
        return std::nullopt;
    const QDate date(2000 + *year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QString DriftText(qint64 secs)
{
    if (secs == 0)
        return Tr::tr("与电脑时间一致");
    // The split works on the magnitude; the sign only picks the slow or fast wording at the end.
    qint64 left = secs < 0 ? -secs : secs;
    const qint64 days = left / 86400;
    left %= 86400;
    const qint64 hours = left / 3600;
    left %= 3600;
    const qint64 minutes = left / 60;
    const qint64 seconds = left % 60;
    // Units that are zero are left out: 86405 seconds gives 1 天 5 秒.
    QStringList parts;
    if (days)
        parts << Tr::tr("%1 天").arg(days);
    if (hours)
        parts << Tr::tr("%1 小时").arg(hours);
    if (minutes)
        parts << Tr::tr("%1 分").arg(minutes);
    if (seconds)
        parts << Tr::tr("%1 秒").arg(seconds);
    return (secs < 0 ? Tr::tr("比电脑慢 ") : Tr::tr("比电脑快 ")) + parts.join(QLatin1Char(' '));
}

QString ClockDriftLine(const QByteArray &reply, const QDateTime &computerNow)
{
    const auto recorder = TimeFromBlockReply(reply);
    if (!recorder)
        return {};
    // The recorder shows whole seconds: compare with the computer's whole second.
    const QDateTime now = computerNow.addMSecs(-computerNow.time().msec());
    // Counted from the computer to the recorder, so a recorder that is ahead gives a positive
    // number.
    return DriftText(now.secsTo(*recorder));
}

} // namespace qd::config
