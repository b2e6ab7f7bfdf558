#pragma once
// 16-bit words as they go on the wire (high byte first) and the CRC a reply ends with.
#include "modbus/Crc16.h"

#include <QByteArray>

namespace qd::sim {

inline quint16 WordAt(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1]));
}

inline void AppendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

inline QByteArray WithCrc(QByteArray frame)
{
    const Crc c = Crc16(frame, int(frame.size()) - 1);
    frame.append(char(c.lo));
    frame.append(char(c.hi));
    return frame;
}

} // namespace qd::sim
