/*
 * Reads a recorder's time blocks and words the failure of a block write for the operator. One
 * address record describes each block, so the same read and message code serves both the clock and
 * the record start time. The failure text is worked out from the last frame sent, which shows the
 * step where the write stopped.
 */
#include "ClockDevice.h"

#include "ConfigLog.h"
#include "ConfigMap.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/StationAddress.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::config::ClockDevice").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::config::ClockDevice)
};
} // namespace

namespace qd::config {

bool IsBroadcast(int station)
{
    return station == StationAddress::Broadcast;
}

namespace {
// The coil alone tells the two blocks apart, so their coils must stay different.
QString blockAction(const TimeBlockAddresses &block)
{
    return block.coil == Address::ApplyClockCoil ? Tr::tr("写时钟") : Tr::tr("设置开始记录时间");
}
} // namespace

TimeBlockAddresses ClockBlock()
{
    return {Address::Clock, Address::ClockSetting, Address::ApplyClockCoil, true};
}

TimeBlockAddresses RecordStartBlock()
{
    return {Address::RecordStart, Address::RecordStart, Address::StartWrittenCoil, false};
}

TimeReadResult ReadTimeBlock(Link &link, int station, const TimeBlockAddresses &block)
{
    TimeReadResult r;
    if (!link.startOperation())
        return r;
    r.sent = true;
    r.reply = link.request(BuildRead(quint8(station), Function::ReadHolding, block.read, Address::TimeBlockSize),
                           Waits::Read);
    r.fields = DecodeTimeBytes(r.reply, block.weekday);
    return r;
}

QString TimeWriteFailure(int station, const TimeBlockAddresses &block, const WriteResult &last)
{
    const LinkError error = last.outcome();
    // These cases leave before the frame bytes are read; a broadcast gets no echo, so its silence
    // is no failure.
    if (!last.sent() || IsBroadcast(station) || error == LinkError::None)
        return {};
    // Bytes 2 and 3 of a write frame hold the address, high byte first: 00 23 is register 35.
    const int address = quint8(last.frame[2]) << 8 | quint8(last.frame[3]);
    // The coil is switched on after the registers, so failing here leaves the effect unconfirmed;
    // failing earlier means the coil was not sent.
    if (quint8(last.frame[1]) == Function::WriteCoil)
        return Tr::tr("%1未确认：生效命令（线圈 %2）没有得到记录仪确认（%3）。请读回检查，必要时重新写入。")
            .arg(blockAction(block))
            .arg(address)
            .arg(DescribeLinkError(error));
    return Tr::tr("%1已停止：寄存器 %2 的写入没有得到记录仪确认（%3）。生效命令（线圈 %4）未发送，请检查后重新写入。")
        .arg(blockAction(block))
        .arg(address)
        .arg(DescribeLinkError(error))
        .arg(block.coil);
}

} // namespace qd::config
