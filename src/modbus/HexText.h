#pragma once
// The three hex text forms in which frames and replies are shown and stored (written by
// the program's one hex formatter, text/Hex.h).
#include <QByteArray>
#include <QString>

namespace qd {

// One byte as exactly two upper-case hex digits: "00" .. "FF".
QString FormatHex(quint8 b);

// Request echo: each byte as two digits followed by one space ("02 03 00 2D ").
QString RequestEcho(const QByteArray &frame);

// Each byte as one space followed by two digits (" 02 03 02"); empty for no bytes.
QString ShowHex(const QByteArray &bytes);

// The data bytes of a read reply: index 3 .. last - 2; none for fewer than 6 bytes. The
// byte-count field is not consulted.
QByteArray ReplyData(const QByteArray &reply);

// ReplyData of the reply, each byte as a space and two digits.
QString ShowModbusDateHex(const QByteArray &reply);

} // namespace qd
