#include "ClockDevice.h"

#include "ConfigLog.h"
#include "ConfigMap.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/WaitMs.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::config::ClockDevice").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::config::ClockDevice)
};
} // namespace

namespace qd::config {

namespace {
// A broadcast reaches every recorder on the line and none of them answers it.
bool isBroadcast(int station)
{
    return station == 0;
}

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

WriteResult WriteTimeBlock(Link &link, int station, const TimeBlockAddresses &block, const TimeBlockBytes &bytes)
{
    if (!link.portOpen()) {
        link.clearEcho();
        WriteResult closed;
        closed.refused = LinkError::PortClosed;
        return closed;
    }
    const auto regs = TimeBlockRegisters(bytes);
    for (int k = Address::TimeBlockSize - 1; k >= 0; --k) {
        const int address = block.write + k;
        const WriteResult w = ModbusSetReg(link, station, address >> 8, address & 0xFF, regs[k] >> 8, regs[k] & 0xFF);
        // The port went away, or the recorder did not take this register: the coil
        // must not follow, or it would apply a block that is only partly written.
        if (!w.sent() || (!isBroadcast(station) && w.outcome() != LinkError::None)) {
            qCWarning(lcConfig) << "time block write stopped at register" << address;
            return w;
        }
        WaitMs(Waits::ClockPause);
    }
    return ModbusSetCoil(link, station, block.coil >> 8, block.coil & 0xFF, 1);
}

QString TimeWriteFailure(int station, const TimeBlockAddresses &block, const WriteResult &last)
{
    const LinkError error = last.outcome();
    if (!last.sent() || isBroadcast(station) || error == LinkError::None)
        return {};
    const int address = quint8(last.frame[2]) << 8 | quint8(last.frame[3]);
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
