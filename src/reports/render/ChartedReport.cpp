/*
 * Builds a report together with the series its chart draws, then sets up a chart canvas from the
 * two. BuildChartedReport reads the archive once; ReportChart works from its result alone and can
 * be called later without the archive.
 */
#include "ChartedReport.h"

#include "archive/MemoryImage.h"
#include "chartview/HistoryChart.h"

namespace qd::reports {

std::optional<ChartedReport> BuildChartedReport(const archive::Archive &archive, const ReportRequest &request,
                                                QString *error)
{
    auto series = std::make_shared<charts::RecordSeries>();
    charts::LocalClock clock;
    // BuildReport hands each record's time and raw values to the lambda, which adds them to the
    // series. The lambda holds series and clock by reference, so it must not be kept beyond this
    // call.
    auto report = BuildReport(
        archive, request,
        [&](qint64 at, quint16 raw1, quint16 raw2) {
            series->append(chartview::ChartTimeOfRecorderSeconds(clock, at),
                           {float(archive::RecordValue(raw1)), float(archive::RecordValue(raw2))});
        },
        error);
    if (!report)
        return std::nullopt;
    // The number of undated records is known only after the pass, and has to be read before the
    // report is moved away below.
    series->undated = int(report->undated);
    return ChartedReport{std::move(*report), std::move(series)};
}

std::unique_ptr<chartview::ChartCanvas> ReportChart(const ChartedReport &charted)
{
    const RecorderReport &r = charted.report;
    auto chart = std::make_unique<chartview::ChartCanvas>();
    chartview::ChartChannels channels;
    charts::Limits limits{};
    for (int c = 0; c < kReportChannels; ++c) {
        const archive::ChannelLabel &label = r.channels[std::size_t(c)].label;
        // A channel the archive's fallback names ("通道2") stays unnamed: the chart says so itself.
        if (!(label.unit.isEmpty() && label.title == archive::ChannelLabelFor(-1, c).title))
            channels[std::size_t(c)] = {label.title, label.unit};
        limits[std::size_t(c)] = r.channels[std::size_t(c)].limits;
    }
    chart->setChannels(channels);
    chart->setLimits(limits);
    // The interval goes from seconds to milliseconds: 300 becomes 300000, and an unknown interval
    // stays 0. The series is handed over as a shared pointer.
    chart->setRecords(charted.series, r.interval * 1000);
    charts::LocalClock clock;
    // Up to the period's last second: a month ends on its last day, not on the next one's start.
    chart->showRange(chartview::ChartTimeOfRecorderSeconds(clock, r.period.from),
                     chartview::ChartTimeOfRecorderSeconds(clock, r.period.to - 1));
    return chart;
}

} // namespace qd::reports
