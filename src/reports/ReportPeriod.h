#pragma once
// The stretch of time a report covers, in the recorder's clock (seconds since 1970 read
// as UTC, as the archive keeps it): a day, a week or a month from a first day, a range of
// days, or the calendar periods of the site's pages (months, ISO weeks from Monday, days).
#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace qd::reports {

enum class PeriodKind { Day, Week, Month, Range };

struct ReportPeriod {
    PeriodKind kind = PeriodKind::Range;
    qint64 from = 0; // first second included
    qint64 to = 0;   // first second no longer included

    QDate firstDay() const;
    QDate lastDay() const; // the day of the last second included
    bool contains(qint64 at) const { return at >= from && at < to; }
};

// "day", "week", "month"; nullopt for any other word.
std::optional<PeriodKind> PeriodKindOf(const QString &word);

// The day, the seven days or the month (to the same day of the next month) from first.
ReportPeriod PeriodFrom(PeriodKind kind, QDate first);
// From the first second of first to the last of last (both days included).
ReportPeriod DaysPeriod(QDate first, QDate last);
// Any stretch of seconds.
ReportPeriod SecondsPeriod(qint64 from, qint64 to);

// The calendar months, ISO weeks or days that hold the times first to last, in order.
QVector<ReportPeriod> CalendarPeriods(PeriodKind kind, qint64 first, qint64 last);

// The period as a file name stem: "2025-03", "2025-W09", "2025-03-01", or
// "2025-03-01_2025-03-15".
QString PeriodKey(const ReportPeriod &period);
// "2025-03-01 – 2025-03-31" ("2025-03-01" for one day; times when it does not start or
// end at midnight).
QString PeriodText(const ReportPeriod &period);

// Recorder seconds of a day's start, and back.
qint64 DayStart(QDate day);
QDate DayOf(qint64 at);

} // namespace qd::reports
