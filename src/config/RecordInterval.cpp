/*
 * Checks the interval text before a write and reads the interval register back. IntervalFromText
 * decides which values can be sent, while IntervalWarning merely words a hint. ReadInterval sends
 * one request and lets FirstRegister decode the reply.
 */
#include "RecordInterval.h"

#include "ConfigMap.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "text/TextNumber.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::config::RecordInterval").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::config::RecordInterval)
};
} // namespace

namespace qd::config {

std::optional<quint16> FirstRegister(const QByteArray &reply)
{
    // Five bytes reach the end of the first register, so the two indexes below stay inside the
    // reply.
    if (reply.size() < 5 || quint8(reply[1]) != Function::ReadHolding)
        return std::nullopt;
    // Bytes 0x01 and 0x2C give 300.
    return quint16(quint8(reply[3]) << 8 | quint8(reply[4]));
}

std::optional<quint16> IntervalFromText(const QString &text, QString *error)
{
    auto refuse = [error](const QString &why) -> std::optional<quint16> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (text.trimmed().isEmpty())
        return refuse(Tr::tr("“时间间隔”不能为空，未写入。"));
    const auto n = ReadRoundedNumber(text);
    if (!n)
        return refuse(Tr::tr("“时间间隔”必须是数字，未写入。"));
    // Tested after rounding and before the cast, which would otherwise wrap 65536 to 0.
    if (*n < 0 || *n > 65535)
        return refuse(Tr::tr("“时间间隔”必须在 0 到 65535 秒之间，未写入。"));
    return quint16(*n);
}

QString IntervalWarning(quint16 seconds)
{
    if (seconds >= 1 && seconds <= 9999)
        return {};
    return Tr::tr("记录时间间隔范围为1-9999秒，您设置的%1秒不在范围内").arg(seconds);
}

IntervalRead ReadInterval(Link &link, int station)
{
    IntervalRead r;
    if (!link.startOperation())
        return r;
    r.sent = true;
    // A reply that does not decode leaves seconds empty while sent stays true.
    r.reply = link.request(BuildRead(quint8(station), Function::ReadHolding, Address::Interval, 1), Waits::Read);
    r.seconds = FirstRegister(r.reply);
    return r;
}

} // namespace qd::config
