#pragma once
// One hex digit of a text (0-9, A-F, a-f) as its value; -1 for anything else. The record
// decoder and the archive's block reader both take the recorder's hex text apart.
#include <QChar>

namespace qd {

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

} // namespace qd
