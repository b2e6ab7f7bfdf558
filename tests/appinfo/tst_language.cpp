// The version line and the language choice of the three programs: the built programs
// run as processes, and the choice between --lang and the program folder's language.set.
#include "appinfo/Language.h"
#include "appinfo/Version.h"
#include "settings/LanguageSetting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

private:
    static QString program(const QString &name) { return QDir(qEnvironmentVariable("QD4715_BIN_DIR")).filePath(name); }
};

void TestLanguage::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("languageSet"); // empty: no language.set
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing chosen") << QStringList{"qd4715"} << QByteArray() << QString() << false;
    QTest::newRow("--lang en") << QStringList{"qd4715", "--lang", "en"} << QByteArray() << "en" << false;
    QTest::newRow("--lang=system") << QStringList{"qd4715", "--lang=system"} << QByteArray() << "system" << false;
    QTest::newRow("language.set") << QStringList{"qd4715"} << QByteArray("\"en\"\r\n") << "en" << false;
    QTest::newRow("--lang beats language.set")
        << QStringList{"qd4715", "--lang", "zh_CN"} << QByteArray("\"en\"\r\n") << "zh_CN" << false;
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
    if (!languageSet.isEmpty()) {
        QFile f(dir.filePath(QStringLiteral("language.set")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(languageSet);
    }
    QString error;
    QCOMPARE(qd::ChosenLanguage(args, dir.path(), &error), chosen);
    QCOMPARE(!error.isEmpty(), refused);
}

void TestLanguage::programsPrintVersion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args");
    for (const char *name : {"qd4715", "qd4715-cli", "qd4715-sim"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << QStringList{"--version"};
        QTest::newRow(qPrintable(QStringLiteral("%1 --lang en").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << QStringList{"--lang", "en", "--version"};
    }
}

void TestLanguage::programsPrintVersion()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    if (!QFile::exists(program(name)))
        QSKIP("the program is not built on this platform");
    QProcess p;
    p.start(program(name), args);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
             QStringLiteral("%1 %2 (Qt %3)\n").arg(name, QLatin1String(qd::ProgramVersion), QLatin1String(qVersion())));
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
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardError().contains("unknown language \"xx\""));
    QVERIFY(p.readAllStandardOutput().isEmpty());
}

void TestLanguage::programsLoadTheTranslation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args"); // "@": a fresh program folder
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("qd4715") << "qd4715" << QStringList{"--lang", "en", "--data-dir", "@", "--hash-password"}
                            << QByteArray("secret\n");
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
        QFile raw(dir.filePath(QStringLiteral("raw.txt")));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(" 5B 5D 24 12 31 08 30 00 09 C4 03 E8\r\n");
    }
    args.replaceInStrings(QStringLiteral("@"), dir.path());
    QProcess p;
    p.start(program(name), args);
    QVERIFY(p.waitForStarted());
    p.write(input);
    p.closeWriteChannel();
    if (name == QLatin1String("qd4715-sim")) {
        QTRY_VERIFY_WITH_TIMEOUT(p.canReadLine(), 30000);
        p.terminate();
    }
    QVERIFY(p.waitForFinished(30000));
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(!err.contains("cannot be loaded"), err.constData());
    QCOMPARE(p.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
