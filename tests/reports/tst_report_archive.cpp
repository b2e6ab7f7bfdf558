// A recorder's report built from a real archive (SQLite file, or a PostgreSQL server the
// test starts): the period's records read in one pass give the days, the excursion, the
// gaps, the undated record placed by its neighbours in memory and the two downloads.
#include "ReportArchive.h"
#include "archive/ArchiveFixture.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportText.h"

#include <QTest>

using namespace qd;
using namespace qd::reports;

// init() refills the store before each test function and each data row, so no test sees what
// another one left. The tests then go through recorder() and build() and compare the
// RecorderReport with numbers derived from report_archive.
class TestReportArchive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void twoDays();
    void undatedPlacedByItsNeighbours_data();
    void undatedPlacedByItsNeighbours();
    void overviews();

private:
    ReportRecorder recorder(int station) const;
    RecorderReport build(const ReportRecorder &r, const ReportPeriod &period) const;

    ArchiveFixture fixture;
    // Declared after fixture, so it is destroyed before it: the archive goes first, then the
    // database it was opened on.
    std::unique_ptr<archive::Archive> store;
};

// The engine is chosen at compile time by QD_ARCHIVE_PG. A PostgreSQL that can't be set up skips
// the whole test; a failing SQLite set-up fails it.
void TestReportArchive::initTestCase()
{
#ifdef QD_ARCHIVE_PG
    QString why;
    if (!fixture.setUp(archive::Engine::PostgreSQL, &why))
        QSKIP(qPrintable(why));
#else
    QString why;
    QVERIFY(fixture.setUp(archive::Engine::SQLite, &why));
#endif
}

void TestReportArchive::init()
{
    // The assignment destroys the previous test's archive before fixture.fresh() is asked for the
    // next location.
    store = std::make_unique<archive::Archive>();
    QVERIFY2(store->open(fixture.fresh()), qPrintable(store->error()));
    QVERIFY(report_archive::Store(*store));
}

// Compares the station number alone, which is enough here because the archive holds one Station 2
// and one Station 7. An unknown station gives a default ReportRecorder.
ReportRecorder TestReportArchive::recorder(int station) const
{
    const auto all = ArchiveRecorders(*store);
    for (const ReportRecorder &r : *all)
        if (r.station == station)
            return r;
    return {};
}

RecorderReport TestReportArchive::build(const ReportRecorder &r, const ReportPeriod &period) const
{
    ReportRequest request{
        r, period, {archive::ChannelLabelFor(3, 0), archive::ChannelLabelFor(2, 1)}, report_archive::Limits()};
    QString error;
    const auto report = BuildReport(*store, request, {}, &error);
    // QVERIFY can't be used in a function that returns a value, so a failed build is logged and
    // turned into a default report.
    if (!report)
        qWarning("%s", qPrintable(error));
    return report.value_or(RecorderReport{});
}

namespace {

QString DayLine(const DayRow &d)
{
    QStringList parts{d.day.toString(Qt::ISODate), QString::number(d.records)};
    for (const ValueStats &s : d.channel)
        parts << HundredthsText(s.min) << TimeOfDayText(s.minAt) << HundredthsText(s.max) << TimeOfDayText(s.maxAt)
              << HundredthsText(s.meanHundredths());
    return parts.join(u' ');
}

} // namespace

