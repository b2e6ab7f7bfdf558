#pragma once
// ReadRecordBlock: one function-4 read of the record memory. The start address is a
// byte offset into the memory, the count a number of 16-bit registers.
#include "modbus/LinkError.h"

#include <QByteArray>
#include <QString>

namespace qd {
class Link;
}

namespace qd::records {

struct BlockRange {
    int start = 0; // byte offset, 0..65535
    int count = 0; // registers, 1..255
    int bytes() const { return 2 * count; }
};

struct BlockReply {
    QByteArray frame; // empty when nothing was sent
    QByteArray reply;
    QByteArray data; // the reply's data bytes (ReplyData); page.txt and the raw record text show them as hex
    LinkError error = LinkError::None;
    bool ok() const { return error == LinkError::None; }
};

// 300 ms for fewer than 100 registers, else 5 ms per register.
int BlockWaitMs(int count);

// One attempt. The operation start keeps the reply box; the reply is shown there only
// when its CRC checks. error is None for a complete reply of the right length with a
// good CRC; PortClosed (nothing sent) when the port is closed; BadArgument (nothing
// sent) for a start or count that does not fit the frame.
BlockReply ReadRecordBlock(Link &link, int station, const BlockRange &block);

} // namespace qd::records
