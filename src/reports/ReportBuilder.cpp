/*
 * Assembles a recorder's report from archive queries and PeriodStatistics. One pass feeds each
 * record to the statistics, counts it for its download and hands it to the caller's sink if there
 * is one. The downloads and the undated records are looked up afterwards, and finish() fills in
 * the rest. A failed query ends it with nullopt, though the sink may have received records by
 * then.
 */
#include "ReportBuilder.h"

#include "PeriodStatistics.h"

#include <QHash>

namespace qd::reports {

std::optional<RecorderReport> BuildReport(const archive::Archive &archive, const ReportRequest &request,
                                          const RecordSink &each, QString *error)
{
    const archive::ReportQueries queries(archive);
    const qint64 recorder = request.recorder.archiveId;
    PeriodStatistics statistics(request.period, request.limits);
    QHash<qint64, qint64> byDownload;
    const bool read = queries.forEachRecord(
        recorder, request.period.from, request.period.to,
        [&](qint64 at, quint16 raw1, quint16 raw2, qint64 download) {
            statistics.add(at, raw1, raw2);
            ++byDownload[download];
            if (each)
                each(at, raw1, raw2);
        },
        error);
    if (!read)
        return std::nullopt;
    auto downloads = queries.downloads(byDownload, error);
    // Not asked when the downloads failed, so this query cannot replace the error they reported.
    const auto undated =
        downloads ? queries.undatedCount(recorder, request.period.from, request.period.to, error) : std::nullopt;
    if (!downloads || !undated)
        return std::nullopt;

    RecorderReport report;
    report.recorder = request.recorder;
    report.period = request.period;
    report.undated = *undated;
    report.downloads = std::move(*downloads);
    for (int c = 0; c < kReportChannels; ++c)
        report.channels[std::size_t(c)].label = request.labels[std::size_t(c)];
    // The interval the latest of these downloads read, when the archive keeps it.
    std::optional<qint64> interval;
    // The downloads are in time order, so the last one with an interval wins, and later ones
    // without it do not clear it.
    for (const archive::ReportDownload &d : report.downloads)
        if (d.intervalSeconds)
            interval = d.intervalSeconds;
    statistics.finish(report, interval);
    return report;
}

} // namespace qd::reports
