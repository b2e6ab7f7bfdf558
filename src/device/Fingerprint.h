#pragma once
// What the recorder holds that tells its memory from another recorder's: the two channel
// parameter blocks (registers 49..62), the record start time (24..27), the recording
// interval (45) and block 0 of the record memory (its first 200 bytes). Each part is
// there only when its reply came back whole, with a good CRC, from the right station.
#include "modbus/LinkError.h"

#include <QByteArray>
#include <array>
#include <optional>

namespace qd::device {

struct Fingerprint {
    bool sent = false; // false: the port was closed, or there was no address
    std::array<std::optional<std::array<quint16, 7>>, 2> params;
    std::optional<std::array<quint16, 4>> recordStart;
    std::optional<quint16> interval;
    std::optional<QByteArray> firstBlock;
    LinkError error = LinkError::None; // the first part that did not come back whole

    bool complete() const { return params[0] && params[1] && recordStart && interval && firstBlock; }
};

} // namespace qd::device
