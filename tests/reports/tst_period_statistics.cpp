// The one-pass statistics of a report period: the alarm limits compared in the
// recorder's hundredths, excursions cut by the other limit and by data gaps, the gap rule
// of one and a half recording intervals, and the daily rows with their times and means.
#include "reports/PeriodStatistics.h"
#include "reports/ReportText.h"

#include <QPoint>
#include <QTest>

using namespace qd::reports;

namespace {

const qint64 Start = DayStart(QDate(2025, 6, 1));

// Minutes after the start.
qint64 At(int minutes)
{
    return Start + 60LL * minutes;
}

// A value in hundredths as the recorder stores it (negative values from 0x3100 up).
quint16 Raw(int hundredths)
{
    return quint16(hundredths < 0 ? hundredths + 65536 : hundredths);
}

QString Minutes(qint64 at)
{
    return QString::number((at - Start) / 60);
}

} // namespace

class TestPeriodStatistics : public QObject {
    Q_OBJECT
private slots:
    void excursionsAndGaps_data();
    void excursionsAndGaps();
    void days();
    void periods_data();
    void periods();
};

void TestPeriodStatistics::excursionsAndGaps_data()
{
    QTest::addColumn<QString>("lower"); // channel 1's limits, "" for none
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QList<QPoint>>("records"); // (minute, hundredths), 10 minutes apart unless said
    QTest::addColumn<int>("periodMinutes");
    QTest::addColumn<int>("archiveInterval");    // minutes, 0: the median step
    QTest::addColumn<QStringList>("excursions"); // "A|B start end extreme records", minutes
    QTest::addColumn<QStringList>("gaps");       // "start end missing"
    QTest::addColumn<QString>("outside");        // seconds above / below

    QTest::newRow("on the limit is inside") << ""
                                            << "40" << QList<QPoint>{{0, 3000}, {10, 4000}, {20, 4000}} << 60 << 0
                                            << QStringList{} << QStringList{} << "0/0";
    QTest::newRow("a hundredth above") << ""
                                       << "40" << QList<QPoint>{{0, 3000}, {10, 4001}, {20, 3000}} << 60 << 0
                                       << QStringList{"A 10 20 4001 1"} << QStringList{} << "600/0";
    // 0.29 is 28.999... as a double: the recorder's 0.29 lies on the limit.
    QTest::newRow("limit not exact in binary") << ""
                                               << "0.29" << QList<QPoint>{{0, 29}, {10, 30}, {20, 29}} << 60 << 0
                                               << QStringList{"A 10 20 30 1"} << QStringList{} << "600/0";
    QTest::newRow("straight across both limits")
        << "10"
        << "40" << QList<QPoint>{{0, 2000}, {10, 4500}, {20, 500}, {30, 2000}} << 60 << 0
        << QStringList{"A 10 20 4500 1", "B 20 30 500 1"} << QStringList{} << "600/600";
    QTest::newRow("below, the lowest is the extreme")
        << "10"
        << "" << QList<QPoint>{{0, 2000}, {10, 900}, {20, -100}, {30, 950}, {40, 2000}} << 60 << 0
        << QStringList{"B 10 40 -100 3"} << QStringList{} << "0/1800";
    // Missing records end an excursion one interval after its last record.
    QTest::newRow("a gap ends an excursion")
        << ""
        << "40" << QList<QPoint>{{0, 4100}, {10, 4200}, {20, 4150}, {60, 4300}, {70, 3000}, {80, 3000}} << 90 << 0
        << QStringList{"A 0 30 4200 3", "A 60 70 4300 1"} << QStringList{"20 60 3"} << "2400/0";
    QTest::newRow("outside at the period's end")
        << ""
        << "40" << QList<QPoint>{{0, 3000}, {10, 3000}, {20, 4500}, {30, 4600}} << 60 << 0
        << QStringList{"A 20 40 4600 2"} << QStringList{} << "1200/0";
    QTest::newRow("not past the period's end") << ""
                                               << "40" << QList<QPoint>{{0, 3000}, {10, 3000}, {20, 4500}, {30, 4600}}
                                               << 35 << 0 << QStringList{"A 20 35 4600 2"} << QStringList{} << "900/0";
    // One and a half intervals is still no gap; a minute more is one record missing.
    QTest::newRow("gap rule") << ""
                              << "" << QList<QPoint>{{0, 1},  {10, 1}, {20, 1}, {30, 1}, {40, 1},
                                                     {55, 1}, {71, 1}, {81, 1}, {91, 1}}
                              << 120 << 0 << QStringList{} << QStringList{"55 71 1"} << "0/0";
    QTest::newRow("a long gap") << ""
                                << "" << QList<QPoint>{{0, 1}, {10, 1}, {20, 1}, {620, 1}, {630, 1}} << 700 << 0
                                << QStringList{} << QStringList{"20 620 59"} << "0/0";
    // The recorder's own interval, when the archive knows it, wins over the steps.
    QTest::newRow("the archive's interval") << ""
                                            << "" << QList<QPoint>{{0, 1}, {10, 1}, {20, 1}} << 60 << 5 << QStringList{}
                                            << QStringList{"0 10 1", "10 20 1"} << "0/0";
}

