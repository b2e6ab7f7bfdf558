// Installing like a desktop program: the tree `cmake --install` makes, the .deb cpack
// builds (its files, its control fields, and that its programs start), the desktop entry
// and metainfo as their validators see them, the manual pages, and that an installed
// copy keeps its files in the user's folder even where it could write beside its
// executables. (The bash completion and qd4715-cli's page as made from its command table:
// tests/cli/tst_cli_docs.)
#include "RunProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kId = QStringLiteral("com.arvencor.qd4715");

// Every file of an installed copy, relative to its prefix.
QStringList ExpectedFiles()
{
    QStringList files{QStringLiteral("bin/qd4715"),
                      QStringLiteral("lib/systemd/user/qd4715-download.service"),
                      QStringLiteral("lib/systemd/user/qd4715-download.timer"),
                      QStringLiteral("bin/qd4715-cli"),
                      QStringLiteral("bin/qd4715-sim"),
                      QStringLiteral("share/applications/%1.desktop").arg(kId),
                      QStringLiteral("share/bash-completion/completions/qd4715-cli"),
                      QStringLiteral("share/doc/qd4715/README.md"),
                      QStringLiteral("share/doc/qd4715/changelog.Debian" QD4715_CHANGELOG_SUFFIX),
                      QStringLiteral("share/doc/qd4715/copyright"),
                      QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kId),
                      QStringLiteral("share/lintian/overrides/qd4715"),
                      QStringLiteral("share/man/man1/qd4715-cli" QD4715_MAN_SUFFIX),
                      QStringLiteral("share/man/man1/qd4715-sim" QD4715_MAN_SUFFIX),
                      QStringLiteral("share/man/man1/qd4715" QD4715_MAN_SUFFIX),
                      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId),
                      QStringLiteral("share/qd4715/installed")};
    files.sort();
    return files;
}

QStringList FilesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// A tool the check needs; the test skips with the package to install when it is missing.
#define NEED_TOOL(var, tool, package)                                                                                  \
    const QString var = QStandardPaths::findExecutable(QStringLiteral(tool));                                          \
    if (var.isEmpty())                                                                                                 \
        QSKIP(tool " is missing: apt-get install " package " (scripts/setup.sh lists it)");

class TestPackaging : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installTreeHoldsTheProgramFiles();
    void desktopEntryValidates();
    void metainfoValidates();
    void manPagesCarryEveryOption_data();
    void manPagesCarryEveryOption();
    void installedCopyKeepsFilesInUserFolder();
    void nightlyServiceRunsAsWritten();
    void debPackage();

private:
    QString installed(const QString &relative) const { return QDir(m_prefix.path()).filePath(relative); }
    QTemporaryDir m_prefix;
    Run m_install;
};

void TestPackaging::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    m_install = RunProgram(QStringLiteral(QD4715_CMAKE), {QStringLiteral("--install"), QStringLiteral(QD4715_BUILD_DIR),
                                                          QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(m_install.exitCode == 0, qPrintable(m_install.out + m_install.err));
}

void TestPackaging::installTreeHoldsTheProgramFiles()
{
    QCOMPARE(FilesUnder(m_prefix.path()), ExpectedFiles());
    for (const char *program : {"qd4715", "qd4715-cli", "qd4715-sim"})
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + QLatin1String(program))).isExecutable());
    // The metainfo names the version of the build.
    QFile meta(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId)));
    QVERIFY(meta.open(QIODevice::ReadOnly));
    QVERIFY(meta.readAll().contains("<release version=\"" QD4715_VERSION "\""));
}

void TestPackaging::desktopEntryValidates()
{
    NEED_TOOL(validate, "desktop-file-validate", "desktop-file-utils");
    const QString entry = installed(QStringLiteral("share/applications/%1.desktop").arg(kId));
    const Run r = RunProgram(validate, {entry});
    QVERIFY2(r.exitCode == 0 && r.out.trimmed().isEmpty(), qPrintable(r.out + r.err));
    // It starts the installed window program, under the installed icon's name.
    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.contains("\nExec=qd4715\n"));
    QVERIFY(text.contains("\nIcon=" + kId.toUtf8() + "\n"));
}

void TestPackaging::metainfoValidates()
{
    NEED_TOOL(appstream, "appstreamcli", "appstream");
    const Run r =
        RunProgram(appstream, {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                               installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId))});
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
}

