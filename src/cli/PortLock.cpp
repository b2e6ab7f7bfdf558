#include "PortLock.h"

#include "modbus/NetworkAddress.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace qd::cli {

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
    return QDir(QDir::tempPath()).filePath(QStringLiteral("qd4715-port-%1-%2.lock").arg(name.right(64), hash));
}

PortLock::PortLock(const QString &device) : m_path(PortLockPath(device)), m_file(m_path)
{
    // A download runs for minutes: only a dead holder makes a lock stale, never its age.
    m_file.setStaleLockTime(0);
}

bool PortLock::acquire(int waitMs, const std::function<void(qint64 holder)> &waiting)
{
    if (m_file.tryLock(0))
        return true;
    if (waitMs <= 0 || m_file.error() != QLockFile::LockFailedError)
        return false;
    if (waiting)
        waiting(holder());
    // Tried again every 20 ms rather than after QLockFile's pauses that grow to seconds,
    // so a waiting run starts as soon as the other has ended.
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        QThread::msleep(quint64(qBound(qint64(1), deadline.remainingTime(), qint64(20))));
        if (m_file.tryLock(0))
            return true;
        if (m_file.error() != QLockFile::LockFailedError)
            return false;
    }
    return false;
}

qint64 PortLock::holder() const
{
    qint64 pid = 0;
    QString host, app;
    return m_file.getLockInfo(&pid, &host, &app) ? pid : 0;
}

} // namespace qd::cli
