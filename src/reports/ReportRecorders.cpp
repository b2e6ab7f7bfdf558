/*
 * Turns the archive's recorders into the reports' own ReportRecorder values and judges a
 * recorder's newest record against the alarm limits. Failures come back as nullopt, with the
 * reason in the optional error text.
 */
#include "ReportRecorders.h"

#include "ReportContent.h"
#include "archive/MemoryImage.h"

namespace qd::reports {

ReportRecorder ReportRecorderOf(const archive::RecorderInfo &info)
{
    return {info.id, info.name, info.key.port, info.key.station, info.records, info.firstAt, info.lastAt};
}

std::optional<QVector<ReportRecorder>> ArchiveRecorders(const archive::Archive &archive, QString *error)
{
    QString why;
    const QVector<archive::RecorderInfo> all = archive.recorders(&why);
    // An archive without recorders gives an empty list, not nullopt: a failure is told by a
    // non-empty reason alone.
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    QVector<ReportRecorder> out;
    for (const archive::RecorderInfo &r : all)
        out.append(ReportRecorderOf(r));
    return out;
}

std::optional<RecorderOverview> OverviewOf(const archive::Archive &archive, const ReportRecorder &recorder,
                                           const charts::Limits &limits, QString *error)
{
    const auto latest = archive::ReportQueries(archive).latest(recorder.archiveId, error);
    if (!latest)
        return std::nullopt;
    RecorderOverview o{recorder, latest->record, latest->lastDownload, {}};
    if (o.latest) {
        const std::array<quint16, 2> raw{o.latest->raw1, o.latest->raw2};
        for (int c = 0; c < 2; ++c) {
            // SideOf gives nothing for a value within its limits, so an empty side becomes Inside.
            // Element 0 is raw1's, element 1 raw2's, in the states as in the limits.
            const auto side = SideOf(limits[std::size_t(c)], archive::RecordHundredths(raw[std::size_t(c)]));
            o.state[std::size_t(c)] = !side                  ? charts::LimitSide::Inside
                                      : *side == Side::Above ? charts::LimitSide::Above
                                                             : charts::LimitSide::Below;
        }
    }
    return o;
}

} // namespace qd::reports
