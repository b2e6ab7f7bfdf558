#pragma once
// The simulated recorder's demo records as its memory holds them, one every five
// minutes up to 5 January 2025 14:00, for files the command-line tests hand to
// --sim-memory; and the raw text a download makes of such a memory.
#include "sim/Recorder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

inline QByteArray MemoryOf(int records)
{
    const QDateTime end(QDate(2025, 1, 5), QTime(14, 0, 0));
    QByteArray memory;
    for (const auto &r : qd::sim::Recorder::DemoRecords(records, 300, end))
        memory += qd::sim::EncodeRecord(r);
    return memory;
}

// The raw text the window's page loop makes of the memory: blocks of 200 bytes for
// pointer / 120 + 1 pages, bytes past the records erased (FF).
inline QString RawTextOf(const QByteArray &memory)
{
    const int blocks = int(memory.size()) / 120 + 1;
    QByteArray bytes = memory;
    bytes.append(QByteArray(blocks * 200 - memory.size(), char(0xFF)));
    QString text;
    for (char c : bytes)
        text += QStringLiteral(" %1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}