void TestPackaging::manPagesCarryEveryOption_data()
{
    QTest::addColumn<QString>("program");
    for (const char *program : {"qd4715", "qd4715-cli", "qd4715-sim"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

void TestPackaging::manPagesCarryEveryOption()
{
    QFETCH(QString, program);
    const Run help = RunProgram(installed(QStringLiteral("bin/") + program), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    const QString page = installed(QStringLiteral("share/man/man1/%1" QD4715_MAN_SUFFIX).arg(program));
    QString roff;
    if (page.endsWith(QLatin1String(".gz"))) {
        const Run unpacked = RunProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
        QCOMPARE(unpacked.exitCode, 0);
        roff = unpacked.out;
    } else {
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        roff = QString::fromUtf8(f.readAll());
    }
    QString escapedName = program;
    escapedName.replace(QLatin1Char('-'), QLatin1String("\\-"));
    // Dated with the changelog's newest entry: the same page from every build.
    QVERIFY2(roff.contains(QStringLiteral(".TH \"%1\" 1 \"" QD4715_RELEASE_DATE "\" ").arg(program.toUpper())),
             qPrintable(roff.left(300)));
    QVERIFY(roff.contains(QStringLiteral(".SH NAME\n%1 \\- ").arg(escapedName)));
    QVERIFY(roff.contains(QStringLiteral(".B %1\n").arg(escapedName)));
    // Every option of the help is in the page, as roff writes it.
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    int options = 0;
    for (auto it = option.globalMatch(help.out); it.hasNext(); ++options) {
        QString word = it.next().captured();
        word.replace(QLatin1Char('-'), QLatin1String("\\-"));
        QVERIFY2(roff.contains(word), qPrintable(word));
    }
    QVERIFY(options >= 3);
    // No build path leaks into the page.
    QVERIFY(!roff.contains(QLatin1String(QD4715_BUILD_DIR)));
    NEED_TOOL(man, "man", "man-db");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    const Run shown = RunProgram(man, {QStringLiteral("-l"), page}, {}, env);
    // groff complains on standard error about anything it cannot lay out.
    QVERIFY2(shown.exitCode == 0 && !shown.err.contains(QLatin1String("troff")), qPrintable(shown.err));
    QVERIFY(shown.out.contains(QStringLiteral("--version")));
}

void TestPackaging::installedCopyKeepsFilesInUserFolder()
{
    // The folder of the installed executables is writable here (a temporary folder, and
    // the tests may run as root), yet the installed copy uses the user's folder.
    const QString bin = installed(QStringLiteral("bin"));
    QVERIFY(QFileInfo(bin).isWritable());
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString raw = home.filePath(QStringLiteral("raw.txt"));
    {
        QFile f(raw);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(" 5B 5D 24 12 31 08 30 00 09 C4 03 E8\r\n");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const Run r =
        RunProgram(QDir(bin).filePath(QStringLiteral("qd4715-cli")), {QStringLiteral("export"), raw}, {}, env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList books = QDir(home.filePath(QStringLiteral("data/qd4715/data"))).entryList({"*.xls"}, QDir::Files);
    QCOMPARE(books.size(), 1);
    QCOMPARE(FilesUnder(m_prefix.path()), ExpectedFiles()); // nothing beside the programs
}

void TestPackaging::nightlyServiceRunsAsWritten()
{
    // The service's command as systemd runs it for a user whose program folder the window
    // never saw: the site's recorders (one, added as COM1 = line 1 of ports.set: the
    // simulator), the login from the environment as download.env gives it.
    QFile unit(installed(QStringLiteral("lib/systemd/user/qd4715-download.service")));
    QVERIFY(unit.open(QIODevice::ReadOnly));
    QStringList command;
    for (const QString &line : QString::fromUtf8(unit.readAll()).split(u'\n'))
        if (line.startsWith(QLatin1String("ExecStart=")))
            command = line.mid(10).split(u' ', Qt::SkipEmptyParts);
    QVERIFY(command.size() > 1);
    QCOMPARE(command.first(), QStringLiteral("qd4715-cli"));
    QVERIFY2(command.contains(QStringLiteral("--all")), "the service downloads the whole site");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (QString &word : command)
        word.replace(QLatin1String("%h"), home.path());

    QProcess sim;
    sim.start(installed(QStringLiteral("bin/qd4715-sim")), {QStringLiteral("--records"), QStringLiteral("30")});
    QVERIFY(sim.waitForStarted());
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    const QString device = QString::fromUtf8(sim.readLine()).trimmed();
    QVERIFY(device.startsWith(QLatin1Char('/')));
    const QDir folder(home.filePath(QStringLiteral(".local/share/qd4715")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(QStringLiteral("ports.set"), "1,\"" + device.toUtf8() + "\"\r\n"));
    QVERIFY(write(QStringLiteral("default-account.set"), "\"demo\",\"demo\"\r\n"));
    QVERIFY(write(QStringLiteral("link.set"), "1,0\r\n")); // fast, for the test's sake
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QStringLiteral("QD4715_USER"), QStringLiteral("demo"));
    env.insert(QStringLiteral("QD4715_PASSWORD"), QStringLiteral("demo"));
    const Run added = RunProgram(
        installed(QStringLiteral("bin/qd4715-cli")),
        {QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("COM1"), QStringLiteral("1")}, home.path(), env);
    QVERIFY2(added.exitCode == 0, qPrintable(added.err));
    const Run r = RunProgram(installed(QStringLiteral("bin/qd4715-cli")), command.mid(1), home.path(), env);
    sim.terminate();
    sim.waitForFinished(5000);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The journal gets the summary, no listing of the records.
    QVERIFY2(r.out.count(u'\n') < 15 && !r.out.contains(QStringLiteral("年")), qPrintable(r.out));
    QFile log(folder.filePath(QStringLiteral("download.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("port=\"COM1\" station=1 mode=new outcome=completed"));
}

void TestPackaging::debPackage()
{
    NEED_TOOL(dpkgDeb, "dpkg-deb", "dpkg");
    NEED_TOOL(shlibdeps, "dpkg-shlibdeps", "dpkg-dev");
    Q_UNUSED(shlibdeps);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // With make, cpack first runs its "preinstall" target: the whole build checked again,
    // most of this test's time. The tests run on a finished build (this test is built
    // after the programs), so cpack is told of a generator without that step; it
    // installs and packs as it always does.
    const Run pack = RunProgram(QStringLiteral(QD4715_CPACK),
                                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path(),
                                 QStringLiteral("-D"), QStringLiteral("CPACK_CMAKE_GENERATOR=Ninja")},
                                QStringLiteral(QD4715_BUILD_DIR));
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.out + pack.err));
    const QStringList debs =
        QDir(out.path()).entryList({QStringLiteral("qd4715_" QD4715_DEB_VERSION "_*.deb")}, QDir::Files);
    QVERIFY2(debs.size() == 1, qPrintable(pack.out));
    const QString deb = out.filePath(debs.first());

    // Its files: those of the install tree, under /usr.
    const Run list = RunProgram(dpkgDeb, {QStringLiteral("-c"), deb});
    QCOMPARE(list.exitCode, 0);
    QStringList files;
    for (const QString &line : list.out.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'-'))
            files << line.section(u' ', -1).mid(QStringLiteral("./usr/").size());
    }
    files.sort();
    QCOMPARE(files, ExpectedFiles());

    // Its control fields: the libraries dpkg-shlibdeps found, what Qt and the window want
    // at run time.
    const Run info = RunProgram(dpkgDeb, {QStringLiteral("--info"), deb});
    QCOMPARE(info.exitCode, 0);
    auto field = [&](const QString &name) {
        const QRegularExpression re(QStringLiteral("^ %1: (.*)$").arg(name), QRegularExpression::MultilineOption);
        return re.match(info.out).captured(1);
    };
    QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("qd4715"));
    QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(QD4715_DEB_VERSION));
    const Run arch = RunProgram(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QCOMPARE(field(QStringLiteral("Architecture")), arch.out.trimmed());
    const QString depends = field(QStringLiteral("Depends"));
    for (const char *lib : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6serialport6", "libqt6keychain1",
                            "libsodium23", "libc6"})
        QVERIFY2(depends.contains(QLatin1String(lib)), qPrintable(depends));
    QVERIFY(field(QStringLiteral("Recommends")).contains(QLatin1String("fonts-noto-cjk")));
    QVERIFY(!field(QStringLiteral("Maintainer")).isEmpty());
    QVERIFY(!field(QStringLiteral("Description")).isEmpty());

    // Its programs start from the unpacked tree.
    const QString root = out.filePath(QStringLiteral("root"));
    QCOMPARE(RunProgram(dpkgDeb, {QStringLiteral("-x"), deb, root}).exitCode, 0);
    for (const char *program : {"qd4715", "qd4715-cli", "qd4715-sim"}) {
        const Run r =
            RunProgram(root + QStringLiteral("/usr/bin/") + QLatin1String(program), {QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(
            r.out,
            QStringLiteral("%1 " QD4715_VERSION " (Qt %2)\n").arg(QLatin1String(program), QLatin1String(qVersion())));
    }
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
