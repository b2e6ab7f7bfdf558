// Each reason a port cannot be used, as a download meets it: its exit status, its word in
// download.log and its sentence. The port is a real pseudo-terminal, a file, a folder or
// /dev/null; another process holds it exclusively or with a flock (this test program
// started again as the holder); the refusals of a user without access run as nobody, as
// does the run after a killed run of root, which must find the port free.
#include "CliRunner.h"

#include "cli/PortLock.h"
#include "ports/PortMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A pseudo-terminal of the test's: the far end stays open while it lives, in this
// process only (a holder started from here is no far end).
struct Pty {
    Pty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            device = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
    }
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;
    int master = -1;
    QString device;
};

// This program started again to hold a device: "hold-exclusive DEVICE" (TIOCEXCL, as
// QSerialPort and many programs do) or "hold-flock DEVICE" (as picocom does). It says
// "held" and keeps it until its standard input closes.
int Hold(const char *how, const char *device)
{
    const int fd = ::open(device, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return 1;
    if (std::strcmp(how, "hold-exclusive") == 0 ? ::ioctl(fd, TIOCEXCL) != 0 : ::flock(fd, LOCK_EX) != 0)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}

// The launcher that runs a command as nobody; empty when this test cannot (not root, or
// no setpriv).
QStringList AsNobody()
{
    const passwd *nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || !nobody || setpriv.isEmpty())
        return {};
    return {setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

// The runner's folder and files given to nobody, who runs the command there.
bool GiveToNobody(const CliRunner &cli)
{
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    QStringList paths{cli.dir()};
    for (const QString &name : QDir(cli.dir()).entryList(QDir::Files | QDir::Hidden))
        paths << cli.file(name);
    for (const QString &path : paths)
        if (::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            return false;
    return true;
}

} // namespace

class TestCliPortFailures : public QObject {
    Q_OBJECT
public:
    enum Kind { Missing, RegularFile, Folder, DevNull, OwnerOnly, GroupMayUse, Exclusive, Flock, KilledRunOfRoot };
    Q_ENUM(Kind)

private slots:
    void initTestCase();
    void portThatCannotBeUsed_data();
    void portThatCannotBeUsed();
    void freshFolderListsTheDevicesPresent();

private:
    // Starts qd4715-sim on a pseudo-terminal; its device, or empty.
    QString startSim(QProcess &sim, const QStringList &args);
};

void TestCliPortFailures::initTestCase()
{
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable())
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
}

QString TestCliPortFailures::startSim(QProcess &sim, const QStringList &args)
{
    sim.start(SimPath(), args);
    if (!sim.waitForStarted())
        return {};
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(sim.readLine()).trimmed();
}

void TestCliPortFailures::portThatCannotBeUsed_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("outcome"); // in download.log; empty: no line expected
    // @ the port, %owner, %group and %pid what the setup made.
    QTest::addColumn<QString>("sentence");

    QTest::newRow("missing") << Missing << "download" << 6 << "port-missing"
                             << "Port @ not open: device not found";
    QTest::newRow("missing, for the search") << Missing << "scan" << 6 << ""
                                             << "Port @ not open: device not found";
    QTest::newRow("a regular file") << RegularFile << "download" << 7 << "port-not-serial"
                                    << "Port @ not open: it is a regular file, not a serial port";
    QTest::newRow("a folder") << Folder << "download" << 7 << "port-not-serial"
                              << "Port @ not open: it is a folder, not a serial port";
    QTest::newRow("/dev/null") << DevNull << "download" << 7 << "port-not-serial"
                               << "Port @ not open: the device is not a serial port (not a terminal)";
    QTest::newRow("no access, only its owner may")
        << OwnerOnly << "download" << 8 << "port-denied"
        << "Port @ not open: this user may not read and write it (owner %owner, group %group, mode crw-------)\n"
           "Only the administrator can give this user access";
    QTest::newRow("no access, its group may")
        << GroupMayUse << "download" << 8 << "port-denied"
        << "Port @ not open: this user may not read and write it (owner %owner, group %group, mode crw-rw----)\n"
           "Group %group may read and write the device; add this user to it:\nsudo usermod -aG %group $USER";
    QTest::newRow("held exclusively by another process") << Exclusive << "download" << 4 << "port-busy"
                                                         << "Port @ not open: in use by another program: %pid";
    QTest::newRow("flock held by another process") << Flock << "download" << 4 << "port-busy"
                                                   << "Port @ not open: in use by another program: %pid";
    QTest::newRow("the lock of a killed run of another user") << KilledRunOfRoot << "download" << 0 << "completed"
                                                              << "";
}

