// qd4715-cli chart: pictures of a raw dump or of the record archive for reports made by
// scripts, drawn by the built program without a display, and refused with a usage error
// (and no file) when the request cannot be met (those run in this process).
#include "CliRunner.h"
#include "archive/ArchiveFixture.h"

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

} // namespace

class TestCliChart : public QObject {
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void refused_data();
    void refused();
    void fromArchive();
    void refusedFromArchive_data();
    void refusedFromArchive();

private:
    // An archive.db in the runner's folder: station 2 on COM1 with 120 records a minute
    // apart from 23:00 on 1 March 2025 (record 5 without a valid date), and station 7 on COM2.
    void writeArchive(const CliRunner &cli);
};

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
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable())
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
    CliRunner cli;
    cli.writeFile(QStringLiteral("raw.txt"), TwoDays());
    // No display and no platform named: the command finds its own way to draw.
    cli.environment().remove(QStringLiteral("QT_QPA_PLATFORM"));
    cli.environment().remove(QStringLiteral("DISPLAY"));
    cli.environment().remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No login for a file command: a wrong password changes nothing.
    cli.environment().insert(QStringLiteral("QD4715_PASSWORD"), QStringLiteral("wrong"));
    const CliRun r = cli.runProcess({"--json", "chart", "raw.txt", "--from", "2026-12-02", "--to", "2026-12-02 11:30",
                                     "--out", name, "--width", "900", "--height", "450"});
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

void TestCliChart::writeArchive(const CliRunner &cli)
{
    using namespace qd::archive;
    Archive archive;
    QVERIFY(archive.open(SqliteLocation(cli.dir())));
    const QDateTime start(QDate(2025, 3, 1), QTime(23, 0), Qt::UTC);
    QByteArray memory = MemoryOf(120, start);
    memory[5 * 12 + 3] = char(0x00); // month 0
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 2}, memory)).ok);
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM2"), 7}, MemoryOf(10, start))).ok);
}

void TestCliChart::fromArchive()
{
    CliRunner cli;
    writeArchive(cli);
    // The recorder by number and by name, as "archive list" takes it.
    for (const QString &recorder : {QStringLiteral("1"), QStringLiteral("Station 2 on COM1")}) {
        const CliRun r = cli.run({"--json", "chart", "--archive", "--recorder", recorder, "--from", "2025-03-02",
                                  "--out", "a.png", "--width", "800", "--height", "400"});
        CHECK_EXIT(r, 0);
        const QJsonObject result = LastJson(r.out);
        QCOMPARE(result.value("records").toInt(), 60); // 00:00 to 00:59 on 2 March
        QCOMPARE(result.value("undated").toInt(), 1);
        QCOMPARE(result.value("recorder").toInt(), 1);
        QCOMPARE(result.value("from").toString(), QStringLiteral("2025-03-02 00:00:00"));
        QVERIFY(r.err.contains(QStringLiteral("1 records without a valid date are left out")));
        QFile f(cli.file(QStringLiteral("a.png")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QImage::fromData(f.readAll(), "PNG").size(), QSize(800, 400));
    }
    // The whole span of a recorder, up to a time.
    const CliRun r =
        cli.run({"--json", "chart", "--archive", "--recorder", "1", "--to", "2025-03-01 23:29:59", "--out", "b.svg"});
    CHECK_EXIT(r, 0);
    QCOMPARE(LastJson(r.out).value("records").toInt(), 29); // 23:00 to 23:29, less the undated one
}

void TestCliChart::refusedFromArchive_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown recorder") << QStringList{"chart", "--archive", "--recorder", "9", "--out", "c.png"}
                                      << "the archive has no recorder \"9\"";
    QTest::newRow("empty range") << QStringList{"chart",  "--archive",  "--recorder", "1",
                                                "--from", "2030-01-01", "--out",      "c.png"}
                                 << "the archive holds no records of Station 2 on COM1 between 2030-01-01 00:00:00";
    QTest::newRow("two recorders, none chosen")
        << QStringList{"chart", "--archive", "--out", "c.png"} << "--recorder R is needed";
    QTest::newRow("a raw file as well") << QStringList{"chart", "raw.txt", "--archive", "--out", "c.png"}
                                        << "takes no RAWFILE";
    QTest::newRow("recorder without archive")
        << QStringList{"chart", "raw.txt", "--recorder", "1", "--out", "c.png"} << "give --archive too";
}

void TestCliChart::refusedFromArchive()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    CliRunner cli;
    writeArchive(cli);
    cli.writeFile(QStringLiteral("raw.txt"), TwoDays());
    const CliRun r = cli.run(args);
    CHECK_EXIT(r, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QVERIFY(!QFile::exists(cli.file(QStringLiteral("c.png"))));
}

QTEST_MAIN(TestCliChart) // chart draws: a QApplication, on the offscreen platform
#include "tst_cli_chart.moc"
