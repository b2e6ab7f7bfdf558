/*
 * Turns the replies of the counter requests into register values and page counts. Each read opens
 * one operation on the link, sends its requests one after the other and passes the replies to
 * FirstRegister. A value that did not arrive stays nullopt, so callers test count and pointer
 * separately.
 */
#include "Counters.h"

#include "RecordMemory.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"

namespace qd::records {

std::optional<quint16> FirstRegister(const QByteArray &reply)
{
    if (reply.size() < 5 || quint8(reply[1]) != Function::ReadHolding)
        return std::nullopt;
    // High byte first; the casts keep bytes from 80 hex up from being sign-extended. Bytes 03 E8
    // give 1000.
    return quint16(quint8(reply[3]) << 8 | quint8(reply[4]));
}

long long PagesFor(long long pointer, int pageBytes)
{
    // pageBytes must not be 0. A pointer of 240 with 120-byte pages gives 3, one page more than
    // the full ones.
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
    // The count already read stays in info; only the pointer is missing.
    if (!second) {
        info.noStation = true;
        return info;
    }
    const QByteArray pointerFrame =
        BuildRead(quint8(*second), Function::ReadHolding, Address::RecordPointer, Address::PointerRegisters);
    const QByteArray pointerReply = link.request(pointerFrame, Waits::ReadPointer);
    info.pointer = FirstRegister(pointerReply);
    info.pointerError = link.classify(pointerFrame, pointerReply);
    info.deviceGone = link.deviceGone();
    return info;
}

RecordInfo ReadPointer(Link &link, int station)
{
    RecordInfo info;
    if (!link.startOperation())
        return info;
    info.sent = true;
    const QByteArray frame =
        BuildRead(quint8(station), Function::ReadHolding, Address::RecordPointer, Address::PointerRegisters);
    const QByteArray reply = link.request(frame, Waits::ReadPointerHidden);
    info.pointer = FirstRegister(reply);
    // Judged from the two frames alone; deviceGone is not filled in here.
    info.pointerError = ClassifyReply(frame, reply);
    return info;
}

} // namespace qd::records
