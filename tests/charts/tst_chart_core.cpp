// The chart core apart from the reduction: record times, the series of a raw text,
// statistics, the limits file, the alarm of the live trend and the last hour it keeps.
#include "charts/AlarmWatch.h"
#include "charts/ChannelStats.h"
#include "charts/Limits.h"
#include "charts/LiveTrend.h"
#include "charts/RecordSeries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;
using namespace qd::charts;

Q_DECLARE_METATYPE(ChannelLimits)

namespace {

// The raw text of one stored record, as the data-source box holds it.
QString RawRecord(const char *time6, const char *values4)
{
    return QStringLiteral(" 5B 5D ") + QString::fromLatin1(time6) + u' ' + QString::fromLatin1(values4);
}

qint64 Ms(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch();
}

} // namespace

class TestChartCore : public QObject {
    Q_OBJECT
private slots:
    void recordTime_data();
    void recordTime();
    void seriesOfRaw();
    void outOfOrderRecordsAreSorted();
    void statsOverRange();
    void limitsFileRoundTrip();
    void recorderLimitsBesideTheAll();
    void damagedLimitsFile_data();
    void damagedLimitsFile();
    void alarmOncePerExcursion();
    void outsideLimitsListsAndCounts();
    void liveTrendKeepsTheLastHour();
};

void TestChartCore::recordTime_data()
{
    QTest::addColumn<QString>("timestamp");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("good") << QStringLiteral("2012年05月03日14时30分00秒")
                          << QDateTime(QDate(2012, 5, 3), QTime(14, 30, 0));
    QTest::newRow("leap day") << QStringLiteral("2024年02月29日00时00分59秒")
                              << QDateTime(QDate(2024, 2, 29), QTime(0, 0, 59));
    QTest::newRow("no 30 February") << QStringLiteral("2024年02月30日00时00分00秒") << QDateTime();
    QTest::newRow("month 0 (empty memory)") << QStringLiteral("2000年00月00日00时00分00秒") << QDateTime();
    QTest::newRow("hour 24") << QStringLiteral("2012年05月03日24时00分00秒") << QDateTime();
    QTest::newRow("hex token") << QStringLiteral("2012年05月1A日14时30分00秒") << QDateTime();
    QTest::newRow("erased memory FF") << QStringLiteral("20FF年FF月FF日FF时FF分FF秒") << QDateTime();
    QTest::newRow("three digits") << QStringLiteral("2012年005月03日14时30分00秒") << QDateTime();
    QTest::newRow("trailing text") << QStringLiteral("2012年05月03日14时30分00秒x") << QDateTime();
}

void TestChartCore::recordTime()
{
    QFETCH(QString, timestamp);
    QFETCH(QDateTime, expected);
    const auto t = ParseRecordTime(timestamp);
    QCOMPARE(t.has_value(), expected.isValid());
    if (t)
        QCOMPARE(*t, expected);
}

void TestChartCore::seriesOfRaw()
{
    const QString raw = RawRecord("12 05 03 14 30 00", "09 C4 17 70") + RawRecord("12 05 03 14 40 00", "FF 38 00 05") +
                        RawRecord("FF FF FF FF FF FF", "00 01 00 02") + // erased memory: no date
                        RawRecord("12 05 03 14 50 00", "00 64 00");     // one value only
    const RecordSeries s = SeriesOfRaw(raw);
    QCOMPARE(s.size(), 3);
    QCOMPARE(s.undated, 1);
    QCOMPARE(s.time,
             (QVector<qint64>{Ms(2012, 5, 3, 14, 30, 0), Ms(2012, 5, 3, 14, 40, 0), Ms(2012, 5, 3, 14, 50, 0)}));
    QCOMPARE(s.value[0], (QVector<float>{25.f, -2.f, 1.f}));
    QCOMPARE(s.value[1].mid(0, 2), (QVector<float>{60.f, 0.05f}));
    QVERIFY(std::isnan(s.value[1][2]));
    // The record count limit of the processing holds here too.
    QCOMPARE(SeriesOfRaw(raw, 1).size(), 1);
}

void TestChartCore::outOfOrderRecordsAreSorted()
{
    RecordSeriesBuilder b;
    b.add({1, QStringLiteral("2012年05月03日14时40分00秒"), {2, 20}});
    b.add({2, QStringLiteral("2012年05月03日14时30分00秒"), {1, 10}});
    b.add({3, QStringLiteral("2012年05月03日14时40分00秒"), {3, 30}});
    const RecordSeries s = b.take();
    QCOMPARE(s.value[0], (QVector<float>{1, 2, 3}));
    QCOMPARE(s.value[1], (QVector<float>{10, 20, 30}));
}

void TestChartCore::statsOverRange()
{
    const QVector<qint64> t{0, 10, 20, 30, 40};
    const QVector<float> v{5, NAN, -1, 9, 100};
    const ChannelStats s = StatsOver(t, v, 0, 30);
    QCOMPARE(s.count, 3);
    QCOMPARE(s.min, -1.0);
    QCOMPARE(s.max, 9.0);
    QCOMPARE(s.mean, 13.0 / 3);
    QCOMPARE(StatsOver(t, v, 41, 50).count, 0);
}

