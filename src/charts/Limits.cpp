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
    const auto v = ReadNumber(text);
    if (!v || !std::isfinite(*v))
        return false;
    out = *v;
    return true;
}

QVariant LimitValue(const std::optional<double> &limit)
{
    return limit ? QVariant(*limit) : QVariant(QString());
}

} // namespace

LimitsRead ReadLimitsFile(const QString &programDir)
{
    LimitsRead read;
    const QString path = QDir(programDir).filePath(LimitsFileName());
    if (!QFileInfo::exists(path))
        return read;
    QString error;
    const auto values = ReadSettingsFile(path, &error);
    if (!values) {
        read.problems << Tr::tr("%1 无法读取：%2").arg(LimitsFileName(), error);
        return read;
    }
    for (qsizetype i = 0; i + 2 < values->size(); i += 3) {
        const auto channel = ReadNumber(values->at(i));
        ChannelLimits limits;
        if (!channel || *channel < 1 || *channel > kChartChannels || *channel != std::floor(*channel) ||
            !ReadLimit(values->at(i + 1), limits.lower) || !ReadLimit(values->at(i + 2), limits.upper)) {
            read.problems << Tr::tr("%1 第%2行无法使用，已忽略").arg(LimitsFileName()).arg(i / 3 + 1);
            continue;
        }
        read.limits[std::size_t(*channel) - 1] = limits;
    }
    if (values->size() % 3 != 0)
        read.problems << Tr::tr("%1 末行不完整，已忽略").arg(LimitsFileName());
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
    for (int c = 0; c < kChartChannels; ++c) {
        const ChannelLimits &l = limits[std::size_t(c)];
        lines << SettingsValues{c + 1, LimitValue(l.lower), LimitValue(l.upper)};
    }
    return WriteSettingsFile(QDir(programDir).filePath(LimitsFileName()), lines, error);
}

std::optional<Limits> AlarmLimits::own(const RecorderRef &recorder) const
{
    for (const RecorderLimits &r : recorders)
        if (r.recorder == recorder)
            return r.limits;
    return std::nullopt;
}

Limits AlarmLimits::forRecorder(const std::optional<RecorderRef> &recorder) const
{
    if (recorder)
        if (const auto mine = own(*recorder))
            return *mine;
    return all;
}

void AlarmLimits::setOwn(const RecorderRef &recorder, const std::optional<Limits> &limits)
{
    for (qsizetype i = 0; i < recorders.size(); ++i) {
        if (recorders[i].recorder != recorder)
            continue;
        if (limits)
            recorders[i].limits = *limits;
        else
            recorders.remove(i);
        return;
    }
    if (limits)
        recorders.append({recorder, *limits});
}

namespace {
constexpr int kRecorderLineValues = 5; // port, station, channel, lower, upper

void ReadRecorderLimits(const QString &programDir, AlarmLimitsRead &read)
{
    const QString path = QDir(programDir).filePath(RecorderLimitsFileName());
    if (!QFileInfo::exists(path))
        return;
    QString error;
    const auto values = ReadSettingsFile(path, &error);
    if (!values) {
        read.problems << Tr::tr("%1 无法读取：%2").arg(RecorderLimitsFileName(), error);
        return;
    }
    QVector<RecorderRef> damaged;
    for (qsizetype i = 0; i + kRecorderLineValues - 1 < values->size(); i += kRecorderLineValues) {
        const RecorderRef recorder{values->at(i).trimmed(), 0};
        const auto station = ReadNumber(values->at(i + 1));
        const auto channel = ReadNumber(values->at(i + 2));
        ChannelLimits limits;
        const bool usable = !recorder.port.isEmpty() && station && *station >= 0 && *station <= 255 &&
                            *station == std::floor(*station) && channel && *channel >= 1 &&
                            *channel <= kChartChannels && *channel == std::floor(*channel) &&
                            ReadLimit(values->at(i + 3), limits.lower) && ReadLimit(values->at(i + 4), limits.upper);
        if (!usable) {
            read.problems
                << Tr::tr("%1 第%2行无法使用，已忽略").arg(RecorderLimitsFileName()).arg(i / kRecorderLineValues + 1);
            continue;
        }
        const RecorderRef ref{recorder.port, int(*station)};
        Limits mine = read.limits.own(ref).value_or(Limits{});
        mine[std::size_t(*channel) - 1] = limits;
        read.limits.setOwn(ref, mine);
    }
    if (values->size() % kRecorderLineValues != 0)
        read.problems << Tr::tr("%1 末行不完整，已忽略").arg(RecorderLimitsFileName());
    for (const RecorderLimits &r : QVector<RecorderLimits>(read.limits.recorders)) {
        if (const QString problem = LimitsProblem(r.limits); !problem.isEmpty()) {
            read.problems << Tr::tr("%1（%2 站 %3）：%4")
                                 .arg(RecorderLimitsFileName(), r.recorder.port)
                                 .arg(r.recorder.station)
                                 .arg(problem);
            read.limits.setOwn(r.recorder, std::nullopt);
        }
    }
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
            lines << SettingsValues{r.recorder.port, r.recorder.station, c + 1, LimitValue(l.lower),
                                    LimitValue(l.upper)};
        }
    return WriteSettingsFile(QDir(programDir).filePath(RecorderLimitsFileName()), lines, error);
}

QString LimitsProblem(const Limits &limits)
{
    for (int c = 0; c < kChartChannels; ++c) {
        const ChannelLimits &l = limits[std::size_t(c)];
        if (l.lower && l.upper && *l.lower > *l.upper)
            return Tr::tr("通道%1的下限高于上限").arg(c + 1);
    }
    return {};
}

QVector<OutsideRecord> OutsideLimits(const RecordSeries &series, const Limits &limits, qint64 from, qint64 to)
{
    QVector<OutsideRecord> out;
    if (!limits[0].isSet() && !limits[1].isSet())
        return out;
    const auto [first, last] = IndexRange(series.time, from, to);
    for (qsizetype i = first; i < last; ++i) {
        OutsideRecord r{i, series.time[i], {}};
        bool outside = false;
        for (int c = 0; c < kChartChannels; ++c) {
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
