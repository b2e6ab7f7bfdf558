// The command line's link diagnostics as a user runs them, in this process on the
// steered clock: monitor with a log, --stats with injected faults, and the words for a
// missing port (tst_cli_scan has the search on a pseudo-terminal).
#include "CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <memory>

class TestCliDiag : public QObject {
    Q_OBJECT
private slots:
    void init();
    void monitorLogsEveryFrame();
    void statsAfterACommand();
    void missingPortSaysWhatToDo();
    void unwritableLogIsRefusedBeforeAnythingIsSent();
    void scanTellsALateRecorderAndWhatItTried();
    void statsConcludeAndCountRetries();

private:
    std::unique_ptr<CliRunner> m_cli;
};

void TestCliDiag::init()
{
    m_cli = std::make_unique<CliRunner>();
    // The saved serial settings: port 1 at 9600 baud.
    m_cli->writeFile(QStringLiteral("comm.set"), "1,9600\r\n");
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
    QCOMPARE(rows.size(), 3); // the header, then the failed exchange with its request
    QVERIFY2(rows[1].contains(QStringLiteral(",sent,01 03 00 2D 00 01 ")), qPrintable(rows[1]));
    QVERIFY2(rows[2].contains(QStringLiteral(",received,")) && rows[2].contains(QStringLiteral("CRC 错误")),
             qPrintable(rows[2]));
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
    CHECK_EXIT(r, 6);
    QVERIFY2(r.err.contains(QStringLiteral("串口 %1 未打开：设备不存在").arg(impossible)), qPrintable(r.err));
    QVERIFY(SentFrames(r).isEmpty());
}

void TestCliDiag::unwritableLogIsRefusedBeforeAnythingIsSent()
{
    // A folder under a regular file can never be made, whoever runs the test.
    m_cli->writeFile(QStringLiteral("plain"), "x");
    for (const char *log : {"plain/frames.csv", "plain/frames.txt"}) {
        const CliRun r = m_cli->run({"--simulate", "monitor", "--log", log, "info"});
        CHECK_EXIT(r, 2);
        QVERIFY2(r.err.contains(QStringLiteral("cannot write %1").arg(QString::fromLatin1(log))), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("nothing sent")), qPrintable(r.err));
        QVERIFY(SentFrames(r).isEmpty());
    }
}

void TestCliDiag::scanTellsALateRecorderAndWhatItTried()
{
    // A recorder 30 ms late: found with a longer wait, and the wait that would do.
    const QStringList late{"--simulate", "--station",  "7",   "--sim-fault", "slow:30",
                           "scan",       "--stations", "5-9", "--bauds",     "9600"};
    const CliRun r = m_cli->run(late);
    CHECK_EXIT(r, 0);
    QVERIFY2(r.out.contains(QStringLiteral("station 7  400 records")) &&
                 r.out.contains(QStringLiteral("(late: found with a longer wait)")),
             qPrintable(r.out));
    // Request and reply on the wire, the turnaround and the 30 ms: about 49 ms.
    QVERIFY2(r.err.contains(QRegularExpression(
                 QStringLiteral("at 9600, station 7 answered after 4[6-9] ms: try --timeout 100\\n"))),
             qPrintable(r.err));
    QVERIFY2(!r.out.contains(QStringLiteral("station 8")), qPrintable(r.out));
    // With that wait it answers in time.
    const CliRun given = m_cli->run(late + QStringList{"--timeout", "100"});
    CHECK_EXIT(given, 0);
    QVERIFY2(!given.err.contains(QStringLiteral("answered after")), qPrintable(given.err));
    QCOMPARE(given.waits, QList<int>(5, 100));

    // Nothing found: what was tried, rate by rate.
    const CliRun none =
        m_cli->run({"--simulate", "--sim-fault", "silent", "scan", "--stations", "1-3", "--bauds", "9600,19200"});
    CHECK_EXIT(none, 1);
    QVERIFY2(none.err.contains(QStringLiteral("no recorder found")), qPrintable(none.err));
    QVERIFY2(none.err.contains(
                 QStringLiteral("searched COM1 (simulated recorder): 9600 8N1 stations 1-3, 19200 8N1 stations 1-3")),
             qPrintable(none.err));

    for (const char *bad : {"9", "5001", "x"}) {
        const CliRun refused = m_cli->run({"--simulate", "scan", "--timeout", bad});
        CHECK_EXIT(refused, 2);
        QVERIFY(SentFrames(refused).isEmpty());
    }
}

void TestCliDiag::statsConcludeAndCountRetries()
{
    // Every read refused with one code: the diagnosis names it.
    const CliRun refused = m_cli->run({"--simulate", "--json", "--sim-fault", "exception:2", "stats", "--count", "3"});
    CHECK_EXIT(refused, 1);
    const QJsonObject o = JsonLines(refused.out).last().value("stats").toObject();
    QCOMPARE(o.value("exceptions").toObject().value("2").toInt(), 3);
    QVERIFY2(o.value("diagnosis")
                 .toString()
                 .startsWith(QStringLiteral("every request refused (exception 02 ILLEGAL DATA ADDRESS)")),
             qPrintable(o.value("diagnosis").toString()));
    const QJsonObject station = o.value("perStationAndFunction").toArray().first().toObject();
    QCOMPARE(station.value("station").toInt(), 1);
    QCOMPARE(station.value("function").toInt(), 3);
    QCOMPARE(station.value("requests").toInt(), 3);

    // A download that loses every third block reply tries those blocks again.
    const CliRun retried = m_cli->run({"--simulate", "--sim-fault", "drop:3", "--stats", "download"});
    CHECK_EXIT(retried, 0);
    QVERIFY2(retried.err.contains(QRegularExpression(QStringLiteral("retries [1-9]"))), qPrintable(retried.err));
    QVERIFY2(retried.err.contains(QStringLiteral("by station and function:")), qPrintable(retried.err));
}

QTEST_GUILESS_MAIN(TestCliDiag)
#include "tst_cli_diag.moc"
