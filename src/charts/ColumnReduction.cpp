#include "ColumnReduction.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qd::charts {

namespace {

// The points of one column of one line, by index into the records.
struct Column {
    qsizetype first = -1, low = -1, high = -1, last = -1;

    bool empty() const { return first < 0; }
    void add(qsizetype i, const float *v)
    {
        if (first < 0) {
            first = low = high = last = i;
            return;
        }
        if (v[i] < v[low])
            low = i;
        if (v[i] > v[high])
            high = i;
        last = i;
    }
    void flushInto(Polyline &line, const qint64 *t, const float *v)
    {
        if (first < 0)
            return;
        std::array<qsizetype, 4> order{first, low, high, last};
        std::sort(order.begin(), order.end());
        qsizetype previous = -1;
        for (qsizetype i : order) {
            if (i == previous)
                continue;
            line.append(QPointF(double(t[i]), double(v[i])));
            previous = i;
        }
        *this = {};
    }
};

} // namespace

QVector<Polyline> ReducePerColumn(const QVector<qint64> &time, const QVector<float> &value, const ReduceRequest &r)
{
    QVector<Polyline> lines;
    const qsizetype n = std::min(time.size(), value.size());
    if (n == 0 || r.to < r.from)
        return lines;
    const qint64 *t = time.constData();
    const float *v = value.constData();
    qsizetype begin = std::lower_bound(t, t + n, r.from) - t;
    qsizetype end = std::upper_bound(t + begin, t + n, r.to) - t;
    // Nothing inside and nothing on one side: no line passes through the range.
    if (begin == end && (begin == 0 || end == n))
        return lines;
    // One neighbour on each side, so the line reaches the edges of the plot.
    if (begin > 0)
        --begin;
    if (end < n)
        ++end;

    const int columns = std::max(1, r.columns);
    const double span = double(r.to - r.from);
    const double perMs = span > 0 ? columns / span : 0.0;
    auto columnOf = [&](qint64 x) -> qint64 {
        if (x < r.from)
            return -1;
        if (x > r.to)
            return columns;
        return std::min<qint64>(columns - 1, qint64(double(x - r.from) * perMs));
    };

    Polyline line;
    Column column;
    qint64 columnIndex = 0;
    auto endLine = [&] {
        column.flushInto(line, t, v);
        // A neighbour cut off by a gap lies wholly outside the range: nothing to draw.
        if (!line.isEmpty() && line.last().x() >= double(r.from) && line.first().x() <= double(r.to))
            lines.append(std::move(line));
        line = {};
    };
    for (qsizetype i = begin; i < end; ++i) {
        if (std::isnan(v[i])) {
            endLine();
            continue;
        }
        if (i > begin && r.gapMs > 0 && t[i] - t[i - 1] > r.gapMs)
            endLine();
        const qint64 c = columnOf(t[i]);
        if (!column.empty() && c != columnIndex)
            column.flushInto(line, t, v);
        columnIndex = c;
        column.add(i, v);
    }
    endLine();
    return lines;
}

qint64 TypicalInterval(const QVector<qint64> &time)
{
    // A sample of the steps is enough for the median and keeps a million records cheap.
    constexpr qsizetype kSample = 20'001;
    const qsizetype steps = time.size() - 1;
    if (steps < 1)
        return 0;
    const qsizetype stride = std::max<qsizetype>(1, steps / kSample);
    QVector<qint64> d;
    d.reserve(std::min(steps, kSample + 1));
    for (qsizetype i = 1; i < time.size(); i += stride)
        if (const qint64 step = time[i] - time[i - 1]; step > 0)
            d.append(step);
    if (d.isEmpty())
        return 0;
    const auto mid = d.begin() + d.size() / 2;
    std::nth_element(d.begin(), mid, d.end());
    return *mid;
}

} // namespace qd::charts
