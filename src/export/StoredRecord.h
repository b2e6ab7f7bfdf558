#pragma once
// The recorder's stored record, defined once: the marker 5B 5D, six BCD time bytes
// (year, month, day, hour, minute, second), then one 16-bit value per channel in
// hundredths, high byte first. The recorder stores two channels: 12 bytes a record.
#include <QtGlobal>

namespace qd {

// Channels of a stored record (fixed at start-up).
constexpr int ChannelCount = 2;

// Bytes of a stored record of that many channels.
constexpr int RecordSizeFor(int channels)
{
    return 2 * channels + 8;
}

// The record of two channels: 12 bytes.
constexpr int RecordSize = RecordSizeFor(ChannelCount);

constexpr quint8 RecordMarker1 = 0x5B;
constexpr quint8 RecordMarker2 = 0x5D;

} // namespace qd
