/*
 * Builds request frames and judges replies to them. Every builder ends with appendCrc, most of
 * them by way of BuildFrame, and 16-bit fields go out high byte first. ExpectedReplyLength gives
 * the length that ReplyComplete compares; the reply tests accept nothing without a good CRC.
 */
#include "Frames.h"

#include "Crc16.h"

namespace qd {

namespace {
// Must be the last step of a builder: the CRC covers the frame as it stands, computed before
// either CRC byte is appended.
void appendCrc(QByteArray &frame)
{
    const Crc c = Crc16(frame, int(frame.size()) - 1);
    frame.append(char(c.lo));
    frame.append(char(c.hi));
}
} // namespace

QByteArray BuildFrame(quint8 station, quint8 function, quint8 b2, quint8 b3, quint8 b4, quint8 b5)
{
    QByteArray f;
    f.reserve(8);
    for (quint8 b : {station, function, b2, b3, b4, b5})
        f.append(char(b));
    appendCrc(f);
    return f;
}

QByteArray BuildRead(quint8 station, quint8 function, quint16 start, quint16 count)
{
    return BuildFrame(station, function, quint8(start >> 8), quint8(start & 0xFF), quint8(count >> 8),
                      quint8(count & 0xFF));
}

QByteArray BuildWriteCoil(quint8 station, quint16 coil, int value)
{
    const bool on = value == 1;
    return BuildFrame(station, Function::WriteCoil, quint8(coil >> 8), quint8(coil & 0xFF), on ? 0xFF : 0x00, 0x00);
}

QByteArray BuildWriteRegister(quint8 station, quint16 reg, quint16 value)
{
    return BuildFrame(station, Function::WriteRegister, quint8(reg >> 8), quint8(reg & 0xFF), quint8(value >> 8),
                      quint8(value & 0xFF));
}

QByteArray BuildWriteRegisters(quint8 station, quint16 start, quint16 count, const QByteArray &data)
{
    QByteArray f;
    f.reserve(9 + data.size());
    f.append(char(station));
    f.append(char(Function::WriteRegisters));
    f.append(char(start / 256));
    f.append(char(start % 256));
    f.append(char(count / 256));
    f.append(char(count % 256));
    // One byte holds this number, so count may be at most 127 (128 would wrap to 0), and data must
    // hold exactly count * 2 bytes.
    f.append(char(quint8(count * 2)));
    f.append(data);
    appendCrc(f);
    return f;
}

int ExpectedReplyLength(const QByteArray &request)
{
    if (request.size() < 6)
        return 0;
    switch (quint8(request[1])) {
    case Function::ReadHolding:
    case Function::ReadInput:
        // Station, function, byte count and two CRC bytes make 5; a request for 2 registers
        // expects 9 bytes.
        return 5 + 2 * (quint8(request[4]) * 256 + quint8(request[5]));
    case Function::WriteCoil:
    case Function::WriteRegister:
    case Function::WriteRegisters:
        return 8;
    // With 0, ReplyComplete accepts only an exception reply.
    default:
        return 0;
    }
}

bool IsExceptionReply(const QByteArray &reply)
{
    // The length test comes first so that reply[1] exists.
    return reply.size() == kExceptionReplyLength && (quint8(reply[1]) & Function::ExceptionBit) && ReplyCrcOk(reply);
}

bool ReplyComplete(const QByteArray &reply, int expectedLength)
{
    if (expectedLength > 0 && reply.size() == expectedLength && ReplyCrcOk(reply))
        return true;
    return IsExceptionReply(reply);
}

bool WriteEchoed(const QByteArray &request, const QByteArray &reply)
{
    // For function 16 these six bytes end with the register count, so the written data is not
    // compared.
    return reply.size() == 8 && request.size() >= 6 && reply.left(6) == request.left(6) && ReplyCrcOk(reply);
}

} // namespace qd