void TestChartCore::limitsFileRoundTrip()
{
    QTemporaryDir dir;
    QCOMPARE(ReadLimitsFile(dir.path()).limits, Limits{}); // no file: no limits
    const Limits limits{ChannelLimits{10.5, std::nullopt}, ChannelLimits{std::nullopt, 80}};
    QVERIFY(WriteLimitsFile(dir.path(), limits));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("limits.set")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("1,10.5,\"\"\r\n2,\"\",80\r\n"));
    const LimitsRead read = ReadLimitsFile(dir.path());
    QCOMPARE(read.limits, limits);
    QVERIFY(read.problems.isEmpty());

    // A folder that cannot hold the file: refused, and said so.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    QVERIFY(!WriteLimitsFile(blocker.fileName(), limits, &error));
    QVERIFY(!error.isEmpty());
}

// Limits of one recorder beside those for every recorder: limits.set keeps its lines as
// they were, the recorder's own lines go to recorderlimits.set under its number in the
// archive and win for that recorder only, wherever it is reached; a line of the form an
// earlier program wrote (port and station) holds for the recorder seen there until that
// one gets limits by its number; a damaged line is passed over and said.
void TestChartCore::recorderLimitsBesideTheAll()
{
    QTemporaryDir dir;
    const Limits all{ChannelLimits{10.5, std::nullopt}, ChannelLimits{std::nullopt, 80}};
    QVERIFY(WriteLimitsFile(dir.path(), all));
    AlarmLimits limits;
    limits.all = all;
    const RecorderRef greenhouse{5, QStringLiteral("COM1"), 2};
    const Limits own{ChannelLimits{-5, 30}, ChannelLimits{}};
    limits.setOwn(greenhouse, own);
    QVERIFY(WriteRecorderLimitsFile(dir.path(), limits.recorders));

    auto content = [&dir](const char *name) {
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(content("limits.set"), QByteArray("1,10.5,\"\"\r\n2,\"\",80\r\n"));
    QCOMPARE(content("recorderlimits.set"), QByteArray("5,1,-5,30\r\n5,2,\"\",\"\"\r\n"));
    QCOMPARE(ReadLimitsFile(dir.path()).limits, all); // what an older copy reads

    AlarmLimitsRead read = ReadAlarmLimits(dir.path());
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(u'\n')));
    QCOMPARE(read.limits.forRecorder(greenhouse), own);
    QCOMPARE(read.limits.forRecorder(RecorderRef{5, QStringLiteral("/dev/ttyUSB0"), 1}), own); // reached elsewhere
    QCOMPARE(read.limits.forRecorder(RecorderRef{6, QStringLiteral("COM1"), 2}), all);         // another one there
    QCOMPARE(read.limits.forRecorder(std::nullopt), all);

    // Taken away again: the recorder has the limits for every recorder.
    read.limits.setOwn(greenhouse, std::nullopt);
    QCOMPARE(read.limits.forRecorder(greenhouse), all);

    // An earlier program's lines (port and station) beside a number's and a damaged line.
    QFile f(QDir(dir.path()).filePath(QStringLiteral("recorderlimits.set")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\"COM2\",x,1,1,2\r\n\"COM3\",4,2,\"\",9\r\n5,1,-5,30\r\n");
    f.close();
    read = ReadAlarmLimits(dir.path());
    QCOMPARE(read.problems.size(), 1);
    const Limits place{ChannelLimits{}, ChannelLimits{std::nullopt, 9}};
    const RecorderRef seenThere{7, QStringLiteral("COM3"), 4};
    QCOMPARE(read.limits.forRecorder(seenThere), place);
    QCOMPARE(read.limits.forRecorder(RecorderRef{0, QStringLiteral("COM3"), 4}), place); // no archive
    QCOMPARE(read.limits.forRecorder(greenhouse), own);

    // Given limits by its number, it keeps them; the line of the place still holds for
    // another recorder seen there, and both forms are written back.
    const Limits mine{ChannelLimits{1, 2}, ChannelLimits{}};
    read.limits.setOwn(seenThere, mine);
    QCOMPARE(read.limits.forRecorder(seenThere), mine);
    QCOMPARE(read.limits.forRecorder(RecorderRef{8, QStringLiteral("COM3"), 4}), place);
    QVERIFY(WriteRecorderLimitsFile(dir.path(), read.limits.recorders));
    read = ReadAlarmLimits(dir.path());
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(u'\n')));
    QCOMPARE(read.limits.forRecorder(seenThere), mine);
    QCOMPARE(read.limits.forRecorder(RecorderRef{8, QStringLiteral("COM3"), 4}), place);
    // Taken away: neither its number's nor its place's hold for it.
    read.limits.setOwn(seenThere, std::nullopt);
    QCOMPARE(read.limits.forRecorder(seenThere), all);
}