void TestCliPortFailures::portThatCannotBeUsed()
{
    QFETCH(Kind, kind);
    QFETCH(QString, command);
    QFETCH(int, exit);
    QFETCH(QString, outcome);
    QFETCH(QString, sentence);

    CliRunner cli;
    QVERIFY(cli.valid());
    Pty pty;
    QVERIFY(!pty.device.isEmpty());
    QProcess holder;
    QProcess sim;
    QString port;
    QStringList launcher; // empty: the command runs in this process
    switch (kind) {
    case Missing:
        cli.writeFile(QStringLiteral("plain"), "x");
        port = cli.file(QStringLiteral("plain/ttyUSB0")); // nothing can be under a regular file
        break;
    case RegularFile:
        cli.writeFile(QStringLiteral("plain"), "x");
        port = cli.file(QStringLiteral("plain"));
        break;
    case Folder:
        port = cli.dir();
        break;
    case DevNull:
        port = QStringLiteral("/dev/null");
        break;
    case OwnerOnly:
    case GroupMayUse: {
        launcher = AsNobody();
        if (launcher.isEmpty())
            QSKIP("a refusal needs a user without access: run as root with setpriv (util-linux) to run it as nobody");
        port = pty.device;
        const group *dialout = ::getgrnam("dialout");
        if (kind == GroupMayUse && !dialout)
            QSKIP("no group dialout to give the device to");
        const gid_t gid = kind == GroupMayUse ? dialout->gr_gid : gid_t(-1);
        QVERIFY(::chown(QFile::encodeName(port).constData(), 0, gid) == 0);
        QVERIFY(::chmod(QFile::encodeName(port).constData(), kind == GroupMayUse ? 0660 : 0600) == 0);
        sentence.replace(QLatin1String("%owner"), QFileInfo(port).owner());
        sentence.replace(QLatin1String("%group"), QFileInfo(port).group());
        break;
    }
    case Exclusive:
    case Flock:
        port = pty.device;
        holder.start(QCoreApplication::applicationFilePath(),
                     {kind == Exclusive ? QStringLiteral("hold-exclusive") : QStringLiteral("hold-flock"), port});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
        sentence.replace(QLatin1String("%pid"), QStringLiteral("%1 (process %2)")
                                                    .arg(QFileInfo(QCoreApplication::applicationFilePath())
                                                             .fileName()
                                                             .left(15)) // the system keeps 15 letters of a name
                                                    .arg(holder.processId()));
        break;
    case KilledRunOfRoot: {
        launcher = AsNobody();
        if (launcher.isEmpty())
            QSKIP("another user's run needs root and setpriv (util-linux) to run as nobody");
        if (!QFileInfo(SimPath()).isExecutable())
            QSKIP("qd4715-sim not built");
        port = startSim(sim, {"--records", "30"});
        QVERIFY(port.startsWith(QLatin1Char('/')));
        QVERIFY(::chmod(QFile::encodeName(port).constData(), 0666) == 0);
        // root's download, killed on the line: its lock is left as a dead run leaves it.
        CliRunner root;
        root.writeFile(QStringLiteral("link.set"), "1,2000\r\n"); // long on the line
        QProcess killed;
        killed.setProcessEnvironment(root.environment());
        killed.start(CliPath(), {"--data-dir", root.dir(), "--port", port, "download"});
        QVERIFY(killed.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(ReadText(root.file(QStringLiteral("page.txt"))).contains(QStringLiteral("\r\n")),
                                 20000);
        killed.kill();
        QVERIFY(killed.waitForFinished(5000));
        QVERIFY(QFileInfo::exists(qd::cli::PortLockPath(port)));
        // A serial device drops a killed program's exclusive mark with its last close; a
        // pseudo-terminal keeps it while the simulator holds it open, so it is dropped here.
        const int fd = ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0 && ::ioctl(fd, TIOCNXCL) == 0);
        ::close(fd);
        break;
    }
    }
    sentence.replace(u'@', port);
    if (!launcher.isEmpty())
        QVERIFY(GiveToNobody(cli));

    const QStringList args{"--port", port, command};
    const CliRun r = launcher.isEmpty() ? cli.run(args) : cli.runProcessThrough(launcher, args);
    if (holder.state() == QProcess::Running) {
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(5000));
    }
    if (sim.state() == QProcess::Running) {
        sim.terminate();
        sim.waitForFinished(5000);
    }
    CHECK_EXIT(r, exit);
    QVERIFY2(r.err.contains(sentence), qPrintable(r.err));
    if (exit != 0)
        QVERIFY(SentFrames(r).isEmpty());
    const QString log = ReadText(cli.file(QStringLiteral("download.log")));
    if (outcome.isEmpty())
        QVERIFY(!QFileInfo::exists(cli.file(QStringLiteral("download.log"))));
    else
        QVERIFY2(log.contains(QStringLiteral("port=\"%1\" station=1 mode=all outcome=%2 ").arg(port, outcome)) &&
                     log.endsWith(QStringLiteral(" exit=%1\n").arg(exit)),
                 qPrintable(log));
}

void TestCliPortFailures::freshFolderListsTheDevicesPresent()
{
    // No comm.set: the recorder's default port, COM4, the fourth serial device present.
    const QStringList present = qd::SerialDevicesPresent();
    if (present.size() >= 4)
        QSKIP("COM4 stands for a device on this computer");
    CliRunner cli;
    const CliRun r = cli.run({"download"});
    CHECK_EXIT(r, 6);
    QVERIFY2(r.err.contains(QStringLiteral("Port COM4 not open: no serial device for this number\n")),
             qPrintable(r.err));
    const QString choices = present.isEmpty() ? QStringLiteral("No serial device found")
                                              : QStringLiteral("Serial devices present: %1\n").arg(present.join(", "));
    QVERIFY2(r.err.contains(choices), qPrintable(r.err));
    QVERIFY(ReadText(cli.file(QStringLiteral("download.log"))).contains(QStringLiteral("outcome=port-missing")));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && (std::strcmp(argv[1], "hold-exclusive") == 0 || std::strcmp(argv[1], "hold-flock") == 0))
        return Hold(argv[1], argv[2]);
    QCoreApplication app(argc, argv);
    TestCliPortFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cli_port_failures.moc"
