/*
 * Builds one judged row per site entry by laying sources over each other. BuildOverview takes the
 * last download's facts from an open archive, lets a newer visit note replace the visit, lets a
 * live sample replace the values, and calls JudgeRow last, which derives alarms and attention from
 * what the layers left. Downloads and notes both pass through a temporary Visit, so they are told
 * in the same words. JudgeRow overwrites all it derives, so it can run again on a row with new
 * limits or a later time.
 */
#include "SiteOverview.h"

#include "SiteVisit.h"
#include "archive/Archive.h"
#include "archive/MemoryImage.h"
#include "archive/PlaceQueries.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <cstdlib>

namespace {
// The texts of this file for the translations (context "qd::site::SiteOverview").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::site::SiteOverview)
};
} // namespace

namespace qd::site {

// std::max compares the enumerators by value, so Attention must stay ordered from None through
// Watch to Act.
Attention OverviewRow::worst() const
{
    Attention w = Attention::None;
    for (const Attention a : attention)
        w = std::max(w, a);
    return w;
}

namespace {

// Only what outcomeWords() reads is filled in, plus the detail: an incomplete download hands on
// its end text as the cause.
LastVisit VisitOfDownload(const archive::PlaceDownload &d)
{
    Visit v;
    v.outcome = d.complete ? VisitOutcome::Done : VisitOutcome::Incomplete;
    v.newRecords = d.stored;
    if (!d.complete)
        v.detail = d.end;
    return {d.when, d.user, OutcomeWord(v.outcome), d.complete, v.outcomeWords(), v.detail};
}

// The note's own word is passed on unchanged, while the operator's words come from the outcome it
// maps to; an unknown word is therefore told as not visited.
LastVisit VisitOfNote(const VisitNote &n)
{
    Visit v;
    v.outcome = OutcomeOfWord(n.outcome);
    v.newRecords = n.newRecords;
    v.detail = n.detail;
    return {n.when, n.user, n.outcome, n.ok(), v.outcomeWords(), n.detail};
}

void TakeFacts(OverviewRow &row, const archive::PlaceFacts &facts)
{
    // Without a download the row keeps recorder id 0 and its empty optionals, and counts as never
    // visited unless a note supplies a visit.
    if (!facts.last)
        return;
    const archive::PlaceDownload &d = *facts.last;
    row.recorderId = d.recorderId;
    row.archiveName = d.recorderName;
    row.visit = VisitOfDownload(d);
    row.recordCount = d.recordCount;
    row.unarchived = facts.unarchived;
    row.countReadAt = d.when;
    row.clockDrift = d.clockDrift;
    // The pointer is preferred for the forecast; the count times RecordSize takes its place when
    // it is absent, and with neither there is no forecast.
    if (d.pointer)
        row.memory = ForecastMemory(*d.pointer, d.interval, d.when);
    else if (d.recordCount)
        row.memory = ForecastMemory(*d.recordCount * RecordSize, d.interval, d.when);
    if (facts.latest) {
        row.valuesAt = QDateTime::fromSecsSinceEpoch(facts.latest->recordedAt, Qt::UTC);
        row.values = {archive::RecordValue(facts.latest->raw1), archive::RecordValue(facts.latest->raw2)};
    }
}

} // namespace

void JudgeRow(OverviewRow &row, const charts::AlarmLimits &alarmLimits, const QDateTime &now)
{
    row.attention.fill(Attention::None);
    const charts::Limits limits = alarmLimits.forRecorder(row.recorder());
    // Has to run before the attention is set, since alarmed() reads these results. A channel
    // without a value counts as inside its limits.
    for (int c = 0; c < 2; ++c)
        row.alarm[std::size_t(c)] = row.values[std::size_t(c)]
                                        ? charts::CheckLimits(limits[std::size_t(c)], *row.values[std::size_t(c)])
                                        : charts::LimitSide::Inside;

    // daysTo counts changes of date, not full 24-hour spans: a visit late on a Monday, seen early
    // on the Tuesday of the next week, is 8 days old and over the limit of 7.
    if (!row.visit || !row.visit->ok)
        row.attention[ColVisit] = Attention::Act;
    else if (row.visit->when.daysTo(now) > VisitOldDays)
        row.attention[ColVisit] = Attention::Watch;
    if (row.unarchived && *row.unarchived > 0)
        row.attention[ColUnarchived] = Attention::Watch;
    if (row.alarmed())
        row.attention[ColValues] = row.attention[ColAlarm] = Attention::Act;
    if (row.clockDrift) {
        // The sign is dropped, so a slow clock weighs as much as a fast one. Both limits are
        // exclusive: 60 s off gives None, 61 Watch, 600 still Watch, 601 Act.
        const qint64 off = std::llabs(*row.clockDrift);
        row.attention[ColDrift] = off > DriftActSeconds     ? Attention::Act
                                  : off > DriftWatchSeconds ? Attention::Watch
                                                            : Attention::None;
    }
    if (row.memory) {
        const MemoryForecast &m = *row.memory;
        // The days left from now, not from the visit: a forecast ages.
        const std::optional<qint64> days =
            m.fullAt ? std::optional<qint64>(now.secsTo(*m.fullAt) / 86400) : std::nullopt;
        // The division drops the part day, so 2 days 23 hours (255600 / 86400) gives 2 and already
        // means Act. A full day in the past gives zero or less and means Act too.
        if (m.full || (days && *days <= MemoryActDays))
            row.attention[ColMemory] = Attention::Act;
        else if (m.fraction >= MemoryWatchFraction || (days && *days <= MemoryWatchDays))
            row.attention[ColMemory] = Attention::Watch;
    }
    const Attention worst = row.worst();
    row.attention[ColName] = worst;
}

std::optional<QVector<OverviewRow>> BuildOverview(const archive::Archive *archive, const OverviewInput &input,
                                                  QString *error)
{
    QVector<OverviewRow> rows;
    rows.reserve(input.entries.size());
    const bool asked = archive && archive->isOpen();
    for (const SiteEntry &entry : input.entries) {
        OverviewRow row;
        row.entry = entry;
        if (asked) {
            // One failed question ends the whole overview; the rows built so far are dropped.
            const auto facts = archive::FactsAt(*archive, {entry.link, entry.station}, error);
            if (!facts)
                return std::nullopt;
            TakeFacts(row, *facts);
        }
        // A visit after the last download that read nothing is told by its note.
        if (const VisitNote *note = FindNote(input.notes, entry.link, entry.station))
            if (!row.visit || note->when > row.visit->when)
                row.visit = VisitOfNote(*note);
        // A sample replaces both values at once: a channel it lacks becomes empty instead of
        // keeping the archived value.
        if (input.live)
            if (const auto sample = input.live(entry)) {
                row.live = true;
                row.valuesAt = sample->at;
                row.values = sample->values;
            }
        JudgeRow(row, input.limits, input.now);
        rows.append(row);
    }
    return rows;
}

} // namespace qd::site
