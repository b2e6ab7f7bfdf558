// The version line and the language choice of the three programs: the built programs
// run as processes, and the choice between --lang and the program folder's language.set.
// --version writes nothing; --help speaks the run's language.
#include "appinfo/Language.h"
#include "appinfo/Version.h"
#include "settings/LanguageSetting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Checks the language choice on two levels: qd::ChosenLanguage called directly with argument
// lists, and the built programs run as child processes. A process test takes its row, puts a
// temporary folder in place of "@" in the arguments, starts the program, waits up to 30 seconds
// for its end and then judges exit code or output. Each row has a folder of its own, so no
// settings file carries over. Where a program does not exist, its rows are skipped.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void programsPrintVersion_data();
    void programsPrintVersion();
    void programsRefuseUnknownLanguage_data();
    void programsRefuseUnknownLanguage();
    void programsLoadTheTranslation_data();
    void programsLoadTheTranslation();
    void helpInTheRunsLanguage_data();
    void helpInTheRunsLanguage();

private:
    // QD4715_BIN_DIR must name the folder of the built programs. The result is only a path; the
    // tests ask whether the file exists before they start it.
    static QString program(const QString &name) { return QDir(qEnvironmentVariable("QD4715_BIN_DIR")).filePath(name); }
};

void TestLanguage::chosenLanguage_data()
{
    // The list begins with the program name, as a real argument list does.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("languageSet"); // empty: no language.set
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing chosen") << QStringList{"qd4715"} << QByteArray() << QString() << false;
    QTest::newRow("--lang en") << QStringList{"qd4715", "--lang", "en"} << QByteArray() << "en" << false;
    // "system" comes back as it stands; it is not turned into a locale name here.
    QTest::newRow("--lang=system") << QStringList{"qd4715", "--lang=system"} << QByteArray() << "system" << false;
    // The file holds the value in quotes with a line end, and the choice is the bare word.
    QTest::newRow("language.set") << QStringList{"qd4715"} << QByteArray("\"en\"\r\n") << "en" << false;
    QTest::newRow("--lang beats language.set")
        << QStringList{"qd4715", "--lang", "zh_CN"} << QByteArray("\"en\"\r\n") << "zh_CN" << false;
    // The same unknown "fr" is treated in two ways: in the file it counts as no choice and raises
    // no error, on the command line it is an error.
    QTest::newRow("unknown in language.set: passed over")
        << QStringList{"qd4715"} << QByteArray("\"fr\"\r\n") << QString() << false;
    QTest::newRow("unknown --lang: refused")
        << QStringList{"qd4715", "--lang", "fr"} << QByteArray() << QString() << true;
    QTest::newRow("--lang without a value") << QStringList{"qd4715", "--lang"} << QByteArray() << QString() << true;
}

