// The .deb as Debian's tools judge it: lintian --pedantic reports nothing (its overrides
// aside), the programs carry Debian's hardening and are stripped as dh_strip strips,
// the control file names the homepage and a Debian revision, and the metainfo's
// homepage, screenshot and releases come from the configured values and the project's
// changelog; the maintainer defaults to the packager's DEBFULLNAME and DEBEMAIL. A check
// whose tool is missing skips, naming the package to install.
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An unreadable file and an empty one both come back as an empty string, so callers notice a
// missing file only when a later check on the text fails.
QString ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The date of the changelog's newest entry, as AppStream writes it (2026-12-31).
QString NewestChangelogDate(const QString &changelog)
{
    // Multiline mode lets ^ match at every line start, and match() returns the leftmost hit, so
    // the newest entry's trailer is found because a Debian changelog puts its newest entry first.
    // The two spaces before the weekday are part of the trailer format.
    static const QRegularExpression trailer(
        QStringLiteral("^ -- .*  [A-Z][a-z]{2}, (\\d{1,2}) ([A-Z][a-z]{2}) (\\d{4}) "),
        QRegularExpression::MultilineOption);
    const auto m = trailer.match(changelog);
    if (!m.hasMatch())
        return {};
    const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // indexOf counts from zero, hence the + 1, and the width of 2 pads with zeros: "Fri, 5 Mar
    // 2027" gives index 2 and becomes 2027-03-05.
    return QStringLiteral("%1-%2-%3")
        .arg(m.captured(3))
        .arg(months.indexOf(m.captured(2)) + 1, 2, 10, QLatin1Char('0'))
        .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'));
}

} // namespace

// A macro rather than a function, because QSKIP has to return from the test that uses it and var
// has to be declared in that test's scope. The tool and package arguments must be string literals,
// since they are joined to the message by literal concatenation. It expands to several statements,
// so it cannot be the unbraced body of an if.
#define NEED_TOOL(var, tool, package)                                                                                  \
    const QString var = QStandardPaths::findExecutable(QStringLiteral(tool));                                          \
    if (var.isEmpty())                                                                                                 \
        QSKIP(tool " is missing: apt-get install " package " (scripts/setup.sh lists it)");

class TestPackageLint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lintianReportsNothing();
    void programsHardenedAndStripped_data();
    void programsHardenedAndStripped();
    void controlNamesHomepageAndRevision();
    void metainfoFromSettingsAndChangelog();
    void releasesReadFromChangelog_data();
    void releasesReadFromChangelog();
    void maintainerFromPackager_data();
    void maintainerFromPackager();

private:
    // Maps a path inside the package, such as usr/bin/qd4715, to its place under the root folder
    // that initTestCase unpacks. It does not check that the file exists.
    QString unpacked(const QString &relative) const { return m_out.filePath(QStringLiteral("root/") + relative); }
    // Holds both the .deb and its unpacked tree, and deletes them when the test object is
    // destroyed.
    QTemporaryDir m_out;
    // Full path of the built package, empty until initTestCase has found it.
    QString m_deb;
};

// Qt Test runs this before the other tests, and a failure or skip here keeps all of them from
// running, so they can rely on m_deb and the unpacked tree.
void TestPackageLint::initTestCase()
{
    NEED_TOOL(dpkgDeb, "dpkg-deb", "dpkg");
    // Only its presence matters: the test never starts it, so the path is marked unused.
    NEED_TOOL(shlibdeps, "dpkg-shlibdeps", "dpkg-dev");
    Q_UNUSED(shlibdeps);
    QVERIFY(m_out.isValid());
    // Without cpack's check of the finished build (see tst_packaging's debPackage).
    const Run pack = RunProgram(QStringLiteral(QD4715_CPACK),
                                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_out.path(),
                                 QStringLiteral("-D"), QStringLiteral("CPACK_CMAKE_GENERATOR=Ninja")},
                                QStringLiteral(QD4715_BUILD_DIR));
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.out + pack.err));
    const QStringList debs = QDir(m_out.path()).entryList({QStringLiteral("qd4715_*.deb")}, QDir::Files);
    // The output folder is new for this run, so the pattern cannot pick up a package left by an
    // earlier build. Zero or several matches fail here, before first() is used.
    QVERIFY2(debs.size() == 1, qPrintable(pack.out));
    m_deb = m_out.filePath(debs.first());
    // Extracts the files without installing the package, so the system's package database stays
    // untouched.
    QCOMPARE(RunProgram(dpkgDeb, {QStringLiteral("-x"), m_deb, m_out.filePath(QStringLiteral("root"))}).exitCode, 0);
}

