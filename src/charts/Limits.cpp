/*
 * Keeps the lower and upper limits of the chart channels: judges values against them, and reads
 * and writes them as two settings files, one for all recorders and one for single recorders.
 * ReadAlarmLimits joins both files into one AlarmLimits, whose forRecorder() then picks a
 * recorder's own limits or the common ones. A line that cannot be used is skipped and reported in
 * problems, so one bad line does not cost the rest. LimitsProblem is the common test for limits
 * that contradict each other, and both readers drop what fails it.
 */
#include "Limits.h"

#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {
// The texts of this file for the translations (context "qd::charts::Limits").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::charts::Limits)
};
} // namespace

namespace qd::charts {

// A value equal to a limit is inside, and a limit that is not set is not tested. NaN compares
// false both times and so comes out as Inside.
LimitSide CheckLimits(const ChannelLimits &limits, double value)
{
    if (limits.lower && value < *limits.lower)
        return LimitSide::Below;
    if (limits.upper && value > *limits.upper)
        return LimitSide::Above;
    return LimitSide::Inside;
}

namespace {

// An empty text is "no limit"; anything else must be a number.
bool ReadLimit(const QString &text, std::optional<double> &out)
{
    if (text.trimmed().isEmpty()) {
        out.reset();
        return true;
    }
    // An infinite limit is refused along with text that is no number.
    const auto v = ReadNumber(text);
    if (!v || !std::isfinite(*v))
        return false;
    out = *v;
    return true;
}

// The empty string written for an unset limit is what ReadLimit takes as no limit, so the two must
// stay a pair.
QVariant LimitValue(const std::optional<double> &limit)
{
    return limit ? QVariant(*limit) : QVariant(QString());
}

} // namespace

LimitsRead ReadLimitsFile(const QString &programDir)
{
    LimitsRead read;
    const QString path = QDir(programDir).filePath(LimitsFileName());
    // A missing file is no problem to report: it just means that no limits are set.
    if (!QFileInfo::exists(path))
        return read;
    QString error;
    const auto values = ReadSettingsFile(path, &error);
    if (!values) {
        read.problems << Tr::tr("%1 无法读取：%2").arg(LimitsFileName(), error);
        return read;
    }
    // The values come as one flat list, three to a channel: number, lower, upper. With 7 values
    // the loop runs at i = 0 and 3, and the seventh is left for the remainder test below.
    for (qsizetype i = 0; i + 2 < values->size(); i += 3) {
        const auto channel = ReadNumber(values->at(i));
        ChannelLimits limits;
        // The whole-number and range tests come before the number is used as an index; 1.5 or 0
        // would otherwise pick a wrong place in the array.
        if (!channel || *channel < 1 || *channel > kChartChannels || *channel != std::floor(*channel) ||
            !ReadLimit(values->at(i + 1), limits.lower) || !ReadLimit(values->at(i + 2), limits.upper)) {
            read.problems << Tr::tr("%1 第%2行无法使用，已忽略").arg(LimitsFileName()).arg(i / 3 + 1);
            continue;
        }
        // A later entry for the same channel replaces the earlier one.
        read.limits[std::size_t(*channel) - 1] = limits;
    }
    if (values->size() % 3 != 0)
        read.problems << Tr::tr("%1 末行不完整，已忽略").arg(LimitsFileName());
    // Tested once all entries are in. One contradictory channel drops the limits of every channel,
    // not just its own.
    const QString problem = LimitsProblem(read.limits);
    if (!problem.isEmpty()) {
        read.problems << problem;
        read.limits = {};
    }
    return read;
}

bool WriteLimitsFile(const QString &programDir, const Limits &limits, QString *error)
{
    QList<SettingsValues> lines;
    // Each channel gets a line even when it has no limits, which keeps the count of values a
    // multiple of three.
    for (int c = 0; c < kChartChannels; ++c) {
        const ChannelLimits &l = limits[std::size_t(c)];
        lines << SettingsValues{c + 1, LimitValue(l.lower), LimitValue(l.upper)};
    }
    return WriteSettingsFile(QDir(programDir).filePath(LimitsFileName()), lines, error);
}

// Looks by number first, then by place among the entries that carry no number. An entry that has a
// number never matches by place, so limits set for one numbered recorder do not pass to another at
// the same port and station.
std::optional<Limits> AlarmLimits::own(const RecorderRef &recorder) const
{
    if (recorder.id > 0)
        for (const RecorderLimits &r : recorders)
            if (r.recorder.id == recorder.id)
                return r.limits;
    for (const RecorderLimits &r : recorders)
        if (r.recorder.id == 0 && r.recorder.samePlace(recorder))
            return r.limits;
    return std::nullopt;
}

Limits AlarmLimits::forRecorder(const std::optional<RecorderRef> &recorder) const
{
    // Own limits replace the common ones as a whole. An own entry with nothing set still counts,
    // so it switches the common limits off for that recorder.
    if (recorder)
        if (const auto mine = own(*recorder))
            return *mine;
    return all;
}

void AlarmLimits::setOwn(const RecorderRef &recorder, const std::optional<Limits> &limits)
{
    // The entry to overwrite: by number when the recorder has one, otherwise the numberless entry
    // of its place. A numbered recorder thus gets a new entry beside its place's old one, and
    // own() finds the new one first.
    const auto mine = [&recorder](const RecorderLimits &r) {
        return recorder.id > 0 ? r.recorder.id == recorder.id : r.recorder.id == 0 && r.recorder.samePlace(recorder);
    };
    if (!limits) {
        // None hold for it afterwards: neither its number's nor its place's.
        recorders.removeIf(
            [&](const RecorderLimits &r) { return mine(r) || (r.recorder.id == 0 && r.recorder.samePlace(recorder)); });
        return;
    }
    for (RecorderLimits &r : recorders)
        if (mine(r)) {
            r.limits = *limits;
            r.recorder = recorder; // where it was seen last, for the file's reader
            return;
        }
    recorders.append({recorder, *limits});
}

namespace {
constexpr int kPlaceLineValues = 5;  // port, station, channel, lower, upper (an earlier program's)
constexpr int kNumberLineValues = 4; // the recorder's number, channel, lower, upper

std::optional<int> Whole(const QString &text, double low, double high)
{
    const auto v = ReadNumber(text);
    // The range test comes before the conversion, so the cast to int works on a number within the
    // caller's bounds.
    if (!v || *v < low || *v > high || *v != std::floor(*v))
        return std::nullopt;
    return int(*v);
}

// One line of recorderlimits.set: the recorder (by number or by place), its channel and
// that channel's limits; nullopt for a line that cannot be used.
std::optional<std::pair<RecorderLimits, int>> RecorderLine(const QStringList &v)
{
    RecorderRef recorder;
    int at = 0;
    // The count of values alone decides the form: 4 for a number, 5 for a place. After it, at
    // points to the channel, so the rest is read the same way for both.
    if (v.size() == kNumberLineValues) {
        const auto number = ReadNumber(v[0]);
        // The upper bound lies below 2^53 (about 9.007e15), up to which a double holds each whole
        // number exactly, so the id survives the conversion.
        if (!number || *number < 1 || *number != std::floor(*number) || *number > 9.0e15)
            return std::nullopt;
        recorder.id = qint64(*number);
        at = 1;
    } else if (v.size() == kPlaceLineValues) {
        const auto station = Whole(v[1], 0, 255);
        recorder.port = v[0].trimmed();
        if (recorder.port.isEmpty() || !station)
            return std::nullopt;
        recorder.station = *station;
        at = 2;
    } else {
        return std::nullopt;
    }
    const auto channel = Whole(v[at], 1, kChartChannels);
    ChannelLimits limits;
    if (!channel || !ReadLimit(v[at + 1], limits.lower) || !ReadLimit(v[at + 2], limits.upper))
        return std::nullopt;
    // Only this line's channel is filled in; the channel number goes back with it so that the
    // caller merges that one and leaves the others alone.
    RecorderLimits line{recorder, {}};
    line.limits[std::size_t(*channel) - 1] = limits;
    return std::make_pair(line, *channel);
}

QString RecorderWords(const RecorderRef &r)
{
    return r.id > 0 ? Tr::tr("记录仪 %1").arg(r.id) : Tr::tr("%1 站 %2").arg(r.port).arg(r.station);
}

void ReadRecorderLimits(const QString &programDir, AlarmLimitsRead &read)
{
    const QString path = QDir(programDir).filePath(RecorderLimitsFileName());
    if (!QFileInfo::exists(path))
        return;
    QString error;
    const auto text = ReadSettingsText(path, &error);
    if (!text) {
        read.problems << Tr::tr("%1 无法读取：%2").arg(RecorderLimitsFileName(), error);
        return;
    }
    // Line by line: each line says by its values which form it has.
    const QStringList lines = text->split(u'\n');
    // Blank lines are skipped but still counted, so n + 1 in a message is the line's place in the
    // file.
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (lines[n].trimmed().isEmpty())
            continue;
        const auto line = RecorderLine(ReadSettingsValues(lines[n]));
        if (!line) {
            read.problems << Tr::tr("%1 第%2行无法使用，已忽略").arg(RecorderLimitsFileName()).arg(n + 1);
            continue;
        }
        const RecorderRef &ref = line->first.recorder;
        const std::size_t channel = std::size_t(line->second) - 1;
        // The lines of one recorder add up (the number's, or the place's).
        Limits mine{};
        for (const RecorderLimits &r : read.limits.recorders)
            if (r.recorder == ref)
                mine = r.limits;
        // Only this line's channel is replaced. Lines for channel 1 and then channel 2 of one
        // recorder end as one entry with both; a second line for channel 1 wins over the first.
        mine[channel] = line->first.limits[channel];
        bool found = false;
        for (RecorderLimits &r : read.limits.recorders)
            if (r.recorder == ref) {
                r.limits = mine;
                found = true;
            }
        if (!found)
            read.limits.recorders.append({ref, mine});
    }
    // Done after the last line, when each entry is complete. The test also reports what it
    // removes, and a recorder removed here falls back to other limits in forRecorder().
    read.limits.recorders.removeIf([&read](const RecorderLimits &r) {
        const QString problem = LimitsProblem(r.limits);
        if (!problem.isEmpty())
            read.problems << Tr::tr("%1（%2）：%3").arg(RecorderLimitsFileName(), RecorderWords(r.recorder), problem);
        return !problem.isEmpty();
    });
}
} // namespace

