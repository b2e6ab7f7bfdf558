#pragma once
// The values of the cyclic live read over the last hour, as a series the trend chart
// draws. Older values fall out as new ones arrive.
#include "RecordSeries.h"

#include <optional>

namespace qd::charts {

class LiveTrend {
public:
    static constexpr qint64 kHourMs = 3'600'000;
    explicit LiveTrend(qint64 spanMs = kHourMs) : m_span(spanMs) {}

    void clear() { m_series.clear(); }
    // One read; a channel without a value (register missing, no divisor) is left open.
    void add(qint64 time, const std::array<std::optional<double>, kChartChannels> &values);

    const RecordSeries &series() const { return m_series; }
    qint64 span() const { return m_span; }
    // The newest time, 0 when empty.
    qint64 latest() const { return m_series.isEmpty() ? 0 : m_series.time.last(); }

private:
    qint64 m_span;
    RecordSeries m_series;
};

} // namespace qd::charts
