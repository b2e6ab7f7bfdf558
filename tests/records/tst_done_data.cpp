// The display line of a record read record by record: the listing's form of its date,
// time and two values.
#include "records/DoneData.h"

#include <QTest>

using namespace qd::records;

// Each row feeds one block of hex text to DoneData and compares the returned line exactly, spaces
// and padding included.
class TestDoneData : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
};

void TestDoneData::lines_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");
    // Date and time digits are the hex digits themselves (14 becomes 2014); the values are
    // big-endian hundredths: 00 FA is 250, shown as 02.50.
    QTest::newRow("record") << " 5B 5D 14 03 08 09 10 11 00 FA 01 2C" << 1
                            << QStringLiteral("2014年03月08日09时10分11秒 02.50 03.00 @1");
    // Values are signed 16-bit: FF 38 is -200, shown as -02.00. The number passed in becomes the
    // @7 suffix.
    QTest::newRow("negative value, record 7")
        << " 5B 5D 12 05 03 14 40 00 FF 38 00 05" << 7 << QStringLiteral("2012年05月03日14时40分00秒 -02.00 00.05 @7");
    QTest::newRow("empty block (no reply)") << "" << 1 << QString();
    QTest::newRow("no marker") << " FF FF FF FF FF FF FF FF FF FF FF FF" << 1 << QString();
    QTest::newRow("cut record") << " 5B 5D 14 03 08 09 10 11" << 1 << QString();
}

void TestDoneData::lines()
{
    QFETCH(QString, block);
    QFETCH(int, number);
    QFETCH(QString, line);
    QCOMPARE(DoneData(block, number), line);
}

QTEST_GUILESS_MAIN(TestDoneData)
#include "tst_done_data.moc"
