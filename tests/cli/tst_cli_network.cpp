// qd4715-cli over network links: the simulator listening on 127.0.0.1 as a serial device
// server (tcp://) and as a Modbus TCP gateway (modbus-tcp://). Downloads and scans send
// the frames a serial line gets; a COM number of ports.set may be an address; a link that
// does not connect, one lost in the middle of a download, and one that connects but never
// answers are each told by the address; the port lock is per address.
#include "CliRunner.h"
#include "DemoMemory.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <memory>

namespace {

// The times of a listing's lines ("2025年01月05日14时00分00秒 ...").
QList<QDateTime> ListingTimes(const QString &listing)
{
    static const QRegularExpression time(QStringLiteral("^(\\d+)年(\\d+)月(\\d+)日(\\d+)时(\\d+)分(\\d+)秒"),
                                         QRegularExpression::MultilineOption);
    QList<QDateTime> times;
    for (auto it = time.globalMatch(listing); it.hasNext();) {
        const auto m = it.next();
        times << QDateTime(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                           QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()));
    }
    return times;
}

} // namespace

class TestCliNetwork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void downloadAndScanOverBothFramings_data();
    void downloadAndScanOverBothFramings();
    void linkThatDoesNotConnect_data();
    void linkThatDoesNotConnect();
    void lostInTheMiddleResumesWithNothingLost();
    void connectedButNeverAnswered();
    void onePortLockPerAddress();

private:
    // Starts qd4715-sim with the args and returns the address it listens on.
    QString startSim(const QStringList &args);

    std::unique_ptr<CliRunner> m_cli;
    std::unique_ptr<QProcess> m_sim;
};

void TestCliNetwork::initTestCase()
{
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable() || !QFileInfo(SimPath()).isExecutable())
        QSKIP("qd4715-cli or qd4715-sim not found: set QD4715_BIN_DIR to the folder of the built executables");
}

void TestCliNetwork::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
}

void TestCliNetwork::cleanup()
{
    if (m_sim && m_sim->state() != QProcess::NotRunning) {
        m_sim->terminate();
        if (!m_sim->waitForFinished(5000))
            m_sim->kill();
    }
    m_sim.reset();
}

