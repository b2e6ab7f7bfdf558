// The command line's download and the record archive, as a nightly timer runs it: every
// download archived once, --new reading only the new blocks, an archive that cannot be
// written keeping the files with its own exit status. Run in this process on the steered
// clock; tst_cli_port_lock has two runs on one port, tst_cli_e2e --unattended.
#include "CliRunner.h"
#include "DemoMemory.h"
#include "export/RecordDecoder.h"
#include "sim/Recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

// The raw text form: a space before every byte.
QString HexText(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes)
        text += QStringLiteral(" %1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

} // namespace

class TestCliArchive : public QObject {
    Q_OBJECT
private slots:
    void init();
    void downloadsLandInTheArchiveOnce();
    void simulatedRecorderRemembersBetweenRuns();
    void archiveThatCannotBeWritten_data();
    void archiveThatCannotBeWritten();
    void fullDiskForPageFileAndLog();

private:
    std::unique_ptr<CliRunner> m_cli;
};

void TestCliArchive::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
}

void TestCliArchive::downloadsLandInTheArchiveOnce()
{
    // The recorder holds 37 records, later 10 more behind them.
    const QByteArray later = MemoryOf(47);
    const QByteArray first = later.left(37 * 12);
    m_cli->writeFile(QStringLiteral("m37.bin"), first);
    m_cli->writeFile(QStringLiteral("m47.bin"), later);
    const QStringList sim{"--simulate", "--fast", "--json", "--sim-memory"};

    // Nothing archived yet: --new reads everything and says why.
    const CliRun all = m_cli->run(sim + QStringList{"m37.bin", "download", "--new", "--listing", "l1.txt"});
    CHECK_EXIT(all, 0);
    QVERIFY2(all.err.contains(QStringLiteral("读取全部记录")), qPrintable(all.err));
    QCOMPARE(BlockRequests(all), 1 + 4); // block 0 of the recorder's fingerprint, then the page loop
    QCOMPARE(LastJson(all.out).value("archive").toObject().value("stored").toInt(), 37);
    QCOMPARE(LastJson(all.out).value("archive").toObject().value("duplicates").toInt(), 0);

    // The same memory again: every record is known, none is stored twice.
    const CliRun again = m_cli->run(sim + QStringList{"m37.bin", "download", "--listing", "l2.txt"});
    CHECK_EXIT(again, 0);
    QCOMPARE(LastJson(again.out).value("archive").toObject().value("stored").toInt(), 0);
    QCOMPARE(LastJson(again.out).value("archive").toObject().value("duplicates").toInt(), 37);

    // Ten more: block 0 and the last archived block are compared, and only the new
    // records are read, listed and archived.
    const CliRun news = m_cli->run(sim + QStringList{"m47.bin", "download", "--new", "--raw", "r3.txt", "--listing",
                                                     "l3.txt", "--xls-out", "new.xls"});
    CHECK_EXIT(news, 0);
    QVERIFY2(!news.err.contains(QStringLiteral("读取全部记录")), qPrintable(news.err));
    QVERIFY2(BlockRequests(news) <= 3, qPrintable(news.err));
    const QString raw = ReadText(m_cli->file(QStringLiteral("r3.txt")));
    QCOMPARE(raw, HexText(later.mid(37 * 12)));
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("l3.txt"))), qd::ListingOf(raw, 47));
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("l3.txt"))).count(QStringLiteral("\r\n")), 10);
    QVERIFY(QFileInfo(m_cli->file(QStringLiteral("new.xls"))).size() > 512);
    const QJsonObject summary = LastJson(news.out);
    QCOMPARE(summary.value("archive").toObject().value("stored").toInt(), 10);
    QCOMPARE(summary.value("archive").toObject().value("newRun").toBool(), false);
    QCOMPARE(summary.value("listed").toInt(), 10);

    // The archive holds each record once, under the simulated recorder, from three downloads.
    const CliRun recorders = m_cli->run({"--json", "archive", "recorders"});
    CHECK_EXIT(recorders, 0);
    const QJsonObject recorder = LastJson(recorders.out);
    QCOMPARE(recorder.value("port").toString(), QStringLiteral("simulated recorder"));
    QCOMPARE(recorder.value("records").toInt(), 47);
    QCOMPARE(recorder.value("downloads").toInt(), 3);

    // One line per run in download.log.
    const QStringList log = ReadText(m_cli->file(QStringLiteral("download.log"))).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(log.size(), 3);
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\S* port=\"simulated recorder\" station=1 mode=new "
                       "outcome=completed blocks=\\d+/\\d+ stored=10 duplicates=\\d+ archive=ok "
                       "recorder=1 identified=memory exit=0$"));
    QVERIFY2(form.match(log.last()).hasMatch(), qPrintable(log.last()));
}

