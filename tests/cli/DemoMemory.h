#pragma once
// The simulated recorder's demo records as its memory holds them, one every five
// minutes up to 5 January 2025 14:00, for files the command-line tests hand to --sim-memory.
#include "sim/Recorder.h"

#include <QByteArray>
#include <QDateTime>

inline QByteArray MemoryOf(int records)
{
    const QDateTime end(QDate(2025, 1, 5), QTime(14, 0, 0));
    QByteArray memory;
    for (const auto &r : qd::sim::Recorder::DemoRecords(records, 300, end))
        memory += qd::sim::EncodeRecord(r);
    return memory;
}
