#pragma once
// The archived records of a history range as the charts hold them, for the chart of the
// "历史记录" tab and for qd4715-cli chart --archive.
#include "ChartCanvas.h"
#include "archive/History.h"
#include "charts/RecordSeries.h"

#include <optional>

namespace qd::chartview {

// The dated records of the query's range in time order, their times read as the window's
// records chart reads a listing (the recorder's wall clock as local time); the records
// without a valid date are counted as left out. Only time and values are read, a page at
// a time. nullopt (with *error) when the archive cannot be asked.
std::optional<charts::RecordSeries> HistorySeries(const archive::HistoryQuery &query, QString *error = nullptr);

// A time of the recorder's clock (seconds, the wall clock read as UTC) as the charts
// draw it (ms since the epoch, the wall clock read as local time). The clock keeps the
// last hour's offset, so a period's records in time order cost few zone look-ups.
qint64 ChartTimeOfRecorderSeconds(charts::LocalClock &clock, qint64 at);

// A time of the chart (ms since the epoch, local) as the archive keeps the recorder's
// clock (seconds, the wall clock read as UTC), and back.
qint64 RecorderSecondsOfChartTime(qint64 ms);
qint64 ChartTimeOfRecorderSeconds(qint64 seconds);

// The chart channels of the history's channel headings (the sensor types in force).
ChartChannels HistoryChartChannels(double sensor1Type, double sensor2Type);

// The alarm limits of the charts as the history's filter takes them.
archive::ChannelValueLimits HistoryLimitsOf(const charts::Limits &limits);

} // namespace qd::chartview