void TestCliArchive::simulatedRecorderRemembersBetweenRuns()
{
    // The built-in recorder keeps its memory in the program folder, so a second download
    // --new finds the memory it archived and reads only what was stored since.
    const QStringList sim{"--simulate", "--fast", "--json"};
    const CliRun first = m_cli->run(sim + QStringList{"download"});
    CHECK_EXIT(first, 0);
    QCOMPARE(LastJson(first.out).value("archive").toObject().value("stored").toInt(),
             qd::sim::Recorder::kDefaultDemoRecords);
    QVERIFY(QFileInfo::exists(m_cli->file(QStringLiteral("simulator.state"))));
    // The demo memory ends with a record of this second; a manual record of the same second
    // and values would be the same 12 bytes, that record again.
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    while (QDateTime::currentSecsSinceEpoch() == second)
        QThread::msleep(10);
    const CliRun manual = m_cli->run(sim + QStringList{"manual-record"});
    CHECK_EXIT(manual, 0);

    const CliRun news = m_cli->run(sim + QStringList{"download", "--new", "--listing", "l1.txt"});
    CHECK_EXIT(news, 0);
    QVERIFY2(!news.err.contains(QStringLiteral("读取全部记录")), qPrintable(news.err));
    QVERIFY2(BlockRequests(news) <= 3, qPrintable(news.err));
    QCOMPARE(LastJson(news.out).value("archive").toObject().value("stored").toInt(), 1);
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("l1.txt"))).count(QStringLiteral("\r\n")), 1);

    // An hour away: the recorder went on recording every five minutes meanwhile.
    QFile state(m_cli->file(QStringLiteral("simulator.state")));
    QVERIFY(state.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(state.readAll()).object();
    state.close();
    QJsonArray recorders = root.value("recorders").toArray();
    QJsonObject recorder = recorders.first().toObject();
    const QDateTime due = QDateTime::currentDateTime().addSecs(-3600 + 2);
    recorder.insert("nextRecordMs", double(due.toMSecsSinceEpoch()));
    recorders[0] = recorder;
    root.insert("recorders", recorders);
    m_cli->writeFile(QStringLiteral("simulator.state"), QJsonDocument(root).toJson());
    const CliRun away = m_cli->run(sim + QStringList{"download", "--new", "--listing", "l2.txt"});
    CHECK_EXIT(away, 0);
    QCOMPARE(LastJson(away.out).value("archive").toObject().value("stored").toInt(), 12);
    const QStringList lines =
        ReadText(m_cli->file(QStringLiteral("l2.txt"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 12);
    const auto timeOf = [](const QString &line) {
        return QDateTime::fromString(line.section(u' ', 0, 0), QStringLiteral("yyyy年MM月dd日HH时mm分ss秒"));
    };
    const QDateTime firstDue(due.date(), QTime(due.time().hour(), due.time().minute(), due.time().second()));
    for (qsizetype k = 0; k < lines.size(); ++k)
        QCOMPARE(timeOf(lines.at(k)), firstDue.addSecs(300 * k));

    // Its settings and its clock too.
    CHECK_EXIT(m_cli->run(sim + QStringList{"interval", "60"}), 0);
    const CliRun interval = m_cli->run(sim + QStringList{"interval"});
    CHECK_EXIT(interval, 0);
    QCOMPARE(LastJson(interval.out).value("interval").toInt(), 60);
    CHECK_EXIT(m_cli->run(sim + QStringList{"clock", "--set", "2031-02-03 04:05:06"}), 0);
    const CliRun clock = m_cli->run(sim + QStringList{"clock"});
    CHECK_EXIT(clock, 0);
    const QString shown = LastJson(clock.out).value("clock").toString();
    QVERIFY2(shown.startsWith(QStringLiteral("2031-02-03 04:05:")), qPrintable(shown));
}

void TestCliArchive::archiveThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("archive.db under a regular file") << "sqlite";
    QTest::newRow("archive.set naming an unreachable server") << "server";
}

void TestCliArchive::archiveThatCannotBeWritten()
{
    QFETCH(QString, where);
    m_cli->writeFile(QStringLiteral("plain"), "x");
    if (where == QLatin1String("sqlite")) {
        QVERIFY(
            QFile::link(m_cli->file(QStringLiteral("plain/archive.db")), m_cli->file(QStringLiteral("archive.db"))));
    } else {
        // The server's socket folder lies under a regular file: no server ever answers there.
        m_cli->writeFile(QStringLiteral("archive.set"), QStringLiteral("\"%1\",5432,\"qd4715\",\"qd4715\"\r\n")
                                                            .arg(m_cli->file(QStringLiteral("plain/socket")))
                                                            .toUtf8());
    }
    const QByteArray memory = MemoryOf(25);
    m_cli->writeFile(QStringLiteral("mem.bin"), memory);
    const CliRun r = m_cli->run({"--simulate", "--fast", "--json", "--sim-memory", "mem.bin", "download", "--raw",
                                 "raw.txt", "--listing", "listing.txt", "--xls-out", "book.xls"});
    CHECK_EXIT(r, 5);
    QVERIFY2(r.err.contains(QStringLiteral("下载的记录未能存入记录存档：无法打开记录存档")), qPrintable(r.err));
    QVERIFY(!LastJson(r.out).value("archive").toObject().value("error").toString().isEmpty());

    // The files are what they always were.
    const QString raw = ReadText(m_cli->file(QStringLiteral("raw.txt")));
    QVERIFY2(raw.startsWith(HexText(memory)), qPrintable(raw.left(80)));
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("listing.txt"))).count(QStringLiteral("\r\n")), 25);
    QVERIFY(QFileInfo(m_cli->file(QStringLiteral("book.xls"))).size() > 512);
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("page.txt"))).count(QStringLiteral("\r\n")), 3);
    QVERIFY(ReadText(m_cli->file(QStringLiteral("download.log")))
                .contains(QStringLiteral("archive=failed recorder=- identified=- exit=5")));
}

