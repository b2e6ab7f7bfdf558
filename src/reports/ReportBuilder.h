#pragma once
// Builds a recorder's report of a period from the archive: one pass over the period's
// records in time order (a page at a time), the downloads that brought them, and the
// records without a valid time among them. The records can also be handed on as they
// pass, for the chart of the period.
#include "ReportContent.h"

#include <functional>

namespace qd::reports {

struct ReportRequest {
    ReportRecorder recorder;
    ReportPeriod period;
    std::array<archive::ChannelLabel, kReportChannels> labels; // the sensor types' names and units
    charts::Limits limits{};                                   // limits.set
};

using RecordSink = std::function<void(qint64 at, quint16 raw1, quint16 raw2)>;

std::optional<RecorderReport> BuildReport(const archive::Archive &archive, const ReportRequest &request,
                                          const RecordSink &each = {}, QString *error = nullptr);

} // namespace qd::reports
