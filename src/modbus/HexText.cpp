#include "HexText.h"

namespace qd {

namespace {
constexpr char kDigits[] = "0123456789ABCDEF";

void appendHex(QString &out, quint8 b)
{
    out += QLatin1Char(kDigits[b >> 4]);
    out += QLatin1Char(kDigits[b & 0x0F]);
}
} // namespace

QString FormatHex(quint8 b)
{
    QString s;
    appendHex(s, b);
    return s;
}

QString RequestEcho(const QByteArray &frame)
{
    QString s;
    s.reserve(frame.size() * 3);
    for (char c : frame) {
        appendHex(s, quint8(c));
        s += QLatin1Char(' ');
    }
    return s;
}

QString ShowHex(const QByteArray &bytes)
{
    QString s;
    s.reserve(bytes.size() * 3);
    for (char c : bytes) {
        s += QLatin1Char(' ');
        appendHex(s, quint8(c));
    }
    return s;
}

QString ShowModbusDateHex(const QByteArray &reply)
{
    if (reply.size() < 6)
        return {};
    return ShowHex(reply.mid(3, reply.size() - 5));
}

} // namespace qd
