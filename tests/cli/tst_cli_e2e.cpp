// The built qd4715-cli as a process, where only a process shows it: its exit status,
// Ctrl-C during a download, questions and a typed login on a terminal (a pseudo-terminal),
// --unattended on a terminal, and the serial line of qd4715-sim on a pseudo-terminal.
#include "CliRunner.h"
#include "DemoMemory.h"
#include "export/RecordDecoder.h"
#include "modbus/LinkError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <memory>

class TestCliE2e : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exitStatus_data();
    void exitStatus();
    void downloadInterruptedKeepsWhatWasRead();
    void monitorLogOutlivesAKill();
    void onTerminal();
    void unattendedNeverAsks();
    void pseudoTerminalTwin();

private:
    std::unique_ptr<CliRunner> m_cli;
    QStringList m_sim; // the global options of a simulated run
};

void TestCliE2e::initTestCase()
{
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable())
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
}

void TestCliE2e::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
    m_sim = QStringList{QStringLiteral("--simulate"), QStringLiteral("--fast")};
}

// The program's exit status is the run's: done, the recorder silent, a usage error, a
// refused login (tst_cli_port_lock has the busy port).
void TestCliE2e::exitStatus_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::newRow("help") << QStringList{"--help"} << "demo" << 0;
    QTest::newRow("done") << QStringList{"--simulate", "--fast", "interval"} << "demo" << 0;
    QTest::newRow("no reply") << QStringList{"--simulate", "--fast", "--sim-fault", "silent", "interval"} << "demo"
                              << 1;
    QTest::newRow("usage") << QStringList{"frobnicate"} << "demo" << 2;
    QTest::newRow("login refused") << QStringList{"--simulate", "--fast", "interval"} << "Demo" << 3;
}

void TestCliE2e::exitStatus()
{
    QFETCH(QStringList, args);
    QFETCH(QString, password);
    QFETCH(int, status);
    m_cli->environment().insert(QStringLiteral("QD4715_PASSWORD"), password);
    const CliRun r = m_cli->runProcess(args);
    CHECK_EXIT(r, status);
    if (status == 0)
        QVERIFY2(!r.out.isEmpty(), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(QStringLiteral("qd4715-cli: ")), qPrintable(r.err));
}

void TestCliE2e::downloadInterruptedKeepsWhatWasRead()
{
    // 300 records: 31 blocks; slow replies and a pause give time to press Ctrl-C.
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    const QByteArray memory = MemoryOf(300);
    m_cli->writeFile(QStringLiteral("mem.bin"), memory);
    m_cli->writeFile(QStringLiteral("link.set"), "1,50\r\n");
    QProcess p;
    p.setProcessEnvironment(m_cli->environment());
    p.setWorkingDirectory(m_cli->dir());
    p.start(CliPath(), {"--data-dir", m_cli->dir(), "--simulate", "--fast", "--sim-memory", "mem.bin", "--sim-fault",
                        "slow:50", "download", "--raw", "raw.txt", "--listing", "listing.txt"});
    QVERIFY(p.waitForStarted());
    const QString pageFile = m_cli->file(QStringLiteral("page.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(ReadText(pageFile).count(QStringLiteral("\r\n")) >= 2, 20000);
    ::kill(pid_t(p.processId()), SIGINT);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1); // stopped short
    const QString raw = ReadText(m_cli->file(QStringLiteral("raw.txt")));
    const int blocks = raw.size() / 600;
    QVERIFY2(blocks >= 2 && blocks < 31, qPrintable(QString::number(blocks)));
    QCOMPARE(raw, RawTextOf(memory).left(blocks * 600));
    // What was read is still processed.
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("listing.txt"))), qd::ListingOf(raw, 300));
    // The end in the run's words; download.log keeps the fixed word that scripts read.
    QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("结束：已停止")));
    QVERIFY(ReadText(m_cli->file(QStringLiteral("download.log"))).contains(QStringLiteral("outcome=stopped")));
    // The complete records read are archived, and the archive says the download is short.
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("已存入记录存档：新记录 %1 条").arg(blocks * 200 / 12)) &&
                 err.contains(QStringLiteral("下载未完成")),
             qPrintable(err));
}

