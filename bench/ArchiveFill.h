#pragma once
// Made-up downloads for the archive benchmarks: record i of a recorder lies one minute
// after record i - 1 (from 1 January 2024), channel 1 climbs by one hundredth a record
// up to 119.99 and starts again, channel 2 climbs seven times as fast.
#include "archive/Archive.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace qd::bench {

inline const QDateTime Epoch(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);

inline int Bcd(int v)
{
    return (v / 10) << 4 | (v % 10);
}

inline QByteArray Record(qint64 i)
{
    const QDateTime t = Epoch.addSecs(60 * i);
    const int v1 = int(i % 12000), v2 = int((i * 7) % 12000);
    const char bytes[RecordSize] = {0x5B,
                                    0x5D,
                                    char(Bcd(t.date().year() % 100)),
                                    char(Bcd(t.date().month())),
                                    char(Bcd(t.date().day())),
                                    char(Bcd(t.time().hour())),
                                    char(Bcd(t.time().minute())),
                                    char(Bcd(t.time().second())),
                                    char(v1 >> 8),
                                    char(v1),
                                    char(v2 >> 8),
                                    char(v2)};
    return QByteArray(bytes, RecordSize);
}

// A download of a memory holding records first .. first + count - 1, in 200-byte blocks.
inline archive::DownloadToArchive MinuteDownload(int station, qint64 first, int count)
{
    QByteArray memory;
    memory.reserve(count * RecordSize);
    for (int i = 0; i < count; ++i)
        memory += Record(first + i);
    archive::DownloadToArchive d;
    d.recorder = {QStringLiteral("COM1"), station};
    d.user = QStringLiteral("bench");
    d.recordCount = count;
    d.pointer = memory.size();
    for (int at = 0; at < memory.size(); at += 200)
        d.blocks.append({at, memory.mid(at, 200)});
    d.blocksPlanned = int(d.blocks.size());
    return d;
}

} // namespace qd::bench
