#include "Recorder.h"

#include "BcdTime.h"
#include "DemoSignal.h"
#include "SimLog.h"
#include "WireWords.h"

// The record memory: the 12-byte records, the pointer and the count, the demo records
// and the recording timer that stores a record every interval.
namespace qd::sim {

namespace {

// A record value as the decoder reads it back: high byte above 0x30 means negative.
quint16 recordValue(int hundredths)
{
    const int v = qBound(0x3100 - 0x10000, hundredths, 0x30FF);
    return quint16(v < 0 ? v + 0x10000 : v);
}

} // namespace

QByteArray EncodeRecord(const StoredRecord &r)
{
    QByteArray bytes;
    bytes.reserve(RecordSize);
    const QDate d = r.time.date();
    const QTime t = r.time.time();
    for (int b : {int(RecordMarker1), int(RecordMarker2)})
        bytes.append(char(b));
    for (int field : {d.year() % 100, d.month(), d.day(), t.hour(), t.minute(), t.second()})
        bytes.append(char(ToBcd(field)));
    AppendWord(bytes, recordValue(r.channel1));
    AppendWord(bytes, recordValue(r.channel2));
    return bytes;
}

void Recorder::setMemory(const QByteArray &bytes)
{
    m_memory = bytes.left(kMemorySize);
    if (m_memory.size() < kMemorySize)
        m_memory.append(QByteArray(kMemorySize - m_memory.size(), char(kErased)));
}

void Recorder::setPointer(int bytes)
{
    m_pointer = qBound(0, bytes, kMemorySize);
    qCInfo(lcSim) << "record pointer set to" << m_pointer;
}

void Recorder::setRecordCount(int count)
{
    m_count = qBound(0, count, 0xFFFF);
    qCInfo(lcSim) << "record count set to" << m_count;
}

void Recorder::loadRecords(const QVector<StoredRecord> &records)
{
    m_memory.fill(char(kErased));
    const int n = qMin(int(records.size()), kMaxRecords);
    for (int i = 0; i < n; ++i)
        m_memory.replace(i * RecordSize, RecordSize, EncodeRecord(records[i]));
    m_pointer = n * RecordSize;
    m_count = n;
    if (n > 0) {
        const auto start = TimeBlock(records.front().time);
        std::copy(start.begin(), start.end(), m_regs.begin() + Reg::RecordStart);
    }
}

QVector<StoredRecord> Recorder::DemoRecords(int count, int intervalSecs, const QDateTime &end)
{
    QVector<StoredRecord> records;
    count = qBound(0, count, kMaxRecords);
    const int step = qMax(1, intervalSecs);
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDateTime t = end.addSecs(-qint64(count - 1 - i) * step);
        records.append({t, DemoTemperature(t), DemoMoisture(t, end)});
    }
    return records;
}

void Recorder::loadDemoRecords(int count, const QDateTime &end)
{
    const QDateTime last = end.isValid() ? end : clock();
    m_signalEpoch = last;
    loadRecords(DemoRecords(count, m_interval, last));
}

bool Recorder::storeRecord()
{
    if (memoryFull()) {
        qCInfo(lcSim) << "record memory full; no record stored";
        return false;
    }
    const int offset = m_pointer;
    const QDateTime now = clock();
    m_memory.replace(offset, RecordSize, EncodeRecord({now, liveValue(0), liveValue(1)}));
    m_pointer += RecordSize;
    m_count = qMin(m_count + 1, 0xFFFF);
    qCDebug(lcSim) << "record stored at" << offset;
    emit recordStored(offset);
    return true;
}

void Recorder::recordTick()
{
    if (m_startAt.isValid()) {
        if (countdown() > 0)
            return;
        m_startAt = QDateTime();
    }
    storeRecord();
}

void Recorder::setRecording(bool on)
{
    m_recording = on;
    restartTimer();
}

void Recorder::restartTimer()
{
    if (m_recording && m_interval > 0)
        m_recordTimer.start(m_interval * 1000);
    else
        m_recordTimer.stop();
}

} // namespace qd::sim
