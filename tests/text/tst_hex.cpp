// The one hex formatter: the three spacings, every byte value as two upper-case digits,
// and hex text read back into bytes only when it is whole byte pairs.
#include "text/Hex.h"

#include <QTest>

using namespace qd;

// Checks the conversion of bytes to hex text and back. Qt Test feeds each row of a _data slot to
// the slot of the same name, so the column names and types there must match the QFETCH lines. The
// metatype declaration lets a HexSpacing travel through such a column.
Q_DECLARE_METATYPE(qd::HexSpacing)

class TestHex : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<HexSpacing>("spacing");
        QTest::addColumn<QString>("text");
        const QByteArray reply = QByteArray::fromHex("0203023CFF");
        QTest::newRow("before each byte") << reply << HexSpacing::Before << " 02 03 02 3C FF";
        QTest::newRow("after each byte") << reply << HexSpacing::After << "02 03 02 3C FF ";
        QTest::newRow("between the bytes") << reply << HexSpacing::Between << "02 03 02 3C FF";
        QTest::newRow("ten to fifteen keep two digits")
            << QByteArray::fromHex("0A0F10") << HexSpacing::Before << " 0A 0F 10";
        QTest::newRow("nothing") << QByteArray() << HexSpacing::Before << "";
    }
    void text()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(HexSpacing, spacing);
        QFETCH(QString, text);
        QCOMPARE(HexText(bytes, spacing), text);
        // The same row is read back, so all three spacings must be accepted. The empty row must
        // give a present but empty value, not a refusal.
        QCOMPARE(HexTextBytes(text), std::optional<QByteArray>(bytes));
    }

    void everyByte()
    {
        // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            QCOMPARE(HexByte(quint8(b)), QString::asprintf("%02X", b));
    }

    void bytesOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lower case") << " 5b 5d" << true << QByteArray::fromHex("5B5D");
        QTest::newRow("no spaces") << "5B5D14" << true << QByteArray::fromHex("5B5D14");
        // Four digits make an even count, yet the text is refused: the space parts 5 from D, and a
        // pair must stand together.
        QTest::newRow("a digit without its pair") << " 5B 5 D" << false << QByteArray();
        QTest::newRow("odd count") << " 5B 5" << false << QByteArray();
        QTest::newRow("not hex") << " 5B ZZ" << false << QByteArray();
        QTest::newRow("a line end") << " 5B\r\n5D" << false << QByteArray();
    }
    void bytesOfText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, bytes);
        const auto got = HexTextBytes(text);
        QCOMPARE(got.has_value(), valid);
        if (got)
            QCOMPARE(*got, bytes);
    }
};

QTEST_GUILESS_MAIN(TestHex)
#include "tst_hex.moc"
