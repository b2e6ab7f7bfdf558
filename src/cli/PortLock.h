#pragma once
// One run of the twin on a port at a time: a lock per port, held from before the port
// opens until the run ends, so a nightly download and an operator's command never send
// frames on the same line at once. The lock is a flock on a file of the lock folder
// (/run/lock, else /tmp: folders every user may write in), which the system lets go
// when the run ends however it ends; the file stays, readable and writable by every
// user, so a run of any user takes the lock a killed run of another user left.
#include <QString>
#include <functional>
#include <memory>

class QLockFile;

namespace qd::cli {

// The folder of the lock files: the first of /run/lock, /var/lock and /tmp that every
// user may write in (sticky, so no user removes another's files), else the temporary folder.
QString PortLockFolder();

// The lock file of a device: in the lock folder, named after the device's real path
// (symbolic links followed) with every character that is not a letter or digit replaced,
// plus a short hash of the path so two names cannot meet. A network address is named
// after its host and port, the same for tcp:// and modbus-tcp://.
QString PortLockPath(const QString &device);

class PortLock {
public:
    explicit PortLock(const QString &device);
    ~PortLock();
    PortLock(const PortLock &) = delete;
    PortLock &operator=(const PortLock &) = delete;

    // Takes the lock, waiting up to waitMs for another run to end. waiting is called
    // once, with the holder's process id, before a wait begins. False when the lock
    // was not free in time (or cannot be made).
    bool acquire(int waitMs, const std::function<void(qint64 holder)> &waiting = {});

    QString path() const { return m_path; }
    // The process holding the lock when acquire failed; 0 when it cannot be told.
    qint64 holder() const;
    // The lock file could not be opened or made at all (not: another run holds it).
    bool failed() const { return m_failed; }

private:
    // One try without waiting.
    bool tryLock();

    QString m_path;
    int m_fd = -1;
    bool m_failed = false;
    std::unique_ptr<QLockFile> m_file; // where there is no flock
};

} // namespace qd::cli
