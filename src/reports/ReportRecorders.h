#pragma once
// The recorders a report or the site covers: one input, made here from the archive's
// recorders, so another list (a site list of recorders) can take its place.
#include "archive/Archive.h"
#include "archive/ReportQueries.h"
#include "charts/Limits.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace qd::reports {

struct ReportRecorder {
    qint64 archiveId = 0;
    QString name;
    QString port;
    int station = 1;
    qint64 records = 0;
    std::optional<qint64> firstAt, lastAt; // the archived records' span

    // The site's folder of the recorder: "recorder-3" (never a text an operator typed).
    QString fileKey() const { return QStringLiteral("recorder-%1").arg(archiveId); }
};

ReportRecorder ReportRecorderOf(const archive::RecorderInfo &info);
// Every recorder of the archive, by port and station. nullopt with *error.
std::optional<QVector<ReportRecorder>> ArchiveRecorders(const archive::Archive &archive, QString *error = nullptr);

// A recorder as the site's index shows it: its newest record against the alarm limits,
// and its last download.
struct RecorderOverview {
    ReportRecorder recorder;
    std::optional<archive::LatestRecord> latest;
    std::optional<archive::ReportDownload> lastDownload;
    std::array<charts::LimitSide, 2> state{}; // of the newest record
    bool alarmed() const { return state[0] != charts::LimitSide::Inside || state[1] != charts::LimitSide::Inside; }
};

std::optional<RecorderOverview> OverviewOf(const archive::Archive &archive, const ReportRecorder &recorder,
                                           const charts::Limits &limits, QString *error = nullptr);

} // namespace qd::reports
