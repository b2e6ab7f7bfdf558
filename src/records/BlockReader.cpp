#include "BlockReader.h"

#include "RecordMemory.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/StationAddress.h"

namespace qd::records {

int BlockWaitMs(int count)
{
    return count > 99 ? 5 * count : 300;
}

BlockReply ReadRecordBlock(Link &link, int station, const BlockRange &block)
{
    BlockReply r;
    if (!StationAddress::OnWire(station) || block.start < 0 || block.start > MaxBlockStart || block.count < 1 ||
        block.count > 255) {
        r.error = LinkError::BadArgument;
        return r;
    }
    if (!link.startOperation(/*keepReply=*/true)) {
        r.error = LinkError::PortClosed;
        return r;
    }
    r.frame = BuildRead(quint8(station), Function::ReadInput, quint16(block.start), quint16(block.count));
    r.reply = link.request(r.frame, BlockWaitMs(block.count), ReplyEcho::WhenCrcOk);
    // A device gone is told as such; a byte count that does not fit the block is a mismatch.
    r.error = link.classify(r.frame, r.reply);
    r.data = ReplyData(r.reply);
    return r;
}

} // namespace qd::records
