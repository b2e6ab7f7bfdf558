#pragma once
// CRC-16/MODBUS of request and reply frames.
#include <QByteArray>
#include <QtGlobal>

namespace qd {

struct Crc {
    quint8 lo = 0xFF; // sent first on the wire
    quint8 hi = 0xFF; // sent second
    quint16 value() const { return quint16(hi << 8 | lo); }
};

// CRC over bytes[0] .. bytes[j] inclusive; j < 0 covers nothing and gives FF FF.
// j past the end of the array is clamped to the last byte.
Crc Crc16(const QByteArray &bytes, int j);

// True when the last two bytes of the reply are the CRC of the bytes before them.
bool ReplyCrcOk(const QByteArray &reply);

} // namespace qd
