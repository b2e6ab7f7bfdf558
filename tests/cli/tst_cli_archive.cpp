// qd4715-cli download and the record archive, as a nightly timer runs it: every download
// archived once, --new reading only the new blocks, an archive that cannot be written
// keeping the files with its own exit status, two runs on one pseudo-terminal port
// taking turns (and a lock left by a killed run taken over), and --unattended never
// waiting for a login on the terminal.
#include "CliRunner.h"
#include "DemoMemory.h"
#include "export/RecordDecoder.h"
#include "sim/Recorder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTest>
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

int BlockRequests(const CliRun &run)
{
    int n = 0;
    for (const QString &frame : SentFrames(run))
        n += frame.mid(3, 2) == QLatin1String("04");
    return n;
}

// The times of the frames a run logged (QT_MESSAGE_PATTERN with the time first).
QList<QDateTime> FrameTimes(const QString &err)
{
    static const QRegularExpression line(QStringLiteral("^(\\S+) (->|<-) "), QRegularExpression::MultilineOption);
    QList<QDateTime> times;
    for (auto it = line.globalMatch(err); it.hasNext();)
        times << QDateTime::fromString(it.next().captured(1), Qt::ISODateWithMs);
    return times;
}

} // namespace

class TestCliArchive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void downloadsLandInTheArchiveOnce();
    void archiveThatCannotBeWritten_data();
    void archiveThatCannotBeWritten();
    void twoRunsOnOnePortTakeTurns();
    void unattendedNeverAsks();

private:
    std::unique_ptr<CliRunner> m_cli;
};

void TestCliArchive::initTestCase()
{
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable())
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
}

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
    QCOMPARE(BlockRequests(all), 4);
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
                       "outcome=completed blocks=\\d+/\\d+ stored=10 duplicates=\\d+ archive=ok exit=0$"));
    QVERIFY2(form.match(log.last()).hasMatch(), qPrintable(log.last()));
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
    QVERIFY(ReadText(m_cli->file(QStringLiteral("download.log"))).contains(QStringLiteral("archive=failed exit=5")));
}

void TestCliArchive::twoRunsOnOnePortTakeTurns()
{
    if (!QFileInfo(SimPath()).isExecutable())
        QSKIP("qd4715-sim not built");
    QProcess sim;
    sim.start(SimPath(), {"--records", "200"});
    QVERIFY(sim.waitForStarted());
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    const QString device = QString::fromUtf8(sim.readLine()).trimmed();
    QVERIFY2(!device.isEmpty(), qPrintable(QString::fromUtf8(sim.readAllStandardError())));
    // A pause between the blocks keeps the first download on the line for seconds.
    m_cli->writeFile(QStringLiteral("link.set"), "1,300\r\n");
    m_cli->environment().insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                                QStringLiteral("%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}"));

    QProcess first;
    first.setProcessEnvironment(m_cli->environment());
    first.setWorkingDirectory(m_cli->dir());
    first.start(CliPath(), {"--data-dir", m_cli->dir(), "--port", device, "--fast", "download", "--new", "--listing",
                            "first.txt"});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ReadText(m_cli->file(QStringLiteral("page.txt"))).contains(QStringLiteral("\r\n")), 20000);

    // Without --wait the second run ends at once, having sent nothing.
    const CliRun busy = m_cli->run({"--port", device, "--fast", "download", "--new"});
    QVERIFY(first.state() == QProcess::Running);
    CHECK_EXIT(busy, 4);
    QVERIFY(SentFrames(busy).isEmpty());
    QVERIFY2(busy.err.contains(QStringLiteral("--wait")), qPrintable(busy.err));

    // With --wait it takes its turn once the first has finished.
    const CliRun waited =
        m_cli->run({"--port", device, "--fast", "--wait", "60", "download", "--new", "--listing", "second.txt"});
    QVERIFY(first.waitForFinished(60000));
    const QString firstErr = QString::fromUtf8(first.readAllStandardError());

    // A run killed on the line leaves its lock behind; the next run takes it over.
    const auto pageLines = [&] {
        return ReadText(m_cli->file(QStringLiteral("page.txt"))).count(QStringLiteral("\r\n"));
    };
    const int before = pageLines();
    QProcess killed;
    killed.setProcessEnvironment(m_cli->environment());
    killed.start(CliPath(), {"--data-dir", m_cli->dir(), "--port", device, "--fast", "download"});
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(pageLines() > before, 20000);
    killed.kill();
    QVERIFY(killed.waitForFinished(5000));
    const CliRun after = m_cli->run({"--port", device, "--fast", "info"});
    // A port another program holds open (here this test, as the window would) is busy too.
    QSerialPort holder(device);
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const CliRun held = m_cli->run({"--port", device, "--fast", "info"});
    holder.close();
    sim.terminate();
    sim.waitForFinished(5000);
    CHECK_EXIT(after, 0);
    CHECK_EXIT(held, 4);
    QVERIFY(SentFrames(held).isEmpty());
    QCOMPARE(first.exitCode(), 0);
    CHECK_EXIT(waited, 0);
    QVERIFY2(waited.err.contains(QStringLiteral("最多等待 60 秒")), qPrintable(waited.err));
    const QList<QDateTime> firstTimes = FrameTimes(firstErr);
    const QList<QDateTime> secondTimes = FrameTimes(waited.err);
    QVERIFY(firstTimes.size() > 40 && !secondTimes.isEmpty());
    QVERIFY2(firstTimes.last() <= secondTimes.first(), "the two runs' frames overlap");
    // Each got whole replies: all 200 records, then nothing new.
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("first.txt"))).count(QStringLiteral("\r\n")), 200);
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("second.txt"))), QString());
    QCOMPARE(BlockRequests(waited), 2);
    const QString log = ReadText(m_cli->file(QStringLiteral("download.log")));
    QVERIFY2(log.contains(QStringLiteral("port=\"%1\" station=1 mode=new outcome=port-busy").arg(device)),
             qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("exit=0")), 2);
}

void TestCliArchive::unattendedNeverAsks()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable())
        QSKIP("/usr/bin/python3 is needed to run the twin on a pseudo-terminal");
    // On a terminal, with no login anywhere and nobody to answer: an attended run would
    // ask and wait for ever.
    QProcess p;
    QProcessEnvironment env = m_cli->environment();
    env.remove(QStringLiteral("QD4715_USER"));
    env.remove(QStringLiteral("QD4715_PASSWORD"));
    p.setProcessEnvironment(env);
    p.start(python, {QStringLiteral(QD4715_CLI_TEST_DIR "/on_terminal.py"), CliPath(), "--data-dir", m_cli->dir(),
                     "--simulate", "--unattended", "download", "--new"});
    QVERIFY(p.waitForFinished(30000));
    const QString seen = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 3);
    QVERIFY2(seen.contains(QStringLiteral("--unattended")) && seen.contains(QStringLiteral("QD4715_USER")),
             qPrintable(seen));
    QVERIFY2(!seen.contains(QStringLiteral("User Name")), qPrintable(seen));
    QVERIFY(ReadText(m_cli->file(QStringLiteral("download.log"))).contains(QStringLiteral("outcome=login-refused")));
}

QTEST_GUILESS_MAIN(TestCliArchive)
#include "tst_cli_archive.moc"
