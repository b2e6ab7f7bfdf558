#include "ClockDevice.h"

#include "ConfigLog.h"
#include "ConfigMap.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/WaitMs.h"

namespace qd::config {

TimeBlockAddresses ClockBlock()
{
    return {Address::Clock, Address::ClockSetting, Address::ApplyClockCoil};
}

TimeBlockAddresses RecordStartBlock()
{
    return {Address::RecordStart, Address::RecordStart, Address::StartWrittenCoil};
}

TimeReadResult ReadTimeBlock(Link &link, int station, const TimeBlockAddresses &block)
{
    TimeReadResult r;
    if (!link.startOperation())
        return r;
    r.sent = true;
    r.reply = link.request(BuildRead(quint8(station), Function::ReadHolding, block.read, Address::TimeBlockSize),
                           Waits::Read);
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
        if (!w.sent()) {
            // The port went away during the sequence: the coil must not follow.
            qCWarning(lcConfig) << "time block write stopped at register" << address;
            return w;
        }
        WaitMs(Waits::ClockPause);
    }
    return ModbusSetCoil(link, station, block.coil >> 8, block.coil & 0xFF, 1);
}

} // namespace qd::config