void TestLanguage::chosenLanguage()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, languageSet);
    QFETCH(QString, chosen);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With an empty value no file is made at all, so these rows test a missing language.set and
    // not an empty one.
    if (!languageSet.isEmpty()) {
        QFile f(dir.filePath(QStringLiteral("language.set")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file closes at the end of this block, so the text is on disk before ChosenLanguage()
        // looks for it.
        f.write(languageSet);
    }
    QString error;
    QCOMPARE(qd::ChosenLanguage(args, dir.path(), &error), chosen);
    // Works both ways: a refusal must give an error text, and an accepted or passed over choice
    // must leave it empty.
    QCOMPARE(!error.isEmpty(), refused);
}

void TestLanguage::programsPrintVersion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args");
    for (const char *name : {"qd4715", "qd4715-cli", "qd4715-sim"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << QStringList{"--version"};
        // newRow() copies the row name, so the temporary made by qPrintable may go after the
        // statement.
        QTest::newRow(qPrintable(QStringLiteral("%1 --lang en").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << QStringList{"--lang", "en", "--version"};
    }
    // "@": a folder that does not exist and must not be made.
    QTest::newRow("qd4715 --data-dir") << "qd4715" << QStringList{"--data-dir", "@/folder", "--version"};
    QTest::newRow("qd4715-cli --data-dir") << "qd4715-cli" << QStringList{"--data-dir", "@/folder", "--version"};
}

void TestLanguage::programsPrintVersion()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    if (!QFile::exists(program(name)))
        QSKIP("the program is not built on this platform");
    // A home of its own, to see that no per-user folder or file appears.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // "@/folder" becomes a path inside the home folder, so the check for an empty home at the end
    // also shows that --data-dir did not make it.
    args.replaceInStrings(QStringLiteral("@"), home.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // Set besides HOME because an XDG variable inherited from the environment would win over HOME
    // and lead the program out of the test folder.
    for (const char *xdg : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        env.insert(QLatin1String(xdg), home.filePath(QLatin1String(xdg)));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program(name), args);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    // The whole output must match, one line and nothing else. The Qt version is the one this test
    // runs with, so the programs have to run with the same Qt.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
             QStringLiteral("%1 %2 (Qt %3)\n").arg(name, QLatin1String(qd::ProgramVersion), QLatin1String(qVersion())));
    // Hidden entries are asked for, as a folder such as .config would otherwise go unnoticed.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestLanguage::programsRefuseUnknownLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args");
    // "@": a fresh program folder.
    QTest::newRow("qd4715") << "qd4715" << QStringList{"--lang", "xx", "--data-dir", "@"};
    QTest::newRow("qd4715-cli") << "qd4715-cli" << QStringList{"--lang", "xx", "--data-dir", "@", "info"};
    QTest::newRow("qd4715-sim") << "qd4715-sim" << QStringList{"--lang", "xx"};
}

void TestLanguage::programsRefuseUnknownLanguage()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    if (!QFile::exists(program(name)))
        QSKIP("the program is not built on this platform");
    QTemporaryDir dir;
    args.replaceInStrings(QStringLiteral("@"), dir.path());
    QProcess p;
    p.start(program(name), args);
    QVERIFY(p.waitForFinished(30000));
    // The refusal has an exit code of its own, and standard output stays empty, so a script
    // reading it gets no half result.
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardError().contains("unknown language \"xx\""));
    QVERIFY(p.readAllStandardOutput().isEmpty());
}

void TestLanguage::programsLoadTheTranslation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args"); // "@": a fresh program folder
    QTest::addColumn<QByteArray>("input");
    // The password comes through standard input, from the input column.
    QTest::newRow("qd4715") << "qd4715" << QStringList{"--lang", "en", "--data-dir", "@", "--hash-password"}
                            << QByteArray("secret\n");
    // raw.txt is written by the test into the folder that replaces "@".
    QTest::newRow("qd4715-cli") << "qd4715-cli" << QStringList{"--lang", "en", "--data-dir", "@", "decode", "@/raw.txt"}
                                << QByteArray();
    // The simulator serves until stopped: it is stopped once it names its device.
    QTest::newRow("qd4715-sim") << "qd4715-sim" << QStringList{"--lang", "en", "--records", "0"} << QByteArray();
}

