#pragma once
// The benchmark's own memory, from /proc/self/status (Linux): resident now (VmRSS) or
// at its peak (VmHWM), in MB.
#include <QByteArray>
#include <QFile>

namespace qd::bench {

inline double MemoryMb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Starts a new peak at the present use, so each measurement has a base of its own;
// returns that base.
inline double ResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    return MemoryMb("VmRSS:");
}

} // namespace qd::bench