void TestChartCore::damagedLimitsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ChannelLimits>("channel1");
    QTest::addColumn<ChannelLimits>("channel2");
    QTest::newRow("not a number: that line ignored")
        << QByteArray("1,abc,5\r\n2,1,2\r\n") << ChannelLimits{} << ChannelLimits{1, 2};
    QTest::newRow("channel 3 ignored") << QByteArray("3,1,2\r\n1,\"\",7\r\n") << ChannelLimits{std::nullopt, 7}
                                       << ChannelLimits{};
    QTest::newRow("lower above upper: no limits")
        << QByteArray("1,9,2\r\n2,1,2\r\n") << ChannelLimits{} << ChannelLimits{};
    QTest::newRow("short last line") << QByteArray("1,0,5\r\n2,1\r\n") << ChannelLimits{0, 5} << ChannelLimits{};
}

void TestChartCore::damagedLimitsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(ChannelLimits, channel1);
    QFETCH(ChannelLimits, channel2);
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QStringLiteral("limits.set")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const LimitsRead read = ReadLimitsFile(dir.path());
    QCOMPARE(read.limits[0], channel1);
    QCOMPARE(read.limits[1], channel2);
    QVERIFY(!read.problems.isEmpty());
}

void TestChartCore::alarmOncePerExcursion()
{
    AlarmWatch w;
    w.setLimits({ChannelLimits{0, 40}, ChannelLimits{}});
    QVERIFY(!w.check(0, 1, 20));
    const auto first = w.check(0, 2, 41);
    QVERIFY(first);
    QCOMPARE(first->side, LimitSide::Above);
    QCOMPARE(first->limit, 40.0);
    QCOMPARE(first->time, qint64(2));
    // Staying above the limit, tick after tick, raises nothing more.
    for (int tick = 3; tick < 20; ++tick)
        QVERIFY(!w.check(0, tick, 45 + tick));
    QVERIFY(w.alarmed(0));
    QVERIFY(!w.check(0, 20, 40)); // on the limit: inside, the alarm ends
    QVERIFY(!w.alarmed(0));
    QVERIFY(w.check(0, 21, 50));           // a new excursion: a new alarm
    const auto below = w.check(0, 22, -1); // straight across to below
    QVERIFY(below);
    QCOMPARE(below->side, LimitSide::Below);
    // A channel without limits never alarms.
    QVERIFY(!w.check(1, 23, 1e9));
    QCOMPARE(AlarmText(*first, QStringLiteral("土壤水分"), QStringLiteral("%")).section(u' ', 2),
             QStringLiteral("土壤水分 41.00 % 高于上限 40.00"));
}

void TestChartCore::outsideLimitsListsAndCounts()
{
    RecordSeries s;
    s.append(0, {1, 50});
    s.append(10, {5, 50});
    s.append(20, {1, 99});
    s.append(30, {NAN, 50});
    s.append(40, {-3, 50});
    const Limits limits{ChannelLimits{0, 4}, ChannelLimits{std::nullopt, 60}};
    const auto out = OutsideLimits(s, limits, 0, 40);
    QCOMPARE(out.size(), 3);
    QCOMPARE(out[0].time, qint64(10));
    QCOMPARE(out[0].side[0], LimitSide::Above);
    QCOMPARE(out[1].side[1], LimitSide::Above);
    QCOMPARE(out[1].side[0], LimitSide::Inside);
    QCOMPARE(out[2].side[0], LimitSide::Below);
    QCOMPARE(OutsideLimits(s, limits, 15, 35).size(), 1);
    QCOMPARE(OutsideLimits(s, Limits{}, 0, 40).size(), 0);

    // Values of the recorder (hundredths) on their limits are inside; a hundredth past is not.
    RecordSeries onLimit;
    onLimit.append(10, {25.03f, -0.07f});
    onLimit.append(20, {25.04f, -0.08f});
    const auto past =
        OutsideLimits(onLimit, Limits{ChannelLimits{std::nullopt, 25.03}, ChannelLimits{-0.07, std::nullopt}}, 0, 20);
    QCOMPARE(past.size(), 1);
    QCOMPARE(past[0].time, qint64(20));
    QCOMPARE(past[0].side[0], LimitSide::Above);
    QCOMPARE(past[0].side[1], LimitSide::Below);
}

void TestChartCore::liveTrendKeepsTheLastHour()
{
    LiveTrend trend;
    const qint64 start = Ms(2026, 1, 1, 8, 0, 0);
    for (int i = 0; i <= 90; ++i) // one read a minute for an hour and a half
        trend.add(start + i * 60'000LL, {double(i), std::nullopt});
    QCOMPARE(trend.series().size(), 61);
    QCOMPARE(trend.series().time.first(), start + 30 * 60'000LL);
    QCOMPARE(trend.series().value[0].first(), 30.f);
    QVERIFY(std::isnan(trend.series().value[1].last()));
    trend.add(start, {1.0, 2.0}); // the clock stepped back: the trend starts again
    QCOMPARE(trend.series().size(), 1);
}

QTEST_APPLESS_MAIN(TestChartCore)
#include "tst_chart_core.moc"
