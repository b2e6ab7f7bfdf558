#pragma once
// The closed set of things that can go wrong with the recorder, and their words.
#include <QString>

namespace qd {

enum class LinkError {
    None,
    PortClosed,     // the serial port is not open
    NoReply,        // nothing arrived within the wait
    ShortReply,     // fewer bytes than a complete reply
    BadCrc,         // the reply's CRC does not match
    ExceptionReply, // the recorder answered with a Modbus exception
    WrongReply,     // a reply of another function, or a write that was not echoed
    BadArgument,    // a value that does not fit the frame; nothing was sent
    DeviceGone,     // the serial device vanished while open (a USB adapter pulled out)
};

// The operator's words for an error, in the window's language.
QString DescribeLinkError(LinkError error);

// Classifies a reply to a request: None for a complete, matching reply with a good CRC.
LinkError ClassifyReply(const QByteArray &request, const QByteArray &reply);

} // namespace qd
