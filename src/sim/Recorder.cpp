#include "Recorder.h"

#include "DemoSignal.h"
#include "SimLog.h"
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"

namespace qd::sim {

namespace {

quint16 word(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1]));
}

void appendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

QByteArray withCrc(QByteArray frame)
{
    const Crc c = Crc16(frame, int(frame.size()) - 1);
    frame.append(char(c.lo));
    frame.append(char(c.hi));
    return frame;
}

quint8 toBcd(int value)
{
    return quint8((value / 10 % 10) << 4 | value % 10);
}

std::optional<int> fromBcd(quint8 byte)
{
    const int hi = byte >> 4, lo = byte & 0x0F;
    if (hi > 9 || lo > 9)
        return std::nullopt;
    return hi * 10 + lo;
}

// Weekday as the recorder counts it: 1 = Sunday .. 7 = Saturday.
int recorderWeekday(const QDate &date)
{
    return date.dayOfWeek() % 7 + 1;
}

// The four registers of a time block: minute|second, day|hour, weekday|month, 0x20|year.
std::array<quint16, 4> timeBlock(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return {quint16(toBcd(h.minute()) << 8 | toBcd(h.second())), quint16(toBcd(d.day()) << 8 | toBcd(h.hour())),
            quint16(recorderWeekday(d) << 8 | toBcd(d.month())), quint16(0x20 << 8 | toBcd(d.year() % 100))};
}

QDateTime fromTimeBlock(const quint16 *regs)
{
    const auto minute = fromBcd(regs[0] >> 8), second = fromBcd(regs[0] & 0xFF);
    const auto day = fromBcd(regs[1] >> 8), hour = fromBcd(regs[1] & 0xFF);
    const auto month = fromBcd(regs[2] & 0xFF), year = fromBcd(regs[3] & 0xFF);
    if (!minute || !second || !day || !hour || !month || !year)
        return {};
    const QDate date(2000 + *year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// A record value as the decoder reads it back: high byte above 0x30 means negative.
quint16 recordValue(int hundredths)
{
    const int v = qBound(0x3100 - 0x10000, hundredths, 0x30FF);
    return quint16(v < 0 ? v + 0x10000 : v);
}

// A live register value as the live reading reads it back: above 40000 means negative.
quint16 liveRegister(int hundredths)
{
    const int v = qBound(40001 - 65536, hundredths, 40000);
    return quint16(v < 0 ? v + 65536 : v);
}

} // namespace

QByteArray EncodeRecord(const StoredRecord &r)
{
    QByteArray bytes;
    bytes.reserve(kRecordSize);
    const QDate d = r.time.date();
    const QTime t = r.time.time();
    for (int b : {int(kMarker1), int(kMarker2)})
        bytes.append(char(b));
    for (int field : {d.year() % 100, d.month(), d.day(), t.hour(), t.minute(), t.second()})
        bytes.append(char(toBcd(field)));
    appendWord(bytes, recordValue(r.channel1));
    appendWord(bytes, recordValue(r.channel2));
    return bytes;
}

Recorder::Recorder(QObject *parent) : QObject(parent), m_memory(kMemorySize, char(kErased))
{
    const std::array<quint16, Reg::ParamBlockSize> channel1{10000, 0, 0, 5000, 0, 5000, 6};
    const std::array<quint16, Reg::ParamBlockSize> channel2{10000, 0, 0, 5000, 0, 5000, 3};
    for (int k = 0; k < Reg::ParamBlockSize; ++k) {
        m_regs[Reg::ParamsChannel1 + k] = channel1[k];
        m_regs[Reg::ParamsChannel2 + k] = channel2[k];
    }
    m_signalEpoch = clock();
    const auto settingBlock = timeBlock(m_signalEpoch);
    std::copy(settingBlock.begin(), settingBlock.end(), m_regs.begin() + Reg::ClockSetting);
    loadDemoRecords(kDefaultDemoRecords, m_signalEpoch);

    m_recordTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_recordTimer, &QTimer::timeout, this, &Recorder::recordTick);
    restartTimer();
}

void Recorder::setFaults(const Faults &faults)
{
    m_faults = faults;
    m_replyNumber = 0;
    qCInfo(lcSim).noquote() << "faults:" << DescribeFaults(faults);
}

QByteArray Recorder::exception(quint8 function, quint8 code) const
{
    QByteArray reply;
    reply.append(char(m_station));
    reply.append(char(function | Function::ExceptionBit));
    reply.append(char(code));
    return withCrc(reply);
}

