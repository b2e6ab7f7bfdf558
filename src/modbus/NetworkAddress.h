#pragma once
// A port given as a network address instead of a serial device: a serial device server
// (tcp://HOST:PORT, the RTU frames unchanged over TCP) or a Modbus TCP gateway
// (modbus-tcp://HOST:PORT, which turns Modbus TCP into RTU on its serial side).
#include <QString>
#include <QtGlobal>
#include <optional>

namespace qd {

enum class NetworkFraming {
    RtuOverTcp, // tcp://: the bytes of the RTU frames, CRC and all
    ModbusTcp,  // modbus-tcp://: MBAP header and PDU, no CRC
};

struct NetworkAddress {
    NetworkFraming framing = NetworkFraming::RtuOverTcp;
    QString host; // a name, an IPv4 address, or an IPv6 address without brackets
    quint16 port = 0;

    // "tcp://10.0.0.5:4001", "modbus-tcp://[::1]:502".
    QString text() const;
    // host:port in one spelling for both framings, for what is per line (the port lock).
    QString endpoint() const;
    bool operator==(const NetworkAddress &) const = default;
};

// True for text of the form "scheme://...": meant as a network address, not a device.
bool LooksLikeNetworkAddress(const QString &text);

// "tcp://HOST:PORT" or "modbus-tcp://HOST:PORT" (the scheme in either case, an IPv6
// host in brackets, the port 1 to 65535). nullopt, and *error in the operator's words,
// for anything else.
std::optional<NetworkAddress> ParseNetworkAddress(const QString &text, QString *error = nullptr);

} // namespace qd
