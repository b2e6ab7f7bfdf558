#pragma once
// The decoded records as the charts hold them: one time and one value per channel per
// record, in columns, sorted by time. A million records take 16 MB this way, against
// several times that as listing lines.
#include "export/RecordDecoder.h"
#include "export/StoredRecord.h"

#include <QDateTime>
#include <QVector>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace qd::charts {

inline constexpr int kChartChannels = 2;

struct RecordSeries {
    QVector<qint64> time; // milliseconds since the epoch, the recorder's wall clock read as local time
    std::array<QVector<float>, kChartChannels> value; // NaN where the line carried no value
    int undated = 0;                                  // records left out because their date or time is not a real one

    qsizetype size() const { return time.size(); }
    bool isEmpty() const { return time.isEmpty(); }
    void reserve(qsizetype n);
    void append(qint64 t, const std::array<float, kChartChannels> &values);
    void clear();
};

inline constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// The time of a listing timestamp ("2012年05月03日14时30分00秒"): nullopt when a field is
// not two decimal digits or the date or time does not exist.
std::optional<QDateTime> ParseRecordTime(const QString &timestamp);

// Local date and time to milliseconds since the epoch. Remembers the offset of the last
// hour asked for: records come in time order, so a million of them cost a few hundred
// time-zone look-ups.
class LocalClock {
public:
    qint64 toMsecs(const QDate &date, const QTime &time);

private:
    qint64 m_hourKey = std::numeric_limits<qint64>::min();
    qint64 m_offsetMs = 0;
};

// Collects listed records one at a time (the processing hook hands them over as it lists
// them) and gives the sorted series.
class RecordSeriesBuilder {
public:
    void add(const ListedRecord &record);
    void reserve(qsizetype n) { m_series.reserve(n); }
    // The series sorted by time (stable: records of the same second keep their order).
    RecordSeries take();

private:
    RecordSeries m_series;
    LocalClock m_clock;
};

RecordSeries SeriesOfRecords(const QVector<ListedRecord> &records);
// Decodes the raw record text straight into the series, without keeping listing lines.
// recordLimit > 0 stops after that many segments, as the processing does.
RecordSeries SeriesOfRaw(const QString &raw, long long recordLimit = 0, int channelCount = ChannelCount);

// Index range [first, last) of the records with from <= time <= to.
std::pair<qsizetype, qsizetype> IndexRange(const QVector<qint64> &time, qint64 from, qint64 to);

} // namespace qd::charts
