/*
 * Picks the spacing of each hex form and cuts the data out of replies.
 */
#include "HexText.h"

#include "text/Hex.h"

namespace qd {

QString FormatHex(quint8 b)
{
    return HexByte(b);
}

QString RequestEcho(const QByteArray &frame)
{
    return HexText(frame, HexSpacing::After);
}

QString ShowHex(const QByteArray &bytes)
{
    return HexText(bytes, HexSpacing::Before);
}

QByteArray ReplyData(const QByteArray &reply)
{
    if (reply.size() < 6)
        return {};
    // Drops three leading bytes and the two CRC bytes: a 9-byte reply gives bytes 3 to 6.
    return reply.mid(3, reply.size() - 5);
}

QString ShowModbusDateHex(const QByteArray &reply)
{
    return ShowHex(ReplyData(reply));
}

} // namespace qd