QByteArray Recorder::handle(const QByteArray &request)
{
    // A slave answers nothing it cannot trust: a bad CRC, or a frame for another station.
    if (request.size() < 4 || !ReplyCrcOk(request))
        return {};
    const quint8 to = quint8(request[0]);
    const bool broadcast = to == 0;
    if (to != m_station && !broadcast)
        return {};
    const quint8 function = quint8(request[1]);
    QByteArray reply;
    switch (function) {
    case Function::ReadHolding:
        reply = broadcast ? QByteArray() : readHolding(request);
        break;
    case Function::ReadInput:
        reply = broadcast ? QByteArray() : readMemory(request);
        break;
    case Function::WriteCoil:
        reply = writeCoil(request, !broadcast);
        break;
    case Function::WriteRegister:
        reply = writeSingle(request, !broadcast);
        break;
    case Function::WriteRegisters:
        reply = writeMultiple(request, !broadcast);
        break;
    default:
        reply = broadcast ? QByteArray() : exception(function, ExceptionCode::IllegalFunction);
        break;
    }
    qCDebug(lcSim).noquote() << "request" << RequestEcho(request) << "reply" << RequestEcho(reply);
    emit requestHandled(request, reply);
    return reply;
}

ShapedReply Recorder::answer(const QByteArray &request)
{
    if (m_faults.silent)
        return {};
    if (m_faults.exception) {
        if (request.size() < 4 || !ReplyCrcOk(request) || quint8(request[0]) != m_station)
            return {};
        return {exception(quint8(request[1]) & 0x7F, m_faults.exceptionCode), m_faults.slowMs};
    }
    const QByteArray reply = handle(request);
    if (reply.isEmpty())
        return {};
    return ApplyFaults(m_faults, reply, ++m_replyNumber);
}

QByteArray Recorder::readHolding(const QByteArray &request)
{
    if (request.size() != 8)
        return exception(Function::ReadHolding, ExceptionCode::IllegalValue);
    const int start = word(request, 2), count = word(request, 4);
    if (count < 1 || count > kMaxReadRegisters)
        return exception(Function::ReadHolding, ExceptionCode::IllegalValue);
    if (start + count > Reg::Count)
        return exception(Function::ReadHolding, ExceptionCode::IllegalAddress);
    QByteArray reply;
    reply.append(char(m_station));
    reply.append(char(Function::ReadHolding));
    reply.append(char(2 * count));
    for (int a = start; a < start + count; ++a)
        appendWord(reply, registerValue(a));
    return withCrc(reply);
}

QByteArray Recorder::readMemory(const QByteArray &request)
{
    if (request.size() != 8)
        return exception(Function::ReadInput, ExceptionCode::IllegalValue);
    // The start address is a byte offset into the memory, the count is in registers.
    const int start = word(request, 2), count = word(request, 4);
    if (count < 1 || count > kMaxMemoryReadRegisters)
        return exception(Function::ReadInput, ExceptionCode::IllegalValue);
    QByteArray reply;
    reply.append(char(m_station));
    reply.append(char(Function::ReadInput));
    reply.append(char(2 * count));
    for (int at = start; at < start + 2 * count; ++at)
        reply.append(at < kMemorySize ? m_memory[at] : char(kErased));
    return withCrc(reply);
}

QByteArray Recorder::writeCoil(const QByteArray &request, bool reply)
{
    if (request.size() != 8)
        return reply ? exception(Function::WriteCoil, ExceptionCode::IllegalValue) : QByteArray();
    const int coil = word(request, 2);
    const quint16 value = word(request, 4);
    const bool known = coil == Coil::StoreRecord || coil == Coil::CountCleared || coil == Coil::ApplyClock ||
                       coil == Coil::StartWritten;
    if (!known)
        return reply ? exception(Function::WriteCoil, ExceptionCode::IllegalAddress) : QByteArray();
    if (value != kCoilOn && value != kCoilOff)
        return reply ? exception(Function::WriteCoil, ExceptionCode::IllegalValue) : QByteArray();
    if (value == kCoilOn) {
        switch (coil) {
        case Coil::StoreRecord:
            storeRecord();
            break;
        case Coil::ApplyClock:
            if (!applyClockSetting())
                return reply ? exception(Function::WriteCoil, ExceptionCode::IllegalValue) : QByteArray();
            break;
        case Coil::StartWritten:
            armStart();
            break;
        case Coil::CountCleared:
            // The count itself is cleared through register 38; the coil confirms it.
            qCInfo(lcSim) << "record count cleared, now" << m_count;
            break;
        }
    }
    return reply ? request : QByteArray();
}

QByteArray Recorder::writeSingle(const QByteArray &request, bool reply)
{
    if (request.size() != 8)
        return reply ? exception(Function::WriteRegister, ExceptionCode::IllegalValue) : QByteArray();
    if (!writeRegister(word(request, 2), word(request, 4)))
        return reply ? exception(Function::WriteRegister, ExceptionCode::IllegalAddress) : QByteArray();
    return reply ? request : QByteArray();
}

QByteArray Recorder::writeMultiple(const QByteArray &request, bool reply)
{
    const auto fail = [&](quint8 code) { return reply ? exception(Function::WriteRegisters, code) : QByteArray(); };
    if (request.size() < 9)
        return fail(ExceptionCode::IllegalValue);
    const int start = word(request, 2), count = word(request, 4), byteCount = quint8(request[6]);
    if (count < 1 || count > 123 || byteCount != 2 * count || request.size() != 9 + byteCount)
        return fail(ExceptionCode::IllegalValue);
    for (int a = start; a < start + count; ++a)
        if (!registerWritable(a))
            return fail(ExceptionCode::IllegalAddress);
    for (int k = 0; k < count; ++k)
        writeRegister(start + k, word(request, 7 + 2 * k));
    return reply ? withCrc(request.left(6)) : QByteArray();
}

