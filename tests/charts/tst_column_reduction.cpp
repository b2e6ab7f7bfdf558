// The per-column reduction that stands between a million records and the chart: peaks
// and gaps must survive it, and nothing may come out of nothing.
#include "charts/ColumnReduction.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using namespace qd::charts;

using Lines = QVector<Polyline>;
// Lets a ReduceRequest travel inside a QVariant, which addColumn() and QFETCH need for the request
// column.
Q_DECLARE_METATYPE(ReduceRequest)

namespace {

Polyline Line(std::initializer_list<std::pair<double, double>> points)
{
    Polyline l;
    for (const auto &[x, y] : points)
        l.append(QPointF(x, y));
    return l;
}

// The end is not included: Steps(0, 10, 600) runs from 0 to 5400. A count of 0 gives an empty
// list.
QVector<qint64> Steps(qint64 from, qint64 count, qint64 step = 1)
{
    QVector<qint64> t;
    for (qint64 i = 0; i < count; ++i)
        t.append(from + i * step);
    return t;
}

} // namespace

class TestColumnReduction : public QObject {
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
    void everyColumnKeepsItsExtremes();
    void typicalInterval_data();
    void typicalInterval();
};

// The four numbers of a request are the first time, the last time, the number of columns and the
// longest step that still joins two records. A limit of 0 turns breaking by time off, so records
// 100 apart stay joined.
void TestColumnReduction::cases_data()
{
    QTest::addColumn<QVector<qint64>>("time");
    QTest::addColumn<QVector<float>>("value");
    QTest::addColumn<ReduceRequest>("request");
    QTest::addColumn<Lines>("expected");

    {
        // 100 records in one column: first, low, high, last in time order.
        QVector<float> v(100, 5.f);
        // Both extremes lie away from the ends of the column, so all four kept points are
        // different records, and the dip at 30 has to come before the peak at 70.
        v[30] = -7.f;
        v[70] = 99.5f;
        QTest::newRow("peak and dip kept")
            << Steps(0, 100) << v << ReduceRequest{0, 99, 1, 0} << Lines{Line({{0, 5}, {30, -7}, {70, 99.5}, {99, 5}})};
    }
    // Times 0 to 8 in two columns put 0..3 in the first and 4..7 in the second. Lowest and highest
    // add no point of their own when every value is the same.
    QTest::newRow("all equal: first and last of each column")
        << Steps(0, 8) << QVector<float>(8, 2.f) << ReduceRequest{0, 8, 2, 0}
        << Lines{Line({{0, 2}, {3, 2}, {4, 2}, {7, 2}})};
    QTest::newRow("single point") << QVector<qint64>{50} << QVector<float>{1.25f} << ReduceRequest{0, 100, 10, 30}
                                  << Lines{Line({{50, 1.25}})};
    // The step from 20 to 100 is 80, above the limit of 30, so a second polyline begins at 100.
    QTest::newRow("gap breaks the line") << QVector<qint64>{0, 10, 20, 100, 110} << QVector<float>{1, 2, 3, 4, 5}
                                         << ReduceRequest{0, 110, 1000, 30}
                                         << Lines{Line({{0, 1}, {10, 2}, {20, 3}}), Line({{100, 4}, {110, 5}})};
    QTest::newRow("a step of exactly the limit is no gap")
        << QVector<qint64>{0, 30, 60} << QVector<float>{1, 2, 3} << ReduceRequest{0, 60, 100, 30}
        << Lines{Line({{0, 1}, {30, 2}, {60, 3}})};
    // All four records share the only column, yet the step of 49 exceeds 10. The break must
    // therefore be found before records are merged by column.
    QTest::newRow("gap inside one column still breaks")
        << QVector<qint64>{0, 1, 50, 51} << QVector<float>{1, 9, 3, 4} << ReduceRequest{0, 100, 1, 10}
        << Lines{Line({{0, 1}, {1, 9}}), Line({{50, 3}, {51, 4}})};
    // The limit is 0 here, so only the NaN at time 1 can split the line. The record before it
    // stays as a polyline of one point.
    QTest::newRow("record without a value breaks the line")
        << Steps(0, 4) << QVector<float>{1, NAN, 3, 4} << ReduceRequest{0, 3, 100, 0}
        << Lines{Line({{0, 1}}), Line({{2, 3}, {3, 4}})};
    // Only 200 lies within 150..250. One record on each side is added so the line runs on to both
    // edges, while the one at 0 is dropped.
    QTest::newRow("neighbours outside the range are kept")
        << QVector<qint64>{0, 100, 200, 300} << QVector<float>{1, 2, 3, 4} << ReduceRequest{150, 250, 10, 0}
        << Lines{Line({{100, 2}, {200, 3}, {300, 4}})};
    QTest::newRow("zoomed in between two records: the line crosses")
        << QVector<qint64>{0, 100} << QVector<float>{1, 2} << ReduceRequest{40, 60, 10, 0}
        << Lines{Line({{0, 1}, {100, 2}})};
    // The step of 100 is over the limit of 30, so the two neighbours may not be joined across the
    // view.
    QTest::newRow("zoomed in between two records across a gap: nothing")
        << QVector<qint64>{0, 100} << QVector<float>{1, 2} << ReduceRequest{40, 60, 10, 30} << Lines{};
    QTest::newRow("empty range after the records")
        << Steps(0, 10) << QVector<float>(10, 1.f) << ReduceRequest{100, 200, 10, 0} << Lines{};
    QTest::newRow("no records") << QVector<qint64>{} << QVector<float>{} << ReduceRequest{0, 10, 10, 0} << Lines{};
}

