#pragma once
// The part of the recorder's record memory one download read: the bytes of each block
// placed at its byte offset, and the stored records cut from them at the offsets the
// recorder stores them (0, 12, 24, ... with two channels).
#include "export/StoredRecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

namespace qd::archive {

// One block as the downloads give it: its start address and its data bytes.
struct ArchiveBlock {
    int start = 0;
    QByteArray bytes;
};

// A record of the memory: its place and its RecordSize bytes.
struct MemoryRecord {
    int offset = 0;
    QByteArray bytes;
};

class MemoryImage {
public:
    // Later blocks win where blocks overlap (they were read later).
    void add(int start, const QByteArray &bytes);
    // False when a byte of [from, from + length) was not read.
    bool has(int from, int length) const;
    QByteArray bytes(int from, int length) const;
    // One past the last byte read (0 for nothing read).
    int end() const { return int(m_bytes.size()); }

    // The records lying wholly in what was read, below end (the record pointer; the count
    // of records times their size when the pointer is not known), each starting with the
    // marker 5B 5D. A gap (a block not read) leaves its records out.
    QVector<MemoryRecord> records(std::optional<long long> end, int recordSize = RecordSize) const;

private:
    QByteArray m_bytes;
    QByteArray m_present; // 1 per byte read
};

// What a stored record holds.
struct RecordFields {
    qint64 timeRead = 0;              // the six BCD time bytes as read, as one number (0x120503143000)
    std::optional<qint64> recordedAt; // seconds since 1970 of the recorder's clock (no time zone)
    quint16 raw1 = 0;
    quint16 raw2 = 0;
};

// The fields of the RecordSize bytes of a record (marker, six BCD time bytes, two values).
RecordFields DecodeRecord(const QByteArray &bytes);

// The time as the listing writes it, from the six time bytes as read:
// "2012年05月03日14时30分00秒" (a byte that is no BCD keeps its hex digits: "2A时").
QString TimeText(qint64 timeRead);

// A raw channel value in hundredths of the unit, a high byte above 0x30 negative.
int RecordHundredths(quint16 raw);
// The same in the unit.
double RecordValue(quint16 raw);

} // namespace qd::archive