bool Recorder::registerWritable(int a)
{
    return (a >= Reg::RecordStart && a < Reg::RecordStart + Reg::TimeBlockSize) ||
           (a >= Reg::ClockSetting && a < Reg::ClockSetting + Reg::TimeBlockSize) || a == Reg::RecordCount ||
           a == Reg::Pointer || a == Reg::PointerHigh || a == Reg::Interval ||
           (a >= Reg::ParamsChannel1 && a < Reg::ParamsChannel2 + Reg::ParamBlockSize);
}

quint16 Recorder::registerValue(int a) const
{
    if (a < 0 || a >= Reg::Count)
        return 0;
    switch (a) {
    case Reg::LiveChannel1:
    case Reg::LiveChannel2:
        return liveRegister(liveValue(a - Reg::LiveChannel1));
    case Reg::LiveVoltage1:
    case Reg::LiveVoltage2: {
        const int channel = a - Reg::LiveVoltage1;
        if (m_fixedVoltage)
            return (*m_fixedVoltage)[channel];
        return quint16(channel == 0 ? DemoVoltage1(liveValue(0)) : DemoVoltage2(liveValue(1)));
    }
    case Reg::RecordCount:
        return quint16(m_count);
    case Reg::Pointer:
        return quint16(qMin(m_pointer, 0xFFFF));
    case Reg::PointerHigh:
        return 0;
    case Reg::Countdown:
        return quint16(countdown());
    case Reg::CountdownStep:
    case Reg::Interval:
        return quint16(m_interval);
    default:
        break;
    }
    if (a >= Reg::Clock && a < Reg::Clock + Reg::TimeBlockSize)
        return timeBlock(clock())[a - Reg::Clock];
    return m_regs[a];
}

bool Recorder::writeRegister(int a, quint16 value)
{
    if (!registerWritable(a))
        return false;
    switch (a) {
    case Reg::RecordCount:
        setRecordCount(value);
        break;
    case Reg::Pointer:
        setPointer(value);
        break;
    case Reg::PointerHigh:
        break; // the memory is 64 KiB: the pointer needs no high word
    case Reg::Interval:
        setInterval(value);
        break;
    default:
        m_regs[a] = value;
        break;
    }
    return true;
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
        m_memory.replace(i * kRecordSize, kRecordSize, EncodeRecord(records[i]));
    m_pointer = n * kRecordSize;
    m_count = n;
    if (n > 0) {
        const auto start = timeBlock(records.front().time);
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
    m_memory.replace(offset, kRecordSize, EncodeRecord({now, liveValue(0), liveValue(1)}));
    m_pointer += kRecordSize;
    m_count = qMin(m_count + 1, 0xFFFF);
    qCDebug(lcSim) << "record stored at" << offset;
    emit recordStored(offset);
    return true;
}

QDateTime Recorder::clock() const
{
    const QDateTime now = QDateTime::currentDateTime().addMSecs(m_clockOffsetMs);
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

void Recorder::setClock(const QDateTime &time)
{
    m_clockOffsetMs = QDateTime::currentDateTime().msecsTo(time);
    qCInfo(lcSim) << "clock set to" << time.toString(Qt::ISODate);
    emit clockChanged(time);
}

bool Recorder::applyClockSetting()
{
    const QDateTime t = fromTimeBlock(&m_regs[Reg::ClockSetting]);
    if (!t.isValid()) {
        qCInfo(lcSim) << "clock setting is no valid time; clock unchanged";
        return false;
    }
    setClock(t);
    return true;
}

void Recorder::armStart()
{
    const QDateTime t = fromTimeBlock(&m_regs[Reg::RecordStart]);
    m_startAt = t.isValid() && t > clock() ? t : QDateTime();
    qCInfo(lcSim) << "recording starts" << (m_startAt.isValid() ? m_startAt.toString(Qt::ISODate) : "now");
}

int Recorder::countdown() const
{
    if (!m_startAt.isValid())
        return 0;
    return int(qBound(qint64(0), clock().secsTo(m_startAt), qint64(0xFFFF)));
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

void Recorder::setInterval(int seconds)
{
    m_interval = qBound(0, seconds, 0xFFFF);
    restartTimer();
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

int Recorder::liveValue(int channel) const
{
    if (m_fixedLive)
        return (*m_fixedLive)[channel & 1];
    const QDateTime now = clock();
    return channel == 0 ? DemoTemperature(now) : DemoMoisture(now, m_signalEpoch);
}

void Recorder::setLiveValues(int channel1, int channel2)
{
    m_fixedLive = std::array<int, 2>{channel1, channel2};
}

void Recorder::setLiveVoltages(quint16 channel1, quint16 channel2)
{
    m_fixedVoltage = std::array<quint16, 2>{channel1, channel2};
}

void Recorder::followDemoSignal()
{
    m_fixedLive.reset();
    m_fixedVoltage.reset();
}

} // namespace qd::sim