void TestColumnReduction::cases()
{
    QFETCH(QVector<qint64>, time);
    QFETCH(QVector<float>, value);
    QFETCH(ReduceRequest, request);
    QFETCH(Lines, expected);
    QCOMPARE(ReducePerColumn(time, value, request), expected);
}

// Random walk with spikes: in every pixel column the reduced line reaches exactly the
// lowest and highest value of the records there, and never more than four points.
void TestColumnReduction::everyColumnKeepsItsExtremes()
{
    // The fixed seed gives the same walk in every run, so a failure can be repeated.
    QRandomGenerator rng(4715);
    const int n = 200'000, columns = 1920;
    // 200,000 records over 1920 columns make about 104 in each, so no column is empty.
    QVector<qint64> t = Steps(1'000'000, n, 60'000);
    QVector<float> v(n);
    double walk = 0;
    for (int i = 0; i < n; ++i) {
        walk += rng.bounded(2.0) - 1.0;
        // About 40 records get a spike of 500, each a single record wide, which averaging or plain
        // thinning would lose.
        v[i] = float(walk + (rng.bounded(5000) == 0 ? 500.0 : 0.0));
    }
    const ReduceRequest r{t.first(), t.last(), columns, 0};
    const Lines lines = ReducePerColumn(t, v, r);
    // With no time limit and no NaN, nothing may split the line. This has to hold before first()
    // is called.
    QCOMPARE(lines.size(), 1);
    const Polyline &line = lines.first();
    QVERIFY(line.size() <= 4 * columns);

    auto columnOf = [&](double x) {
        // The record at r.to works out as column 1920, one past the end, and is moved into 1919.
        // The division must agree with the reducer's, or records at a column's edge would be
        // counted in its neighbour.
        return std::min(columns - 1, int((x - r.from) * columns / double(r.to - r.from)));
    };
    // A column that the reduced line misses keeps its infinities and so fails the comparison
    // below.
    QVector<float> low(columns, INFINITY), high(columns, -INFINITY), gotLow = low, gotHigh = high;
    for (int i = 0; i < n; ++i) {
        const int c = columnOf(double(t[i]));
        low[c] = std::min(low[c], v[i]);
        high[c] = std::max(high[c], v[i]);
    }
    for (const QPointF &p : line) {
        const int c = columnOf(p.x());
        gotLow[c] = std::min(gotLow[c], float(p.y()));
        gotHigh[c] = std::max(gotHigh[c], float(p.y()));
    }
    QCOMPARE(gotLow, low);
    QCOMPARE(gotHigh, high);
    // Strictly rising times also show that a record which is, say, both first and lowest is put
    // out only once.
    for (int i = 1; i < line.size(); ++i)
        QVERIFY(line[i].x() > line[i - 1].x());
}

void TestColumnReduction::typicalInterval_data()
{
    QTest::addColumn<QVector<qint64>>("time");
    QTest::addColumn<qint64>("interval");
    QTest::newRow("even steps") << Steps(0, 10, 600) << qint64(600);
    // The steps are 60, 60, 60, 4820, 60 and 60. Their mean would be about 853, but the expected
    // answer stays at 60.
    QTest::newRow("a few gaps do not move it") << QVector<qint64>{0, 60, 120, 180, 5000, 5060, 5120} << qint64(60);
    // Of the steps 0, 0, 10 and 10 only the last two count.
    QTest::newRow("repeated times left out") << QVector<qint64>{0, 0, 0, 10, 20} << qint64(10);
    // Without two different times there is no step to measure, and the result is 0.
    QTest::newRow("one record") << QVector<qint64>{5} << qint64(0);
    QTest::newRow("one time only") << QVector<qint64>{5, 5} << qint64(0);
}

void TestColumnReduction::typicalInterval()
{
    QFETCH(QVector<qint64>, time);
    QFETCH(qint64, interval);
    QCOMPARE(TypicalInterval(time), interval);
}

QTEST_APPLESS_MAIN(TestColumnReduction)
#include "tst_column_reduction.moc"
