#pragma once
// Reading and writing a channel's parameter block.
#include "ChannelParams.h"
#include "modbus/Writers.h"

namespace qd {
class Link;
}

namespace qd::config {

struct ParamRead {
    bool sent = false;
    QByteArray reply;
    ParamRegisters registers;
};

// Function 3, seven registers from 49 + 7 * channel, wait 200 ms; reply shown whatever
// it holds.
ParamRead ReadParams(Link &link, int station, int channel);

// Function 16, seven registers from 49 + 7 * channel, wait 200 ms; the reply goes to
// the reply box.
WriteResult WriteParams(Link &link, int station, int channel, const ParamValues &values);

} // namespace qd::config
