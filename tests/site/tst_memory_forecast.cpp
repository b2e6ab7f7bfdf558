// The memory-full forecast: the pointer's 65 535 bytes hold 5 461 records of 12 bytes;
// the records that still fit, one per recording interval, give the day it is full.
#include "site/MemoryForecast.h"

#include <QTest>

using namespace qd::site;

// Runs the forecast over a table of pointers and recording intervals, with a fixed read time so
// that each expected date can be worked out by hand.
class TestMemoryForecast : public QObject {
    Q_OBJECT
private slots:
    void forecast_data();
    void forecast();
};

void TestMemoryForecast::forecast_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("interval"); // seconds; -1: not known
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("fullAt"); // empty: none
    QTest::addColumn<bool>("full");

    // Read at 2026-01-01 00:00.
    QTest::newRow("empty, 5 minutes") << 0 << 300 << 0 << 5461 << 0 << "2026-01-19T23:05:00" << false;
    QTest::newRow("empty, 1 hour") << 0 << 3600 << 0 << 5461 << 0 << "2026-08-16T13:00:00" << false;
    QTest::newRow("half, 10 minutes") << 2730 * 12 << 600 << 2730 << 2731 << 50 << "2026-01-19T23:10:00" << false;
    // 5460 of 5461 records rounds to 100 percent, yet one still fits, so full cannot be judged
    // from the percentage.
    QTest::newRow("one record left") << 5460 * 12 << 60 << 5460 << 1 << 100 << "2026-01-01T00:01:00" << false;
    // 5461 * 12 is 65532; the 3 bytes left below 65535 hold no further record, and the full date
    // is the read time itself.
    QTest::newRow("full at 5461") << 5461 * 12 << 60 << 5461 << 0 << 100 << "2026-01-01T00:00:00" << true;
    QTest::newRow("pointer at the last address") << 65535 << 60 << 5461 << 0 << 100 << "2026-01-01T00:00:00" << true;
    QTest::newRow("pointer past the addresses") << 70000 << 60 << 5461 << 0 << 100 << "2026-01-01T00:00:00" << true;
    QTest::newRow("not recording") << 1200 << 0 << 100 << 5361 << 2 << "" << false;
    QTest::newRow("interval not known") << 1200 << -1 << 100 << 5361 << 2 << "" << false;
    // The 5 odd bytes count as no record but cost the room of one: (65535 - 1205) / 12 gives 5360,
    // so records and remaining add up to 5460 here.
    QTest::newRow("pointer inside a record") << 1205 << 1 << 100 << 5360 << 2 << "2026-01-01T01:29:20" << false;
}

void TestMemoryForecast::forecast()
{
    QFETCH(int, pointer);
    QFETCH(int, interval);
    QFETCH(int, records);
    QFETCH(int, remaining);
    QFETCH(int, percent);
    QFETCH(QString, fullAt);
    QFETCH(bool, full);
    // UTC has no daylight saving, which could otherwise shift the expected hour of the row that
    // ends in August.
    const QDateTime readAt(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    // Only -1 becomes an empty optional; 0 is passed on as a known interval, and both must give no
    // date.
    const MemoryForecast f =
        ForecastMemory(pointer, interval < 0 ? std::nullopt : std::optional<int>(interval), readAt);
    QCOMPARE(f.capacity, 5461);
    QCOMPARE(f.records, records);
    QCOMPARE(f.remaining, remaining);
    QCOMPARE(qRound(f.fraction * 100), percent);
    QCOMPARE(f.full, full);
    // The first 19 characters are the date and time without the UTC suffix.
    QCOMPARE(f.fullAt ? f.fullAt->toString(Qt::ISODate).left(19) : QString(), fullAt);
    // Whole days, rounded down: 5461 records at 300 s are 1638300 s, which gives 18.
    if (f.fullAt)
        QCOMPARE(*f.daysLeft, readAt.secsTo(*f.fullAt) / 86400);
}

QTEST_GUILESS_MAIN(TestMemoryForecast)
#include "tst_memory_forecast.moc"
