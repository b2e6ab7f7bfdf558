// The sensor type table: titles, units and divisors per code, and codes outside it.
#include "export/MeasurementTypes.h"

#include <QtTest>

using namespace qd;

// Qt Test runs a slot once for each row its _data partner adds, and secondSaveWins, which has
// none, once. Every run starts from a ChannelTitles of its own, so nothing carries over between
// rows.
class TestMeasurementTypes : public QObject {
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void codeOutsideTableLeavesChannel_data();
    void codeOutsideTableLeavesChannel();
    void secondSaveWins();
};

void TestMeasurementTypes::table_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("divisor");
    QTest::newRow("0") << 0 << "土壤温度"
                       << "℃" << 100;
    QTest::newRow("2") << 2 << "环境湿度"
                       << "%RH" << 100;
    QTest::newRow("3") << 3 << "土壤水分"
                       << "%" << 100;
    QTest::newRow("4") << 4 << "光 照 度"
                       << "LUX" << 1;
    QTest::newRow("5") << 5 << "电 压 值"
                       << "V" << 1000;
    QTest::newRow("6") << 6 << "电 流 值"
                       << "A" << 1000;
    // The title ends in a space and the unit is one space rather than empty. QCOMPARE is exact, so
    // trimming either in the table fails this row.
    QTest::newRow("7 unit is one space") << 7 << "酸 碱 度 "
                                         << " " << 100;
    QTest::newRow("8") << 8 << "NH3 含量"
                       << "ppm" << 100;
    QTest::newRow("11") << 11 << "PM2.5 值"
                        << "ug/m3" << 1;
}

void TestMeasurementTypes::table()
{
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, unit);
    QFETCH(int, divisor);
    ChannelTitles t;
    // One code goes to both channels, so an entry applied to only one of them fails in the loop.
    ShowChannelTitles(code, code, t);
    for (int ch = 0; ch < 2; ++ch) {
        QCOMPARE(t.title[ch], title);
        QCOMPARE(t.unit[ch], unit);
        QCOMPARE(ChannelDivisor(t, ch), divisor);
    }
    QCOMPARE(t.divisor[2], 0);
    QCOMPARE(GetUnit(code), unit);
}

void TestMeasurementTypes::codeOutsideTableLeavesChannel_data()
{
    // A double column lets 2.5 arrive whole; as an int it would become 2, a code the table has.
    QTest::addColumn<double>("code");
    QTest::newRow("12") << 12.0;
    QTest::newRow("13") << 13.0;
    QTest::newRow("-1") << -1.0;
    QTest::newRow("fraction") << 2.5;
}

void TestMeasurementTypes::codeOutsideTableLeavesChannel()
{
    QFETCH(double, code);
    ChannelTitles t;
    ShowChannelTitles(code, 5, t);
    QCOMPARE(t.title[0], QStringLiteral("环境温度")); // design-time caption kept
    QCOMPARE(t.unit[0], QStringLiteral("℃"));
    // The divisor stays 0 when no code was applied, so a caller must check it before dividing.
    QCOMPARE(ChannelDivisor(t, 0), 0);
    QCOMPARE(t.title[1], QStringLiteral("电 压 值")); // the other channel is still applied
    QCOMPARE(ChannelDivisor(t, 1), 1000);
}

void TestMeasurementTypes::secondSaveWins()
{
    ChannelTitles t;
    ShowChannelTitles(3, 2, t);
    // Both channels change on the same object: codes 3 and 2 divide by 100, codes 4 and 11 by 1.
    ShowChannelTitles(4, 11, t);
    QCOMPARE(t.title[0], QStringLiteral("光 照 度"));
    QCOMPARE(t.unit[1], QStringLiteral("ug/m3"));
    QCOMPARE(ChannelDivisor(t, 0), 1);
    QCOMPARE(ChannelDivisor(t, 1), 1);
    // An unknown code gives an empty unit, which differs from the single space of code 7.
    QVERIFY(GetUnit(12).isEmpty());
}

QTEST_APPLESS_MAIN(TestMeasurementTypes)
#include "tst_measurementtypes.moc"
