/*
 * Works out record counts and a fill date from one pointer reading, by whole-number division on
 * the clamped byte offset.
 */
#include "MemoryForecast.h"

#include <algorithm>

namespace qd::site {

MemoryForecast ForecastMemory(long long pointer, std::optional<int> intervalSeconds, const QDateTime &readAt,
                              int recordSize)
{
    MemoryForecast f;
    // Clamping keeps a pointer outside the memory from giving negative or excess counts.
    const long long at = std::clamp<long long>(pointer, 0, MemoryBytes);
    f.capacity = MemoryBytes / recordSize;
    f.records = std::min(at / recordSize, f.capacity);
    f.remaining = (MemoryBytes - at) / recordSize;
    f.full = f.remaining == 0;
    f.fraction = f.capacity > 0 ? double(f.records) / double(f.capacity) : 1.0;
    // A full memory needs no interval. Otherwise, at 65520 and 60 s, one record fits and fullAt is
    // readAt plus 60 s.
    if (f.full) {
        f.fullAt = readAt;
        f.daysLeft = 0;
    } else if (intervalSeconds && *intervalSeconds > 0 && readAt.isValid()) {
        f.fullAt = readAt.addSecs(f.remaining * *intervalSeconds);
        f.daysLeft = readAt.secsTo(*f.fullAt) / 86400;
    }
    return f;
}

} // namespace qd::site