void TestReportArchive::twoDays()
{
    const RecorderReport r = build(recorder(2), DaysPeriod(QDate(2025, 3, 1), QDate(2025, 3, 2)));
    // 21 records of 1 March and 11 of 2 March; the one without a valid time is counted in undated
    // instead.
    QCOMPARE(r.records, 32);
    QCOMPARE(r.undated, 1);
    QCOMPARE(TimeText(*r.first), QStringLiteral("2025-03-01 08:00:00"));
    QCOMPARE(TimeText(*r.last), QStringLiteral("2025-03-02 09:50:00"));
    // The usual step of 10 minutes; the three longer steps at the gaps don't change it.
    QCOMPARE(r.interval, 600);
    QCOMPARE(r.intervalSource, IntervalSource::Records);

    QCOMPARE(r.days.size(), 2);
    // Channel 1's mean is 69066 / 21 = 3288.86 hundredths, channel 2's is 1725 / 21 = 82.14.
    QCOMPARE(DayLine(r.days[0]),
             QStringLiteral("2025-03-01 21 30.00 08:00:00 43.25 11:10:00 32.89 -2.00 08:00:00 3.75 11:50:00 0.82"));
    // Channel 2 is constant, so its minimum and maximum both keep the first time, 08:00.
    QCOMPARE(DayLine(r.days[1]),
             QStringLiteral("2025-03-02 11 25.00 08:00:00 30.50 09:50:00 27.86 10.00 08:00:00 10.00 08:00:00 10.00"));

    // 40.01 is above the limit of 40.00, 40.00 itself is not.
    QCOMPARE(r.excursions.size(), 1);
    const Excursion &e = r.excursions[0];
    QCOMPARE(e.channel, 0);
    QCOMPARE(e.side, Side::Above);
    QCOMPARE(TimeText(e.start), QStringLiteral("2025-03-01 11:00:00"));
    // The end is the time of the first record back inside, 11:30, which makes 1800 seconds out of
    // three records.
    QCOMPARE(TimeText(e.end), QStringLiteral("2025-03-01 11:30:00"));
    QCOMPARE(e.extreme, 4325);
    QCOMPARE(TimeText(e.extremeAt), QStringLiteral("2025-03-01 11:10:00"));
    QCOMPARE(e.records, 3);
    QCOMPARE(r.channels[0].secondsAbove, 1800);
    QCOMPARE(r.channels[1].secondsAbove, 0);

    QStringList gaps;
    for (const DataGap &g : r.gaps)
        gaps << QStringLiteral("%1 %2 %3").arg(TimeText(g.start), TimeText(g.end)).arg(g.missing);
    // A gap of n intervals misses n - 1 records: 40 minutes miss 3, and 20 h 10 min are 121
    // intervals and miss 120. The undated record can't fill 08:30, so that time counts as missing
    // too.
    QCOMPARE(gaps,
             (QStringList{"2025-03-01 09:50:00 2025-03-01 10:30:00 3", "2025-03-01 11:50:00 2025-03-02 08:00:00 120",
                          "2025-03-02 08:20:00 2025-03-02 08:40:00 1"}));

    QStringList downloads;
    for (const archive::ReportDownload &d : r.downloads) {
        downloads << QStringLiteral("%1 %2 %3").arg(d.startedAt, d.user).arg(d.records);
        QVERIFY(!d.clockDriftSeconds && !d.intervalSeconds); // not kept by the archive yet
    }
    // Bob's memory also held the 21 records of 1 March, but they stay with alice's download, which
    // brought them first.
    QCOMPARE(downloads, (QStringList{"2025-03-01T12:00:00 alice 21", "2025-03-02T10:00:00 bob 11"}));
}

void TestReportArchive::undatedPlacedByItsNeighbours_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("undated");
    QTest::addColumn<QStringList>("users");
    QTest::newRow("1 March") << QDate(2025, 3, 1) << 21 << 0 << QStringList{"alice"};
    // The undated record lies in memory between 08:20 and 08:40 of 2 March, so it belongs to this
    // day and not to 1 March.
    QTest::newRow("2 March") << QDate(2025, 3, 2) << 11 << 1 << QStringList{"bob"};
    QTest::newRow("3 March") << QDate(2025, 3, 3) << 0 << 0 << QStringList{};
}

void TestReportArchive::undatedPlacedByItsNeighbours()
{
    QFETCH(QDate, day);
    QFETCH(int, records);
    QFETCH(int, undated);
    QFETCH(QStringList, users);
    const RecorderReport r = build(recorder(2), PeriodFrom(PeriodKind::Day, day));
    QCOMPARE(r.records, records);
    QCOMPARE(r.undated, undated);
    QStringList got;
    for (const archive::ReportDownload &d : r.downloads)
        got << d.user;
    QCOMPARE(got, users);
}

void TestReportArchive::overviews()
{
    const charts::Limits limits = report_archive::Limits();
    const auto quiet = OverviewOf(*store, recorder(2), limits);
    QVERIFY(quiet && quiet->latest && quiet->lastDownload);
    QCOMPARE(TimeText(quiet->latest->recordedAt), QStringLiteral("2025-03-02 09:50:00"));
    QCOMPARE(quiet->lastDownload->user, QStringLiteral("bob"));
    // The overview judges the newest record, 30.50; the excursion of 1 March is over and raises no
    // alarm.
    QVERIFY(!quiet->alarmed());
    const auto loud = OverviewOf(*store, recorder(7), limits);
    QVERIFY(loud && loud->latest);
    QCOMPARE(loud->state[0], charts::LimitSide::Above);
    // Channel 2 has no limits, so its 5.00 is inside.
    QCOMPARE(loud->state[1], charts::LimitSide::Inside);
    QCOMPARE(loud->lastDownload->user, QStringLiteral("carol"));
}

QTEST_GUILESS_MAIN(TestReportArchive)
#include "tst_report_archive.moc"
