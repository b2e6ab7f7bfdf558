#pragma once
// The hidden start monitor: registers 41 (countdown to the start of recording) and 42
// (recording interval), both in seconds.
#include <QByteArray>
#include <optional>

namespace qd {
class Link;
}

namespace qd::live {

struct StartMonitorValues {
    bool sent = false;                   // false: the port was closed
    std::optional<quint16> startCount;   // register 41 -> lblStartCount
    std::optional<quint16> minuterCount; // register 42 -> lblMinuterCount
};

// A reply whose byte 1 is not 3 gives nothing; a register whose two bytes are missing
// gives no value.
StartMonitorValues DecodeStartMonitor(const QByteArray &reply);

// "开始监测": function 3, address 41, count 2, wait 200 ms.
StartMonitorValues ReadStartMonitor(Link &link, quint8 station);

} // namespace qd::live
