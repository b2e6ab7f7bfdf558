// The command table's commands and options as a user finds them: in --help and every
// command's own --help (in this process), in the manual page and the bash completion
// the build made from the table (the files it installs), run through man and bash.
#include "CliRunner.h"

#include "cli/CommandTable.h"
#include "cli/ExitCode.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace qd::cli;

namespace {

// The tables name options without dashes, so "port" becomes "--port" here, the form in which the
// help, the manual page and the completion are searched for it.
QString Dashed(const QString &name)
{
    return QStringLiteral("--") + name;
}

// The page's roff (unpacked when the build compressed it).
QString ManPageRoff()
{
    // The folder and the suffix are string literals set by the build and joined by the
    // preprocessor, so the test reads the page of its own build. The suffix also tells whether the
    // page is compressed.
    const QString page = QStringLiteral(QD4715_BUILD_DIR "/man/qd4715-cli" QD4715_MAN_SUFFIX);
    if (page.endsWith(QLatin1String(".gz"))) {
        QProcess gzip;
        // -dc writes the unpacked text to standard output and leaves the built page as it is. If
        // gzip cannot run, the result is an empty text, and the caller's first check of the .TH
        // line fails.
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
        gzip.waitForFinished();
        return QString::fromUtf8(gzip.readAllStandardOutput());
    }
    return ReadText(page);
}

// Writes dashes as the page's source does: "--sim-baud" becomes "\-\-sim\-baud". A name taken from
// the tables has to pass through here before it is searched for in the roff. The text comes by
// value, so the caller's string stays unchanged.
QString Roff(QString text)
{
    return text.replace(QLatin1Char('-'), QLatin1String("\\-"));
}

const QString kCompletion = QStringLiteral(QD4715_BUILD_DIR "/packaging/qd4715-cli.bash");

// What bash offers for the command line, the last word being completed; sorted.
QStringList Complete(const QStringList &words, QString *error)
{
    // Quoting keeps an empty last word as an element of its own, which is how bash presents a word
    // not yet begun. The words themselves must not contain a single quote.
    QStringList quoted;
    for (const QString &w : words)
        quoted << QLatin1Char('\'') + w + QLatin1Char('\'');
    // Sets what bash would set before calling a completion function, then calls it directly.
    // COMP_CWORD is the index of the last word: for "qd4715-cli", "dow" it is 1. The && chain
    // stops at the first failure, so a script that cannot be sourced offers nothing and leaves its
    // message in the error text.
    const QString script = QStringLiteral("source '%1' && COMP_WORDS=(%2) && COMP_CWORD=%3 && _qd4715_cli && "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(kCompletion, quoted.join(u' '))
                               .arg(words.size() - 1);
    QProcess bash;
    bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), script});
    bash.waitForFinished();
    *error = QString::fromUtf8(bash.readAllStandardError());
    // With nothing to offer, printf still prints one empty line; skipping empty parts turns that
    // into an empty list.
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The order of the offers is not under test. Whoever compares with this list must sort the
    // expected one in the same way.
    offered.sort();
    return offered;
}

// These come in the order of the table; the completion tests sort them before comparing.
QStringList GlobalOptions()
{
    QStringList names;
    for (const OptionDoc &o : GlobalOptionDocs())
        names << Dashed(o.name);
    return names;
}

} // namespace

// The expected commands, options, exit statuses and word lists are read from the tables the
// program itself uses, so a new table entry is checked without a change here. The rows of
// completion_data() are written by hand and cover what depends on the words already typed.
class TestCliDocs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void helpListsEveryCommandAndOption();
    void manPageListsEveryCommandAndOption();
    void completionOffersEveryCommandAndOption();
    void completion_data();
    void completion();

private:
    // Made anew by init() before each test function and each data row, so no run sees the files of
    // an earlier one.
    std::unique_ptr<CliRunner> m_cli;
};

void TestCliDocs::init()
{
    m_cli = std::make_unique<CliRunner>();
    // A failure here keeps Qt Test from running the test function that follows.
    QVERIFY(m_cli->valid());
}

void TestCliDocs::helpListsEveryCommandAndOption()
{
    const CliRun help = m_cli->run({"--help"});
    CHECK_EXIT(help, 0);
    for (const QString &option : GlobalOptions())
        QVERIFY2(help.out.contains(QStringLiteral("  %1").arg(option)), qPrintable(option));
    for (const CommandDoc &c : CommandDocs()) {
        // The line break and two spaces tie the name to the start of an entry; the name inside a
        // sentence would not do.
        QVERIFY2(help.out.contains(QStringLiteral("\n  %1").arg(c.name)), qPrintable(c.name));
        // Each command's own help: its forms and every option with what it does, not the
        // program's help.
        const CliRun own = m_cli->run({c.name, "--help"});
        CHECK_EXIT(own, 0);
        // The space after the name keeps a longer command name with the same beginning from
        // passing.
        QVERIFY2(own.out.startsWith(QStringLiteral("Usage: qd4715-cli [global options] %1 ").arg(c.name)),
                 qPrintable(own.out));
        QVERIFY2(!own.out.contains(QStringLiteral("Global options:")), qPrintable(c.name));
        for (const OptionDoc &o : c.options)
            QVERIFY2(own.out.contains(QStringLiteral("  %1").arg(Dashed(o.name))),
                     qPrintable(c.name + u' ' + Dashed(o.name)));
    }
    // Every exit status, with a word of its meaning.
    for (const ExitStatus &s : ExitStatuses())
        QVERIFY2(help.out.contains(QStringLiteral("\n  %1  ").arg(s.code)), qPrintable(QString::number(s.code)));
    // A global option may follow the command and still asks for the command's help.
    const CliRun monitor = m_cli->run({"monitor", "--help"});
    QVERIFY(monitor.out.startsWith(QStringLiteral("Usage: qd4715-cli [global options] monitor ")));
}

