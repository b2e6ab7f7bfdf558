// qd4715-cli's search as a user runs it: against qd4715-sim on a real pseudo-terminal,
// several stations on the line, and a recorder at another rate than the saved one.
#include "CliRunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

class TestCliScan : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scanFindsEveryStationOnTheLine();
    void scanFindsTheRateTheRecorderUses();
    void scanTellsBytesThatFormNoFrame();
    void scanFindsALateRecorder();

private:
    // Starts qd4715-sim; its device path, or empty.
    QString startSim(const QStringList &args);

    std::unique_ptr<CliRunner> m_cli;
    std::unique_ptr<QProcess> m_sim;
};

void TestCliScan::init()
{
    if (BinDir().isEmpty())
        QSKIP("QD4715_BIN_DIR is not set: run through ctest");
    m_cli = std::make_unique<CliRunner>();
    // The saved rate the search starts with.
    m_cli->writeFile(QStringLiteral("comm.set"), "1,9600\r\n");
}

void TestCliScan::cleanup()
{
    if (m_sim && m_sim->state() != QProcess::NotRunning) {
        m_sim->terminate();
        if (!m_sim->waitForFinished(5000))
            m_sim->kill();
    }
    m_sim.reset();
    m_cli.reset();
}

QString TestCliScan::startSim(const QStringList &args)
{
    m_sim = std::make_unique<QProcess>();
    m_sim->start(SimPath(), args);
    if (!m_sim->waitForStarted())
        return {};
    while (!m_sim->canReadLine() && m_sim->waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(m_sim->readLine()).trimmed();
}

void TestCliScan::scanFindsEveryStationOnTheLine()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    const QString device = startSim({"--stations", "2,7", "--records", "15"});
    QVERIFY(!device.isEmpty());
    const CliRun r = m_cli->runProcess({"--port", device, "--json", "scan", "--stations", "1-9"});
    CHECK_EXIT(r, 0);
    const QList<QJsonObject> found = JsonLines(r.out);
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].value("station").toInt(), 2);
    QCOMPARE(found[1].value("station").toInt(), 7);
    for (const QJsonObject &f : found) {
        QCOMPARE(f.value("baud").toInt(), 9600);
        QCOMPARE(f.value("records").toInt(), 15);
        QCOMPARE(f.value("device").toString(), device);
        QCOMPARE(f.value("format").toString(), QStringLiteral("8N1"));
    }
    // One try per station, each the harmless read of register 38; 9600 answered, so no
    // other rate was tried.
    const QStringList sent = SentFrames(r);
    QCOMPARE(sent.size(), 9);
    QVERIFY(sent.first().startsWith(QStringLiteral("01 03 00 26 00 01")));
    QVERIFY(r.err.contains(QStringLiteral("找到 2 台记录仪")));
}

void TestCliScan::scanFindsTheRateTheRecorderUses()
{
    const QString device = startSim({"--station", "4", "--baud", "19200"});
    QVERIFY(!device.isEmpty());
    // At the saved 9600 the recorder cannot read a request.
    const CliRun plain = m_cli->runProcess({"--port", device, "--station", "4", "--fast", "interval"});
    CHECK_EXIT(plain, 1);
    const CliRun r = m_cli->runProcess({"--port", device, "--json", "scan", "--stations", "3-5"});
    CHECK_EXIT(r, 0);
    const QList<QJsonObject> found = JsonLines(r.out);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].value("baud").toInt(), 19200);
    QCOMPARE(found[0].value("station").toInt(), 4);
    QCOMPARE(SentFrames(r).size(), 6); // 9600 first, then 19200
}

void TestCliScan::scanTellsBytesThatFormNoFrame()
{
    // At 9600 the recorder's 19200 reply arrives misread: the search says so and goes on.
    const QString device = startSim({"--station", "4", "--baud", "19200", "--wrong-rate", "garbage"});
    QVERIFY(!device.isEmpty());
    const CliRun r = m_cli->runProcess({"--port", device, "--json", "scan", "--stations", "3-5"});
    CHECK_EXIT(r, 0);
    const QList<QJsonObject> found = JsonLines(r.out);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].value("baud").toInt(), 19200);
    QVERIFY2(r.err.contains(QStringLiteral("bytes at 9600 that form no frame: wrong rate or format? (in 1 try(s))")),
             qPrintable(r.err));
}

void TestCliScan::scanFindsALateRecorder()
{
    // 30 ms late: its reply comes after the try's wait. `info` works (200 ms), and the
    // search finds it too and says which wait would do.
    const QString device = startSim({"--station", "7", "--fault", "slow:30"});
    QVERIFY(!device.isEmpty());
    CHECK_EXIT(m_cli->runProcess({"--port", device, "--station", "7", "info"}), 0);
    const CliRun r = m_cli->runProcess({"--port", device, "--json", "scan", "--stations", "5-9", "--bauds", "9600"});
    CHECK_EXIT(r, 0);
    const QList<QJsonObject> found = JsonLines(r.out);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].value("station").toInt(), 7);
    QVERIFY(found[0].value("late").toBool());
    QVERIFY2(r.err.contains(QRegularExpression(
                 QStringLiteral("at 9600, station 7 answered after [4-6][0-9] ms: try --timeout 1[0-3]0\\n"))),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("at 9600, from station 8 on each try waited ")), qPrintable(r.err));
    QVERIFY2(!r.err.contains(QStringLiteral("no recorder found")), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestCliScan)
#include "tst_cli_scan.moc"