void TestPeriodStatistics::excursionsAndGaps()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QList<QPoint>, records);
    QFETCH(int, periodMinutes);
    QFETCH(int, archiveInterval);
    QFETCH(QStringList, excursions);
    QFETCH(QStringList, gaps);
    QFETCH(QString, outside);

    qd::charts::Limits limits{};
    if (!lower.isEmpty())
        limits[0].lower = lower.toDouble();
    if (!upper.isEmpty())
        limits[0].upper = upper.toDouble();
    PeriodStatistics statistics(SecondsPeriod(Start, At(periodMinutes)), limits);
    for (const QPoint &r : records)
        statistics.add(At(r.x()), Raw(r.y()), Raw(0));
    RecorderReport report;
    statistics.finish(report, archiveInterval ? std::optional<qint64>(60LL * archiveInterval) : std::nullopt);

    QStringList gotExcursions, gotGaps;
    for (const Excursion &e : report.excursions) {
        QCOMPARE(e.channel, 0);
        gotExcursions << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QChar(e.side == Side::Above ? u'A' : u'B'))
                             .arg(Minutes(e.start), Minutes(e.end))
                             .arg(e.extreme)
                             .arg(e.records);
    }
    for (const DataGap &g : report.gaps)
        gotGaps << QStringLiteral("%1 %2 %3").arg(Minutes(g.start), Minutes(g.end)).arg(g.missing);
    QCOMPARE(gotExcursions, excursions);
    QCOMPARE(gotGaps, gaps);
    QCOMPARE(QStringLiteral("%1/%2").arg(report.channels[0].secondsAbove).arg(report.channels[0].secondsBelow),
             outside);
    QCOMPARE(report.interval, archiveInterval ? 60LL * archiveInterval : 600LL);
}