void TestLanguage::programsLoadTheTranslation()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    if (!QFile::exists(program(name)))
        QSKIP("the program is not built on this platform");
    QTemporaryDir dir;
    {
        // Written for every row, though only the decode row names it. The inner block closes the
        // file before the program starts.
        QFile raw(dir.filePath(QStringLiteral("raw.txt")));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(" 5B 5D 24 12 31 08 30 00 09 C4 03 E8\r\n");
    }
    args.replaceInStrings(QStringLiteral("@"), dir.path());
    QProcess p;
    p.start(program(name), args);
    QVERIFY(p.waitForStarted());
    p.write(input);
    // Gives the program an end of input after the bytes just written, so one that reads to the end
    // does not wait for more.
    p.closeWriteChannel();
    if (name == QLatin1String("qd4715-sim")) {
        // The macro keeps the event loop running while it waits for a full line on standard
        // output. Only then is the simulator told to stop, and it must still end with exit code 0.
        QTRY_VERIFY_WITH_TIMEOUT(p.canReadLine(), 30000);
        p.terminate();
    }
    QVERIFY(p.waitForFinished(30000));
    // Reading empties the buffer, so the text is kept for both checks below.
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(!err.contains("cannot be loaded"), err.constData());
    // The programs' own words only: no log category line ("qd4715.sim: ...") unasked.
    QVERIFY2(!QString::fromUtf8(err).contains(QRegularExpression(QStringLiteral("(^|\\n)qd4715\\.[a-z.]+: "))),
             err.constData());
    QCOMPARE(p.exitCode(), 0);
}

void TestLanguage::helpInTheRunsLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args"); // "@": a program folder holding language.set "zh_CN"
    // This text must appear somewhere in the output; the next column tells which language may not.
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("english");
    QTest::newRow("qd4715 en") << "qd4715" << QStringList{"--lang", "en", "--help"} << "--data-dir DIR" << true;
    QTest::newRow("qd4715 zh_CN") << "qd4715" << QStringList{"--lang", "zh_CN", "--help"} << "用法：qd4715 [选项]"
                                  << false;
    // No --lang here: the Chinese must come from language.set in the program folder.
    QTest::newRow("qd4715 language.set") << "qd4715" << QStringList{"--data-dir", "@", "--help"} << "程序文件夹"
                                         << false;
    QTest::newRow("qd4715 refusal in zh_CN")
        << "qd4715" << QStringList{"--lang", "zh_CN", "--bogus"} << "未知选项" << false;
    QTest::newRow("qd4715 account tool in zh_CN")
        << "qd4715" << QStringList{"--lang", "zh_CN", "--hash-password", "--add-account", "op"} << "密码从终端读取"
        << false;
    QTest::newRow("qd4715-sim en") << "qd4715-sim" << QStringList{"--lang", "en", "--help"} << "Station address"
                                   << true;
    QTest::newRow("qd4715-sim zh_CN") << "qd4715-sim" << QStringList{"--lang", "zh_CN", "--help"} << "站号，1 到 247"
                                      << false;
    // 0 lies just below the station range of 1 to 247, so this row gets the refusal and not the
    // help.
    QTest::newRow("qd4715-sim refusal in zh_CN")
        << "qd4715-sim" << QStringList{"--lang", "zh_CN", "--station", "0"} << "--station 须为" << false;
}

void TestLanguage::helpInTheRunsLanguage()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QFETCH(bool, english);
    if (!QFile::exists(program(name)))
        QSKIP("the program is not built on this platform");
    QTemporaryDir dir;
    {
        // Made for every row, but only the row with "@" in its arguments points the program at
        // this folder.
        QFile set(dir.filePath(QStringLiteral("language.set")));
        QVERIFY(set.open(QIODevice::WriteOnly));
        set.write("\"zh_CN\"\r\n");
    }
    args.replaceInStrings(QStringLiteral("@"), dir.path());
    QProcess p;
    p.start(program(name), args);
    QVERIFY(p.waitForFinished(30000));
    // Both channels are joined, so a row need not say whether its text is help or a refusal, or
    // where it is printed.
    const QString printed = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(printed.contains(says), qPrintable(printed));
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    // Three English words in a row: a sentence left over (option names and values are
    // single words).
    static const QRegularExpression sentence(QStringLiteral("[A-Za-z][a-z]+ +[a-z]{2,} +[a-z]{2,}"));
    // The pattern is that of the other language: English output may hold no Chinese character,
    // Chinese output no run of three English words.
    QVERIFY2(!printed.contains(english ? chinese : sentence), qPrintable(printed));
}

// A QCoreApplication is enough to run processes and the event loop, so this test needs no screen.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