void TestPackageLint::lintianReportsNothing()
{
    NEED_TOOL(lintian, "lintian", "lintian");
    // QD4715_HARDENED is tested by value, so the build must define it as 0 or 1, not merely define
    // it.
    if (!QD4715_HARDENED)
        QSKIP("this build is not hardened (QD4715_HARDENING off: a sanitizer, fuzz or debug build); the .deb is "
              "judged from the optimised build");
    // Every level, the pedantic and experimental ones too; overridden tags stay quiet.
    const Run r = RunProgram(lintian, {QStringLiteral("--pedantic"), QStringLiteral("--display-info"),
                                       QStringLiteral("--display-experimental"),
                                       QStringLiteral("--no-tag-display-limit"), m_deb});
    // Matches whole lines that begin with a tag's severity letter, one match a line. Lines with
    // other prefixes, such as N: notes, are not collected.
    static const QRegularExpression tag(QStringLiteral("^[EWIPX]: .*$"), QRegularExpression::MultilineOption);
    QStringList tags;
    for (auto it = tag.globalMatch(r.out + r.err); it.hasNext();)
        tags << it.next().captured();
    // Checked before the exit status so that a failure lists just the offending tags.
    QVERIFY2(tags.isEmpty(), qPrintable(tags.join(u'\n')));
    // Catches a lintian run that failed without printing a tag, including the -1 that RunProgram
    // returns on a timeout.
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
}

