#pragma once
// What a chart is handed to draw: per pixel column at most four points of a channel
// (the first, the lowest, the highest and the last of that column, in time order), so a
// million records become a few thousand points and no peak is lost. A step in time
// longer than the gap limit, or a record without a value, ends one line and starts the
// next.
#include <QPointF>
#include <QVector>

namespace qd::charts {

using Polyline = QVector<QPointF>; // x: milliseconds since the epoch, y: the value

struct ReduceRequest {
    qint64 from = 0; // the time range shown
    qint64 to = 0;
    int columns = 1;  // pixel columns across that range
    qint64 gapMs = 0; // a step longer than this breaks the line; 0: never
};

// The lines of one channel over the range. The record just before and just after the
// range are included (when no gap lies between), so the line runs on to the edges.
QVector<Polyline> ReducePerColumn(const QVector<qint64> &time, const QVector<float> &value, const ReduceRequest &r);

// The recording interval the records show: the median step between neighbours (steps
// of 0 left out); 0 with fewer than two distinct times.
qint64 TypicalInterval(const QVector<qint64> &time);

// A step longer than three recording intervals is a gap in the recording.
inline qint64 GapLimit(qint64 interval)
{
    return interval > 0 ? 3 * interval : 0;
}

} // namespace qd::charts
