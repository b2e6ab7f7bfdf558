#pragma once
// How full the recorder's memory is and when it will be full. The record pointer is the
// byte offset of the next record, and the memory's addresses reach 65 535 bytes: at 12
// bytes a record (two channels) that is 5 461 records. A memory holding records up to
// the pointer takes (65 535 - pointer) div 12 more, one every recording interval.
#include "export/StoredRecord.h"

#include <QDateTime>
#include <optional>

namespace qd::site {

inline constexpr int MemoryBytes = 65535;

struct MemoryForecast {
    long long records = 0;   // records stored (pointer div record size)
    long long capacity = 0;  // records the memory holds
    long long remaining = 0; // records that still fit
    double fraction = 0;     // records / capacity, 0 to 1
    bool full = false;       // no record fits any more
    // When the last record that fits will be stored, at the interval; none when the
    // recorder does not record by itself (interval 0) or the interval is not known.
    std::optional<QDateTime> fullAt;
    // Whole days from readAt to fullAt (0 when full).
    std::optional<qint64> daysLeft;
};

// The forecast for a pointer read at readAt with that interval (seconds).
MemoryForecast ForecastMemory(long long pointer, std::optional<int> intervalSeconds, const QDateTime &readAt,
                              int recordSize = RecordSize);

} // namespace qd::site
