// qd4715-cli's link diagnostics as a user runs them: scan against qd4715-sim on a real
// pseudo-terminal (several stations; a recorder at another rate than the saved one),
// monitor with a log, --stats with injected faults, and the words for a missing port.
#include "CliRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <memory>

class TestCliDiag : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scanFindsEveryStationOnTheLine();
    void scanFindsTheRateTheRecorderUses();
    void monitorLogsEveryFrame();
    void statsAfterACommand();
    void missingPortSaysWhatToDo();

private:
    // Starts qd4715-sim; its device path, or empty.
    QString startSim(const QStringList &args);

    std::unique_ptr<CliRunner> m_cli;
    std::unique_ptr<QProcess> m_sim;
};

namespace {

QList<QJsonObject> JsonLines(const QString &out)
{
    QList<QJsonObject> objects;
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
        objects << QJsonDocument::fromJson(line.toUtf8()).object();
    return objects;
}

} // namespace

void TestCliDiag::init()
{
    if (BinDir().isEmpty())
        QSKIP("QD4715_BIN_DIR is not set: run through ctest");
    m_cli = std::make_unique<CliRunner>();
    // The saved rate the search starts with.
    m_cli->writeFile(QStringLiteral("comm.set"), "1,9600\r\n");
}

void TestCliDiag::cleanup()
{
    if (m_sim && m_sim->state() != QProcess::NotRunning) {
        m_sim->terminate();
        if (!m_sim->waitForFinished(5000))
            m_sim->kill();
    }
    m_sim.reset();
    m_cli.reset();
}

QString TestCliDiag::startSim(const QStringList &args)
{
    m_sim = std::make_unique<QProcess>();
    m_sim->start(SimPath(), args);
    if (!m_sim->waitForStarted())
        return {};
    while (!m_sim->canReadLine() && m_sim->waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(m_sim->readLine()).trimmed();
}

void TestCliDiag::scanFindsEveryStationOnTheLine()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    const QString device = startSim({"--stations", "2,7", "--records", "15"});
    QVERIFY(!device.isEmpty());
    const CliRun r = m_cli->run({"--port", device, "--json", "scan", "--stations", "1-9"});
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

void TestCliDiag::scanFindsTheRateTheRecorderUses()
{
    const QString device = startSim({"--station", "4", "--baud", "19200"});
    QVERIFY(!device.isEmpty());
    // At the saved 9600 the recorder cannot read a request.
    const CliRun plain = m_cli->run({"--port", device, "--station", "4", "--fast", "interval"});
    CHECK_EXIT(plain, 1);
    const CliRun r = m_cli->run({"--port", device, "--json", "scan", "--stations", "3-5"});
    CHECK_EXIT(r, 0);
    const QList<QJsonObject> found = JsonLines(r.out);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].value("baud").toInt(), 19200);
    QCOMPARE(found[0].value("station").toInt(), 4);
    QCOMPARE(SentFrames(r).size(), 6); // 9600 first, then 19200
}

void TestCliDiag::monitorLogsEveryFrame()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    const CliRun r = m_cli->run({"--simulate", "monitor", "--log", "frames.txt", "info"});
    CHECK_EXIT(r, 0);
    QFile f(m_cli->file(QStringLiteral("frames.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4); // two requests, two replies
    QVERIFY2(lines[0].contains(QStringLiteral(" -> 01 03 00 26 00 01 65 C1  站 1 读保持寄存器 地址 38 数量 1")),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].contains(QStringLiteral(" <- 01 03 02 01 90 B9 B8  站 1 读保持寄存器应答 值 400")),
             qPrintable(lines[1]));
    QVERIFY(r.out.contains(QStringLiteral("条数：400")));

    const CliRun csv =
        m_cli->run({"--simulate", "--sim-fault", "badcrc", "monitor", "--errors", "--log", "bad.csv", "interval"});
    CHECK_EXIT(csv, 1);
    QFile c(m_cli->file(QStringLiteral("bad.csv")));
    QVERIFY(c.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(c.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[1].contains(QStringLiteral(",received,")) && rows[1].contains(QStringLiteral("CRC 错误")),
             qPrintable(rows[1]));
}

void TestCliDiag::statsAfterACommand()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    const CliRun r =
        m_cli->run({"--simulate", "--sim-fault", "drop:2", "--stats", "live", "--count", "4", "--period", "10"});
    QVERIFY(r.finished);
    QVERIFY2(r.err.contains(QStringLiteral("请求 4")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("正确应答 2")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("超时（无应答） 2")), qPrintable(r.err));

    const CliRun stats = m_cli->run({"--simulate", "--json", "stats", "--count", "5"});
    CHECK_EXIT(stats, 0);
    const QJsonObject o = JsonLines(stats.out).last().value("stats").toObject();
    QCOMPARE(o.value("requests").toInt(), 5);
    QCOMPARE(o.value("good").toInt(), 5);
    QVERIFY(o.value("replyMs").toObject().value("max").toDouble() > 0);
}

void TestCliDiag::missingPortSaysWhatToDo()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    // A device under a regular file can never exist, whoever runs the test.
    m_cli->writeFile(QStringLiteral("plain"), "x");
    const QString impossible = m_cli->file(QStringLiteral("plain/ttyUSB0"));
    const CliRun r = m_cli->run({"--port", impossible, "info"});
    CHECK_EXIT(r, 2);
    QVERIFY2(r.err.contains(QStringLiteral("串口 %1 未打开：设备不存在").arg(impossible)), qPrintable(r.err));
    QVERIFY(SentFrames(r).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliDiag)
#include "tst_cli_diag.moc"