// The clears' confirmation and the login asked on a terminal, through a pseudo-terminal.
void TestCliE2e::monitorLogOutlivesAKill()
{
    // The log is written as the frames come, each line flushed: a run killed without a
    // chance to finish keeps every line it logged, whole.
    QProcess p;
    p.setProcessEnvironment(m_cli->environment());
    p.setWorkingDirectory(m_cli->dir());
    p.start(CliPath(), {"--data-dir", m_cli->dir(), "--simulate", "--fast", "monitor", "--log", "frames.csv", "live",
                        "--count", "0", "--period", "20"});
    QVERIFY(p.waitForStarted());
    const QString log = m_cli->file(QStringLiteral("frames.csv"));
    QTRY_VERIFY_WITH_TIMEOUT(ReadText(log).count(u'\n') >= 7, 20000);
    ::kill(pid_t(p.processId()), SIGKILL);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFtime,direction,hex,meaning,marks,reply ms\n"));
    QVERIFY(bytes.endsWith('\n')); // no line cut in half
    const QStringList rows = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts).mid(1);
    QVERIFY(rows.size() >= 6);
    for (qsizetype k = 0; k + 1 < rows.size(); k += 2) {
        QVERIFY2(rows[k].contains(QStringLiteral(",sent,01 03 00 00 00 02 C4 0B,")), qPrintable(rows[k]));
        QVERIFY2(rows[k + 1].contains(QStringLiteral(",received,01 03 04 ")), qPrintable(rows[k + 1]));
    }
}

void TestCliE2e::onTerminal()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString driver = QStringLiteral(QD4715_CLI_TEST_DIR "/on_terminal.py");
    if (!QFileInfo(python).isExecutable())
        QSKIP("/usr/bin/python3 is needed to run the twin on a pseudo-terminal");
    const auto onTerminal = [&](const QString &answers, const QStringList &args) {
        QProcess p;
        QProcessEnvironment env = m_cli->environment();
        env.remove(QStringLiteral("QD4715_USER"));
        env.remove(QStringLiteral("QD4715_PASSWORD"));
        env.insert(QStringLiteral("QD_ANSWERS"), answers);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_cli->dir());
        p.start(python, QStringList{driver, CliPath(), QStringLiteral("--data-dir"), m_cli->dir()} + args);
        CliRun r;
        r.finished = p.waitForFinished(60000);
        r.exitCode = p.exitCode();
        r.err = QString::fromUtf8(p.readAllStandardOutput()); // the terminal holds both streams
        return r;
    };
    const QString login = QStringLiteral("User Name: =demo;PassWord: =demo;");

    const CliRun no = onTerminal(login + QStringLiteral("[y/N]=n"), m_sim + QStringList{"clear-pointer"});
    CHECK_EXIT(no, 2);
    QVERIFY(SentFrames(no).isEmpty());
    // The password is not echoed; the user name is.
    QVERIFY2(no.err.contains(QStringLiteral("User Name: demo")), qPrintable(no.err));
    QVERIFY2(!no.err.section(QStringLiteral("PassWord: "), 1).contains(QStringLiteral("demo")), qPrintable(no.err));

    const CliRun yes = onTerminal(login + QStringLiteral("[y/N]=y"), m_sim + QStringList{"clear-count"});
    CHECK_EXIT(yes, 0);
    QCOMPARE(SentFrames(yes).size(), 2);

    // A download on a terminal draws its progress bar there.
    m_cli->writeFile(QStringLiteral("mem.bin"), MemoryOf(37));
    const CliRun download =
        onTerminal(login, m_sim + QStringList{"--sim-memory", "mem.bin", "download", "--listing", "listing.txt"});
    CHECK_EXIT(download, 0);
    QVERIFY2(download.err.contains(QStringLiteral("] 4/4")), qPrintable(download.err));

    const CliRun wrong = onTerminal(QStringLiteral("User Name: =demo;PassWord: =nope"), m_sim + QStringList{"info"});
    CHECK_EXIT(wrong, 3);
    QVERIFY(SentFrames(wrong).isEmpty());

    // Ctrl-C at the password prompt ends the run and leaves the terminal echoing again.
    // A shell that outlives the interrupt reports the terminal's settings afterwards.
    const QString script =
        QStringLiteral("trap : INT; '%1' --data-dir '%2' --simulate info; echo \"status $?\"; stty -a")
            .arg(CliPath(), m_cli->dir());
    QProcess shell;
    QProcessEnvironment env = m_cli->environment();
    env.remove(QStringLiteral("QD4715_USER"));
    env.remove(QStringLiteral("QD4715_PASSWORD"));
    env.insert(QStringLiteral("QD_ANSWERS"), QStringLiteral("User Name: =demo;PassWord: =\x03"));
    shell.setProcessEnvironment(env);
    shell.start(python, {driver, QStringLiteral("/bin/sh"), QStringLiteral("-c"), script});
    QVERIFY(shell.waitForFinished(60000));
    const QString seen = QString::fromUtf8(shell.readAllStandardOutput());
    QVERIFY2(seen.contains(QStringLiteral("status 130")), qPrintable(seen));
    QVERIFY2(seen.contains(QRegularExpression(QStringLiteral("(^|\\s)echo(\\s|$)"))), qPrintable(seen));
    QVERIFY2(!seen.contains(QStringLiteral("-echo ")), qPrintable(seen));
}

