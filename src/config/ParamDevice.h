#pragma once
// Reading a channel's parameter block (its write is the recorder device's).
#include "ChannelParams.h"

#include <QByteArray>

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

} // namespace qd::config