void TestPackageLint::programsHardenedAndStripped_data()
{
    QTest::addColumn<QString>("program");
    for (const char *program : {"qd4715", "qd4715-cli", "qd4715-sim"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

void TestPackageLint::programsHardenedAndStripped()
{
    QFETCH(QString, program);
    NEED_TOOL(readelf, "readelf", "binutils");
    const QString file = unpacked(QStringLiteral("usr/bin/") + program);
    // No symbols, no .comment or .note section.
    const Run sections = RunProgram(readelf, {QStringLiteral("-SW"), file});
    QCOMPARE(sections.exitCode, 0);
    QVERIFY2(!sections.out.contains(QRegularExpression(QStringLiteral("\\] \\.(comment|note|symtab) "))),
             qPrintable(sections.out));
    // The skip comes after the section checks, so an unhardened build must still be stripped.
    if (!QD4715_HARDENED)
        QSKIP("this build is not hardened (QD4715_HARDENING off: a sanitizer, fuzz or debug build)");
    // Relocations read-only once bound, all of them bound at start.
    const Run segments = RunProgram(readelf, {QStringLiteral("-lW"), file});
    QVERIFY(segments.out.contains(QLatin1String("GNU_RELRO")));
    const Run dynamic = RunProgram(readelf, {QStringLiteral("-dW"), file});
    // readelf can show immediate binding as BIND_NOW, or as NOW on a FLAGS_1 line. The word
    // boundaries keep the second form from matching inside a longer word.
    QVERIFY2(dynamic.out.contains(QRegularExpression(QStringLiteral("BIND_NOW|FLAGS.*\\bNOW\\b"))),
             qPrintable(dynamic.out));
    // The stack protector's check is linked.
    const Run symbols = RunProgram(readelf, {QStringLiteral("--dyn-syms"), QStringLiteral("-W"), file});
    QVERIFY(symbols.out.contains(QLatin1String("__stack_chk_fail")));
}

void TestPackageLint::controlNamesHomepageAndRevision()
{
    NEED_TOOL(dpkgDeb, "dpkg-deb", "dpkg");
    // Asked for several fields, dpkg-deb prints each as "Name: value", which the checks below
    // depend on; for a single field it would print the bare value.
    const Run r = RunProgram(dpkgDeb, {QStringLiteral("--field"), m_deb, QStringLiteral("Version"),
                                       QStringLiteral("Homepage"), QStringLiteral("Maintainer")});
    QCOMPARE(r.exitCode, 0);
    // The trailing hyphen demands a Debian revision: for program version 1.0.0, "1.0.0-1" passes
    // and a plain "1.0.0" does not.
    QVERIFY2(r.out.contains(QStringLiteral("Version: " QD4715_VERSION "-")), qPrintable(r.out));
    // The newline pins the end of the value, so a longer address that merely starts with the
    // homepage fails.
    QVERIFY2(r.out.contains(QStringLiteral("Homepage: " QD4715_HOMEPAGE "\n")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("Maintainer: " QD4715_MAINTAINER "\n")), qPrintable(r.out));
    // The changelog is Debian's, naming the same version and maintainer.
    const Run changelog =
        RunProgram(QStringLiteral("gzip"),
                   {QStringLiteral("-dc"), unpacked(QStringLiteral("usr/share/doc/qd4715/changelog.Debian.gz"))});
    QCOMPARE(changelog.exitCode, 0);
    // startsWith ties the version to the newest entry, whereas the maintainer check below accepts
    // a trailer anywhere in the changelog.
    QVERIFY(changelog.out.startsWith(QStringLiteral("qd4715 (" QD4715_VERSION "-")));
    QVERIFY(changelog.out.contains(QStringLiteral(" -- " QD4715_MAINTAINER "  ")));
}

void TestPackageLint::metainfoFromSettingsAndChangelog()
{
    const QString meta = ReadFile(unpacked(QStringLiteral("usr/share/metainfo/com.arvencor.qd4715.metainfo.xml")));
    QVERIFY(meta.contains(QStringLiteral("<url type=\"homepage\">" QD4715_HOMEPAGE "</url>")));
    // The screenshot is published under the homepage; the picture is in the source.
    QVERIFY(QStringLiteral(QD4715_SCREENSHOT_URL).startsWith(QStringLiteral(QD4715_HOMEPAGE "/")));
    QVERIFY(meta.contains(QStringLiteral("<image>" QD4715_SCREENSHOT_URL "</image>")));
    QFile shot(QStringLiteral(QD4715_SOURCE_DIR "/packaging/screenshots/main-window.png"));
    QVERIFY(shot.open(QIODevice::ReadOnly));
    // Compares the eight-byte PNG signature, so a file that is shorter or of another format fails
    // whatever its extension.
    QVERIFY(shot.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
    // The release of this version, dated as its changelog entry.
    const QString date = NewestChangelogDate(ReadFile(QStringLiteral(QD4715_SOURCE_DIR "/packaging/changelog.in")));
    // Separates a changelog whose trailer could not be read from a date that is merely absent from
    // the metainfo.
    QVERIFY(!date.isEmpty());
    QVERIFY2(meta.contains(QStringLiteral("<release version=\"" QD4715_VERSION "\" date=\"%1\"/>").arg(date)),
             qPrintable(meta));
}

void TestPackageLint::releasesReadFromChangelog_data()
{
    QTest::addColumn<QByteArray>("changelog");
    QTest::addColumn<QString>("version");  // the version being built
    QTest::addColumn<QString>("releases"); // empty: the configuration stops
    // Version 1.0.0 occurs twice, as revisions 2 and 1, so the expected date is 2026-12-31 from
    // revision 1 and not 2027-01-11. The one-digit day in "5 Mar" also exercises zero padding.
    const QByteArray three = "qd4715 (1.1.0-1) stable; urgency=medium\n\n  * More.\n\n"
                             " -- A B <a@example.org>  Fri, 5 Mar 2027 10:00:00 +0100\n\n"
                             "qd4715 (1.0.0-2) stable; urgency=medium\n\n  * Packaging.\n\n"
                             " -- A B <a@example.org>  Mon, 11 Jan 2027 09:00:00 +0000\n\n"
                             "qd4715 (1.0.0-1) stable; urgency=medium\n\n  * First.\n\n"
                             " -- A B <a@example.org>  Thu, 31 Dec 2026 08:00:00 +0000\n";
    // One release per program version, newest first, dated by its first package (a later
    // revision repackages the same program).
    QTest::newRow("three entries, two versions")
        << three << "1.1.0-1"
        << "    <release version=\"1.1.0\" date=\"2027-03-05\"/>\n    <release version=\"1.0.0\" date=\"2026-12-31\"/>";
    // The changelog stops at 1.1.0, so building 1.2.0-1 has to fail; the null string selects that
    // branch in the test.
    QTest::newRow("a version without its entry") << three << "1.2.0-1" << QString();
}

void TestPackageLint::releasesReadFromChangelog()
{
    QFETCH(QByteArray, changelog);
    QFETCH(QString, version);
    QFETCH(QString, releases);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("changelog")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(changelog);
    // Closing flushes the buffered text to disk before the separate CMake process reads it.
    f.close();
    const QString out = dir.filePath(QStringLiteral("releases.xml"));
    // CMake requires the -D definitions before -P, otherwise the script would not see them.
    const Run r = RunProgram(QStringLiteral(QD4715_CMAKE),
                             {QStringLiteral("-DCHANGELOG=") + f.fileName(), QStringLiteral("-DVERSION=") + version,
                              QStringLiteral("-DOUT=") + out, QStringLiteral("-P"),
                              QStringLiteral(QD4715_SOURCE_DIR "/tests/packaging/releases_of.cmake")});
    if (releases.isEmpty()) {
        QVERIFY(r.exitCode != 0);
        // A timeout or crash also gives a nonzero exit code, so the message is what proves the
        // script stopped for the missing entry.
        QVERIFY2(r.err.contains(QStringLiteral("add an entry for ") + version), qPrintable(r.err));
        return;
    }
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // An exact comparison: indentation, order and the lack of a final newline all count.
    QCOMPARE(ReadFile(out), releases);
}

void TestPackageLint::maintainerFromPackager_data()
{
    QTest::addColumn<QString>("fullName"); // DEBFULLNAME; "-": not set
    QTest::addColumn<QString>("email");    // DEBEMAIL; "-": not set
    QTest::addColumn<QString>("maintainer");
    // The fallback expected whenever the environment does not supply both a name and an address.
    const QString own = QStringLiteral("Arvencor QD4715 maintainers <qd4715@arvencor.com>");
    QTest::newRow("name and address") << "Ann Example"
                                      << "ann@example.org"
                                      << "Ann Example <ann@example.org>";
    // DEBEMAIL may hold the name and address together, and is then expected to be taken whole.
    QTest::newRow("DEBEMAIL with the name") << "-"
                                            << "Ann Example <ann@example.org>"
                                            << "Ann Example <ann@example.org>";
    QTest::newRow("an address without a name") << "-"
                                               << "ann@example.org" << own;
    QTest::newRow("neither") << "-"
                             << "-" << own;
}

void TestPackageLint::maintainerFromPackager()
{
    QFETCH(QString, fullName);
    QFETCH(QString, email);
    QFETCH(QString, maintainer);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("maintainer"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables are cleared first, so the settings of whoever runs the tests cannot leak into
    // the rows marked "-".
    env.remove(QStringLiteral("DEBFULLNAME"));
    env.remove(QStringLiteral("DEBEMAIL"));
    if (fullName != QLatin1String("-"))
        env.insert(QStringLiteral("DEBFULLNAME"), fullName);
    if (email != QLatin1String("-"))
        env.insert(QStringLiteral("DEBEMAIL"), email);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QD4715_CMAKE), {QStringLiteral("-DOUT=") + out, QStringLiteral("-P"),
                                           QStringLiteral(QD4715_SOURCE_DIR "/tests/packaging/maintainer_of.cmake")});
    // Also false when CMake could not be started, so the exit code below belongs to a process that
    // ran.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(ReadFile(out), maintainer);
}

// Creates a QCoreApplication rather than a GUI one, so the tests need no display.
QTEST_GUILESS_MAIN(TestPackageLint)
#include "tst_package_lint.moc"
