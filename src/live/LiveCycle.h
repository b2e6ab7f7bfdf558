#pragma once
// The read counter of the live panel and the interval of the cyclic read.
#include <QString>
#include <optional>

namespace qd::live {

// The cyclic interval box as milliseconds: a whole number 0 to 65535; nullopt otherwise.
std::optional<int> ParseCycleInterval(const QString &text);

// The message when the interval box gives no usable interval.
QString CycleIntervalMessage();

// The counter text after one more read ("0" -> "1"). A text that is not a number
// counts as 0.
QString CountedUp(const QString &shown);

// True when the counter shows a number above 65535: the next tick starts it from 0.
bool CounterOverLimit(const QString &shown);

} // namespace qd::live