void TestCliDocs::manPageListsEveryCommandAndOption()
{
    const QString roff = ManPageRoff();
    QVERIFY2(roff.contains(QStringLiteral(".TH \"QD4715-CLI\" 1 \"" QD4715_RELEASE_DATE "\" ")),
             qPrintable(roff.left(300)));
    for (const char *section : {".SH NAME", ".SH SYNOPSIS", ".SH OPTIONS", ".SH COMMANDS", ".SH \"EXIT STATUS\"",
                                ".SH ENVIRONMENT", ".SH FILES"})
        QVERIFY2(roff.contains(QLatin1String(section)), section);
    // The \fR directly after the name ends the match there, so "--xls" is not satisfied by the
    // entry of "--xls-out".
    for (const QString &option : GlobalOptions())
        QVERIFY2(roff.contains(QStringLiteral(".TP\n\\fB%1\\fR").arg(Roff(option))), qPrintable(option));
    for (const CommandDoc &c : CommandDocs()) {
        QVERIFY2(roff.contains(QStringLiteral(".SS %1\n").arg(Roff(c.name))), qPrintable(c.name));
        // The command's options under its own heading, before the next command's.
        const qsizetype from = roff.indexOf(QStringLiteral(".SS %1\n").arg(Roff(c.name)));
        // "\n.S" finds the next .SS as well as the next .SH, so a command followed by a new main
        // section is cut off there too.
        const qsizetype to = roff.indexOf(QLatin1String("\n.S"), from + 4);
        const QString section = roff.mid(from, to - from);
        for (const OptionDoc &o : c.options)
            QVERIFY2(section.contains(QStringLiteral(".TP\n\\fB%1\\fR").arg(Roff(Dashed(o.name)))),
                     qPrintable(c.name + u' ' + Dashed(o.name)));
    }
    // The line break after the number keeps 1 from matching 10. The outcome is the word that
    // follows "outcome=" in a line of download.log, so a reader of the log can look it up in the
    // page.
    for (const ExitStatus &s : ExitStatuses())
        QVERIFY2(roff.contains(QStringLiteral(".TP\n.B %1\n").arg(s.code)) &&
                     roff.contains(QStringLiteral("outcome=%1").arg(Roff(QLatin1String(s.outcome)))),
                 s.outcome);
    for (const NamedDoc &d : EnvironmentDocs() + FileDocs())
        QVERIFY2(roff.contains(Roff(d.name)), qPrintable(d.name));

    // man lays it out without a complaint.
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    // Skipping only here lets the checks of the roff source above count on a machine without man.
    if (man.isEmpty())
        QSKIP("man is missing: apt-get install man-db (scripts/setup.sh lists it)");
    QProcess shown;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width makes the layout independent of the terminal the test is started from.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    shown.setProcessEnvironment(env);
    // -l takes the built file itself instead of searching the installed pages, and --warnings
    // sends the formatter's complaints to standard error.
    shown.start(man, {QStringLiteral("--warnings"), QStringLiteral("-l"),
                      QStringLiteral(QD4715_BUILD_DIR "/man/qd4715-cli" QD4715_MAN_SUFFIX)});
    QVERIFY(shown.waitForFinished(30000));
    const QString err = QString::fromUtf8(shown.readAllStandardError());
    // A warning need not change the exit status, so standard error has to be empty as well.
    QVERIFY2(shown.exitCode() == 0 && err.isEmpty(), qPrintable(err));
    const QString text = QString::fromUtf8(shown.readAllStandardOutput());
    // After layout the escaped dashes must be plain ones again, as a user types or copies them,
    // with the option and its value on one line.
    QVERIFY(text.contains(QStringLiteral("--sim-stations LIST")));
}

