#pragma once
// The site at a glance: one row per recorder of the site with what tells whether it
// needs a visit. Its last visit (when, by whom, how it went), the records it held then
// that are not archived yet, its latest values (live when the site is being read, else
// its newest archived record) against its alarm limits (the recorder's own, else those
// for every recorder, chosen as the live tab and the history choose them), its clock's
// drift at the last visit, and how full its memory is with the day it will be full at
// its interval. Each of these carries how much attention it needs. Made from the
// archive, the site's visit notes and the live readings; no widgets.
#include "MemoryForecast.h"
#include "SiteEntry.h"
#include "VisitNotes.h"
#include "archive/History.h"
#include "charts/Limits.h"

#include <QDateTime>
#include <array>
#include <functional>
#include <optional>

namespace qd::archive {
class Archive;
}

namespace qd::site {

// When a recorder needs the technician.
inline constexpr int VisitOldDays = 7;       // last visit longer ago: watch
inline constexpr int DriftWatchSeconds = 60; // clock off by more: watch
inline constexpr int DriftActSeconds = 600;  // ... by more: act
inline constexpr int MemoryActDays = 2;      // full within: act
inline constexpr int MemoryWatchDays = 7;    // full within: watch
inline constexpr double MemoryWatchFraction = 0.8;

enum class Attention { None, Watch, Act };

enum OverviewColumn {
    ColName,
    ColPlace,
    ColVisit,
    ColUnarchived,
    ColValues,
    ColAlarm,
    ColDrift,
    ColMemory,
    OverviewColumns
};

// The values read live from a recorder.
struct LiveSample {
    QDateTime at;
    std::array<std::optional<double>, 2> values;
};

struct OverviewInput {
    SiteEntries entries;
    std::array<archive::ChannelLabel, 2> labels;
    // Those for every recorder and the recorders' own: a row is judged against its
    // recorder's (OverviewRow::recorder()).
    charts::AlarmLimits limits;
    QVector<VisitNote> notes;
    QDateTime now = QDateTime::currentDateTime();
    // The newest live values of an entry, when the site is being read.
    std::function<std::optional<LiveSample>(const SiteEntry &)> live;
};

// The recorder at an entry as the alarm limits know it: the archive's recorder last
// downloaded there (its number, 0 when none) at the entry's link and station.
inline charts::RecorderRef RecorderAt(const SiteEntry &entry, qint64 recorderId)
{
    return {recorderId, entry.link, entry.station};
}

struct LastVisit {
    QDateTime when;
    QString user;
    QString outcome; // OutcomeWord(): "completed", "no-answer", ...
    bool ok = true;
    QString words;  // the operator's words for how it went
    QString detail; // the cause of a failure
};

struct OverviewRow {
    SiteEntry entry;
    qint64 recorderId = 0; // the archive's recorder last downloaded at the entry's place; 0: none
    QString archiveName;
    std::optional<LastVisit> visit;
    std::optional<long long> recordCount; // as read at the last download
    std::optional<long long> unarchived;  // of those, not in the archive
    QDateTime countReadAt;
    // The latest values: live, or the newest archived record (the recorder's clock).
    bool live = false;
    QDateTime valuesAt;
    std::array<std::optional<double>, 2> values;
    std::array<charts::LimitSide, 2> alarm{};
    std::optional<qint64> clockDrift;
    std::optional<MemoryForecast> memory;
    std::array<Attention, OverviewColumns> attention{};

    Attention worst() const;
    charts::RecorderRef recorder() const { return RecorderAt(entry, recorderId); }
    bool alarmed() const { return alarm[0] != charts::LimitSide::Inside || alarm[1] != charts::LimitSide::Inside; }
};

// archive may be null or closed: the rows then hold the entries, their notes and live
// values. nullopt with *error when an open archive cannot be asked.
std::optional<QVector<OverviewRow>> BuildOverview(const archive::Archive *archive, const OverviewInput &input,
                                                  QString *error = nullptr);

// The attention each cell of a row needs, from its facts (BuildOverview calls it); its
// values are judged against the limits in force for its recorder.
void JudgeRow(OverviewRow &row, const charts::AlarmLimits &limits, const QDateTime &now);

} // namespace qd::site
