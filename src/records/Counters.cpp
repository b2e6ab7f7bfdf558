#include "Counters.h"

#include "RecordMemory.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"

namespace qd::records {

std::optional<quint16> FirstRegister(const QByteArray &reply)
{
    if (reply.size() < 5 || quint8(reply[1]) != Function::ReadHolding)
        return std::nullopt;
    return quint16(quint8(reply[3]) << 8 | quint8(reply[4]));
}

long long PagesFor(long long pointer, int pageBytes)
{
    return pointer / pageBytes + 1;
}

RecordInfo ReadRecordInfo(Link &link, int station)
{
    return ReadRecordInfo(link, [station] { return std::optional<int>(station); });
}

RecordInfo ReadRecordInfo(Link &link, const StationSource &station)
{
    RecordInfo info;
    if (!link.startOperation())
        return info;
    info.sent = true;
    const std::optional<int> first = station();
    if (!first) {
        info.noStation = true;
        return info;
    }
    const QByteArray countReply =
        link.request(BuildRead(quint8(*first), Function::ReadHolding, Address::RecordCount, 1), Waits::ReadCount);
    info.count = FirstRegister(countReply);
    // Second request of the same operation: the echo keeps the first frame.
    const std::optional<int> second = station();
    if (!second) {
        info.noStation = true;
        return info;
    }
    const QByteArray pointerReply = link.request(
        BuildRead(quint8(*second), Function::ReadHolding, Address::RecordPointer, Address::PointerRegisters),
        Waits::ReadPointer);
    info.pointer = FirstRegister(pointerReply);
    info.deviceGone = link.deviceGone();
    return info;
}

RecordInfo ReadPointer(Link &link, int station)
{
    RecordInfo info;
    if (!link.startOperation())
        return info;
    info.sent = true;
    const QByteArray reply = link.request(
        BuildRead(quint8(station), Function::ReadHolding, Address::RecordPointer, Address::PointerRegisters),
        Waits::ReadPointerHidden);
    info.pointer = FirstRegister(reply);
    return info;
}

WriteResult ClearPointer(Link &link, int station)
{
    WriteResult r =
        ModbusSetRegs(link, station, Address::RecordPointer, Address::PointerRegisters, QByteArray(4, '\0'));
    if (r.sent())
        link.setReplyText(r.replyText());
    return r;
}

WriteResult ClearCount(Link &link, int station, WriteResult *countWrite)
{
    WriteResult coil;
    ClearCount(
        link, [station] { return std::optional<int>(station); }, countWrite, &coil);
    return coil;
}

bool ClearCount(Link &link, const StationSource &station, WriteResult *countWrite, WriteResult *coilWrite)
{
    const std::optional<int> first = station();
    if (!first)
        return false;
    WriteResult count = ModbusSetRegs(link, *first, Address::RecordCount, 1, QByteArray(2, '\0'));
    if (count.sent())
        link.setReplyText(count.replyText());
    if (countWrite)
        *countWrite = count;
    const std::optional<int> second = station();
    if (!second)
        return false;
    WriteResult coil = ModbusSetCoil(link, *second, 0, Address::CountClearedCoil, 1);
    if (coilWrite)
        *coilWrite = coil;
    return true;
}

WriteResult ManualRecord(Link &link, int station)
{
    return ModbusSetCoil(link, station, 0, Address::ManualRecordCoil, 1);
}

} // namespace qd::records
