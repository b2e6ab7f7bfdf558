#pragma once
// Bytes as hex text and hex text as bytes: the program's one hex formatter. Frames and
// replies in the echo boxes, the raw record text, page.txt, the traffic monitor and the
// tests all write their hex through it; the bytes themselves travel as QByteArray.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

namespace qd {

// One hex digit of a text (0-9, A-F, a-f) as its value; -1 for anything else.
constexpr int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The upper-case digit of a value 0 .. 15.
constexpr QChar HexDigitChar(int value)
{
    return QChar(u"0123456789ABCDEF"[value & 0x0F]);
}

// Where the single space stands around each byte's two upper-case digits.
enum class HexSpacing {
    Before,  // " 02 03 2D": a space before every byte (the raw record text)
    After,   // "02 03 2D ": a space after every byte (the request echo)
    Between, // "02 03 2D": spaces between the bytes only (the monitor, messages)
};

QString HexText(const QByteArray &bytes, HexSpacing spacing = HexSpacing::Between);

// One byte as exactly two upper-case digits: "00" .. "FF".
QString HexByte(quint8 b);

// The bytes of a hex text whose byte pairs are separated by any number of spaces
// (" 5B 5D 14", "5B5D"); nullopt when it holds anything else or a digit without its pair.
std::optional<QByteArray> HexTextBytes(const QString &text);

} // namespace qd
