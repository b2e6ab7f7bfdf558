/*
 * Computes the Modbus CRC bit by bit and compares it with the end of a reply.
 */
#include "Crc16.h"

namespace qd {

Crc Crc16(const QByteArray &bytes, int j)
{
    quint16 crc = 0xFFFF;
    const int last = qMin(j, int(bytes.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return Crc{quint8(crc & 0xFF), quint8(crc >> 8)};
}

bool ReplyCrcOk(const QByteArray &reply)
{
    // u is the last index, so the CRC covers bytes 0 to u - 2; fewer than three bytes fail.
    const int u = int(reply.size()) - 1;
    if (u < 2)
        return false;
    const Crc c = Crc16(reply, u - 2);
    return quint8(reply[u - 1]) == c.lo && quint8(reply[u]) == c.hi;
}

} // namespace qd
