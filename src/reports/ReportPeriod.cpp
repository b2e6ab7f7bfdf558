/*
 * Converts between recorder seconds and calendar days and builds, splits and names the periods of
 * reports. The work is done on whole day numbers in UTC, so the computer's time zone and summer
 * time have no influence. Periods are half open: to is the first second after them, which is why
 * the last day and the shown end are taken from to - 1.
 */
#include "ReportPeriod.h"

#include <QDateTime>

namespace qd::reports {

namespace {
constexpr qint64 SecondsPerDay = 86400;
constexpr qint64 JulianDayOf1970 = 2440588;

// Whole days before at, also before 1970.
qint64 DayNumber(qint64 at)
{
    // Rounds down also for negative times, where plain division would round towards zero: -1 gives
    // -(86400 / 86400) = -1, the day before 1970, and -86400 still gives -1.
    return at >= 0 ? at / SecondsPerDay : -((-at + SecondsPerDay - 1) / SecondsPerDay);
}

QString TimeOfDay(qint64 at)
{
    return QDateTime::fromSecsSinceEpoch(at, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

qint64 DayStart(QDate day)
{
    return (day.toJulianDay() - JulianDayOf1970) * SecondsPerDay;
}

QDate DayOf(qint64 at)
{
    return QDate::fromJulianDay(JulianDayOf1970 + DayNumber(at));
}

QDate ReportPeriod::firstDay() const
{
    return DayOf(from);
}

QDate ReportPeriod::lastDay() const
{
    // A period ending at midnight does not touch the day that begins there. An empty one gives the
    // day of from.
    return DayOf(to > from ? to - 1 : from);
}

std::optional<PeriodKind> PeriodKindOf(const QString &word)
{
    if (word == QLatin1String("day"))
        return PeriodKind::Day;
    if (word == QLatin1String("week"))
        return PeriodKind::Week;
    if (word == QLatin1String("month"))
        return PeriodKind::Month;
    return std::nullopt;
}

ReportPeriod PeriodFrom(PeriodKind kind, QDate first)
{
    // The day after the last one. addMonths() shortens to the month's length: a month from January
    // 31 ends before February 28, or 29 in a leap year. A Range has no length of its own here and
    // becomes a single day.
    QDate end = first.addDays(1);
    if (kind == PeriodKind::Week)
        end = first.addDays(7);
    else if (kind == PeriodKind::Month)
        end = first.addMonths(1);
    else if (kind == PeriodKind::Range)
        kind = PeriodKind::Day;
    return {kind, DayStart(first), DayStart(end)};
}

ReportPeriod DaysPeriod(QDate first, QDate last)
{
    return {PeriodKind::Range, DayStart(first), DayStart(last.addDays(1))};
}

ReportPeriod SecondsPeriod(qint64 from, qint64 to)
{
    return {PeriodKind::Range, from, to};
}

QVector<ReportPeriod> CalendarPeriods(PeriodKind kind, qint64 first, qint64 last)
{
    QVector<ReportPeriod> out;
    if (last < first)
        return out;
    QDate day = DayOf(first);
    // Goes back to the start of the month or week, so the first period can begin before the first
    // time and the last can end after the last one.
    if (kind == PeriodKind::Month)
        day = QDate(day.year(), day.month(), 1);
    else if (kind == PeriodKind::Week)
        day = day.addDays(1 - day.dayOfWeek()); // Monday
    else
        kind = PeriodKind::Day;
    const QDate lastDay = DayOf(last);
    while (day <= lastDay) {
        const ReportPeriod p = PeriodFrom(kind, day);
        out.append(p);
        // Starting on the day after the period just added leaves no gap or overlap between them.
        day = p.lastDay().addDays(1);
    }
    return out;
}

QString PeriodKey(const ReportPeriod &p)
{
    const QDate first = p.firstDay();
    switch (p.kind) {
    case PeriodKind::Month:
        // The short key fits calendar months only; a month from another day falls through to the
        // key with both dates.
        if (first.day() == 1)
            return first.toString(QStringLiteral("yyyy-MM"));
        break;
    case PeriodKind::Week:
        if (first.dayOfWeek() == 1) {
            int year = 0;
            // The year is the one the ISO week belongs to, not the date's own: Monday 2024-12-30
            // gives 2025-W01.
            const int week = first.weekNumber(&year);
            return QStringLiteral("%1-W%2").arg(year, 4, 10, QLatin1Char('0')).arg(week, 2, 10, QLatin1Char('0'));
        }
        break;
    case PeriodKind::Day:
        return first.toString(Qt::ISODate);
    case PeriodKind::Range:
        break;
    }
    return first.toString(Qt::ISODate) + u'_' + p.lastDay().toString(Qt::ISODate);
}

QString PeriodText(const ReportPeriod &p)
{
    // Both ends must lie on midnight for dates alone to describe the period; otherwise times are
    // shown, up to the last second included.
    const bool wholeDays = p.from == DayStart(p.firstDay()) && p.to == DayStart(p.lastDay().addDays(1));
    if (!wholeDays)
        return TimeOfDay(p.from) + QStringLiteral(" – ") + TimeOfDay(p.to - 1);
    if (p.firstDay() == p.lastDay())
        return p.firstDay().toString(Qt::ISODate);
    return p.firstDay().toString(Qt::ISODate) + QStringLiteral(" – ") + p.lastDay().toString(Qt::ISODate);
}

} // namespace qd::reports
