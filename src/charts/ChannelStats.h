#pragma once
// Lowest, highest and mean value of a channel over the time range a chart shows.
#include <QVector>

namespace qd::charts {

struct ChannelStats {
    qsizetype count = 0; // records with a value in the range
    double min = 0;
    double max = 0;
    double mean = 0;
};

// Over the records with from <= time <= to; records without a value are not counted.
ChannelStats StatsOver(const QVector<qint64> &time, const QVector<float> &value, qint64 from, qint64 to);

} // namespace qd::charts
