#pragma once
// Several simulated recorders on one line: a request reaches every one of them; the one
// it is addressed to answers. A recorder whose own rate or format differs from the
// line's hears the request as a UART at its rate would take it, so it normally stays
// silent, and anything it sends reaches the program read at the program's rate.
// Deterministic, so tests can rely on it.
#include "Faults.h"
#include "modbus/LineFormat.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

namespace qd::sim {

class Recorder;

// The bytes a UART at readBaud takes from bytes sent at sentBaud (10-bit characters,
// the line idle before and after). The same rate gives the same bytes.
QByteArray ResampleBytes(const QByteArray &bytes, qint32 sentBaud, qint32 readBaud);

// What goes on the line for one request the program sent at lineBaud and lineFormat.
ShapedReply AnswerOnLine(const QList<QPointer<Recorder>> &recorders, const QByteArray &frame, qint32 lineBaud,
                         const LineFormat &lineFormat);

// "2,7" to station addresses 1..247, no repeats; nullopt for anything else.
std::optional<QList<int>> ParseStations(const QString &text);

} // namespace qd::sim
