/*
 * Turns one Modbus RTU request frame into its reply frame and carries out the request on the way.
 * handle() drops frames with a bad CRC or another station's address, then switches on the function
 * code to a reader or writer that checks the frame before acting. Register access goes through
 * registerValue(), registerWritable() and writeRegister(). Coils act on what earlier requests left
 * in the registers, so a time block has to be written before coil 8 or 10 uses it. A broadcast
 * write takes effect but yields an empty reply.
 */
#include "Recorder.h"

#include "BcdTime.h"
#include "SimLog.h"
#include "WireWords.h"
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"

// The recorder as a Modbus slave: which requests it answers, and how each function reads
// or writes. The registers, the record memory and the faults have files of their own.
namespace qd::sim {

Recorder::Recorder(QObject *parent) : QObject(parent), m_memory(kMemorySize, char(kErased))
{
    const std::array<quint16, Reg::ParamBlockSize> channel1{10000, 0, 0, 5000, 0, 5000, 6};
    const std::array<quint16, Reg::ParamBlockSize> channel2{10000, 0, 0, 5000, 0, 5000, 3};
    for (int k = 0; k < Reg::ParamBlockSize; ++k) {
        m_regs[Reg::ParamsChannel1 + k] = channel1[k];
        m_regs[Reg::ParamsChannel2 + k] = channel2[k];
    }
    m_signalEpoch = clock();
    // Registers 34..37 start with a valid time, so coil 8 sent before any write to them sets the
    // clock to the construction time instead of being refused.
    const auto settingBlock = TimeBlock(m_signalEpoch);
    std::copy(settingBlock.begin(), settingBlock.end(), m_regs.begin() + Reg::ClockSetting);
    loadDemoRecords(kDefaultDemoRecords, m_signalEpoch);

    // A coarse Qt timer may be off by 5 percent, which is 15 seconds at the default interval of
    // 300.
    m_recordTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_recordTimer, &QTimer::timeout, this, &Recorder::recordTick);
    restartTimer();
}

// The reply is the station, the function with its top bit set, the code and the CRC, five bytes in
// all. Function 3 refused with code 2 at station 1 gives 01 83 02 and the CRC.
QByteArray Recorder::exception(quint8 function, quint8 code) const
{
    QByteArray reply;
    reply.append(char(m_station));
    reply.append(char(function | Function::ExceptionBit));
    reply.append(char(code));
    return WithCrc(reply);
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
    // Also emitted for a broadcast, with an empty reply, but not for frames dropped above. The
    // request has already taken effect, so a slot reads the new state.
    emit requestHandled(request, reply);
    return reply;
}

QByteArray Recorder::readHolding(const QByteArray &request)
{
    if (request.size() != 8)
        return exception(Function::ReadHolding, ExceptionCode::IllegalValue);
    const int start = WordAt(request, 2), count = WordAt(request, 4);
    if (count < 1 || count > kMaxReadRegisters)
        return exception(Function::ReadHolding, ExceptionCode::IllegalValue);
    // The count is checked first, so a bad count gives code 3 whatever the address. From register
    // 60, a count of 3 ends at 62 and passes; 4 would reach 63 and gets code 2.
    if (start + count > Reg::Count)
        return exception(Function::ReadHolding, ExceptionCode::IllegalAddress);
    QByteArray reply;
    reply.append(char(m_station));
    reply.append(char(Function::ReadHolding));
    reply.append(char(2 * count));
    for (int a = start; a < start + count; ++a)
        AppendWord(reply, registerValue(a));
    return WithCrc(reply);
}

QByteArray Recorder::readMemory(const QByteArray &request)
{
    if (request.size() != 8)
        return exception(Function::ReadInput, ExceptionCode::IllegalValue);
    // The start address is a byte offset into the memory, the count is in registers.
    const int start = WordAt(request, 2), count = WordAt(request, 4);
    if (count < 1 || count > kMaxMemoryReadRegisters)
        return exception(Function::ReadInput, ExceptionCode::IllegalValue);
    QByteArray reply;
    reply.append(char(m_station));
    reply.append(char(Function::ReadInput));
    reply.append(char(2 * count));
    // Bytes past the end read as erased instead of raising an exception: start 65530 with count 5
    // gives six bytes of memory and four of 0xFF.
    for (int at = start; at < start + 2 * count; ++at)
        reply.append(at < kMemorySize ? m_memory[at] : char(kErased));
    return WithCrc(reply);
}

QByteArray Recorder::writeCoil(const QByteArray &request, bool reply)
{
    if (request.size() != 8)
        return reply ? exception(Function::WriteCoil, ExceptionCode::IllegalValue) : QByteArray();
    const int coil = WordAt(request, 2);
    const quint16 value = WordAt(request, 4);
    const bool known = coil == Coil::StoreRecord || coil == Coil::CountCleared || coil == Coil::ApplyClock ||
                       coil == Coil::StartWritten;
    if (!known)
        return reply ? exception(Function::WriteCoil, ExceptionCode::IllegalAddress) : QByteArray();
    if (value != kCoilOn && value != kCoilOff)
        return reply ? exception(Function::WriteCoil, ExceptionCode::IllegalValue) : QByteArray();
    // Off is acknowledged with the same echo but does nothing.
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
    if (!writeRegister(WordAt(request, 2), WordAt(request, 4)))
        return reply ? exception(Function::WriteRegister, ExceptionCode::IllegalAddress) : QByteArray();
    return reply ? request : QByteArray();
}

QByteArray Recorder::writeMultiple(const QByteArray &request, bool reply)
{
    const auto fail = [&](quint8 code) { return reply ? exception(Function::WriteRegisters, code) : QByteArray(); };
    if (request.size() < 9)
        return fail(ExceptionCode::IllegalValue);
    const int start = WordAt(request, 2), count = WordAt(request, 4), byteCount = quint8(request[6]);
    // Seven bytes come before the data and two CRC bytes after it: four registers make byteCount 8
    // and a frame of 17.
    if (count < 1 || count > 123 || byteCount != 2 * count || request.size() != 9 + byteCount)
        return fail(ExceptionCode::IllegalValue);
    // Every address is tested before the first write, so a refused request changes nothing: 38..41
    // fails at 41 and leaves the count in 38 as it was.
    for (int a = start; a < start + count; ++a)
        if (!registerWritable(a))
            return fail(ExceptionCode::IllegalAddress);
    for (int k = 0; k < count; ++k)
        writeRegister(start + k, WordAt(request, 7 + 2 * k));
    // The reply repeats station, function, start and count without the data, so it needs a CRC of
    // its own.
    return reply ? WithCrc(request.left(6)) : QByteArray();
}

} // namespace qd::sim
