#pragma once
// The recording interval in seconds, register 45.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qd {
class Link;
}

namespace qd::config {

// Register 0 of a function-3 reply (bytes 3 and 4, unsigned); nullopt when byte 1 is
// not 3 or the bytes are missing.
std::optional<quint16> FirstRegister(const QByteArray &reply);

// txtRecInt as the value to write: the number rounded, halves to even ("12.5" 12,
// "13.5" 14). Empty, not a number or outside 0..65535 gives nullopt and the message.
// The hinted 1..9999 is not enforced.
std::optional<quint16> IntervalFromText(const QString &text, QString *error = nullptr);

// The warning for an interval outside the hinted 1 to 9999 seconds, empty inside it. Like
// the parameter warnings it does not stop the write.
QString IntervalWarning(quint16 seconds);

struct IntervalRead {
    bool sent = false;
    QByteArray reply;
    std::optional<quint16> seconds;
};

// Function 3, register 45, count 1, wait 200 ms; reply shown whatever it holds.
IntervalRead ReadInterval(Link &link, int station);

} // namespace qd::config
