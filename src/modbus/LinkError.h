#pragma once
// The closed set of things that can go wrong with the recorder, and their words. Every
// reply is judged once (ReplyCheck.h) and its one word is used everywhere: the traffic
// monitor marks the reply with it, the statistics count by it, the messages begin with
// it, and the command line's exit status follows from it.
#include <QByteArray>
#include <QString>

namespace qd {

enum class LinkError {
    None,
    PortClosed,     // the serial port is not open
    NoReply,        // nothing arrived within the wait
    ShortReply,     // fewer bytes than a complete reply
    LongReply,      // more bytes than a complete reply, no complete reply at their end
    MergedReply,    // a complete reply at the end of more bytes: a late earlier reply ran into it
    BadCrc,         // the reply's CRC does not match
    WrongStation,   // a good frame from another station than asked
    WrongFunction,  // a good frame of another function than asked
    ExceptionReply, // the recorder answered with a Modbus exception
    WrongReply,     // a write's reply that does not repeat the write
    Mismatch,       // a read reply whose byte count does not fit the request
    BadArgument,    // a value that does not fit the frame; nothing was sent
    DeviceGone,     // the serial device vanished while open (a USB adapter pulled out)
};

// The one word of an error: "无应答", "CRC 错误", "异常 02 非法数据地址 (ILLEGAL DATA ADDRESS)"
// (an exception reply names its code when one is given).
QString LinkErrorWord(LinkError error, int exceptionCode = -1);

// A Modbus exception code as its Modbus name: "非法数据地址 (ILLEGAL DATA ADDRESS)".
QString ExceptionName(int code);

// The operator's words for an error, in the window's language: the word, then what it
// means and what to check.
QString DescribeLinkError(LinkError error, int exceptionCode = -1);

// Classifies a reply to a request: None for a complete, matching reply with a good CRC
// (CheckReply(request, reply).error).
LinkError ClassifyReply(const QByteArray &request, const QByteArray &reply);

} // namespace qd
