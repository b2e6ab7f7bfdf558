/*
 * Reads one channel's parameter block in a single request and returns the raw reply beside its
 * decoded registers. If the operation cannot start, sent stays false.
 */
#include "ParamDevice.h"

#include "ConfigMap.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"

namespace qd::config {

ParamRead ReadParams(Link &link, int station, int channel)
{
    ParamRead r;
    if (!link.startOperation())
        return r;
    r.sent = true;
    r.reply = link.request(
        BuildRead(quint8(station), Function::ReadHolding, ParamBlockStart(channel), Address::ParamBlockSize),
        Waits::Read);
    r.registers = DecodeParamRegisters(r.reply);
    return r;
}

} // namespace qd::config
