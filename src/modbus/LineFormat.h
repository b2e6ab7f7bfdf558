#pragma once
// The character format of the serial line: 8 data bits always; parity and stop bits for
// the RS-485 converters that need other than the recorder's usual 8N1.
#include <QString>
#include <optional>

namespace qd {

enum class Parity { None, Even, Odd };

struct LineFormat {
    Parity parity = Parity::None;
    int stopBits = 1; // 1 or 2

    bool operator==(const LineFormat &) const = default;
    // Bits a character takes on the line: start, 8 data, parity, stop.
    int bitsPerChar() const { return 1 + 8 + (parity == Parity::None ? 0 : 1) + stopBits; }
};

// "8N1", "8E1", "8O2".
QString LineFormatText(const LineFormat &format);
// "N", "E", "O" (either case) to a parity; nullopt for anything else.
std::optional<Parity> ParityFromText(const QString &text);
QChar ParityLetter(Parity parity);

} // namespace qd
