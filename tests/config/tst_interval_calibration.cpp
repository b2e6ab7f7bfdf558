// The interval box as a register value, and the calibration assistant's arithmetic and
// voltage decoding.
#include "config/Calibration.h"
#include "config/RecordInterval.h"

#include <QTest>

using namespace qd::config;

// Feeds operator text and raw reply bytes to the parsing, decoding and calibration functions and
// compares both the value and the message that comes with it. Each slot ending in _data fills a
// table, and Qt Test runs the slot of the same base name once per row, where QFETCH picks the
// columns up by name. A row expects either a value or a refusal, and the slots check that a value
// is present in the first case and absent in the second.
class TestIntervalCalibration : public QObject {
    Q_OBJECT
private slots:
    // A value is judged by its rounded form: -0.5 becomes 0 and is accepted, while -1 is refused.
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Empty, non-numeric and
    // out-of-range text each have their own wording.
    void intervalFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: refused
        QTest::addColumn<QString>("error");
        QTest::newRow("300") << "300" << 0x012C << "";
        QTest::newRow("9999") << "9999" << 0x270F << "";
        QTest::newRow("1") << "1" << 1 << "";
        QTest::newRow("12.5 to even") << "12.5" << 12 << "";
        QTest::newRow("13.5 to even") << "13.5" << 14 << "";
        QTest::newRow("0 is only a hint") << "0" << 0 << "";
        QTest::newRow("20000 is only a hint") << "20000" << 20000 << "";
        QTest::newRow("65535") << "65535" << 65535 << "";
        QTest::newRow("-0.5 rounds to 0") << "-0.5" << 0 << "";
        QTest::newRow("empty") << "" << -1 << "“时间间隔”不能为空，未写入。";
        QTest::newRow("not a number") << "5 min" << -1 << "“时间间隔”必须是数字，未写入。";
        QTest::newRow("above 65535") << "65536" << -1 << "“时间间隔”必须在 0 到 65535 秒之间，未写入。";
        QTest::newRow("negative") << "-1" << -1 << "“时间间隔”必须在 0 到 65535 秒之间，未写入。";
    }
    void intervalFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, error);
        QString message;
        const auto v = IntervalFromText(text, &message);
        QCOMPARE(message, error);
        QCOMPARE(v.has_value(), value >= 0);
        if (v)
            QCOMPARE(int(*v), value);
    }

    // The value is bytes 3 and 4 of the reply, high byte first: 09 30 gives 9 * 256 + 48 = 2352.
    // It is unsigned, so 9C 40 is 40000 and not a negative number. AA BB holds the place of the
    // CRC, and the row without it still expects 2352.
    void firstRegister_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("value"); // -1: the box keeps its text
        QTest::newRow("00 3C") << QByteArray::fromHex("0103 02 003C AABB") << 60;
        QTest::newRow("9C 40") << QByteArray::fromHex("0103 02 9C40 AABB") << 40000;
        QTest::newRow("voltage 09 30") << QByteArray::fromHex("0103 02 0930 AABB") << 2352;
        QTest::newRow("voltage C3 50") << QByteArray::fromHex("0103 02 C350 AABB") << 50000;
        QTest::newRow("no CRC still read") << QByteArray::fromHex("0103 02 0930") << 2352;
        // Five bytes are enough for a one-register value, so length alone cannot rule this reply
        // out: bytes 3 and 4 would read as 0xC0F1 = 49393. The 0x80 bit in the function byte marks
        // it as an exception.
        QTest::newRow("exception reply") << QByteArray::fromHex("0183 02 C0F1") << -1;
        QTest::newRow("low byte missing") << QByteArray::fromHex("0103 02 09") << -1;
        QTest::newRow("nothing") << QByteArray() << -1;
    }
    void firstRegister()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, value);
        // Both decoders must give the same answer for a reply, so one table serves them. The
        // braced list needs the two calls to return the same type.
        for (const auto &v : {FirstRegister(reply), DecodeVoltage(reply)}) {
            QCOMPARE(v.has_value(), value >= 0);
            if (v)
                QCOMPARE(int(*v), value);
        }
    }

    void calibrate_data()
    {
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("v2");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("message");
        // The slope is (119.4 - 100) / (2352 - 352) = 0.0097, held as 9700 millionths. The offset
        // is 100 - 352 * 0.0097 = 96.5856, held in hundredths with the rest dropped: 9658, not
        // 9659.
        QTest::newRow("start values") << "352"
                                      << "2352"
                                      << "100"
                                      << "119.4"
                                      << "9700"
                                      << "9658"
                                      << "";
        // On paper 23.24 / 2000 gives 11620. The expected 11619 is what remains when a
        // floating-point result just under that loses its fraction, so rounding to nearest would
        // change this row.
        QTest::newRow("R2 123.24") << "352"
                                   << "2352"
                                   << "100"
                                   << "123.24"
                                   << "11619"
                                   << "9590"
                                   << "";
        QTest::newRow("negative offset rounds down") << "20000"
                                                     << "22000"
                                                     << "100"
                                                     << "119.4"
                                                     << "9700"
                                                     << "-9400"
                                                     << "";
        QTest::newRow("V2 equal to V1") << "352"
                                        << "352"
                                        << "100"
                                        << "119.4"
                                        << ""
                                        << ""
                                        << "除数不能为零";
        // The divisor is V2 - V1, and a negative one is refused with the same words as zero, so V2
        // has to be above V1.
        QTest::newRow("V2 below V1") << "2352"
                                     << "352"
                                     << "100"
                                     << "119.4"
                                     << ""
                                     << ""
                                     << "除数不能为零";
        QTest::newRow("empty V1") << ""
                                  << "2352"
                                  << "100"
                                  << "119.4"
                                  << ""
                                  << ""
                                  << "“电压最小值”不能为空，无法计算参数。";
        QTest::newRow("R2 not a number") << "352"
                                         << "2352"
                                         << "100"
                                         << "1l9.4"
                                         << ""
                                         << ""
                                         << "“高温电阻值”必须是数字，无法计算参数。";
        // Two things are wrong here: V1 equals V2 and R1 is not a number. The message names R1, so
        // the boxes are parsed before the divisor is looked at.
        QTest::newRow("bad input named before the divisor check") << "352"
                                                                  << "352"
                                                                  << "x"
                                                                  << "119.4"
                                                                  << ""
                                                                  << ""
                                                                  << "“低温电阻值”必须是数字，无法计算参数。";
    }
    void calibrate()
    {
        QFETCH(QString, v1);
        QFETCH(QString, v2);
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        QFETCH(QString, coefficient);
        QFETCH(QString, offset);
        QFETCH(QString, message);
        const CalibrationOutcome out = CalibrateBoxes(v1, v2, r1, r2);
        QCOMPARE(out.message, message);
        QCOMPARE(out.result.has_value(), message.isEmpty());
        if (!out.result)
            return;
        QCOMPARE(out.result->coefficient, coefficient);
        QCOMPARE(out.result->offset, offset);
    }
};

QTEST_GUILESS_MAIN(TestIntervalCalibration)
#include "tst_interval_calibration.moc"