AlarmLimitsRead ReadAlarmLimits(const QString &programDir)
{
    AlarmLimitsRead read;
    const LimitsRead all = ReadLimitsFile(programDir);
    read.limits.all = all.limits;
    read.problems = all.problems;
    ReadRecorderLimits(programDir, read);
    return read;
}

bool WriteRecorderLimitsFile(const QString &programDir, const QVector<RecorderLimits> &recorders, QString *error)
{
    QList<SettingsValues> lines;
    for (const RecorderLimits &r : recorders)
        for (int c = 0; c < kChartChannels; ++c) {
            const ChannelLimits &l = r.limits[std::size_t(c)];
            // The two forms must keep the value counts that RecorderLine tells them apart by: four
            // here, five for a place.
            if (r.recorder.id > 0)
                lines << SettingsValues{r.recorder.id, c + 1, LimitValue(l.lower), LimitValue(l.upper)};
            else
                lines << SettingsValues{r.recorder.port, r.recorder.station, c + 1, LimitValue(l.lower),
                                        LimitValue(l.upper)};
        }
    return WriteSettingsFile(QDir(programDir).filePath(RecorderLimitsFileName()), lines, error);
}

QString LimitsProblem(const Limits &limits)
{
    for (int c = 0; c < kChartChannels; ++c) {
        const ChannelLimits &l = limits[std::size_t(c)];
        // Both limits must be set for a contradiction, and equal ones are allowed: 20 and 20
        // leaves just the value 20 inside.
        if (l.lower && l.upper && *l.lower > *l.upper)
            return Tr::tr("通道%1的下限高于上限").arg(c + 1);
    }
    return {};
}

