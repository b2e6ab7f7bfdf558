#pragma once
// Decoding of a live reply into the texts of the value boxes. Pure functions: the
// reply is whatever arrived, missing bytes mean "no value", never an error.
#include "LiveMap.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace qd::live {

// One register as the recorder sends a live value: 65535 is 0, above 40000 negative
// (raw - 65536), anything else as it is.
int LiveValue(quint16 raw);

// value / divisor with at least two digits before the point and exactly two after it,
// a minus sign for negative values ("25.34", "00.05", "-255.35", "03.20"). Rounded to
// hundredths, halves away from zero; a value that rounds to zero shows no sign.
// divisor must not be 0.
QString FormatLiveValue(int value, int divisor);

struct LiveDecode {
    // Every register k < maxLength whose two bytes are in the reply, in order.
    QVector<int> values;
    // The new text of txtValue1(k); empty where the box keeps its text (register
    // missing, or the channel's divisor still 0).
    std::array<std::optional<QString>, kChannels> boxText;
};

// DoData: register k at bytes 3 + 2k (high) and 4 + 2k (low). A reply of fewer than 6
// bytes decodes nothing. Registers after the second are decoded but have no box.
LiveDecode DoData(const QByteArray &reply, int maxLength, const std::array<int, kChannels> &divisors);

} // namespace qd::live
