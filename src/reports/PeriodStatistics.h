#pragma once
// The statistics of a period in one pass over its records in time order: per day and
// channel the lowest, highest and mean value with their times and the record count, the
// excursions beyond the alarm limits, and the data gaps. Only the steps between records
// (4 bytes a record) and the records outside the limits are kept, so the gaps and the
// excursions can be cut with the recording interval once it is known (the median step
// when the archive does not know it).
#include "ReportContent.h"

#include <QMap>
#include <QVector>

namespace qd::reports {

class PeriodStatistics {
public:
    PeriodStatistics(const ReportPeriod &period, const charts::Limits &limits);

    // One record of the period; records come in time order.
    void add(qint64 at, quint16 raw1, quint16 raw2);

    // The median step between records, leaving steps of 0 out; 0 with fewer than two
    // distinct times.
    qint64 medianStep() const;

    // Fills the report's records, first and last, days, channel totals, excursions,
    // times outside and gaps. interval: the archive's, else the median step is used.
    void finish(RecorderReport &report, std::optional<qint64> archiveInterval) const;

private:
    struct OutsideRecord {
        qint64 index = 0; // in the order added
        qint64 at = 0;
        int value = 0;
    };
    struct Run {
        int channel = 0;
        Side side = Side::Above;
        QVector<OutsideRecord> records;
    };

    void excursionsOf(const Run &run, qint64 interval, RecorderReport &report) const;
    qint64 stepAfter(qint64 index) const; // 0 after the last record

    ReportPeriod m_period;
    charts::Limits m_limits;
    QVector<DayRow> m_days;
    std::array<ValueStats, kReportChannels> m_total;
    std::array<std::optional<Run>, kReportChannels> m_open;
    QVector<Run> m_runs;
    QVector<quint32> m_steps;          // m_steps[i]: seconds from record i - 1 to record i
    QMap<quint32, qint64> m_stepCount; // how often each step of more than 0 came
    qint64 m_count = 0;
    qint64 m_first = 0;
    qint64 m_last = 0;
};

} // namespace qd::reports