// Lists the records in the time range with at least one channel outside its limits, in the order
// of the series, each with its index, time and the side of each channel.
QVector<OutsideRecord> OutsideLimits(const RecordSeries &series, const Limits &limits, qint64 from, qint64 to)
{
    QVector<OutsideRecord> out;
    // With no limit on either channel no record can be outside, so the walk over the series is
    // spared.
    if (!limits[0].isSet() && !limits[1].isSet())
        return out;
    const auto [first, last] = IndexRange(series.time, from, to);
    for (qsizetype i = first; i < last; ++i) {
        OutsideRecord r{i, series.time[i], {}};
        bool outside = false;
        for (int c = 0; c < kChartChannels; ++c) {
            // The fallback covers a channel that holds fewer values than there are times. A
            // missing value is skipped, so it cannot put the record outside, while the other
            // channel is still judged.
            const float v = series.value[std::size_t(c)].value(i, kNoValue);
            if (std::isnan(v))
                continue;
            // The series holds hundredths as floats (25.03 is 25.0300006): back to the
            // recorder's hundredth, so a value on its limit is inside.
            const double value = std::round(double(v) * 100.0) / 100.0;
            r.side[std::size_t(c)] = CheckLimits(limits[std::size_t(c)], value);
            outside = outside || r.side[std::size_t(c)] != LimitSide::Inside;
        }
        if (outside)
            out.append(r);
    }
    return out;
}

} // namespace qd::charts
