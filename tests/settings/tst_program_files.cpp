// The program folder, the port map and the optional link timing file.
#include "accounts/Accounts.h"
#include "ports/PortMap.h"
#include "settings/LinkSettings.h"
#include "settings/ProgramFolder.h"
#include "text/SettingsLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;

// Checks how the program finds its folder, its default account, its serial ports and its link
// settings, using real files in a temporary folder. init() gives each test, and each data row, a
// new empty folder, so a test writes just the files its case needs and then calls the function
// under test with that folder as an argument. A separate subfolder takes the place of /dev, which
// keeps the results independent of the devices on the machine.
class TestProgramFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dataDirArgumentWins_data();
    void dataDirArgumentWins();
    void executableFolderWhenWritable();
    void installedCopyByItsMarker();
    void installedCopyDefaultAccountFromItsSettingsFolder();
    void portMapLineWins();
    void devicesInGroupAndNameOrder();
    void noDeviceGivesEmpty();
    void linkSettings_data();
    void linkSettings();
    void lineFormatSavedBesideTheTiming();

private:
    // Creates an empty file, or empties an existing one; the folder must exist already. A failed
    // QVERIFY here marks the test as failed but returns only from this helper, so the caller runs
    // on.
    void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Assigning the next folder destroys the previous one and removes it from disk with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Passed to the port functions as their device folder; plain files in it count as devices, by
    // name.
    QString m_devices;
};

// Qt Test calls this before each test function and again before each data row, so no link.set or
// ports.set is carried from one case to the next.
void TestProgramFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_devices = m_dir->filePath(QStringLiteral("dev"));
    QVERIFY(QDir().mkpath(m_devices));
}

void TestProgramFiles::dataDirArgumentWins_data()
{
    // Rows are built before init() has made the folder they need, so they write '@' for it and the
    // test puts the path in.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("separate value") << QStringList{"qd4715", "--data-dir", "@/a/b"};
    QTest::newRow("with equals") << QStringList{"qd4715", "--data-dir=@/a/b"};
}

void TestProgramFiles::dataDirArgumentWins()
{
    QFETCH(QStringList, args);
    for (QString &a : args)
        a.replace(QLatin1Char('@'), m_dir->path());
    // Neither a nor a/b exists yet, so the folder check at the end shows that ProgramFolder() made
    // the whole path.
    const QString expected = QDir(m_dir->filePath(QStringLiteral("a/b"))).absolutePath();
    QCOMPARE(ProgramFolder(args), expected);
    QVERIFY(QFileInfo(expected).isDir()); // created when missing
}

