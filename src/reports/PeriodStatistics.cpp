/*
 * Gathers a period's figures record by record and turns them into a report once the recording
 * interval is settled. The record-wise add() updates the day's row, the channel totals, the list
 * of steps and each channel's open run of values outside its limits. finish() then chooses the
 * interval and cuts the runs into excursions and the steps into gaps. The calls to add() must come
 * first and in time order, since a step is measured from the record before. finish() changes no
 * member, so it can be called again, even with another interval.
 */
#include "PeriodStatistics.h"

#include "archive/MemoryImage.h"

#include <algorithm>
#include <limits>

namespace qd::reports {

// The count of 0 lets the first value replace the zero defaults, which would otherwise pass for a
// real minimum or maximum. The strict comparisons keep the earliest time when an extreme comes
// again.
void ValueStats::add(qint64 at, int hundredths)
{
    if (count == 0 || hundredths < min) {
        min = hundredths;
        minAt = at;
    }
    if (count == 0 || hundredths > max) {
        max = hundredths;
        maxAt = at;
    }
    sum += hundredths;
    ++count;
}

qint64 ValueStats::meanHundredths() const
{
    if (count == 0)
        return 0;
    // Rounds the magnitude in whole numbers and puts the sign back afterwards. A sum of -5 over 2
    // values gives (10 + 2) / 4 = 3, so -3 for a mean of -2.5.
    const qint64 magnitude = (2 * (sum < 0 ? -sum : sum) + count) / (2 * count);
    return sum < 0 ? -magnitude : magnitude;
}

std::optional<Side> SideOf(const charts::ChannelLimits &limits, int hundredths)
{
    // A bound without a value leaves that side unlimited. The lower one is tested first.
    const archive::HundredthsBounds b = archive::BoundsOf({limits.lower, limits.upper});
    if (b.lowest && hundredths < *b.lowest)
        return Side::Below;
    if (b.highest && hundredths > *b.highest)
        return Side::Above;
    return std::nullopt;
}

PeriodStatistics::PeriodStatistics(const ReportPeriod &period, const charts::Limits &limits)
    : m_period(period), m_limits(limits)
{
    // An empty period gets no rows; without the second condition it would get one, because
    // lastDay() falls back to the day of from.
    for (QDate d = period.firstDay(); d <= period.lastDay() && period.to > period.from; d = d.addDays(1))
        m_days.append(DayRow{d, 0, {}});
}

void PeriodStatistics::add(qint64 at, quint16 raw1, quint16 raw2)
{
    if (!m_period.contains(at))
        return;
    // Each accepted record appends exactly one step, so this index is also its place in m_steps.
    // The cutting of excursions relies on that.
    const qint64 index = m_count++;
    if (index == 0) {
        m_first = at;
        m_steps.append(0);
    } else {
        // A time before the last record counts as a step of 0, and a step too long for 32 bits is
        // held at their maximum.
        const qint64 step = std::clamp<qint64>(at - m_last, 0, std::numeric_limits<quint32>::max());
        m_steps.append(quint32(step));
        if (step > 0)
            ++m_stepCount[quint32(step)];
    }
    m_last = at;

    const qint64 day = m_period.firstDay().daysTo(DayOf(at));
    DayRow *row = day >= 0 && day < m_days.size() ? &m_days[day] : nullptr;
    if (row)
        ++row->records;
    const std::array<int, kReportChannels> values{archive::RecordHundredths(raw1), archive::RecordHundredths(raw2)};
    for (int c = 0; c < kReportChannels; ++c) {
        const int v = values[std::size_t(c)];
        m_total[std::size_t(c)].add(at, v);
        if (row)
            row->channel[std::size_t(c)].add(at, v);
        const auto side = SideOf(m_limits[std::size_t(c)], v);
        std::optional<Run> &open = m_open[std::size_t(c)];
        // Back inside or across to the other limit closes the run. With Above, Above, Below the
        // first two records form one run, and the third opens another below.
        if (open && (!side || *side != open->side)) {
            m_runs.append(std::move(*open));
            open.reset();
        }
        if (!side)
            continue;
        if (!open)
            open = Run{c, *side, {}};
        open->records.append({index, at, v});
    }
}

// Walks the counted steps from the shortest up until more than half are passed. Steps of 60, 60,
// 120 and 120 give 120: after 60 only 2 of 4 are seen, which is not more than half.
qint64 PeriodStatistics::medianStep() const
{
    qint64 total = 0;
    for (const qint64 n : m_stepCount)
        total += n;
    if (total == 0)
        return 0;
    // The upper median, as the charts take the typical step.
    qint64 seen = 0;
    for (auto it = m_stepCount.cbegin(); it != m_stepCount.cend(); ++it) {
        seen += it.value();
        if (seen > total / 2)
            return it.key();
    }
    return m_stepCount.lastKey();
}

qint64 PeriodStatistics::stepAfter(qint64 index) const
{
    return index + 1 < m_steps.size() ? m_steps[index + 1] : 0;
}

namespace {

// A step longer than one and a half recording intervals: records are missing.
bool IsGap(qint64 step, qint64 interval)
{
    // Multiplied out to stay in whole numbers: at an interval of 60 a step of 90 is no gap, 91 is
    // one. An unknown interval of 0 yields no gaps.
    return interval > 0 && 2 * step > 3 * interval;
}

} // namespace

// Cuts a run wherever records are missing inside it and reports each piece as an excursion of its
// own, adding its seconds to the channel's time outside.
void PeriodStatistics::excursionsOf(const Run &run, qint64 interval, RecorderReport &report) const
{
    qsizetype begin = 0;
    while (begin < run.records.size()) {
        // One piece: up to the run's end or to a data gap inside it.
        qsizetype end = begin + 1;
        // The records of a run follow one another directly, so the step stored for this one leads
        // from the record before it in the run.
        while (end < run.records.size() && !IsGap(m_steps[run.records[end].index], interval))
            ++end;
        Excursion e;
        e.channel = run.channel;
        e.side = run.side;
        e.start = run.records[begin].at;
        e.extreme = run.records[begin].value;
        e.extremeAt = e.start;
        for (qsizetype i = begin; i < end; ++i) {
            const OutsideRecord &r = run.records[i];
            if ((run.side == Side::Above && r.value > e.extreme) || (run.side == Side::Below && r.value < e.extreme)) {
                e.extreme = r.value;
                e.extremeAt = r.at;
            }
        }
        e.records = end - begin;
        const OutsideRecord &last = run.records[end - 1];
        const qint64 next = stepAfter(last.index);
        // The excursion lasts until the next record if that came in time. Otherwise it gets one
        // interval more, but not past the period's end: a last record at 1000 with an interval of
        // 60 and a period up to 1030 ends at 1030.
        if (next > 0 && (interval == 0 || !IsGap(next, interval)))
            e.end = last.at + next;
        else
            e.end = std::min(last.at + interval, std::max(m_period.to, last.at));
        ChannelPart &part = report.channels[std::size_t(run.channel)];
        (run.side == Side::Above ? part.secondsAbove : part.secondsBelow) += e.seconds();
        report.excursions.append(e);
        begin = end;
    }
}

void PeriodStatistics::finish(RecorderReport &report, std::optional<qint64> archiveInterval) const
{
    report.records = m_count;
    report.first = m_count ? std::optional<qint64>(m_first) : std::nullopt;
    report.last = m_count ? std::optional<qint64>(m_last) : std::nullopt;
    report.days = m_days;
    const qint64 median = medianStep();
    // An archive interval of 0 or less counts as unknown, and the median step takes its place.
    if (archiveInterval && *archiveInterval > 0) {
        report.interval = *archiveInterval;
        report.intervalSource = IntervalSource::Archive;
    } else if (median > 0) {
        report.interval = median;
        report.intervalSource = IntervalSource::Records;
    } else {
        report.interval = 0;
        report.intervalSource = IntervalSource::Unknown;
    }
    const qint64 interval = report.interval;

    for (int c = 0; c < kReportChannels; ++c) {
        ChannelPart &part = report.channels[std::size_t(c)];
        part.limits = m_limits[std::size_t(c)];
        part.total = m_total[std::size_t(c)];
        // excursionsOf() adds to these sums, so they must start from 0 in a report that is filled
        // again.
        part.secondsAbove = part.secondsBelow = 0;
    }
    // Runs still open at the last record belong to the report too; they join a copy so that the
    // members stay as they are.
    QVector<Run> runs = m_runs;
    for (const std::optional<Run> &open : m_open)
        if (open)
            runs.append(*open);
    report.excursions.clear();
    for (const Run &run : runs)
        excursionsOf(run, interval, report);
    // Runs were stored as they closed, and those of the two channels can overlap, so their order
    // is not yet that of their starts.
    std::stable_sort(report.excursions.begin(), report.excursions.end(), [](const Excursion &a, const Excursion &b) {
        return a.start != b.start ? a.start < b.start : a.channel < b.channel;
    });

    report.gaps.clear();
    qint64 at = m_first;
    for (qsizetype i = 1; i < m_steps.size(); ++i) {
        const qint64 step = m_steps[i];
        // The missing records are the step in intervals, rounded, less one: 180 seconds at an
        // interval of 60 give (360 + 60) / 120 - 1 = 2.
        if (IsGap(step, interval))
            report.gaps.append({at, at + step, std::max<qint64>(1, (2 * step + interval) / (2 * interval) - 1)});
        at += step;
    }
}

} // namespace qd::reports
