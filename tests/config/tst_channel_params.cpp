// Channel parameter encodings as the recorder expects them, the read-back rule, reset
// values and the checks and warnings before a write.
#include "config/ChannelParams.h"

#include <QTest>

using namespace qd::config;

// Makes the type known to Qt's meta-type system, which addColumn<ParamTexts>() and QFETCH use to
// store and fetch the seven box texts of a row.
Q_DECLARE_METATYPE(qd::config::ParamTexts)

namespace {
// Texts are placed by position, so a list must follow the field indexes: coefficient, offset,
// voltage minimum, voltage maximum, display minimum, display maximum, type. A swapped pair still
// compiles and only shows up as exchanged registers or captions.
ParamTexts texts(std::initializer_list<const char *> list)
{
    ParamTexts t;
    int i = 0;
    for (const char *s : list)
        t[i++] = QString::fromUtf8(s);
    return t;
}

// The four warnings are compared as whole strings, so the full-width commas and double spaces
// count. They are listed in field order, the order in which a write reports them.
const char *kWarnCoefficient = "电压系数范围为1-65530，对应系数为0.001-6.553，您设置的系数不在范围内";
const char *kWarnOffset = "电压系数范围为-20000-20000，  您设置的参数不在范围内";
const char *kWarnVoltageMin = "电压系数范围为0-50000，  您设置的参数不在范围内";
const char *kWarnVoltageMax = "电压系数范围为0-60000，  您设置的参数不在范围内";
} // namespace