void TestCliDocs::completionOffersEveryCommandAndOption()
{
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is missing");
    QProcess registered;
    // complete -p prints the registration back as a command. It must name the function that
    // Complete() calls directly, or the checks below would exercise something bash never runs.
    registered.start(QStringLiteral("bash"),
                     {QStringLiteral("--norc"), QStringLiteral("-c"),
                      QStringLiteral("source '%1' && complete -p qd4715-cli").arg(kCompletion)});
    QVERIFY(registered.waitForFinished());
    QCOMPARE(QString::fromUtf8(registered.readAllStandardOutput()).trimmed(),
             QStringLiteral("complete -F _qd4715_cli qd4715-cli"));

    QString error;
    QStringList commands;
    for (const CommandDoc &c : CommandDocs())
        commands << c.name;
    commands.sort();
    // An empty word matches every command, and the whole lists are compared, so a command too many
    // fails just like a missing one.
    QCOMPARE(Complete({"qd4715-cli", ""}, &error), commands);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList globals = GlobalOptions();
    globals.sort();
    QCOMPARE(Complete({"qd4715-cli", "--"}, &error), globals);
    for (const CommandDoc &c : CommandDocs()) {
        // Global options may also follow the command, so they are expected together with its own.
        QStringList expected = GlobalOptions();
        for (const OptionDoc &o : c.options)
            expected << Dashed(o.name);
        expected.sort();
        QCOMPARE(Complete({"qd4715-cli", c.name, "--"}, &error), expected);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Only a fixed list of words can be compared here; commands with another kind of argument
        // are passed over.
        if (c.positional == Completion::Words) {
            QStringList words = c.positionalWords;
            words.sort();
            QCOMPARE(Complete({"qd4715-cli", c.name, ""}, &error), words);
        }
        // Every value with a list of its own.
        for (const OptionDoc &o : GlobalOptionDocs() + c.options) {
            if (o.completion != Completion::Words)
                continue;
            QStringList words = o.words;
            words.sort();
            QCOMPARE(Complete({"qd4715-cli", c.name, Dashed(o.name), ""}, &error), words);
        }
    }
}

void TestCliDocs::completion_data()
{
    QTest::addColumn<QStringList>("words"); // the command line, the last word being completed
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("a command begun") << QStringList{"qd4715-cli", "dow"} << QStringList{"download"};
    QTest::newRow("archive begun") << QStringList{"qd4715-cli", "ar"} << QStringList{"archive"};
    // COM1 has to be taken as the value of --port, while --simulate takes none, so "cl" is still
    // the command being typed.
    QTest::newRow("after global options") << QStringList{"qd4715-cli", "--port", "COM1", "--simulate", "cl"}
                                          << QStringList{"clear-count", "clear-pointer", "clock"};
    QTest::newRow("a global option") << QStringList{"qd4715-cli", "--ver"} << QStringList{"--version"};
    QTest::newRow("the simulator's options")
        << QStringList{"qd4715-cli", "--sim-"}
        << QStringList{"--sim-baud", "--sim-fault", "--sim-memory", "--sim-stations"};
    // Sorted as text, not as numbers: "9600" comes after "38400".
    QTest::newRow("baud rates") << QStringList{"qd4715-cli", "--baud", ""} << QStringList{"19200", "38400", "9600"};
    QTest::newRow("languages") << QStringList{"qd4715-cli", "--lang", "z"} << QStringList{"zh_CN"};
    QTest::newRow("options of download") << QStringList{"qd4715-cli", "--port", "COM1", "download", "--xl"}
                                         << QStringList{"--xls", "--xls-out"};
    QTest::newRow("options of clear-count") << QStringList{"qd4715-cli", "clear-count", "--y"} << QStringList{"--yes"};
    QTest::newRow("channels of params") << QStringList{"qd4715-cli", "params", ""} << QStringList{"1", "2"};
    // params takes one channel; once it is given there is nothing left to offer.
    QTest::newRow("no second channel") << QStringList{"qd4715-cli", "params", "1", ""} << QStringList{};
    QTest::newRow("archive's commands") << QStringList{"qd4715-cli", "archive", ""}
                                        << QStringList{"check",    "export",    "import", "list",
                                                       "password", "recorders", "rename"};
    QTest::newRow("words of site") << QStringList{"qd4715-cli", "site", ""}
                                   << QStringList{"add", "list", "remove", "status"};
    QTest::newRow("download all") << QStringList{"qd4715-cli", "download", "--a"} << QStringList{"--all"};
    // Here 600 belongs to --wait. Taken for the command, it would leave "sc" without a match.
    QTest::newRow("a value is not the command")
        << QStringList{"qd4715-cli", "--wait", "600", "sc"} << QStringList{"scan"};
    // The values depend on the command: report takes a named period, while live takes a number
    // after the same option.
    QTest::newRow("report periods") << QStringList{"qd4715-cli", "report", "--period", ""}
                                    << QStringList{"day", "month", "week"};
    QTest::newRow("what monitor watches")
        << QStringList{"qd4715-cli", "monitor", "--errors", "d"} << QStringList{"download"};
    // Behind monitor stands a second command, and the options offered must include those of that
    // one.
    QTest::newRow("the watched command's options")
        << QStringList{"qd4715-cli", "monitor", "download", "--ne"} << QStringList{"--new"};
}

void TestCliDocs::completion()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is missing");
    QString error;
    offered.sort();
    QCOMPARE(Complete(words, &error), offered);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// No display is needed: running man and bash through QProcess takes no more than a core
// application.
QTEST_GUILESS_MAIN(TestCliDocs)
#include "tst_cli_docs.moc"
