#pragma once
// ReadModule: the live variant of the transaction cycle. Port closed: the red light and
// nothing else. Otherwise yellow, send, green 100 ms into the 200 ms wait (sooner in
// fast mode once the complete reply is in), then the reply is decoded.
#include "LiveRequest.h"
#include "LiveValues.h"

#include <QByteArray>
#include <array>
#include <functional>

namespace qd {
class Link;
}

namespace qd::live {

struct LiveRead {
    bool sent = false; // false: the port was closed
    QByteArray reply;
    LiveDecode decoded;
};

// afterWait runs once the wait is over, before the reply is decoded (the panel counts
// its reads there). divisors are the channels' ChannelDivisor.
LiveRead ReadModule(Link &link, const LiveRequest &request, const std::array<int, kChannels> &divisors,
                    const std::function<void()> &afterWait = {});

} // namespace qd::live
