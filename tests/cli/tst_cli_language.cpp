// qd4715-cli speaks one language per run: English by default and with --lang en (its own
// texts and the recorder's Chinese core messages through the English translation), the
// recorder's Chinese with --lang zh_CN or a language.set of zh_CN (its own texts through
// the Chinese translation). No log category line reaches the operator unless asked for.
// Run in this process, but for the system's language and the credential storage: a
// process reads its locale and finds its session bus once, so those rows run the built
// program.
#include "CliRunner.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

class TestCliLanguage : public QObject {
    Q_OBJECT
private slots:
    void oneLanguagePerRun_data();
    void oneLanguagePerRun();
    void storageProblemInRunsLanguage_data();
    void storageProblemInRunsLanguage();
};

namespace {
const QRegularExpression kChinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
// Three English words in a row, not a placeholder (FILE, COMn): a sentence left over in a
// Chinese run.
const QRegularExpression kEnglish(QStringLiteral("[A-Za-z][a-z]+ +[a-z]{2,} +[a-z]{2,}"));
// "qd4715.modbus: cannot open ..." at the start of a line.
const QRegularExpression kCategoryLine(QStringLiteral("(^|\\n)qd4715\\.[a-z.]+: "));
} // namespace

void TestCliLanguage::oneLanguagePerRun_data()
{
    QTest::addColumn<QByteArray>("languageSet"); // empty: no language.set
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("locale"); // empty: the test's own
    // Three stored records keep the download short.
    const QStringList download{"--simulate", "--fast", "--sim-memory", "mem.bin",
                               "download",   "--xls",  "--listing",    "l.txt"};
    const QStringList noPort{"--port", "/nonexistent/ttyQD", "info"}; // the port-open wording
    const QStringList en{"--lang", "en"};
    const QStringList zh{"--lang", "zh_CN"};

    QTest::newRow("default: usage error")
        << QByteArray() << QStringList{"archive"} << 2 << "archive needs one of: recorders" << true << QString();
    QTest::newRow("default: download") << QByteArray() << download << 0 << "Excel workbook written: " << true
                                       << QString();
    QTest::newRow("en: option error") << QByteArray() << en + QStringList{"--bogus"} << 2
                                      << " (qd4715-cli --help shows the usage)" << true << QString();
    QTest::newRow("en: no such port") << QByteArray() << en + noPort << 6
                                      << "Port /nonexistent/ttyQD not open: device not found" << true << QString();
    QTest::newRow("en: help") << QByteArray() << en + QStringList{"--help"} << 0 << "COMMAND" << true << QString();
    QTest::newRow("language.set zh_CN, --lang en wins")
        << QByteArray("zh_CN") << en + download << 0 << "Excel workbook written: " << true << QString();

    QTest::newRow("zh_CN: usage error") << QByteArray() << zh + QStringList{"archive"} << 2
                                        << "archive 须跟以下之一：recorders" << false << QString();
    QTest::newRow("zh_CN: download") << QByteArray() << zh + download << 0 << "EXCEL数据表已成功生成，文件所在位置为"
                                     << false << QString();
    QTest::newRow("zh_CN: option error") << QByteArray() << zh + QStringList{"--bogus"} << 2
                                         << "（qd4715-cli --help 显示用法）" << false << QString();
    QTest::newRow("zh_CN: help") << QByteArray() << zh + QStringList{"--help"} << 0
                                 << "用法：qd4715-cli [全局选项] 命令" << false << QString();
    QTest::newRow("zh_CN: no such port") << QByteArray() << zh + noPort << 6
                                         << "串口 /nonexistent/ttyQD 未打开：设备不存在" << false << QString();
    QTest::newRow("system: a Chinese locale") << QByteArray() << QStringList{"--lang", "system", "archive"} << 2
                                              << "archive 须跟以下之一" << false << "zh_CN.UTF-8";
    QTest::newRow("system: a locale without a translation")
        << QByteArray() << QStringList{"--lang", "system", "archive"} << 2 << "archive needs one of" << true
        << "de_DE.UTF-8";
    QTest::newRow("language.set zh_CN: download")
        << QByteArray("zh_CN") << download << 0 << "EXCEL数据表已成功生成，文件所在位置为" << false << QString();
    // The summary's end word in the sentence; download.log keeps "completed".
    QTest::newRow("zh_CN: the download's end")
        << QByteArray() << zh + download << 0 << "结束：已完成" << false << QString();
    QTest::newRow("en: the download's end")
        << QByteArray() << en + download << 0 << "end: completed" << true << QString();
}

void TestCliLanguage::oneLanguagePerRun()
{
    QFETCH(QByteArray, languageSet);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(bool, english);
    QFETCH(QString, locale);
    CliRunner cli;
    QVERIFY(cli.valid());
    if (!locale.isEmpty()) {
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            cli.environment().insert(QLatin1String(name), locale);
        cli.environment().remove(QStringLiteral("LANGUAGE"));
    }
    if (!languageSet.isEmpty())
        cli.chooseLanguage(languageSet);
    cli.writeFile(QStringLiteral("mem.bin"),
                  QByteArray::fromHex("5B5D241231083000 09C403E8 5B5D241231083500 09C603E9 5B5D241231084000 09C803EA"));
    // As an operator runs it: no log lines asked for.
    cli.environment().remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!locale.isEmpty() && (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable()))
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
    const CliRun r = locale.isEmpty() ? cli.run(args) : cli.runProcess(args);
    QVERIFY2(r.finished, "qd4715-cli did not finish");
    QCOMPARE(r.exitCode, exitCode);
    // The listing is data; the messages are what the operator reads.
    QString printed = r.out + r.err;
    QVERIFY2(printed.contains(says), qPrintable(printed));
    QVERIFY2(!printed.contains(kCategoryLine), qPrintable(printed));
    if (args.contains(QLatin1String("download"))) {
        QVERIFY(ReadText(cli.file(QStringLiteral("download.log"))).contains(QLatin1String("outcome=completed")));
        printed.remove(ReadText(cli.file(QStringLiteral("l.txt")))); // data, in every language
    }
    printed.remove(cli.dir()); // paths are the system's
    // A new recorder's default name is archive data, the same from every computer.
    printed.remove(QStringLiteral("Station 1 on simulated recorder"));
    QVERIFY2(!printed.contains(english ? kChinese : kEnglish), qPrintable(printed));
}

void TestCliLanguage::storageProblemInRunsLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("says");
    QTest::newRow("en") << "en"
                        << "the system's credential storage is not available: ";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "系统的凭据存储不可用：";
}

void TestCliLanguage::storageProblemInRunsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, says);
    CliRunner cli;
    QVERIFY(cli.valid());
    // The login the window remembered, its password in a storage that cannot be reached.
    cli.environment().remove(QStringLiteral("QD4715_USER"));
    cli.environment().remove(QStringLiteral("QD4715_PASSWORD"));
    cli.environment().remove(QStringLiteral("QT_LOGGING_RULES"));
    cli.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                             QStringLiteral("unix:path=") + cli.file(QStringLiteral("no-bus")));
    cli.writeFile(QStringLiteral("startlogin.set"), "\"demo\",\"\"\r\n");
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable())
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
    const CliRun r = cli.runProcess({QStringLiteral("--lang"), lang, QStringLiteral("--unattended"),
                                     QStringLiteral("--simulate"), QStringLiteral("info")});
    QVERIFY2(r.finished, "qd4715-cli did not finish");
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QVERIFY2(!r.err.contains(QLatin1String("login.set")), qPrintable(r.err)); // not "does not match login.set"
}

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_cli_language.moc"
