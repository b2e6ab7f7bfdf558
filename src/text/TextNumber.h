#pragma once
// Box texts read as numbers, the way the recorder's program has always read them.
#include <QString>
#include <optional>

namespace qd {

// The text as a decimal number (spaces around it ignored); nullopt for empty text or
// text that is not a number.
std::optional<double> ReadNumber(const QString &text);

// The whole part of the number, rounded down ("2.7" is 2, "-0.5" is -1).
std::optional<long long> ReadWholeNumber(const QString &text);
// The same for a number already read; nullopt beyond what a whole number holds exactly.
std::optional<long long> WholeNumberOf(double v);

// The number rounded to the nearest whole number, halves to the even neighbour
// ("12.5" is 12, "13.5" is 14).
std::optional<long long> ReadRoundedNumber(const QString &text);

} // namespace qd
