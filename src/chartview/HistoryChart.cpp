/*
 * Turns archived records into the series a chart draws, and converts times, channel names and
 * limits between the two sides. The archive counts the recorder's wall clock as if it were UTC,
 * while the chart wants milliseconds of local time, so a time is split into a date and a time of
 * day and joined again by the local clock.
 */
#include "HistoryChart.h"

#include "archive/MemoryImage.h"
#include "export/MeasurementTypes.h"

#include <QDateTime>

namespace qd::chartview {

namespace {
constexpr qint64 SecondsPerDay = 86400;
constexpr qint64 JulianDayOf1970 = 2440588;
} // namespace

std::optional<charts::RecordSeries> HistorySeries(const archive::HistoryQuery &query, QString *error)
{
    const auto summary = query.summary(error);
    if (!summary)
        return std::nullopt;
    charts::RecordSeries series;
    series.reserve(summary->count);
    charts::LocalClock clock;
    // The lambda gets dated records alone; the number of the others is taken from the summary
    // below. A failure halfway discards what was already read, so a caller does not get part of a
    // range.
    const bool ok = query.forEachDated(
        [&](qint64 at, quint16 raw1, quint16 raw2) {
            series.append(ChartTimeOfRecorderSeconds(clock, at),
                          {float(archive::RecordValue(raw1)), float(archive::RecordValue(raw2))});
        },
        error);
    if (!ok)
        return std::nullopt;
    series.undated = int(summary->undated);
    return series;
}

qint64 ChartTimeOfRecorderSeconds(charts::LocalClock &clock, qint64 at)
{
    // Whole days and the second of the day, also before 1970.
    const qint64 day = at >= 0 ? at / SecondsPerDay : -((-at + SecondsPerDay - 1) / SecondsPerDay);
    // The day is rounded down, so this stays within 0 to 86399 for negative times too: at = -1
    // gives day -1 and second 86399, at = -86400 gives day -1 and second 0. In milliseconds it
    // still fits an int.
    const qint64 second = at - day * SecondsPerDay;
    return clock.toMsecs(QDate::fromJulianDay(JulianDayOf1970 + day),
                         QTime::fromMSecsSinceStartOfDay(int(second * 1000)));
}

qint64 RecorderSecondsOfChartTime(qint64 ms)
{
    return archive::SecondsOf(QDateTime::fromMSecsSinceEpoch(ms));
}

qint64 ChartTimeOfRecorderSeconds(qint64 seconds)
{
    charts::LocalClock clock;
    return ChartTimeOfRecorderSeconds(clock, seconds);
}

ChartChannels HistoryChartChannels(double sensor1Type, double sensor2Type)
{
    ChartChannels channels;
    const double types[2] = {sensor1Type, sensor2Type};
    for (int c = 0; c < charts::kChartChannels; ++c) {
        // A code outside the table leaves the channel unnamed: the chart says "通道2" alone.
        if (!FindMeasurementType(types[c]))
            continue;
        const archive::ChannelLabel label = archive::ChannelLabelFor(types[c], c);
        channels[std::size_t(c)] = {label.title, label.unit};
    }
    return channels;
}

archive::ChannelValueLimits HistoryLimitsOf(const charts::Limits &limits)
{
    archive::ChannelValueLimits out;
    for (int c = 0; c < charts::kChartChannels; ++c)
        out[std::size_t(c)] = {limits[std::size_t(c)].lower, limits[std::size_t(c)].upper};
    return out;
}

} // namespace qd::chartview
