#pragma once
// "报告…" of the "历史记录" tab: the PDF report of the recorder and days shown, saved
// where the operator chooses (the data folder to begin with), in the window's language.
// The report's records are read on the archive's thread; the PDF is drawn here (the
// records chart needs the window's thread).
#include "archive/Archive.h"
#include "archive/History.h"
#include "charts/Limits.h"
#include "reports/render/ChartedReport.h"

#include <QString>
#include <optional>

namespace qd::ui {

struct WindowContext;

// What to report on, and where: asks the operator for the file (nullopt: cancelled, or
// the range has no recorder or days, which is told).
struct HistoryReportJob {
    reports::ReportRequest request;
    QString path;
};
std::optional<HistoryReportJob> AskHistoryReport(WindowContext &ctx, const archive::RecorderInfo &recorder,
                                                 const archive::HistoryRange &range, const charts::Limits &limits);

// The report's content as the archive's thread built it (nullopt with the error).
struct BuiltReport {
    std::optional<reports::ChartedReport> charted;
    QString error;
};
BuiltReport BuildHistoryReport(const archive::Archive &archive, const reports::ReportRequest &request);

// Draws and writes the report, and tells the outcome.
void WriteHistoryReport(WindowContext &ctx, const HistoryReportJob &job, BuiltReport built);

} // namespace qd::ui
