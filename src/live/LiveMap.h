#pragma once
// The recorder's registers read by the live panel and the waits of its requests.
// Addresses are the numbers on the wire, counted from 0.
#include <QtGlobal>

namespace qd::live {

namespace Address {
constexpr quint16 StartCountdown = 41; // seconds until recording starts
constexpr quint16 StartInterval = 42;  // recording interval in seconds
constexpr quint16 StartMonitorRegisters = 2;
} // namespace Address

namespace Waits {
constexpr int LiveRead = 200;     // the whole wait of a live read
constexpr int LiveGreen = 100;    // the green light comes up this far into it
constexpr int StartMonitor = 200; // the start monitor's read
} // namespace Waits

// Channels with a value box on the live panel.
constexpr int kChannels = 2;

// The read counter starts again from 0 at a tick that finds it above this.
constexpr qint64 kCounterLimit = 65535;

// The cyclic interval is a 16-bit count of milliseconds.
constexpr int kMaxCycleMs = 65535;

} // namespace qd::live