// The test's arguments name no data folder, so the executable's own folder is the answer. The
// probe's name starts with a dot, which is why the listing below needs QDir::Hidden to notice one.
void TestProgramFiles::executableFolderWhenWritable()
{
    // The test's own folder is writable, as a portable install is.
    QCOMPARE(ProgramFolder(QCoreApplication::arguments()), QDir(QCoreApplication::applicationDirPath()).absolutePath());
    // No probe file is left behind.
    QVERIFY(QDir(QCoreApplication::applicationDirPath())
                .entryList({QStringLiteral(".qd4715-write-probe*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

void TestProgramFiles::installedCopyByItsMarker()
{
    // prefix/bin beside prefix/share/qd4715/installed, as cmake --install and the .deb lay it.
    const QString bin = m_dir->filePath(QStringLiteral("prefix/bin"));
    QVERIFY(QDir().mkpath(bin));
    // The same folder is asked about again below; only the marker file has been added in between,
    // so that file alone turns the answer.
    QVERIFY(!InstalledCopy(bin)); // a writable folder of its own: a portable copy
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("prefix/share/qd4715"))));
    touch(m_dir->filePath(QStringLiteral("prefix/share/qd4715/installed")));
    QVERIFY(InstalledCopy(bin));
    QVERIFY(!InstalledCopy(QCoreApplication::applicationDirPath())); // the build folder
    QVERIFY(!InstalledCopy(QString()));
}

void TestProgramFiles::installedCopyDefaultAccountFromItsSettingsFolder()
{
    // The prefix is the parent of bin and settings go in its etc, except that /usr uses /etc and
    // not /usr/etc.
    QCOMPARE(InstallationSettingsFolder(QStringLiteral("/usr/bin")), QStringLiteral("/etc/qd4715"));
    QCOMPARE(InstallationSettingsFolder(QStringLiteral("/usr/local/bin")), QStringLiteral("/usr/local/etc/qd4715"));

    const QString prefix = m_dir->filePath(QStringLiteral("prefix"));
    const QString bin = prefix + QStringLiteral("/bin");
    const QString user = m_dir->filePath(QStringLiteral("home/.local/share/qd4715"));
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(user) && QDir().mkpath(prefix + QStringLiteral("/share/qd4715")));
    touch(prefix + QStringLiteral("/share/qd4715/installed"));
    QCOMPARE(InstallationSettingsFolder(bin), prefix + QStringLiteral("/etc/qd4715"));
    // Beside the executables of an installed copy is no place for settings: not read.
    QVERIFY(WriteSettingsFile(bin + QStringLiteral("/default-account.set"),
                              {{QStringLiteral("bin"), QStringLiteral("x")}}));
    // The only account file at this point is the one beside the executables, so an empty result
    // proves it is ignored.
    QVERIFY(!ReadDefaultAccount(user, bin));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/etc/qd4715")));
    QVERIFY(WriteSettingsFile(prefix + QStringLiteral("/etc/qd4715/default-account.set"),
                              {{QStringLiteral("site"), QStringLiteral("pw")}}));
    const auto account = ReadDefaultAccount(user, bin);
    QVERIFY(account);
    QCOMPARE(account->user, QStringLiteral("site"));
    // The user's own folder still comes first.
    QVERIFY(WriteSettingsFile(user + QStringLiteral("/default-account.set"),
                              {{QStringLiteral("own"), QStringLiteral("pw")}}));
    QCOMPARE(ReadDefaultAccount(user, bin)->user, QStringLiteral("own"));
}

void TestProgramFiles::portMapLineWins()
{
    // This device would be port 1 without a map, so the /dev/ttyS4 result below shows that the
    // file's line is preferred. It is also the only device, which leaves port 2 with nothing to
    // fall back on.
    touch(m_devices + QStringLiteral("/ttyUSB0"));
    QVERIFY(
        WriteSettingsFile(m_dir->filePath(QStringLiteral("ports.set")),
                          {{3, QStringLiteral("/dev/serial/by-id/usb-recorder")}, {1, QStringLiteral("/dev/ttyS4")}}));
#if defined(Q_OS_WIN)
    // On Windows the number itself names the port, and the map line for 3 is not used.
    QCOMPARE(ResolvePort(3, m_dir->path(), m_devices), QStringLiteral("COM3"));
#else
    QCOMPARE(ResolvePort(3, m_dir->path(), m_devices), QStringLiteral("/dev/serial/by-id/usb-recorder"));
    QCOMPARE(ResolvePort(1, m_dir->path(), m_devices), QStringLiteral("/dev/ttyS4"));
    // A number the file does not name falls back to the devices present.
    QCOMPARE(ResolvePort(2, m_dir->path(), m_devices), QString());
    // MappedPort() looks in the file only, with no fallback to devices.
    QCOMPARE(MappedPort(2, m_dir->path()), QString());
#endif
}

void TestProgramFiles::devicesInGroupAndNameOrder()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QSKIP("Linux device names");
#else
    // Created out of order, with two names, tty0 and null, that must not be listed as serial
    // devices.
    for (const char *name : {"ttyS10", "ttyS2", "ttyACM0", "ttyUSB1", "ttyUSB0", "tty0", "null"})
        touch(m_devices + QLatin1Char('/') + QLatin1String(name));
    // USB adapters come first, then ACM, then the built-in ports. Within a group the digits count
    // as a number: ttyS2 precedes ttyS10, where plain text order would reverse them.
    const QStringList expected{m_devices + "/ttyUSB0", m_devices + "/ttyUSB1", m_devices + "/ttyACM0",
                               m_devices + "/ttyS2", m_devices + "/ttyS10"};
    QCOMPARE(SerialDevicesPresent(m_devices), expected);
    // Port numbers start at 1: port 1 is expected.at(0) and port 5 is ttyS10. With five devices, 0
    // and 6 lie just outside the range and give an empty string.
    for (int n = 1; n <= expected.size(); ++n)
        QCOMPARE(ResolvePort(n, m_dir->path(), m_devices), expected.at(n - 1));
    QCOMPARE(ResolvePort(6, m_dir->path(), m_devices), QString());
    QCOMPARE(ResolvePort(0, m_dir->path(), m_devices), QString());
#endif
}

