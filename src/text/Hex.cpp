#include "Hex.h"

namespace qd {

namespace {
void appendByte(QString &out, quint8 b)
{
    out += HexDigitChar(b >> 4);
    out += HexDigitChar(b);
}
} // namespace

QString HexText(const QByteArray &bytes, HexSpacing spacing)
{
    QString s;
    s.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (spacing == HexSpacing::Before || (spacing == HexSpacing::Between && i > 0))
            s += u' ';
        appendByte(s, quint8(bytes[i]));
        if (spacing == HexSpacing::After)
            s += u' ';
    }
    return s;
}

QString HexByte(quint8 b)
{
    QString s;
    appendByte(s, b);
    return s;
}

std::optional<QByteArray> HexTextBytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() / 3 + 1);
    int digits = 0;
    int value = 0;
    for (QChar c : text) {
        if (c == u' ') {
            if (digits == 1)
                return std::nullopt;
            continue;
        }
        const int d = HexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + d;
        if (++digits == 2) {
            out.append(char(value));
            digits = 0;
            value = 0;
        }
    }
    if (digits != 0)
        return std::nullopt;
    return out;
}

} // namespace qd
