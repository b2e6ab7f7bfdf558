// The command line's link diagnostics as a user runs them, in this process on the
// steered clock: monitor with a log, --stats with injected faults, and the words for a
// missing port (tst_cli_scan has the search on a pseudo-terminal).
#include "CliRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <memory>

class TestCliDiag : public QObject {
    Q_OBJECT
private slots:
    void init();
    void monitorLogsEveryFrame();
    void statsAfterACommand();
    void missingPortSaysWhatToDo();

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
    CHECK_EXIT(r, 6);
    QVERIFY2(r.err.contains(QStringLiteral("串口 %1 未打开：设备不存在").arg(impossible)), qPrintable(r.err));
    QVERIFY(SentFrames(r).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliDiag)
#include "tst_cli_diag.moc"
