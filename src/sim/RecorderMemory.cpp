/*
 * Keeps the byte array, the offset where the next record goes and the record count, and decides
 * when a record is added. A timer shot runs recordTick(), which sets the next due time and then
 * stores through storeRecordAt(), the path that coil 0 and the catch-up in restore() also take.
 * Two clocks meet here: due times are the computer's, while record stamps and the start time are
 * the recorder's, apart by m_clockOffsetMs. A full memory takes no more records; it does not wrap.
 */
#include "Recorder.h"

#include "BcdTime.h"
#include "DemoSignal.h"
#include "SimLog.h"
#include "WireWords.h"

#include <limits>

// The record memory: the 12-byte records, the pointer and the count, the demo records
// and the recording timer that stores a record every interval.
namespace qd::sim {

namespace {

// A record value as the decoder reads it back: high byte above 0x30 means negative.
quint16 recordValue(int hundredths)
{
    // The range is -52992..12543. Negative values wrap into the upper part of the word: -50
    // becomes 65486 (0xFFCE), while 12600 is cut to 12543.
    const int v = qBound(0x3100 - 0x10000, hundredths, 0x30FF);
    return quint16(v < 0 ? v + 0x10000 : v);
}

} // namespace

// The callers replace exactly RecordSize bytes with this result, so another length would shift the
// memory behind it. The year keeps two digits: 2031 is stored as 0x31.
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
    // m_memory has to stay kMemorySize long, since readMemory() indexes it up to that size without
    // asking its length.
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
    // At most 5461 records fit (65532 bytes, four left erased); of a longer list the first ones
    // are kept. An empty list leaves the start time registers as they were.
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
    // DemoRecords() uses its end as the epoch of the moisture curve; the same epoch here lets live
    // values continue the curve of the stored ones.
    m_signalEpoch = last;
    loadRecords(DemoRecords(count, m_interval, last));
}

bool Recorder::storeRecord()
{
    return storeRecordAt(clock());
}

bool Recorder::storeRecordAt(const QDateTime &time)
{
    if (memoryFull()) {
        qCInfo(lcSim) << "record memory full; no record stored";
        return false;
    }
    const int offset = m_pointer;
    m_memory.replace(offset, RecordSize, EncodeRecord({time, liveValueAt(0, time), liveValueAt(1, time)}));
    m_pointer += RecordSize;
    m_count = qMin(m_count + 1, 0xFFFF);
    qCDebug(lcSim) << "record stored at" << offset;
    emit recordStored(offset);
    return true;
}

void Recorder::recordTick()
{
    // The next one an interval on; a computer that slept past several comes back to the
    // interval's rhythm from now.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Counting from the due time, not from now, keeps lateness from adding up: a tick due at 300.0
    // s that fires at 300.2 still sets the next for 600.0.
    m_nextRecordMs += qint64(m_interval) * 1000;
    if (m_nextRecordMs <= now)
        m_nextRecordMs = now + qint64(m_interval) * 1000;
    // Has to come before the return below, or a recorder waiting for its start would get no
    // further ticks.
    scheduleNextRecord();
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

QDateTime Recorder::nextRecordAt() const
{
    return m_nextRecordMs > 0 ? QDateTime::fromMSecsSinceEpoch(m_nextRecordMs) : QDateTime();
}

void Recorder::restartTimer()
{
    if (m_recording && m_interval > 0) {
        m_nextRecordMs = QDateTime::currentMSecsSinceEpoch() + qint64(m_interval) * 1000;
        scheduleNextRecord();
    } else {
        m_nextRecordMs = 0;
        m_recordTimer.stop();
    }
}

void Recorder::scheduleNextRecord()
{
    const qint64 in = m_nextRecordMs - QDateTime::currentMSecsSinceEpoch();
    m_recordTimer.setSingleShot(true);
    m_recordTimer.start(int(qBound(qint64(0), in, qint64(std::numeric_limits<int>::max()))));
}

RecorderState Recorder::state() const
{
    RecorderState s;
    s.memory = m_memory;
    s.pointer = m_pointer;
    s.count = m_count;
    s.clockOffsetMs = m_clockOffsetMs;
    s.interval = m_interval;
    s.recording = m_recording;
    s.registers = QList<quint16>(m_regs.begin(), m_regs.end());
    s.nextRecordMs = m_nextRecordMs;
    s.startAtMs = m_startAt.isValid() ? m_startAt.toMSecsSinceEpoch() : 0;
    s.signalEpochMs = m_signalEpoch.isValid() ? m_signalEpoch.toMSecsSinceEpoch() : 0;
    return s;
}

void Recorder::restore(const RecorderState &s)
{
    setMemory(s.memory);
    m_pointer = qBound(0, s.pointer, kMemorySize);
    m_count = qBound(0, s.count, 0xFFFF);
    // The clock offset, start time and epoch have to be in place before the loop below, which
    // stamps and computes records from them.
    m_clockOffsetMs = s.clockOffsetMs;
    m_interval = qBound(0, s.interval, 0xFFFF);
    m_recording = s.recording;
    for (int a = 0; a < Reg::Count && a < s.registers.size(); ++a)
        m_regs[a] = s.registers.at(a);
    m_startAt = s.startAtMs > 0 ? QDateTime::fromMSecsSinceEpoch(s.startAtMs) : QDateTime();
    if (s.signalEpochMs > 0)
        m_signalEpoch = QDateTime::fromMSecsSinceEpoch(s.signalEpochMs);
    if (!m_recording || m_interval <= 0 || s.nextRecordMs <= 0) {
        restartTimer();
        return;
    }
    // The records that fell due while the program was away, each at its time.
    const qint64 step = qint64(m_interval) * 1000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 due = s.nextRecordMs;
    int stored = 0;
    // With a 300 s step, a record due at 12:00 and now at 12:12, this stores 12:00, 12:05 and
    // 12:10 and leaves due at 12:15.
    while (due <= now && !memoryFull()) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(due + m_clockOffsetMs);
        const QDateTime second(at.date(), QTime(at.time().hour(), at.time().minute(), at.time().second()));
        if (m_startAt.isValid() && second < m_startAt) {
            // Rounds the wait up to whole intervals: a start 420 s off with a step of 300 s moves
            // due by 600 s, the first due time not before the start. If that lies past now, the
            // loop ends and the wait goes on.
            due += qMax<qint64>(1, (second.msecsTo(m_startAt) + step - 1) / step) * step; // waiting for its start
            continue;
        }
        m_startAt = QDateTime();
        storeRecordAt(second);
        ++stored;
        due += step;
    }
    // Due 720 s ago with a step of 300 s moves on by 900 s, to 180 s from now.
    if (due <= now) // the memory is full: the interval's rhythm goes on
        due += ((now - due) / step + 1) * step;
    m_nextRecordMs = due;
    scheduleNextRecord();
    if (stored > 0)
        qCInfo(lcSim) << "stored" << stored << "record(s) due while the program was away";
}

} // namespace qd::sim
