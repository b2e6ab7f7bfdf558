/*
 * Finds the count, lowest, highest and mean value in one pass over the records that IndexRange
 * picks for the time range.
 */
#include "ChannelStats.h"

#include "RecordSeries.h"

#include <algorithm>
#include <cmath>

namespace qd::charts {

ChannelStats StatsOver(const QVector<qint64> &time, const QVector<float> &value, qint64 from, qint64 to)
{
    ChannelStats s;
    const auto [first, last] = IndexRange(time, from, to);
    double sum = 0;
    for (qsizetype i = first; i < last && i < value.size(); ++i) {
        const float v = value[i];
        if (std::isnan(v))
            continue;
        // The first value sets both ends; starting from the default 0 would give the values 5 and
        // 7 a lowest of 0.
        if (s.count == 0) {
            s.min = s.max = v;
        } else {
            s.min = std::min<double>(s.min, v);
            s.max = std::max<double>(s.max, v);
        }
        sum += v;
        ++s.count;
    }
    // With no value in the range the mean stays 0 and nothing is divided by zero.
    if (s.count > 0)
        s.mean = sum / double(s.count);
    return s;
}

} // namespace qd::charts
