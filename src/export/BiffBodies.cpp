#include "BiffBodies.h"

#include "BiffBytes.h"
#include "BiffText.h"

#include <QString>

namespace qd::biff {

QByteArray Bof(quint16 type)
{
    QByteArray b;
    Le16(b, 0x0600); // BIFF8
    Le16(b, type);   // 0x0005 workbook globals, 0x0010 worksheet
    Le16(b, 0x0DBB); // build
    Le16(b, 0x07CC); // year
    Le32(b, 0x00000000);
    Le32(b, 0x00000006); // lowest version that can read the file: BIFF8
    return b;
}

QByteArray Font()
{
    QByteArray b;
    Le16(b, 200);    // 10 points, in twentieths
    Le16(b, 0);      // no italic or strike-out
    Le16(b, 0x7FFF); // automatic colour
    Le16(b, 400);    // normal weight
    Le16(b, 0);      // no super/subscript
    Le8(b, 0);       // no underline
    Le8(b, 0);       // family
    Le8(b, 0);       // character set
    Le8(b, 0);
    ShortString(b, QStringLiteral("Arial"));
    return b;
}

QByteArray Xf(quint16 font, quint16 format, bool style, quint8 usedAttributes)
{
    QByteArray b;
    Le16(b, font);
    Le16(b, format);
    Le16(b, style ? 0xFFF5 : 0x0001); // locked; style bit and parent
    Le8(b, 0x20);                     // general horizontal, bottom vertical alignment
    Le8(b, 0);                        // no rotation
    Le8(b, 0);                        // no indent
    Le8(b, usedAttributes);
    Le32(b, 0); // no borders
    Le32(b, 0);
    Le16(b, 0x20C0); // automatic pattern colours
    return b;
}

} // namespace qd::biff
