#pragma once
// The model of the QD4715 recorder as a Modbus RTU slave: holding registers, four
// coils, the 64 KiB record memory and a ticking clock. handle() answers one request
// frame with the bytes the recorder would send back (no timing); answer() adds the
// configured faults. The simulated lines (SimulatedPort, qd4715-sim) put the bytes on
// a wire.
#include "Faults.h"
#include "RecorderMap.h"
#include "modbus/LineFormat.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QVector>
#include <array>
#include <optional>

namespace qd::sim {

// One stored record: its time stamp and the two channel values in hundredths.
struct StoredRecord {
    QDateTime time;
    int channel1 = 0;
    int channel2 = 0;
};

// The 12 bytes of a stored record. Values are clamped to what the record can carry:
// 0x0000..0x30FF for 0.00..125.43 and 0x3100..0xFFFF for -529.92..-0.01.
QByteArray EncodeRecord(const StoredRecord &record);

// What the recorder keeps while it is switched off: its record memory and counters, its
// clock (as the offset from the computer's), its interval, the registers it stores (time
// blocks, parameters) and where its recording stands.
struct RecorderState {
    QByteArray memory; // kMemorySize bytes
    int pointer = 0;
    int count = 0;
    qint64 clockOffsetMs = 0;
    int interval = 300;
    bool recording = true;
    QList<quint16> registers; // Reg::Count values as stored (time blocks, parameters)
    qint64 nextRecordMs = 0;  // computer time the next record is due (ms since the epoch); 0: none
    qint64 startAtMs = 0;     // the recorder's clock: recording waits for it (coil 10); 0: none
    qint64 signalEpochMs = 0; // the recorder's clock: where the demo curves start
    bool operator==(const RecorderState &) const = default;
};

class Recorder : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultStation = 1;
    static constexpr int kDefaultInterval = 300; // seconds
    static constexpr int kDefaultDemoRecords = 400;
    static constexpr int kMaxRecords = kMemorySize / RecordSize;

    // A recorder at station 1 with the demo memory (kDefaultDemoRecords records at the
    // recording interval, the last one now) and recording running.
    explicit Recorder(QObject *parent = nullptr);

    quint8 station() const { return m_station; }
    void setStation(quint8 station) { m_station = station; }

    // The reply to one request frame; empty when the recorder stays silent (bad CRC,
    // another station, a broadcast). Requests take effect here.
    QByteArray handle(const QByteArray &request);
    // handle() with the faults applied: what goes on the line, and when.
    ShapedReply answer(const QByteArray &request);

    // The recorder's own line settings. A request at another rate reaches it garbled
    // (see SharedLine); 0 hears every rate, as a recorder that follows the program.
    qint32 ownBaud() const { return m_ownBaud; }
    void setOwnBaud(qint32 baud) { m_ownBaud = qMax(0, baud); }
    LineFormat ownFormat() const { return m_ownFormat; }
    void setOwnFormat(const LineFormat &format) { m_ownFormat = format; }
    // At a wrong rate: off, the program sees nothing (the recorder cannot read the
    // request); on, the recorder answers anyway and the program gets its reply as
    // garbage bytes, read at the program's rate.
    bool wrongRateGarbage() const { return m_wrongRateGarbage; }
    void setWrongRateGarbage(bool on) { m_wrongRateGarbage = on; }

    Faults faults() const { return m_faults; }
    // Also restarts the count of replies for drop-every-k.
    void setFaults(const Faults &faults);

    // Holding registers as a function-3 read shows them, and a write as function 6
    // does it (false for an address that is not writable).
    quint16 registerValue(int address) const;
    bool writeRegister(int address, quint16 value);
    static bool registerWritable(int address);

    // Record memory.
    const QByteArray &memory() const { return m_memory; }
    int pointer() const { return m_pointer; }
    int recordCount() const { return m_count; }
    bool memoryFull() const { return m_pointer + RecordSize > kMemorySize; }
    // Replaces the memory (padded with 0xFF, cut at 64 KiB); pointer and count stay.
    void setMemory(const QByteArray &bytes);
    void setPointer(int bytes);
    void setRecordCount(int count);
    // Erases the memory and stores the records from offset 0; pointer and count follow.
    void loadRecords(const QVector<StoredRecord> &records);
    // count demo records at the recording interval, the last one at end (default: now).
    void loadDemoRecords(int count, const QDateTime &end = {});
    static QVector<StoredRecord> DemoRecords(int count, int intervalSecs, const QDateTime &end);
    // Stores one record of the present values at the pointer; false when the memory is full.
    bool storeRecord();

    // The recorder's clock, ticking with the computer's clock from a settable offset.
    QDateTime clock() const;
    void setClock(const QDateTime &time);

    int interval() const { return m_interval; }
    void setInterval(int seconds);
    // Storing a record every interval; on by default. Tests switch it off.
    void setRecording(bool on);
    bool recording() const { return m_recording; }
    // When the next record is due, on the computer's clock; invalid when not recording.
    QDateTime nextRecordAt() const;

    // What the recorder keeps between runs of the program, and taking it back. restore()
    // then stores the records its interval would have stored in the time between (at the
    // times they were due, as far as the memory holds them): the recorder went on
    // recording while the program was away.
    RecorderState state() const;
    void restore(const RecorderState &state);

    // Present channel values in hundredths; they follow the demo curves until fixed.
    int liveValue(int channel) const;
    void setLiveValues(int channel1, int channel2);
    void setLiveVoltages(quint16 channel1, quint16 channel2);
    void followDemoSignal();

signals:
    void recordStored(int offset);
    void clockChanged(const QDateTime &time);
    void requestHandled(const QByteArray &request, const QByteArray &reply);

private:
    QByteArray readHolding(const QByteArray &request);
    QByteArray readMemory(const QByteArray &request);
    QByteArray writeCoil(const QByteArray &request, bool reply);
    QByteArray writeSingle(const QByteArray &request, bool reply);
    QByteArray writeMultiple(const QByteArray &request, bool reply);
    QByteArray exception(quint8 function, quint8 code) const;
    bool applyClockSetting();
    void armStart();
    int countdown() const;
    void recordTick();
    void restartTimer();
    void scheduleNextRecord();
    // A record of the values at the time given (the recorder's clock).
    bool storeRecordAt(const QDateTime &time);
    int liveValueAt(int channel, const QDateTime &time) const;

    quint8 m_station = kDefaultStation;
    qint32 m_ownBaud = 0;
    LineFormat m_ownFormat;
    bool m_wrongRateGarbage = false;
    Faults m_faults;
    int m_replyNumber = 0;
    std::array<quint16, Reg::Count> m_regs{}; // the stored ones: time blocks, parameters
    QByteArray m_memory;
    int m_pointer = 0;
    int m_count = 0;
    qint64 m_clockOffsetMs = 0;
    int m_interval = kDefaultInterval;
    bool m_recording = true;
    qint64 m_nextRecordMs = 0; // computer time, ms since the epoch; 0: not recording
    QDateTime m_startAt;       // recording waits for it after coil 10
    QDateTime m_signalEpoch;
    std::optional<std::array<int, 2>> m_fixedLive;
    std::optional<std::array<quint16, 2>> m_fixedVoltage;
    QTimer m_recordTimer;
};

} // namespace qd::sim
