#pragma once
// One run of the twin on a serial port at a time: a lock file per port, held from
// before the port opens until the run ends, so a nightly download and an operator's
// command never send frames on the same line at once. A lock left by a run that died
// is taken over.
#include <QLockFile>
#include <QString>
#include <functional>

namespace qd::cli {

// The lock file of a device: in the temporary folder, named after the device's real
// path (symbolic links followed) with every character that is not a letter or digit
// replaced, plus a short hash of the path so two names cannot meet. A network address
// is named after its host and port, the same for tcp:// and modbus-tcp://.
QString PortLockPath(const QString &device);

class PortLock {
public:
    explicit PortLock(const QString &device);

    // Takes the lock, waiting up to waitMs for another run to end. waiting is called
    // once, with the holder's process id, before a wait begins. False when the lock
    // was not free in time (or cannot be made).
    bool acquire(int waitMs, const std::function<void(qint64 holder)> &waiting = {});

    QString path() const { return m_path; }
    // The process holding the lock when acquire failed; 0 when it cannot be told.
    qint64 holder() const;
    // The lock file could not be made at all (not: another run holds it).
    bool failed() const
    {
        return m_file.error() == QLockFile::PermissionError || m_file.error() == QLockFile::UnknownError;
    }

private:
    QString m_path;
    QLockFile m_file;
};

} // namespace qd::cli
