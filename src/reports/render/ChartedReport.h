#pragma once
// A report with the records chart of its period: the statistics and the chart's series
// come from the same one pass over the period's records.
#include "charts/RecordSeries.h"
#include "chartview/ChartCanvas.h"
#include "reports/ReportBuilder.h"

#include <memory>

namespace qd::reports {

struct ChartedReport {
    RecorderReport report;
    std::shared_ptr<const charts::RecordSeries> series; // as the records chart holds them
};

std::optional<ChartedReport> BuildChartedReport(const archive::Archive &archive, const ReportRequest &request,
                                                QString *error = nullptr);

// The records chart of the period: the report's channels and limits, the whole period
// across, the period's records without a valid time counted under it. Needs a
// QApplication (Qt Charts draws with widgets' graphics).
std::unique_ptr<chartview::ChartCanvas> ReportChart(const ChartedReport &charted);

} // namespace qd::reports