class TestChannelParams : public QObject {
    Q_OBJECT
private slots:
    // A negative x is stored as 65535 + x, not as two's complement, and the sum is then rounded
    // with halves going to the even neighbour. So -20000 becomes 45535, which is 0xB1DF, and -0.2
    // becomes 65534.8 and then 65535.
    void encode_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("value"); // -1: refused
        QTest::newRow("-1 is 65534, not 65535") << -1.0 << 0xFFFE;
        QTest::newRow("-20000") << -20000.0 << 0xB1DF;
        QTest::newRow("119.4 rounds down") << 119.4 << 119;
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("65531") << 65531.0 << 0xFFFB;
        QTest::newRow("65535") << 65535.0 << 0xFFFF;
        QTest::newRow("-65535 is 0") << -65535.0 << 0;
        // The range is judged after rounding: 65535.5 goes to the even neighbour 65536, which no
        // longer fits into 16 bits.
        QTest::newRow("65535.5 rounds past the top") << 65535.5 << -1;
        QTest::newRow("65536") << 65536.0 << -1;
        // One step below the lowest value: 65535 - 65536 is -1, while -65535 still gives 0.
        QTest::newRow("-65536") << -65536.0 << -1;
        QTest::newRow("-0.2 is 65534.8, rounds to 65535") << -0.2 << 65535;
    }
    void encode()
    {
        QFETCH(double, x);
        QFETCH(int, value);
        const auto r = EncodeParam(x);
        QCOMPARE(r.has_value(), value >= 0);
        if (r)
            QCOMPARE(int(*r), value);
    }

    // The field decides how a register reads. Coefficient and voltage minimum are shown as they
    // are; the others lose 65535 from 35000 upwards, so 35000 shows as -30535 while 34999 stays
    // 34999.
    void decode_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("text");
        QTest::newRow("offset FF FE") << int(Offset) << 0xFFFE << "-1";
        QTest::newRow("offset B1 DF") << int(Offset) << 0xB1DF << "-20000";
        QTest::newRow("signed 34999") << int(DisplayMax) << 34999 << "34999";
        QTest::newRow("signed 35000") << int(DisplayMax) << 35000 << "-30535";
        // 65535 - 65535 is 0, so a signed field shows zero for two register values, 0 and 65535.
        QTest::newRow("signed 65535") << int(DisplayMin) << 65535 << "0";
        QTest::newRow("voltage maximum is signed") << int(VoltageMax) << 60000 << "-5535";
        QTest::newRow("type is signed") << int(Type) << 0xFFFE << "-1";
        QTest::newRow("coefficient FD EA unsigned") << int(Coefficient) << 0xFDEA << "65002";
        QTest::newRow("voltage minimum unsigned") << int(VoltageMin) << 50000 << "50000";
        QTest::newRow("display maximum 119") << int(DisplayMax) << 119 << "119";
    }
    void decode()
    {
        QFETCH(int, field);
        QFETCH(int, r);
        QFETCH(QString, text);
        QCOMPARE(DecodeParam(field, quint16(r)), text);
    }

    // Register k is taken from reply bytes 3 + 2k and 4 + 2k, high byte first, after station,
    // function and byte count. C3 50 is 50000, and as the signed voltage maximum it reads 50000 -
    // 65535 = -15535.
    void decodeBlock()
    {
        // Station 1, function 3, 14 bytes: FD EA, FF FE, 09 30, C3 50, 88 B8, 00 77, 00 0D.
        const QByteArray full = QByteArray::fromHex("01030EFDEAFFFE0930C35088B80077000DAABB");
        const ParamFill fill = DecodeParamBlock(full);
        const QStringList expected{"65002", "-1", "2352", "-15535", "-30535", "119", "13"};
        // An entry without a value means that its box keeps its text; the placeholder makes such
        // an entry visible in a failed comparison.
        for (int k = 0; k < kParamFields; ++k)
            QCOMPARE(fill[k].value_or("<keep>"), expected[k]);

        // Short: the fourth register has only its high byte.
        const ParamFill part = DecodeParamBlock(full.left(3 + 7));
        QCOMPARE(part[2].value_or("<keep>"), "2352");
        QVERIFY(!part[3]);
        QVERIFY(!part[6]);

        // An exception reply fills nothing, though it is long enough for register 0.
        const ParamFill none = DecodeParamBlock(QByteArray::fromHex("0183020000"));
        for (const auto &f : none)
            QVERIFY(!f);
    }

    // The two channels differ only in the last text, the type: 6 for channel index 0 and 3 for
    // index 1.
    void resetValues()
    {
        QCOMPARE(ResetValues(1), texts({"10000", "0", "0", "5000", "0", "5000", "3"}));
        QCOMPARE(ResetValues(0), texts({"10000", "0", "0", "5000", "0", "5000", "6"}));
    }

    // The blocks lie back to back: seven registers from 49, so the second starts at 56. The box
    // ending in H belongs to the display minimum and the one ending in L to the voltage maximum,
    // so boxes must be looked up by field and not by their ending.
    void blockAndNames()
    {
        QCOMPARE(ParamBlockStart(0), quint16(49));
        QCOMPARE(ParamBlockStart(1), quint16(56));
        QCOMPARE(ParamBoxName(DisplayMin), "txtDisplayH");
        QCOMPARE(ParamBoxName(VoltageMax), "txtVoltageL");
        QCOMPARE(ParamCaption(0, DisplayMin), "低温电阻值");
        QCOMPARE(ParamCaption(1, DisplayMin), "显示最小值");
    }

    // The channel is a zero-based index, while messages count from 1: index 1 is named 通道2. Rows
    // with an error leave data and warnings empty because there is no plan to compare.
    void prepareWrite_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<ParamTexts>("boxes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("reset values channel 2")
            << 1 << texts({"10000", "0", "0", "5000", "0", "5000", "3"}) << ""
            << QByteArray::fromHex("27100000000013880000138800 03") << QStringList();
        // Covers the encoding inside a whole block: 9700 is 25E4, -1 is FFFE, -20000 is B1DF, and
        // 119.4 is rounded to 119, 0077.
        QTest::newRow("negative offset and rounding")
            << 0 << texts({"9700", "-1", "352", "2352", "-20000", "119.4", "13"}) << ""
            << QByteArray::fromHex("25E4FFFE01600930B1DF0077000D") << QStringList();
        QTest::newRow("coefficient 0 warns and is written") << 0 << texts({"0", "0", "0", "0", "0", "0", "0"}) << ""
                                                            << QByteArray(14, '\0') << QStringList{kWarnCoefficient};
        QTest::newRow("coefficient 65531 warns and is written")
            << 0 << texts({"65531", "0", "0", "0", "0", "0", "0"}) << ""
            << QByteArray::fromHex("FFFB") + QByteArray(12, '\0') << QStringList{kWarnCoefficient};
        // Each of the first four values lies one above its upper limit. A warning does not hold
        // back the write: the plan still carries the registers FFFB, 4E21, C351 and EA61.
        QTest::newRow("all four warnings in order")
            << 1 << texts({"65531", "20001", "50001", "60001", "0", "0", "0"}) << ""
            << QByteArray::fromHex("FFFB4E21C351EA61000000000000")
            << QStringList{kWarnCoefficient, kWarnOffset, kWarnVoltageMin, kWarnVoltageMax};
        // -30000 is encoded as 65535 - 30000 = 35535, which is 8ACF.
        QTest::newRow("offset below -20000 is not warned")
            << 1 << texts({"10000", "-30000", "0", "0", "0", "0", "0"}) << ""
            << QByteArray::fromHex("27108ACF0000000000000000 0000") << QStringList();
        QTest::newRow("empty box refused") << 1 << texts({"10000", "", "0", "0", "0", "0", "0"})
                                           << "通道2的“偏移量”不能为空，参数未写入。" << QByteArray() << QStringList();
        QTest::newRow("not a number refused, channel 1 caption")
            << 0 << texts({"10000", "0", "0", "0", "abc", "0", "0"}) << "通道1的“低温电阻值”必须是数字，参数未写入。"
            << QByteArray() << QStringList();
        // Coefficient 0 alone would only warn, but 70000 in the last field refuses the whole
        // block, so no plan and no warning comes back.
        QTest::newRow("out of range refused before any warning")
            << 1 << texts({"0", "0", "0", "0", "0", "0", "70000"})
            << "通道2的“测点类型”超出可写入的范围（-65535 到 65535），参数未写入。" << QByteArray() << QStringList();
        QTest::newRow("below -65535 refused")
            << 1 << texts({"10000", "0", "0", "-65536", "0", "0", "0"})
            << "通道2的“电压最大值”超出可写入的范围（-65535 到 65535），参数未写入。" << QByteArray() << QStringList();
    }
    // The message is compared on success too, so an accepted write must leave it empty. A refused
    // one has no plan, and the function has to return before reading registers.
    void prepareWrite()
    {
        QFETCH(int, channel);
        QFETCH(ParamTexts, boxes);
        QFETCH(QString, error);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, warnings);
        QString message;
        const auto plan = PrepareParamWrite(channel, boxes, &message);
        QCOMPARE(message, error);
        QCOMPARE(plan.has_value(), error.isEmpty());
        if (!plan)
            return;
        QCOMPARE(ParamBlockData(plan->registers).toHex(' '), data.toHex(' '));
        QCOMPARE(plan->warnings, warnings);
    }

    // Shows what the operator sees after writing and reading back. Rounding and the threshold at
    // 35000 mean that the text read can differ from the text written.
    void roundTripThroughRegisters_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("offset -1") << int(Offset) << "-1"
                                   << "-1";
        QTest::newRow("offset -20000") << int(Offset) << "-20000"
                                       << "-20000";
        QTest::newRow("display maximum 119.4") << int(DisplayMax) << "119.4"
                                               << "119";
        QTest::newRow("display minimum -30000") << int(DisplayMin) << "-30000"
                                                << "-30000";
        // 65535 - 31000 is 34535, below the threshold, so decoding takes it for a positive number.
        // -30000 gives 35535 and keeps its sign.
        QTest::newRow("-31000 stays below 35000 and reads back positive") << int(DisplayMin) << "-31000"
                                                                          << "34535";
    }
    void roundTripThroughRegisters()
    {
        QFETCH(int, field);
        QFETCH(QString, written);
        QFETCH(QString, readBack);
        const auto r = EncodeParam(written.toDouble());
        QVERIFY(r);
        QCOMPARE(DecodeParam(field, *r), readBack);
    }
};

// Runs on a core application without a GUI. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestChannelParams)
#include "tst_channel_params.moc"
