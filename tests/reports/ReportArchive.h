#pragma once
// The archive the report tests know by heart, ten minutes between records:
// Station 2 on COM1, downloaded by alice at 2025-03-01 12:00 and by bob at 2025-03-02 10:00:
// - 1 March 08:00..09:50 and 10:30..11:50 (21 records; 10:00..10:20 missing), channel 1
//   30.00 + 0.10 k at 08:00 + 10 k minutes, except 41.50, 43.25, 40.01 at 11:00..11:20
//   (above the upper limit of 40.00) and 40.00 at 11:30 (on it: inside); channel 2
//   -2.00 + 0.25 k;
// - 2 March 08:00..09:50 brought by bob, channel 1 25.00 + 0.50 k, channel 2 10.00; the
//   record of 08:30 has no valid time (month 0).
// Station 7 on COM2, by carol at 2025-03-02 13:00: 2 March 12:00..12:20, its newest
// record 45.00 above the limit.
#include "archive/Archive.h"
#include "charts/Limits.h"
#include "export/StoredRecord.h"
#include "sim/Recorder.h"

#include <QDateTime>

namespace report_archive {

inline qd::archive::DownloadToArchive Download(int station, const QString &port, const QByteArray &memory,
                                               const QString &user, const QDateTime &when)
{
    qd::archive::DownloadToArchive d;
    d.recorder = {port, station};
    d.user = user;
    d.when = when;
    d.recordCount = memory.size() / qd::RecordSize;
    d.pointer = memory.size();
    for (int at = 0; at < memory.size(); at += 200)
        d.blocks.append({at, memory.mid(at, 200)});
    d.blocksPlanned = int(d.blocks.size());
    return d;
}

inline QDateTime Day(int day, int minutes)
{
    return QDateTime(QDate(2025, 3, day), QTime(0, 0), Qt::UTC).addSecs(60LL * (8 * 60 + minutes));
}

inline QByteArray FirstDay()
{
    QByteArray memory;
    for (int k = 0; k < 24; ++k) {
        if (k >= 12 && k < 15)
            continue; // 10:00, 10:10, 10:20 were not recorded
        int v1 = 3000 + 10 * k;
        if (k >= 18 && k <= 21)
            v1 = std::array{4150, 4325, 4001, 4000}[std::size_t(k - 18)];
        memory += qd::sim::EncodeRecord({Day(1, 10 * k), v1, -200 + 25 * k});
    }
    return memory;
}

inline QByteArray SecondDay()
{
    QByteArray memory;
    for (int k = 0; k < 12; ++k) {
        QByteArray r = qd::sim::EncodeRecord({Day(2, 10 * k), 2500 + 50 * k, 1000});
        if (k == 3)
            r[3] = char(0x00); // month 0: no valid time
        memory += r;
    }
    return memory;
}

inline bool Store(qd::archive::Archive &archive)
{
    using qd::archive::ArchiveResult;
    const QString com1 = QStringLiteral("COM1");
    QByteArray other;
    for (int k = 0; k < 3; ++k)
        other += qd::sim::EncodeRecord(
            {QDateTime(QDate(2025, 3, 2), QTime(12, 10 * k), Qt::UTC), k == 2 ? 4500 : 2000, 500});
    return archive
               .storeDownload(
                   Download(2, com1, FirstDay(), QStringLiteral("alice"), QDateTime(QDate(2025, 3, 1), QTime(12, 0))))
               .ok &&
           archive
               .storeDownload(Download(2, com1, FirstDay() + SecondDay(), QStringLiteral("bob"),
                                       QDateTime(QDate(2025, 3, 2), QTime(10, 0))))
               .ok &&
           archive
               .storeDownload(Download(7, QStringLiteral("COM2"), other, QStringLiteral("carol"),
                                       QDateTime(QDate(2025, 3, 2), QTime(13, 0))))
               .ok;
}

// Channel 1's upper limit 40.00, as "报警限值…" writes limits.set.
inline qd::charts::Limits Limits()
{
    qd::charts::Limits limits{};
    limits[0].upper = 40.0;
    return limits;
}

} // namespace report_archive
