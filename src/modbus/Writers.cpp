/*
 * Checks the arguments of a register or coil write, builds its frame and passes it through send(),
 * which runs one operation on the link. Results come back as a WriteResult whose frame is empty
 * whenever nothing went out, and sent() and outcome() rely on that. Bad arguments are refused
 * before the link starts an operation.
 */
#include "Writers.h"

#include "Frames.h"
#include "HexText.h"
#include "Link.h"
#include "StationAddress.h"

namespace qd {

namespace {
bool isByte(int v)
{
    return v >= 0 && v <= 255;
}

WriteResult refuse(LinkError why)
{
    WriteResult r;
    r.refused = why;
    return r;
}

// The frame is stored only once the operation has started, so a closed port yields PortClosed with
// an empty frame.
WriteResult send(Link &link, const QByteArray &frame, int waitMs, ReplyEcho echo)
{
    if (!link.startOperation())
        return refuse(LinkError::PortClosed);
    WriteResult r;
    r.frame = frame;
    r.reply = link.request(frame, waitMs, echo);
    r.deviceGone = link.deviceGone();
    return r;
}
} // namespace

LinkError WriteResult::outcome() const
{
    if (!sent())
        return refused;
    // A lost device counts only when no bytes came back; a reply that arrived before the loss is
    // still classified.
    if (reply.isEmpty() && deviceGone)
        return LinkError::DeviceGone;
    return ClassifyReply(frame, reply);
}

QString WriteResult::replyText() const
{
    return ShowHex(reply);
}

WriteResult ModbusSetReg(Link &link, int station, int startAddressH, int startAddL, int valueH, int valueL)
{
    // Range checks must precede the quint8 casts, which would silently turn 256 into 0.
    if (!StationAddress::OnWire(station) || !isByte(startAddressH) || !isByte(startAddL) || !isByte(valueH) ||
        !isByte(valueL)) {
        link.clearEcho();
        return refuse(LinkError::BadArgument);
    }
    const QByteArray frame = BuildFrame(quint8(station), Function::WriteRegister, quint8(startAddressH),
                                        quint8(startAddL), quint8(valueH), quint8(valueL));
    return send(link, frame, Waits::WriteRegister, ReplyEcho::Always);
}

WriteResult ModbusSetCoil(Link &link, int station, int startAddressH, int startAddL, int value)
{
    if (!StationAddress::OnWire(station) || !isByte(startAddressH) || !isByte(startAddL)) {
        link.clearEcho();
        return refuse(LinkError::BadArgument);
    }
    // High byte 1 and low byte 2 give address 1 * 256 + 2 = 258.
    const QByteArray frame = BuildWriteCoil(quint8(station), quint16(startAddressH * 256 + startAddL), value);
    return send(link, frame, Waits::WriteCoil, ReplyEcho::Always);
}

WriteResult ModbusSetRegs(Link &link, int station, int start, int count, const QByteArray &data)
{
    // The largest count is 127, as 2 * 127 = 254 fits the limit and 2 * 128 = 256 does not.
    if (!StationAddress::OnWire(station) || start < 0 || start > 65535 || count < 1 || 2 * count > 255 ||
        data.size() != 2 * count) {
        link.clearEcho();
        return refuse(LinkError::BadArgument);
    }
    const QByteArray frame = BuildWriteRegisters(quint8(station), quint16(start), quint16(count), data);
    return send(link, frame, Waits::WriteRegisters, ReplyEcho::Never);
}

} // namespace qd
