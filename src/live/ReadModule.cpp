/*
 * Runs one live read over the link, from starting the operation to the decoded values.
 */
#include "ReadModule.h"

#include "LiveLog.h"
#include "LiveMap.h"
#include "modbus/Link.h"

namespace qd::live {

LiveRead ReadModule(Link &link, const LiveRequest &request, const std::array<int, kChannels> &divisors,
                    const std::function<void()> &afterWait)
{
    LiveRead read;
    if (!link.startOperation()) {
        link.raise(StatusLight::Red);
        return read;
    }
    read.sent = true;
    read.reply = link.request(BuildLiveRequest(request), Waits::LiveRead, ReplyEcho::Always, Waits::LiveGreen,
                              [&link] { link.raise(StatusLight::Green); });
    // Called whatever arrived, even nothing, so an unanswered read is still counted.
    if (afterWait)
        afterWait();
    // The requested count limits the registers decoded; an empty reply leaves decoded empty
    // although sent is true.
    read.decoded = DoData(read.reply, request.count, divisors);
    qCDebug(lcLive) << "live read:" << read.reply.size() << "bytes," << read.decoded.values.size() << "registers";
    return read;
}

} // namespace qd::live