// A disk too full for page.txt and download.log: /dev/full stands in for them, a device
// where every write fails with "No space left on device" (a small full file system needs
// a mount, which not every machine allows). The download says exactly what it kept.
void TestCliArchive::fullDiskForPageFileAndLog()
{
    m_cli->chooseLanguage("en");
    for (const char *name : {"page.txt", "download.log"})
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), m_cli->file(QLatin1String(name))));
    m_cli->writeFile(QStringLiteral("mem.bin"), MemoryOf(25));
    const CliRun r = m_cli->run(
        {"--simulate", "--fast", "--sim-memory", "mem.bin", "download", "--raw", "raw.txt", "--xls-out", "b.xls"});
    CHECK_EXIT(r, 5);
    QVERIFY2(r.err.contains(QStringLiteral("Not kept: page.txt (disk full")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("Kept: the raw text %1, the workbook %2")
                                .arg(m_cli->file(QStringLiteral("raw.txt")), m_cli->file(QStringLiteral("b.xls")))),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("download.log, this run is not logged: disk full")), qPrintable(r.err));
    // The archive has the download; the files said kept are whole.
    QVERIFY(ReadText(m_cli->file(QStringLiteral("raw.txt"))).startsWith(HexText(MemoryOf(25))));
    QVERIFY(QFileInfo(m_cli->file(QStringLiteral("b.xls"))).size() > 512);
}

QTEST_GUILESS_MAIN(TestCliArchive)
#include "tst_cli_archive.moc"
