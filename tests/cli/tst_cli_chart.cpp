// qd4715-cli chart: pictures of a raw dump for reports made by scripts, drawn without a
// display, and refused with a usage error (and no file) when the request cannot be met.
#include "CliRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Two days of records an hour apart, from 2026-12-01 00:00; channel 1 climbs by 0.10 an hour.
QByteArray TwoDays()
{
    QByteArray raw;
    for (int i = 0; i < 48; ++i) {
        const int v = 1000 + 10 * i;
        raw += QStringLiteral(" 5B 5D 26 12 %1 %2 00 00 %3 %4 17 70")
                   .arg(1 + i / 24, 2, 10, QLatin1Char('0'))
                   .arg(i % 24, 2, 10, QLatin1Char('0'))
                   .arg(v >> 8, 2, 16, QLatin1Char('0'))
                   .arg(v & 0xFF, 2, 16, QLatin1Char('0'))
                   .toUpper()
                   .toLatin1();
    }
    return raw + " 5B 5D FF FF FF FF FF FF 00 00 00 00"; // erased memory after the last record
}

QJsonObject LastJson(const QString &out)
{
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.last().toUtf8()).object();
}

} // namespace

#define CHECK_EXIT(run, code)                                                                                          \
    do {                                                                                                               \
        QVERIFY2((run).finished, "qd4715-cli did not finish");                                                         \
        QVERIFY2(                                                                                                      \
            (run).exitCode == (code),                                                                                  \
            qPrintable(                                                                                                \
                QStringLiteral("exit %1, expected %2; stderr: %3").arg((run).exitCode).arg(code).arg((run).err)));     \
    } while (false)

class TestCliChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pictures_data();
    void pictures();
    void refused_data();
    void refused();
};

void TestCliChart::initTestCase()
{
    if (CliPath().isEmpty())
        QSKIP("QD4715_BIN_DIR not set");
}

void TestCliChart::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << "day.png" << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("svg") << "day.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "day.pdf" << QByteArray("%PDF-");
}

void TestCliChart::pictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    CliRunner cli;
    cli.writeFile(QStringLiteral("raw.txt"), TwoDays());
    // No display and no platform named: the command finds its own way to draw.
    cli.environment().remove(QStringLiteral("QT_QPA_PLATFORM"));
    cli.environment().remove(QStringLiteral("DISPLAY"));
    cli.environment().remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No login for a file command: a wrong password changes nothing.
    cli.environment().insert(QStringLiteral("QD4715_PASSWORD"), QStringLiteral("wrong"));
    const CliRun r = cli.run({"--json", "chart", "raw.txt", "--from", "2026-12-02", "--to", "2026-12-02 11:30", "--out",
                              name, "--width", "900", "--height", "450"});
    CHECK_EXIT(r, 0);
    const QJsonObject result = LastJson(r.out);
    QCOMPARE(result.value("records").toInt(), 12); // 00:00 to 11:00 of the second day
    QCOMPARE(result.value("undated").toInt(), 1);
    QCOMPARE(result.value("from").toString(), QStringLiteral("2026-12-02 00:00:00"));
    QCOMPARE(result.value("to").toString(), QStringLiteral("2026-12-02 11:30:00"));
    QCOMPARE(result.value("picture").toString(), QFileInfo(cli.file(name)).absoluteFilePath());
    QVERIFY(r.err.contains(QStringLiteral("1 records without a valid date are left out")));

    QFile f(cli.file(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith(start));
    if (name.endsWith(QLatin1String(".png"))) {
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(900, 450));
    } else if (name.endsWith(QLatin1String(".svg"))) {
        QVERIFY(bytes.contains("viewBox=\"0 0 900 450\""));
        // The channel titles of the default sensor types (3 and 2), in the English of the run.
        QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("Soil moisture")));
        QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("Air humidity")));
    } else {
        QVERIFY(bytes.contains("/MediaBox [0 0 900.000000 450.000000]"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
}

void TestCliChart::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("no --out") << QStringList{"chart", "raw.txt"} << "--out";
    QTest::newRow("unknown format") << QStringList{"chart", "raw.txt", "--out", "c.gif"} << ".png, .svg or .pdf";
    QTest::newRow("too small") << QStringList{"chart", "raw.txt", "--out", "c.png", "--width", "20"} << "--width";
    QTest::newRow("height not a number") << QStringList{"chart", "raw.txt", "--out", "c.png", "--height", "big"}
                                         << "--height";
    QTest::newRow("time not a time") << QStringList{"chart", "raw.txt", "--out", "c.png", "--from", "yesterday"}
                                     << "--from";
    QTest::newRow("from after to") << QStringList{"chart",  "raw.txt",    "--out", "c.png",
                                                  "--from", "2026-12-02", "--to",  "2026-12-01"}
                                   << "--from lies after --to";
    QTest::newRow("no records in the range")
        << QStringList{"chart", "raw.txt", "--out", "c.png", "--from", "2027-01-01"} << "no records between";
    QTest::newRow("missing raw file") << QStringList{"chart", "none.txt", "--out", "c.png"} << "none.txt";
    QTest::newRow("empty raw file") << QStringList{"chart", "empty.txt", "--out", "c.png"}
                                    << "The data source is empty";
    QTest::newRow("unwritable place") << QStringList{"chart", "raw.txt", "--out", "raw.txt/c.png"} << "c.png";
}

void TestCliChart::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    CliRunner cli;
    cli.writeFile(QStringLiteral("raw.txt"), TwoDays());
    cli.writeFile(QStringLiteral("empty.txt"), "");
    const CliRun r = cli.run(args);
    CHECK_EXIT(r, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QVERIFY(!QFile::exists(cli.file(QStringLiteral("c.png"))));
}

QTEST_GUILESS_MAIN(TestCliChart)
#include "tst_cli_chart.moc"
