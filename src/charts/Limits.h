#pragma once
// Alarm limits per channel: an optional lower and upper limit, kept in limits.set in the
// program's folder, one settings line per channel: channel number, lower, upper, where a
// limit that is not set is an empty text (1,10.5,""  = only a lower limit of 10.5).
// Those hold for every recorder; a recorder may have limits of its own instead, kept in
// recorderlimits.set: one line per channel with the recorder's number in the record
// archive first (5,1,10.5,""). A line of the form an earlier program wrote names the
// port and station where it reached the recorder instead ("COM1",2,1,10.5,""): it holds
// for the recorder the archive saw there last, until that one gets limits by its number.
// limits.set keeps its form, so older copies of the program read it as before.
#include "RecordSeries.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qd::charts {

struct ChannelLimits {
    std::optional<double> lower;
    std::optional<double> upper;

    bool isSet() const { return lower || upper; }
    bool operator==(const ChannelLimits &) const = default;
};

using Limits = std::array<ChannelLimits, kChartChannels>;

enum class LimitSide { Inside, Below, Above };

// Where a value lies against the limits; a value on a limit is inside.
LimitSide CheckLimits(const ChannelLimits &limits, double value);

inline QString LimitsFileName()
{
    return QStringLiteral("limits.set");
}

struct LimitsRead {
    Limits limits;
    QStringList problems; // lines that could not be used, in the operator's words
};

// A missing file means no limits; a damaged line leaves that channel without limits.
LimitsRead ReadLimitsFile(const QString &programDir);
bool WriteLimitsFile(const QString &programDir, const Limits &limits, QString *error = nullptr);

// Why the limits cannot be used (a lower limit above the upper one), empty when they can.
QString LimitsProblem(const Limits &limits);

// A recorder as the archive knows it: its number there, and where the archive saw it last
// (the port as the program names it, and the station). Without a number (no archive, a
// recorder never archived) only the place is known.
struct RecorderRef {
    qint64 id = 0;
    QString port;
    int station = 1;
    bool operator==(const RecorderRef &) const = default;
    bool samePlace(const RecorderRef &other) const { return port == other.port && station == other.station; }
};

// Limits of one recorder: by its number (recorder.id), or by a place (recorder.id 0, the
// form of an earlier program).
struct RecorderLimits {
    RecorderRef recorder;
    Limits limits;
};

// The limits for every recorder and those of the recorders that have their own.
struct AlarmLimits {
    Limits all{};
    QVector<RecorderLimits> recorders;

    // The recorder's own limits: those of its number, else those of the place it was seen
    // at last; nullopt when it has none.
    std::optional<Limits> own(const RecorderRef &recorder) const;
    // Its own when it has them, else those for every recorder.
    Limits forRecorder(const std::optional<RecorderRef> &recorder) const;
    // Gives the recorder its own limits (by its number when it has one), or takes them
    // away (nullopt: also those of the place it was seen at, so none hold for it).
    void setOwn(const RecorderRef &recorder, const std::optional<Limits> &limits);
};

inline QString RecorderLimitsFileName()
{
    return QStringLiteral("recorderlimits.set");
}

struct AlarmLimitsRead {
    AlarmLimits limits;
    QStringList problems;
};

// limits.set and recorderlimits.set; a missing file means no limits; a damaged line
// leaves its channel without limits, damaged limits of a recorder leave it with the
// limits for every recorder.
AlarmLimitsRead ReadAlarmLimits(const QString &programDir);
bool WriteRecorderLimitsFile(const QString &programDir, const QVector<RecorderLimits> &recorders,
                             QString *error = nullptr);

// A record outside the limits of at least one channel.
struct OutsideRecord {
    qsizetype index = 0; // into the series
    qint64 time = 0;
    std::array<LimitSide, kChartChannels> side{};
};

// The records from <= time <= to outside their limits, in time order; their number is
// the count.
QVector<OutsideRecord> OutsideLimits(const RecordSeries &series, const Limits &limits, qint64 from, qint64 to);

} // namespace qd::charts
