// Two runs of the built qd4715-cli on one port (qd4715-sim on a pseudo-terminal) take
// turns: without --wait the second ends at once having sent nothing, with --wait it
// runs once the first has ended; a lock left by a killed run is taken over, and a port
// another program holds open is busy too.
#include "CliRunner.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTest>
#include <memory>

namespace {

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

class TestCliPortLock : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void twoRunsOnOnePortTakeTurns();

private:
    std::unique_ptr<CliRunner> m_cli;
};

void TestCliPortLock::initTestCase()
{
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable())
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
}

void TestCliPortLock::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
}

void TestCliPortLock::twoRunsOnOnePortTakeTurns()
{
    if (!QFileInfo(SimPath()).isExecutable())
        QSKIP("qd4715-sim not built");
    QProcess sim;
    sim.start(SimPath(), {"--records", "200", "--baud", "38400"});
    QVERIFY(sim.waitForStarted());
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    const QString device = QString::fromUtf8(sim.readLine()).trimmed();
    QVERIFY2(!device.isEmpty(), qPrintable(QString::fromUtf8(sim.readAllStandardError())));
    // 21 blocks with a pause between them keep the first download on the line for about
    // two seconds at 38400 baud.
    m_cli->writeFile(QStringLiteral("link.set"), "1,50\r\n");
    m_cli->environment().insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                                QStringLiteral("%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}"));

    QProcess first;
    first.setProcessEnvironment(m_cli->environment());
    first.setWorkingDirectory(m_cli->dir());
    first.start(CliPath(), {"--data-dir", m_cli->dir(), "--port", device, "--baud", "38400", "--fast", "download",
                            "--new", "--listing", "first.txt"});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ReadText(m_cli->file(QStringLiteral("page.txt"))).contains(QStringLiteral("\r\n")), 20000);

    // Without --wait the second run ends at once, having sent nothing.
    const CliRun busy = m_cli->runProcess({"--port", device, "--baud", "38400", "--fast", "download", "--new"});
    QVERIFY(first.state() == QProcess::Running);
    CHECK_EXIT(busy, 4);
    QVERIFY(SentFrames(busy).isEmpty());
    QVERIFY2(busy.err.contains(QStringLiteral("--wait")), qPrintable(busy.err));

    // With --wait it takes its turn once the first has finished.
    const CliRun waited = m_cli->runProcess({"--port", device, "--baud", "38400", "--fast", "--wait", "60", "download",
                                             "--new", "--listing", "second.txt"});
    QVERIFY(first.waitForFinished(60000));
    const QString firstErr = QString::fromUtf8(first.readAllStandardError());

    // A run killed on the line leaves its lock behind; the next run takes it over.
    const auto pageLines = [&] {
        return ReadText(m_cli->file(QStringLiteral("page.txt"))).count(QStringLiteral("\r\n"));
    };
    const int before = pageLines();
    QProcess killed;
    killed.setProcessEnvironment(m_cli->environment());
    killed.start(CliPath(), {"--data-dir", m_cli->dir(), "--port", device, "--baud", "38400", "--fast", "download"});
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(pageLines() > before, 20000);
    killed.kill();
    QVERIFY(killed.waitForFinished(5000));
    const CliRun after = m_cli->runProcess({"--port", device, "--baud", "38400", "--fast", "info"});
    // A port another program holds open (here this test, as the window would) is busy too.
    QSerialPort holder(device);
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const CliRun held = m_cli->runProcess({"--port", device, "--baud", "38400", "--fast", "info"});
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

QTEST_GUILESS_MAIN(TestCliPortLock)
#include "tst_cli_port_lock.moc"
