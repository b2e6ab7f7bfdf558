#pragma once
// What a report of one recorder over one period holds, as data: the writers (PDF, HTML,
// CSV) only word and place it. Values are in the recorder's hundredths, signed by its
// own rule; times are the recorder's clock (seconds since 1970 read as UTC).
#include "ReportPeriod.h"
#include "ReportRecorders.h"
#include "archive/History.h"
#include "archive/ReportQueries.h"
#include "charts/Limits.h"

#include <QDate>
#include <QVector>
#include <array>
#include <optional>

namespace qd::reports {

inline constexpr int kReportChannels = 2;

// Lowest, highest and sum of a channel's values, with the times of the first lowest and
// first highest.
struct ValueStats {
    qint64 count = 0;
    int min = 0;
    int max = 0;
    qint64 minAt = 0;
    qint64 maxAt = 0;
    qint64 sum = 0;

    void add(qint64 at, int hundredths);
    // The mean in hundredths, rounded half away from zero; 0 without values.
    qint64 meanHundredths() const;
};

struct DayRow {
    QDate day;
    qint64 records = 0;
    std::array<ValueStats, kReportChannels> channel;
};

enum class Side { Below, Above };

// A stretch of consecutive records of a channel on one side of its limits. It starts at
// its first record and ends at the record that follows its last (back inside, across the
// other limit) or, when records are missing after it, one recording interval after its
// last record; a data gap ends it.
struct Excursion {
    int channel = 0;
    Side side = Side::Above;
    qint64 start = 0;
    qint64 end = 0;
    int extreme = 0; // the highest value above, the lowest below
    qint64 extremeAt = 0;
    qint64 records = 0;

    qint64 seconds() const { return end - start; }
};

// More than one and a half recording intervals between two consecutive records.
struct DataGap {
    qint64 start = 0; // the record before
    qint64 end = 0;   // the record after
    qint64 missing = 0;
};

enum class IntervalSource { Archive, Records, Unknown };

struct ChannelPart {
    archive::ChannelLabel label;
    charts::ChannelLimits limits;
    ValueStats total;
    qint64 secondsAbove = 0;
    qint64 secondsBelow = 0;
};

struct RecorderReport {
    ReportRecorder recorder;
    ReportPeriod period;
    qint64 interval = 0; // seconds; 0 when unknown
    IntervalSource intervalSource = IntervalSource::Unknown;
    qint64 records = 0; // dated records of the period
    qint64 undated = 0; // records of the period without a valid time
    std::optional<qint64> first, last;
    std::array<ChannelPart, kReportChannels> channels;
    QVector<DayRow> days;          // every day of the period, also those without records
    QVector<Excursion> excursions; // by start
    QVector<DataGap> gaps;
    QVector<archive::ReportDownload> downloads; // by time
};

// Where a value lies against a channel's limits, compared in hundredths: a value on a
// limit is inside.
std::optional<Side> SideOf(const charts::ChannelLimits &limits, int hundredths);

} // namespace qd::reports
