#include "DeviceUsers.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace qd {

#ifdef Q_OS_LINUX

namespace {

QByteArray ReadSmallFile(const QString &path, qint64 limit = 4096)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(limit) : QByteArray();
}

// The number of a pseudo-terminal's slave device (/dev/pts/N), -1 for any other device.
int PtyIndex(dev_t rdev)
{
    constexpr unsigned kFirstPtyMajor = 136; // UNIX98_PTY_SLAVE_MAJOR, eight majors of 256
    const unsigned maj = major(rdev);
    return maj >= kFirstPtyMajor && maj < kFirstPtyMajor + 8 ? int((maj - kFirstPtyMajor) * 256 + minor(rdev)) : -1;
}

// Whether the fd of a process is the master of pseudo-terminal index (its fdinfo says
// which; an older kernel that does not say counts every master).
bool IsMasterOf(const QByteArray &procFd, int index)
{
    const QByteArray info =
        ReadSmallFile(QString::fromLocal8Bit(procFd).replace(QLatin1String("/fd/"), QLatin1String("/fdinfo/")));
    const qsizetype at = info.indexOf("tty-index:");
    if (at < 0)
        return true;
    const QByteArray rest = info.mid(at + 10);
    return rest.left(rest.indexOf('\n')).trimmed().toInt() == index;
}

bool IsPid(const char *name)
{
    if (!*name)
        return false;
    for (const char *c = name; *c; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
}

bool Alive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

enum class Holding {
    No,
    Yes,
    FarEnd,  // holds the master of the pseudo-terminal too: the line's other end
    Unknown, // its open files are hidden from this user
};

// Whether process pid has the device rdev open.
Holding HoldingOf(qint64 pid, dev_t rdev)
{
    const int ptyIndex = PtyIndex(rdev);
    const QByteArray fdDir = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR *fds = ::opendir(fdDir.constData());
    if (!fds)
        return Holding::Unknown; // another user's process, or one that has just ended
    bool holds = false;
    bool farEnd = false;
    while (const dirent *f = ::readdir(fds)) {
        if (f->d_name[0] == '.')
            continue;
        const QByteArray fd = fdDir + '/' + f->d_name;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(fd.constData(), link, sizeof link - 1);
        if (n <= 5)
            continue;
        link[n] = '\0';
        if (std::strncmp(link, "/dev/", 5) != 0)
            continue;
        if (ptyIndex >= 0 && std::strcmp(link + n - 5, "/ptmx") == 0) {
            farEnd = farEnd || IsMasterOf(fd, ptyIndex);
            continue;
        }
        struct stat st {};
        if (::stat(fd.constData(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == rdev)
            holds = true;
    }
    ::closedir(fds);
    return !holds ? Holding::No : farEnd ? Holding::FarEnd : Holding::Yes;
}

} // namespace

QString ProcessName(qint64 pid)
{
    return QString::fromLocal8Bit(ReadSmallFile(QStringLiteral("/proc/%1/comm").arg(pid), 64)).trimmed();
}

QList<DeviceUser> ProcessesWithDeviceOpen(const QString &device)
{
    struct stat target {};
    if (::stat(QFile::encodeName(device).constData(), &target) != 0 || !S_ISCHR(target.st_mode))
        return {};
    const qint64 self = ::getpid();
    QList<DeviceUser> users;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return {};
    while (const dirent *p = ::readdir(proc)) {
        if (!IsPid(p->d_name))
            continue;
        const qint64 pid = std::strtoll(p->d_name, nullptr, 10);
        if (pid != self && HoldingOf(pid, target.st_rdev) == Holding::Yes)
            users.append({pid, ProcessName(pid)});
    }
    ::closedir(proc);
    return users;
}

QList<DeviceUser> FlockHolders(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // "1: FLOCK  ADVISORY  WRITE 1953 00:1e:3 0 EOF": the device of the file in hex, its inode.
    const QByteArray id = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(quint64(st.st_ino));
    const qint64 self = ::getpid();
    QList<DeviceUser> holders;
    for (const QByteArray &line : ReadSmallFile(QStringLiteral("/proc/locks"), 1 << 20).split('\n')) {
        const QList<QByteArray> w = line.simplified().split(' ');
        // A waiting lock reads "1: -> FLOCK ..."; only the held ones count.
        if (w.size() < 6 || w.at(1) != "FLOCK" || w.at(5) != id)
            continue;
        const qint64 pid = w.at(4).toLongLong();
        if (pid > 0 && pid != self && !holders.contains(DeviceUser{pid, {}}))
            holders.append({pid, ProcessName(pid)});
    }
    return holders;
}

DeviceUser UucpLockOwner(const QString &device)
{
    // LCK..ttyUSB0 by the device's name, as minicom writes it, and LCK..pts_3 by its path
    // under /dev, as QSerialPort writes it.
    const QString real =
        QFileInfo(device).canonicalFilePath().isEmpty() ? device : QFileInfo(device).canonicalFilePath();
    QStringList names{QStringLiteral("LCK..") + QFileInfo(real).fileName()};
    if (real.startsWith(QLatin1String("/dev/")))
        names << QStringLiteral("LCK..") + real.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
    names.removeDuplicates();
    for (const char *dir : {"/run/lock", "/var/lock"}) {
        for (const QString &name : names) {
            const QByteArray text = ReadSmallFile(QLatin1String(dir) + u'/' + name, 128);
            if (text.isEmpty())
                continue;
            qint64 pid = 0;
            const QByteArray trimmed = text.trimmed();
            if (text.size() == int(sizeof(int)) && (trimmed.isEmpty() || !std::isdigit(uchar(trimmed.at(0))))) {
                int binary = 0; // the old binary form
                std::memcpy(&binary, text.constData(), sizeof binary);
                pid = binary;
            } else {
                pid = text.left(text.indexOf('\n')).trimmed().toLongLong();
            }
            // A process that lives but, as far as this user can see, does not have the
            // device open took over the number of the file's dead writer.
            struct stat st {};
            const bool seen = ::stat(QFile::encodeName(real).constData(), &st) == 0;
            if (pid != ::getpid() && Alive(pid) && !(seen && HoldingOf(pid, st.st_rdev) == Holding::No))
                return {pid, ProcessName(pid)};
        }
    }
    return {};
}

#else

QString ProcessName(qint64)
{
    return {};
}
QList<DeviceUser> ProcessesWithDeviceOpen(const QString &)
{
    return {};
}
QList<DeviceUser> FlockHolders(const QString &)
{
    return {};
}
DeviceUser UucpLockOwner(const QString &)
{
    return {};
}

#endif

QList<DeviceUser> DeviceUsers(const QString &device)
{
    QList<DeviceUser> users = ProcessesWithDeviceOpen(device);
    auto add = [&users](const DeviceUser &u) {
        if (u.pid > 0 && !users.contains(u))
            users.append(u);
    };
    for (const DeviceUser &u : FlockHolders(device))
        add(u);
    add(UucpLockOwner(device));
    return users;
}

} // namespace qd
