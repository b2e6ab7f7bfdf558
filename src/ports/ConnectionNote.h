#pragma once
// What became of a network link's connection during the work, in the operator's words
// and naming its address: lost and not made again (and why), lost and made again, or, when
// the work failed on a connection that stayed up, that nothing came back over it. The
// transaction cycle's own words ("记录仪没有应答 ...") do not know a port has an address.
#include "modbus/SerialPort.h"

#include <QString>

namespace qd {

// Empty for a serial port, and for a network link with nothing to tell. failed: the work
// went wrong, so the link's state is told even when the connection held.
QString DescribeConnection(const ConnectionState &state, const QString &address, bool failed);
QString DescribeConnection(const SerialPort &port, bool failed);

} // namespace qd
