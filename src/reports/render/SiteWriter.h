#pragma once
// The static web site of the reports: index.html listing every recorder with its newest
// values, last download and alarm state; per recorder a list of its periods and one page
// per period (by default each month) with the report's tables, its chart as an SVG file
// and its daily statistics as CSV; one local style sheet. Only files whose content
// changed are written. Needs a QApplication (the charts).
#include "archive/History.h"
#include "reports/ReportPeriod.h"
#include "reports/ReportRecorders.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

namespace qd::reports {

struct SiteRequest {
    QString folder;
    PeriodKind kind = PeriodKind::Month;
    QVector<ReportRecorder> recorders; // ArchiveRecorders(), or any list of the archive's recorders
    std::array<archive::ChannelLabel, 2> labels;
    charts::Limits limits{};
    QSize chartSize{1000, 520};
};

struct SiteResult {
    bool ok = false;
    int written = 0;   // files new or changed
    int unchanged = 0; // files left as they were
    int reports = 0;   // period pages
    QString index;     // path of index.html
    QString error;     // when not ok, in the operator's words
};

SiteResult WriteSite(const archive::Archive &archive, const SiteRequest &request);

} // namespace qd::reports
