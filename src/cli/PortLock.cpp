#include "PortLock.h"

#include "modbus/DeviceUsers.h"
#include "modbus/NetworkAddress.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qd::cli {

QString PortLockFolder()
{
#ifdef Q_OS_UNIX
    for (const char *dir : {"/run/lock", "/var/lock", "/tmp"}) {
        struct stat st {};
        if (::stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 01777) == 01777)
            return QString::fromLatin1(dir);
    }
#endif
    return QDir::tempPath();
}

QString PortLockPath(const QString &device)
{
    QString real = device;
    if (const auto address = ParseNetworkAddress(device))
        real = QStringLiteral("tcp-") + address->endpoint().toLower(); // one line whichever framing reaches it
    else if (const QString canonical = QFileInfo(device).canonicalFilePath(); !canonical.isEmpty())
        real = canonical;
    QString name;
    for (const QChar c : real) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        name += plain ? c : u'_';
    }
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return QDir(PortLockFolder()).filePath(QStringLiteral("qd4715-port-%1-%2.lock").arg(name.right(64), hash));
}

PortLock::PortLock(const QString &device) : m_path(PortLockPath(device)) {}

PortLock::~PortLock()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd); // the flock ends with it; the file stays for the next run
#endif
}

bool PortLock::tryLock()
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(m_path);
    while (m_fd < 0) {
        // An existing file is only opened: a flock needs no write access, and the system
        // may refuse to create over another user's file in a sticky folder.
        m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); // a FIFO there must not hang
        if (m_fd >= 0 || errno != ENOENT)
            break;
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd >= 0)
            ::fchmod(m_fd, 0666); // whatever the umask: any user's run may take it later
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_failed = true;
        return false;
    }
    return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
#else
    if (!m_file) {
        m_file = std::make_unique<QLockFile>(m_path);
        m_file->setStaleLockTime(0); // a download runs for minutes: only a dead holder makes it stale
    }
    if (m_file->tryLock(0))
        return true;
    m_failed = m_file->error() != QLockFile::LockFailedError;
    return false;
#endif
}

bool PortLock::acquire(int waitMs, const std::function<void(qint64 holder)> &waiting)
{
    if (tryLock())
        return true;
    if (waitMs <= 0 || m_failed)
        return false;
    if (waiting)
        waiting(holder());
    // Tried again every 20 ms, so a waiting run starts as soon as the other has ended.
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        QThread::msleep(quint64(qBound(qint64(1), deadline.remainingTime(), qint64(20))));
        if (tryLock())
            return true;
        if (m_failed)
            return false;
    }
    return false;
}

qint64 PortLock::holder() const
{
#ifdef Q_OS_UNIX
    const QList<DeviceUser> holders = FlockHolders(m_path);
    return holders.isEmpty() ? 0 : holders.first().pid;
#else
    qint64 pid = 0;
    QString host, app;
    return m_file && m_file->getLockInfo(&pid, &host, &app) ? pid : 0;
#endif
}

} // namespace qd::cli
