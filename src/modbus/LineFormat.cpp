/*
 * Turns a line format into its short text, such as 8E1, and a typed parity letter back into a
 * parity. ParityLetter() and ParityFromText() use the same three letters and have to change
 * together.
 */
#include "LineFormat.h"

namespace qd {

QChar ParityLetter(Parity parity)
{
    switch (parity) {
    case Parity::Even:
        return QLatin1Char('E');
    case Parity::Odd:
        return QLatin1Char('O');
    case Parity::None:
        break;
    }
    return QLatin1Char('N');
}

QString LineFormatText(const LineFormat &format)
{
    return QStringLiteral("8%1%2").arg(ParityLetter(format.parity)).arg(format.stopBits);
}

std::optional<Parity> ParityFromText(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("N"))
        return Parity::None;
    if (t == QLatin1String("E"))
        return Parity::Even;
    if (t == QLatin1String("O"))
        return Parity::Odd;
    return std::nullopt;
}

} // namespace qd
