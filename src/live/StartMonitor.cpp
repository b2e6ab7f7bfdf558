/*
 * Reads two neighbouring registers in one request and decodes each on its own, so a reply cut
 * short can still give the first.
 */
#include "StartMonitor.h"

#include "LiveMap.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"

namespace qd::live {

namespace {
std::optional<quint16> RegisterAt(const QByteArray &reply, int high)
{
    if (high + 1 >= reply.size())
        return std::nullopt;
    return quint16(quint8(reply[high]) << 8 | quint8(reply[high + 1]));
}
} // namespace

StartMonitorValues DecodeStartMonitor(const QByteArray &reply)
{
    StartMonitorValues v;
    // The size test guards reply[1]. An exception reply has 0x83 there and gives no values.
    if (reply.size() < 2 || quint8(reply[1]) != Function::ReadHolding)
        return v;
    v.startCount = RegisterAt(reply, 3);
    v.minuterCount = RegisterAt(reply, 5);
    return v;
}

StartMonitorValues ReadStartMonitor(Link &link, quint8 station)
{
    if (!link.startOperation())
        return {};
    const QByteArray reply =
        link.request(BuildRead(station, Function::ReadHolding, Address::StartCountdown, Address::StartMonitorRegisters),
                     Waits::StartMonitor);
    StartMonitorValues v = DecodeStartMonitor(reply);
    // Set after decoding, which starts from a fresh result with sent false; true does not mean an
    // answer came.
    v.sent = true;
    return v;
}

} // namespace qd::live