QString TestCliNetwork::startSim(const QStringList &args)
{
    m_sim = std::make_unique<QProcess>();
    m_sim->start(SimPath(), QStringList{"--tcp", "127.0.0.1:0"} + args);
    if (!m_sim->waitForStarted())
        return {};
    while (!m_sim->canReadLine() && m_sim->waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(m_sim->readLine()).trimmed();
}

void TestCliNetwork::downloadAndScanOverBothFramings_data()
{
    QTest::addColumn<QStringList>("framing");
    QTest::newRow("rtu over tcp") << QStringList{};
    QTest::newRow("modbus tcp") << QStringList{"--tcp-framing", "modbus-tcp"};
}

void TestCliNetwork::downloadAndScanOverBothFramings()
{
    QFETCH(QStringList, framing);
    const QString address = startSim(QStringList{"--stations", "2,7", "--records", "30"} + framing);
    QVERIFY2(address.contains(QStringLiteral("://127.0.0.1:")), qPrintable(address));
    const CliRun download = m_cli->runProcess({"--port", address, "--station", "7", "download", "--listing", "l.txt"});
    const CliRun scan = m_cli->runProcess({"--port", address, "--json", "scan", "--stations", "1-8"});
    // A COM number that ports.set maps to the address.
    m_cli->writeFile(QStringLiteral("ports.set"), QStringLiteral("3,\"%1\"\r\n").arg(address).toUtf8());
    const CliRun byNumber = m_cli->runProcess({"--port", "COM3", "--station", "2", "--json", "info"});

    CHECK_EXIT(download, 0);
    QCOMPARE(ListingTimes(ReadText(m_cli->file(QStringLiteral("l.txt")))).size(), 30);
    // The frames of a serial line: the same as the built-in simulated recorder's with the
    // same memory.
    m_cli->writeFile(QStringLiteral("mem.bin"), MemoryOf(30));
    const CliRun serial = m_cli->runProcess(
        {"--simulate", "--sim-memory", "mem.bin", "--station", "7", "--fast", "download", "--listing", "s.txt"});
    CHECK_EXIT(serial, 0);
    QVERIFY(!SentFrames(download).isEmpty());
    QCOMPARE(SentFrames(download), SentFrames(serial));

    CHECK_EXIT(scan, 0);
    QStringList stations;
    for (const QString &line : scan.out.split(u'\n', Qt::SkipEmptyParts))
        stations << QString::number(LastJson(line).value("station").toInt());
    QCOMPARE(stations, QStringList({"2", "7"}));
    CHECK_EXIT(byNumber, 0);
    QCOMPARE(LastJson(byNumber.out).value("records").toInt(), 30);
}

void TestCliNetwork::linkThatDoesNotConnect_data()
{
    QTcpServer server; // a port of 127.0.0.1 where nothing listens any more
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("modbus-tcp://127.0.0.1:%1").arg(server.serverPort());
    server.close();

    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("outcome"); // of download.log
    QTest::addColumn<QString>("words");
    QTest::newRow("refused") << refused << 9 << "link-refused"
                             << QStringLiteral("Network link %1 not connected: connection refused").arg(refused);
    QTest::newRow("unknown host") << "tcp://recorder.invalid:4001" << 10 << "host-unknown"
                                  << "Network link tcp://recorder.invalid:4001 not connected: host recorder.invalid "
                                     "not found";
    QTest::newRow("no port number") << "tcp://127.0.0.1" << 2 << "usage-error"
                                    << "\"tcp://127.0.0.1\" has no port number";
    QTest::newRow("unknown kind") << "udp://127.0.0.1:502" << 2 << "usage-error"
                                  << "\"udp://\" is unknown";
}

void TestCliNetwork::linkThatDoesNotConnect()
{
    QFETCH(QString, port);
    QFETCH(int, exit);
    QFETCH(QString, outcome);
    QFETCH(QString, words);
    const CliRun r = m_cli->runProcess({"--port", port, "download"});
    CHECK_EXIT(r, exit);
    QVERIFY2(r.err.contains(words), qPrintable(r.err));
    QVERIFY(SentFrames(r).isEmpty());
    const QString log = ReadText(m_cli->file(QStringLiteral("download.log")));
    QVERIFY2(log.contains(QStringLiteral("port=\"%1\"").arg(port)), "the run is in download.log");
    QVERIFY2(log.contains(QStringLiteral("outcome=%1 ").arg(outcome)) &&
                 log.contains(QStringLiteral("exit=%1\n").arg(exit)),
             qPrintable(log));
}

void TestCliNetwork::lostInTheMiddleResumesWithNothingLost()
{
    // Every fourth reply the server hangs up instead: blocks 1 and 4 are lost once each and
    // read again; block 7, past the records, is lost too and ends the reading there, as
    // a block past the pointer that gets no answer always does. The link is made again
    // for the recorder's fingerprint after the records, and lost once more there.
    const QString address = startSim({"--records", "100", "--fault", "disconnect:4"});
    QVERIFY(!address.isEmpty());
    const CliRun r = m_cli->runProcess({"--port", address, "--fast", "download", "--listing", "l.txt"});
    CHECK_EXIT(r, 0);
    const QList<QDateTime> times = ListingTimes(ReadText(m_cli->file(QStringLiteral("l.txt"))));
    QCOMPARE(times.size(), 100);
    for (qsizetype i = 1; i < times.size(); ++i)
        QCOMPARE(times.at(i - 1).secsTo(times.at(i)), 300); // none missing, none twice
    QVERIFY2(r.err.contains(
                 QStringLiteral("The network link to %1 was lost 4 time(s) and made again 4 time(s)").arg(address)),
             qPrintable(r.err));
}

void TestCliNetwork::connectedButNeverAnswered()
{
    const QString address = startSim({"--stations", "2,7", "--fault", "silent"});
    QVERIFY(!address.isEmpty());
    const CliRun info = m_cli->runProcess({"--port", address, "--fast", "info"});
    const CliRun scan = m_cli->runProcess({"--port", address, "scan", "--stations", "1-3", "--bauds", "9600"});
    CHECK_EXIT(info, 1);
    const QString silent = QStringLiteral("The network link %1 is up, but nothing came back over it").arg(address);
    QVERIFY2(info.err.contains(QStringLiteral("The recorder does not answer")), qPrintable(info.err));
    QVERIFY2(info.err.contains(silent), qPrintable(info.err));
    CHECK_EXIT(scan, 1);
    QVERIFY2(scan.err.contains(silent), qPrintable(scan.err));
}

void TestCliNetwork::onePortLockPerAddress()
{
    const QString address = startSim({"--records", "100"});
    QVERIFY(!address.isEmpty());
    // A pause between the blocks keeps the first download on the line for a while.
    m_cli->writeFile(QStringLiteral("link.set"), "1,300\r\n");
    QProcess first;
    first.setProcessEnvironment(m_cli->environment());
    first.start(CliPath(), {"--data-dir", m_cli->dir(), "--port", address, "download", "--listing", "first.txt"});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ReadText(m_cli->file(QStringLiteral("page.txt"))).contains(QStringLiteral("\r\n")), 20000);

    // The other framing to the same host and port, and a COM number mapped to it, are the same line.
    QString other = address;
    other.replace(QStringLiteral("tcp://"), QStringLiteral("modbus-tcp://"));
    m_cli->writeFile(QStringLiteral("ports.set"), QStringLiteral("3,\"%1\"\r\n").arg(address).toUtf8());
    const CliRun byFraming = m_cli->runProcess({"--port", other, "info"});
    const CliRun byNumber = m_cli->runProcess({"--port", "COM3", "info"});
    const bool stillRunning = first.state() == QProcess::Running;
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(stillRunning);
    QCOMPARE(first.exitCode(), 0);
    for (const CliRun &busy : {byFraming, byNumber}) {
        CHECK_EXIT(busy, 4);
        QVERIFY(SentFrames(busy).isEmpty());
    }
    // Free again once the first is done.
    const CliRun after = m_cli->runProcess({"--port", "COM3", "info"});
    CHECK_EXIT(after, 0);
}

QTEST_GUILESS_MAIN(TestCliNetwork)
#include "tst_cli_network.moc"
