#pragma once
// Which other processes use a serial device, as far as the system shows it (Linux /proc):
// those that have it open, those holding a flock on it (as terminal programs such as
// picocom do) and the live owner of its UUCP lock file (/run/lock/LCK..ttyUSB0, as
// minicom and QSerialPort write). This process is never counted, nor the far end of a
// pseudo-terminal (the process holding its master, such as qd4715-sim).
#include <QList>
#include <QString>

namespace qd {

struct DeviceUser {
    qint64 pid = 0;
    QString name; // the process's command name (/proc/PID/comm), empty when unknown

    bool operator==(const DeviceUser &other) const { return pid == other.pid; }
};

// Other processes with the device open. Only those the system lets this user see: all of
// them for root, the user's own otherwise.
QList<DeviceUser> ProcessesWithDeviceOpen(const QString &device);

// The processes holding a flock on the file (/proc/locks shows them to every user).
QList<DeviceUser> FlockHolders(const QString &path);

// The live process named in a UUCP lock file of the device; pid 0 when there is none, its
// process has ended, or a process that has the device not open (as far as this user can
// see) took over its number.
DeviceUser UucpLockOwner(const QString &device);

// All of the above, each process once, in that order: who to name for a busy device.
QList<DeviceUser> DeviceUsers(const QString &device);

// The command name of a process, empty when it cannot be read.
QString ProcessName(qint64 pid);

} // namespace qd
