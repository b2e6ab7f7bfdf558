#pragma once
// The one check of a reply against the request it answers. Everything that judges a
// reply (the decoders' callers, the traffic monitor, the statistics, the messages, the
// command line's exit status) asks this, so one reply gets one word everywhere.
#include "LinkError.h"

#include <QByteArray>
#include <QString>

namespace qd {

struct ReplyCheck {
    LinkError error = LinkError::None;
    int exceptionCode = -1; // ExceptionReply: the code the recorder gave

    bool ok() const { return error == LinkError::None; }
    QString word() const { return LinkErrorWord(error, exceptionCode); }
    QString describe() const { return DescribeLinkError(error, exceptionCode); }
    bool operator==(const ReplyCheck &) const = default;
};

// In this order: nothing came; a complete exception reply (from the station and to the
// function asked, else wrong station or function); fewer bytes than a complete reply;
// more (merged when a complete reply to this request ends them, else long); a bad CRC;
// another station or function; a write not echoed or a read's byte count that does not
// fit; else a good reply.
ReplyCheck CheckReply(const QByteArray &request, const QByteArray &reply);

} // namespace qd
