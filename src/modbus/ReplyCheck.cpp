#include "ReplyCheck.h"

#include "Crc16.h"
#include "Frames.h"

namespace qd {

namespace {

// A frame from the asked station to the asked function (an exception reply to it too).
bool Answers(const QByteArray &request, const QByteArray &frame)
{
    return frame.size() >= 2 && request.size() >= 2 && frame[0] == request[0] &&
           (quint8(frame[1]) & 0x7F) == quint8(request[1]);
}

// True when the bytes end with a complete reply to the request: what came before it was
// left over from an earlier reply that arrived late.
bool EndsWithReplyTo(const QByteArray &request, const QByteArray &reply, int expected)
{
    const QByteArray normal = reply.right(expected);
    if (ReplyCrcOk(normal) && Answers(request, normal) && !(quint8(normal[1]) & Function::ExceptionBit))
        return true;
    const QByteArray exception = reply.right(kExceptionReplyLength);
    return IsExceptionReply(exception) && Answers(request, exception);
}

} // namespace

ReplyCheck CheckReply(const QByteArray &request, const QByteArray &reply)
{
    if (reply.isEmpty())
        return {LinkError::NoReply};
    const bool knownRequest = request.size() >= 2;
    if (IsExceptionReply(reply)) {
        if (knownRequest && reply[0] != request[0])
            return {LinkError::WrongStation};
        if (knownRequest && (quint8(reply[1]) & 0x7F) != quint8(request[1]))
            return {LinkError::WrongFunction};
        return {LinkError::ExceptionReply, quint8(reply[2])};
    }
    const int expected = ExpectedReplyLength(request);
    if (expected > 0 && reply.size() < expected)
        return {LinkError::ShortReply};
    if (expected > 0 && reply.size() > expected)
        return {EndsWithReplyTo(request, reply, expected) ? LinkError::MergedReply : LinkError::LongReply};
    if (!ReplyCrcOk(reply))
        return {LinkError::BadCrc};
    if (knownRequest && reply[0] != request[0])
        return {LinkError::WrongStation};
    if (knownRequest && reply[1] != request[1])
        return {LinkError::WrongFunction};
    if (expected == 8 && !WriteEchoed(request, reply))
        return {LinkError::WrongReply};
    const quint8 function = knownRequest ? quint8(request[1]) : 0;
    const bool read = function == Function::ReadHolding || function == Function::ReadInput;
    if (read && expected > 0 && quint8(reply[2]) != expected - 5)
        return {LinkError::Mismatch};
    return {};
}

LinkError ClassifyReply(const QByteArray &request, const QByteArray &reply)
{
    return CheckReply(request, reply).error;
}

} // namespace qd