void TestCliE2e::unattendedNeverAsks()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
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

void TestCliE2e::pseudoTerminalTwin()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    if (!QFileInfo(SimPath()).isExecutable())
        QSKIP("qd4715-sim not built: build the qd4715-sim target to run this test");
    const auto startSim = [](QProcess &sim, const QStringList &args) -> QString {
        sim.start(SimPath(), args);
        if (!sim.waitForStarted() || !sim.waitForReadyRead(10000))
            return {};
        while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
        }
        return QString::fromUtf8(sim.readLine()).trimmed();
    };
    // 38400 baud, as the saved rate: the blocks cross the line four times faster.
    m_cli->writeFile(QStringLiteral("comm.set"), "1,38400\r\n");
    QProcess sim;
    const QString device = startSim(sim, {"--records", "20", "--station", "3", "--baud", "38400"});
    if (device.isEmpty())
        QSKIP(qPrintable(
            QStringLiteral("qd4715-sim gave no device path: %1").arg(QString::fromUtf8(sim.readAllStandardError()))));
    const CliRun info = m_cli->runProcess({"--port", device, "--station", "3", "--fast", "--json", "info"});
    const CliRun download =
        m_cli->runProcess({"--port", device, "--station", "3", "--fast", "download", "--listing", "l.txt"});
    // A COM number through ports.set, and the port and station of the settings files.
    m_cli->writeFile(QStringLiteral("ports.set"), QStringLiteral("7,\"%1\"\r\n").arg(device).toUtf8());
    const CliRun byNumber = m_cli->runProcess({"--port", "COM7", "--station", "3", "--fast", "interval"});
    m_cli->writeFile(QStringLiteral("comm.set"), "7,38400\r\n");
    m_cli->writeFile(QStringLiteral("ModSet.set"), "3,2,3\r\n");
    const CliRun byDefault = m_cli->runProcess({"--fast", "--json", "info"});
    sim.terminate();
    sim.waitForFinished(5000);
    CHECK_EXIT(info, 0);
    QCOMPARE(LastJson(info.out), (QJsonObject{{"records", 20}, {"pointer", 240}, {"pages", 3}}));
    CHECK_EXIT(download, 0);
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("l.txt"))).count(QStringLiteral("\r\n")), 20);
    CHECK_EXIT(byNumber, 0);
    CHECK_EXIT(byDefault, 0);
    QCOMPARE(byDefault.out, info.out);

    m_cli->writeFile(QStringLiteral("comm.set"), "1,9600\r\n");
    m_cli->writeFile(QStringLiteral("ModSet.set"), "3,2,1\r\n");
    QProcess silent;
    const QString silentDevice = startSim(silent, {"--fault", "silent"});
    QVERIFY(!silentDevice.isEmpty());
    const CliRun none = m_cli->runProcess({"--port", silentDevice, "--fast", "interval"}); // one wait
    silent.terminate();
    silent.waitForFinished(5000);
    CHECK_EXIT(none, 1);
    QVERIFY(none.err.contains(qd::DescribeLinkError(qd::LinkError::NoReply)));
}

QTEST_GUILESS_MAIN(TestCliE2e)
#include "tst_cli_e2e.moc"
