/*
 * Turns reply bytes into signed register values and box texts. DoData joins each byte pair,
 * LiveValue settles its sign, and FormatLiveValue writes the text for channels that have a box and
 * a divisor. Neither the CRC nor the function byte is looked at here.
 */
#include "LiveValues.h"

#include <cstdlib>

namespace qd::live {

int LiveValue(quint16 raw)
{
    if (raw == 65535)
        return 0;
    if (raw > 40000)
        return int(raw) - 65536;
    return int(raw);
}

QString FormatLiveValue(int value, int divisor)
{
    Q_ASSERT(divisor != 0);
    // Exact hundredths in whole numbers: value * 100 / divisor, halves away from zero.
    const long long num = 100LL * value;
    const long long den = divisor;
    const bool negative = (num < 0) != (den < 0);
    const long long a = std::llabs(num), b = std::llabs(den);
    // Adding half the divisor before dividing rounds the magnitude: value 5 with divisor 1000
    // gives (2 * 500 + 1000) / 2000 = 1, shown as "00.01".
    const long long hundredths = (2 * a + b) / (2 * b);
    const QString digits = QStringLiteral("%1.%2")
                               .arg(hundredths / 100, 2, 10, QLatin1Char('0'))
                               .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return negative && hundredths != 0 ? QLatin1Char('-') + digits : digits;
}

LiveDecode DoData(const QByteArray &reply, int maxLength, const std::array<int, kChannels> &divisors)
{
    LiveDecode out;
    if (reply.size() < 6)
        return out;
    for (int k = 0; k < maxLength; ++k) {
        const int high = 3 + 2 * k, low = 4 + 2 * k;
        if (low >= reply.size())
            break; // the later registers are missing too
        const int value = LiveValue(quint16(quint8(reply[high]) << 8 | quint8(reply[low])));
        out.values.append(value);
        // The divisor test also keeps FormatLiveValue from dividing by zero.
        if (k < kChannels && divisors[std::size_t(k)] != 0)
            out.boxText[std::size_t(k)] = FormatLiveValue(value, divisors[std::size_t(k)]);
    }
    return out;
}

} // namespace qd::live
