/*
 * Appends live readings in time order and drops those older than the span, counted back from the
 * newest one.
 */
#include "LiveTrend.h"

#include <algorithm>

namespace qd::charts {

void LiveTrend::add(qint64 time, const std::array<std::optional<double>, kChartChannels> &values)
{
    // The computer's clock stepped back: the trend starts again rather than run backwards.
    if (!m_series.isEmpty() && time < m_series.time.last())
        m_series.clear();
    std::array<float, kChartChannels> v;
    for (int c = 0; c < kChartChannels; ++c)
        v[std::size_t(c)] = values[std::size_t(c)] ? float(*values[std::size_t(c)]) : kNoValue;
    m_series.append(time, v);
    const qint64 cutoff = time - m_span;
    // A reading exactly at the cutoff stays. Time and value columns lose the same number of
    // entries, so one index still names one record in all of them.
    const qsizetype old =
        std::lower_bound(m_series.time.cbegin(), m_series.time.cend(), cutoff) - m_series.time.cbegin();
    if (old > 0) {
        m_series.time.remove(0, old);
        for (auto &column : m_series.value)
            column.remove(0, old);
    }
}

} // namespace qd::charts
