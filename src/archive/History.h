#pragma once
// The archived records of one recorder over a date range, read page by page in time
// order (records whose time is no valid date come after the rest, in the order they
// were stored), with the range's count and first and last time.
#include "Archive.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace qd::archive {

// A channel's alarm limits in its unit (limits.set); a value on a limit is inside.
struct ValueLimits {
    std::optional<double> lower;
    std::optional<double> upper;
};
using ChannelValueLimits = std::array<ValueLimits, 2>;

// Times are seconds since 1970 of the recorder's clock (read as UTC, as stored).
struct HistoryRange {
    qint64 recorderId = 0;
    std::optional<qint64> from; // first second included
    std::optional<qint64> to;   // first second no longer included
    bool undated = true;        // list the records without a valid date at the end
    // Only the records with a value of either channel outside its limits (none when no
    // limit is set).
    std::optional<ChannelValueLimits> outsideOf;
};

// The lowest and highest value inside a channel's limits in hundredths, the steps the
// recorder stores: a record is outside when its value lies below or above.
struct HundredthsBounds {
    std::optional<qint64> lowest;
    std::optional<qint64> highest;
};
HundredthsBounds BoundsOf(const ValueLimits &limits);

struct HistoryRow {
    qint64 id = 0;
    std::optional<qint64> recordedAt;
    qint64 timeRead = 0; // the time bytes as read (RecorderTimeText writes them out)
    quint16 raw1 = 0;
    quint16 raw2 = 0;
    int offset = 0; // place in the recorder's memory
    qint64 downloadId = 0;
    QString downloadAt; // when that download was made, ISO 8601 local time
};

struct HistorySummary {
    qint64 count = 0; // dated records in the range
    std::optional<qint64> first, last;
    qint64 undated = 0; // records without a valid date (listed at the end)
};

// Where a page ends, so the next page starts right after it.
struct HistoryCursor {
    bool undated = false;
    qint64 at = 0;
    qint64 id = 0;
};

// A query reads through its archive's connection, so it is used on the thread of that
// archive only: for an ArchiveWorker it is made in the worker's work and handed back to
// the window, which passes it into later work (HistoryModel, the exports) and never reads
// through it itself.
class HistoryQuery {
public:
    HistoryQuery(const Archive &archive, HistoryRange range) : m_archive(&archive), m_range(range) {}

    const HistoryRange &range() const { return m_range; }
    std::optional<HistorySummary> summary(QString *error = nullptr) const;
    // Up to limit rows after the cursor (from the start without one); fewer at the end.
    // nullopt on a failure.
    std::optional<QVector<HistoryRow>> page(const std::optional<HistoryCursor> &after, int limit,
                                            QString *error = nullptr) const;
    // Every row of the range in order, a page at a time; false (with *error) on a failure.
    bool forEach(const std::function<void(const HistoryRow &)> &each, QString *error = nullptr,
                 int pageSize = 16384) const;
    // Only time and values of the dated records of the range, in time order: what a chart
    // of a million records needs, read a page at a time without the rest of the rows.
    bool forEachDated(const std::function<void(qint64 recordedAt, quint16 raw1, quint16 raw2)> &each,
                      QString *error = nullptr, int pageSize = 65536) const;

    static HistoryCursor cursorOf(const HistoryRow &row);

private:
    const Archive *m_archive;
    HistoryRange m_range;
    mutable QHash<qint64, QString> m_downloadTimes; // download id -> started_at
};

// The time as the listing writes it ("2012年05月03日14时30分00秒"), for every record.
QString RecorderTimeText(const HistoryRow &row);

// "2012-05-03T14:30:00" for a time of the recorder's clock.
QString IsoTime(qint64 recordedAt);
// The same as a QDateTime (in UTC, as stored), and back.
qint64 SecondsOf(const QDateTime &recorderTime);

// A channel's heading: the title and unit of its measurement type (ModSet.set), taken
// when shown, so changed types show the old records with the new names.
struct ChannelLabel {
    QString title;
    QString unit;            // empty for none
    QString heading() const; // "土壤水分 (%)"
};
ChannelLabel ChannelLabelFor(double sensorType, int channel);

} // namespace qd::archive
