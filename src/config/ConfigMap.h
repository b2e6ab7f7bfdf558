#pragma once
// The recorder's registers and coils that the instrument settings use, and the waits of
// their requests. Addresses are the numbers on the wire, counted from 0.
#include <QtGlobal>

namespace qd::config {

namespace Address {
constexpr quint16 LiveVoltage = 8;       // 8 + channel: raw voltage reading
constexpr quint16 RecordStart = 24;      // 24..27: record start time (BCD time block)
constexpr quint16 Clock = 28;            // 28..31: current clock (BCD time block)
constexpr quint16 ClockSetting = 34;     // 34..37: clock setting, applied by coil 8
constexpr quint16 Interval = 45;         // recording interval in seconds
constexpr quint16 Params = 49;           // 49 + 7 * channel: parameter block
constexpr quint16 TimeBlockSize = 4;     // registers of a time block
constexpr quint16 ParamBlockSize = 7;    // registers of a parameter block
constexpr quint16 ApplyClockCoil = 8;    // switched on after the clock setting is written
constexpr quint16 StartWrittenCoil = 10; // switched on after the record start time is written
} // namespace Address

namespace Waits {
constexpr int Read = 200;       // every read of this module
constexpr int ClockPause = 500; // after each register of a time block write
} // namespace Waits

constexpr int kChannels = 2;

} // namespace qd::config
