// Box texts read as numbers: whole part rounded down, nearest whole number with halves
// to the even neighbour, and what is not a number at all.
#include "text/TextNumber.h"

#include <QTest>

using namespace qd;

class TestTextNumber : public QObject {
    Q_OBJECT
private slots:
    void wholeAndRounded_data();
    void wholeAndRounded();
};

void TestTextNumber::wholeAndRounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<long long>("whole");
    QTest::addColumn<long long>("rounded");
    QTest::newRow("2.7") << "2.7" << true << 2LL << 3LL;
    QTest::newRow("12.5 rounds to even") << "12.5" << true << 12LL << 12LL;
    QTest::newRow("13.5 rounds to even") << "13.5" << true << 13LL << 14LL;
    QTest::newRow("-0.5") << "-0.5" << true << -1LL << 0LL;
    QTest::newRow("spaces") << "  45 " << true << 45LL << 45LL;
    QTest::newRow("empty") << "" << false << 0LL << 0LL;
    QTest::newRow("letters") << "1A" << false << 0LL << 0LL;
}

void TestTextNumber::wholeAndRounded()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ReadWholeNumber(text).has_value(), valid);
    if (valid) {
        QFETCH(long long, whole);
        QFETCH(long long, rounded);
        QCOMPARE(*ReadWholeNumber(text), whole);
        QCOMPARE(*ReadRoundedNumber(text), rounded);
    }
}

QTEST_GUILESS_MAIN(TestTextNumber)
#include "tst_text_number.moc"