// With neither a map file nor a device, the lookup yields an empty name. On Windows the body is
// empty and the test passes.
void TestProgramFiles::noDeviceGivesEmpty()
{
#if !defined(Q_OS_WIN)
    QCOMPARE(ResolvePort(1, m_dir->path(), m_devices), QString());
#endif
}

void TestProgramFiles::linkSettings_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no link.set
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("pause");
    QTest::addColumn<QString>("format"); // parity and stop bits of values 3 and 4
    // Expected fallbacks are taken from a default LinkTiming, so these rows stay valid if the
    // default timing changes.
    const LinkTiming defaults;
    QTest::newRow("no file") << QByteArray() << defaults.fast << defaults.pagePauseMs << "8N1";
    QTest::newRow("fast, short pause") << QByteArray("1,50\r\n") << true << 50 << "8N1";
    QTest::newRow("slow") << QByteArray("0,600\r\n") << false << 600 << "8N1";
    QTest::newRow("only fast") << QByteArray("1\r\n") << true << defaults.pagePauseMs << "8N1";
    QTest::newRow("bad values keep defaults")
        << QByteArray("7,abc\r\n") << defaults.fast << defaults.pagePauseMs << "8N1";
    // Each value is judged by itself: the 1 is taken although the -5 after it is rejected.
    QTest::newRow("negative pause") << QByteArray("1,-5\r\n") << true << defaults.pagePauseMs << "8N1";
    QTest::newRow("even parity") << QByteArray("0,600,\"E\",1\r\n") << false << 600 << "8E1";
    // A pause of 0 is a real value, not a missing one, and the parity letter may be lower case.
    QTest::newRow("odd, two stop bits") << QByteArray("1,0,\"o\",2\r\n") << true << 0 << "8O2";
    QTest::newRow("bad parity, bad stop") << QByteArray("0,600,\"X\",3\r\n") << false << 600 << "8N1";
}

void TestProgramFiles::linkSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fast);
    QFETCH(int, pause);
    QFETCH(QString, format);
    // The file is closed, and its buffer written out, when f leaves this block; the readers below
    // depend on that.
    if (!content.isEmpty()) {
        QFile f(m_dir->filePath(QStringLiteral("link.set")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const LinkTiming timing = ReadLinkSettings(m_dir->path());
    QCOMPARE(timing.fast, fast);
    QCOMPARE(timing.pagePauseMs, pause);
    // The line format comes from the same link.set through a second reader; comparing it as text
    // such as "8E1" covers parity and stop bits at once.
    QCOMPARE(LineFormatText(ReadLineFormat(m_dir->path())), format);
}

void TestProgramFiles::lineFormatSavedBesideTheTiming()
{
    const QString path = m_dir->filePath(QStringLiteral("link.set"));
    QString error;
    // 8N1 without a link.set: nothing to keep, no file.
    QVERIFY(SaveLineFormat(m_dir->path(), LineFormat{}, &error));
    QVERIFY(!QFile::exists(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("1,50\r\n");
    // Closing puts the line on disk before SaveLineFormat() reads it, and lets the same object be
    // opened again below.
    f.close();
    QVERIFY(SaveLineFormat(m_dir->path(), LineFormat{Parity::Even, 2}, &error));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The timing values 1 and 50 survive in front; the quoted parity letter and the stop bits are
    // added as the third and fourth values.
    QCOMPARE(f.readAll(), QByteArray("1,50,\"E\",2\r\n"));
    // The extra parentheses keep the macro from splitting the braces at their comma.
    QCOMPARE(ReadLineFormat(m_dir->path()), (LineFormat{Parity::Even, 2}));
    QCOMPARE(ReadLinkSettings(m_dir->path()).pagePauseMs, 50);
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_program_files.moc"