void TestPeriodStatistics::days()
{
    // Three days, the middle one without records; the first lowest and first highest
    // keep their times; means round half away from zero, also below zero.
    PeriodStatistics statistics(DaysPeriod(QDate(2025, 6, 1), QDate(2025, 6, 3)), {});
    const qint64 day3 = DayStart(QDate(2025, 6, 3));
    for (const auto &[at, v1, v2] : {std::tuple{At(600), 5, -1}, std::tuple{At(610), 6, -2}, std::tuple{At(620), 5, -1},
                                     std::tuple{At(630), 6, -2}, std::tuple{At(1430), 7, -3},
                                     std::tuple{day3 + 600, 125, -1}, std::tuple{day3 + 1200, 126, -2}})
        statistics.add(at, Raw(v1), Raw(v2));
    statistics.add(day3 + 1200 + 60, Raw(-52992), Raw(12543)); // 0x3100 and 0x30FF: the sign's edges
    RecorderReport report;
    statistics.finish(report, std::nullopt);

    QCOMPARE(report.days.size(), 3);
    QCOMPARE(report.records, 8);
    const DayRow &first = report.days[0];
    QCOMPARE(first.records, 5);
    QCOMPARE(first.channel[0].min, 5);
    QCOMPARE(TimeText(first.channel[0].minAt), QStringLiteral("2025-06-01 10:00:00"));
    QCOMPARE(first.channel[0].max, 7);
    QCOMPARE(TimeText(first.channel[0].maxAt), QStringLiteral("2025-06-01 23:50:00"));
    QCOMPARE(HundredthsText(first.channel[0].meanHundredths()), QStringLiteral("0.06"));  // 29 / 5 = 5.8
    QCOMPARE(HundredthsText(first.channel[1].meanHundredths()), QStringLiteral("-0.02")); // -9 / 5 = -1.8
    QCOMPARE(report.days[1].records, 0);
    const DayRow &third = report.days[2];
    QCOMPARE(third.records, 3);
    QCOMPARE(HundredthsText(third.channel[0].min), QStringLiteral("-529.92"));
    QCOMPARE(HundredthsText(third.channel[1].max), QStringLiteral("125.43"));
    // (-1 - 2) / 2 = -1.5 hundredths: -0.02, and (125 + 126) / 2 = 125.5: 1.26.
    PeriodStatistics halves(DaysPeriod(QDate(2025, 6, 3), QDate(2025, 6, 3)), {});
    halves.add(day3 + 600, Raw(125), Raw(-1));
    halves.add(day3 + 1200, Raw(126), Raw(-2));
    RecorderReport half;
    halves.finish(half, std::nullopt);
    QCOMPARE(HundredthsText(half.days[0].channel[0].meanHundredths()), QStringLiteral("1.26"));
    QCOMPARE(HundredthsText(half.days[0].channel[1].meanHundredths()), QStringLiteral("-0.02"));
}

void TestPeriodStatistics::periods_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("keys"); // CalendarPeriods of first..last
    QTest::addColumn<QString>("from");     // PeriodFrom(kind, first)
    QTest::newRow("months") << "month" << QDate(2025, 1, 31) << QDate(2025, 3, 1)
                            << QStringList{"2025-01", "2025-02", "2025-03"} << "2025-01-31 – 2025-02-27";
    // 30 December 2024 is a Monday of ISO week 1 of 2025.
    QTest::newRow("weeks over the year's end")
        << "week" << QDate(2024, 12, 29) << QDate(2025, 1, 6) << QStringList{"2024-W52", "2025-W01", "2025-W02"}
        << "2024-12-29 – 2025-01-04";
    QTest::newRow("days") << "day" << QDate(2025, 2, 28) << QDate(2025, 3, 1) << QStringList{"2025-02-28", "2025-03-01"}
                          << "2025-02-28";
}

void TestPeriodStatistics::periods()
{
    QFETCH(QString, kind);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, keys);
    QFETCH(QString, from);
    const auto k = PeriodKindOf(kind);
    QVERIFY(k);
    QStringList got;
    const QVector<ReportPeriod> periods = CalendarPeriods(*k, DayStart(first) + 3600, DayStart(last) + 7200);
    for (const ReportPeriod &p : periods)
        got << PeriodKey(p);
    QCOMPARE(got, keys);
    // They follow each other without a second between or twice.
    for (qsizetype i = 1; i < periods.size(); ++i)
        QCOMPARE(periods[i].from, periods[i - 1].to);
    QCOMPARE(PeriodText(PeriodFrom(*k, first)), from);
}

QTEST_GUILESS_MAIN(TestPeriodStatistics)
#include "tst_period_statistics.moc"
