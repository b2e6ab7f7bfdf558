#pragma once
// Reading and setting the recorder's time blocks: the clock (read from 28..31, set
// through 34..37 and coil 8) and the record start time (24..27, coil 10).
#include "ClockText.h"
#include "modbus/Writers.h"

#include <QByteArray>
#include <QString>

namespace qd {
class Link;
}

namespace qd::config {

struct TimeBlockAddresses {
    quint16 read;  // first register of the block a read takes
    quint16 write; // first register of the block a write sets
    quint16 coil;  // switched on after the four registers
    bool weekday;  // a read takes the weekday byte too
};

// The clock: read 28..31, set 34..37 then coil 8.
TimeBlockAddresses ClockBlock();
// The record start time: 24..27 both ways, then coil 10.
TimeBlockAddresses RecordStartBlock();

struct TimeReadResult {
    bool sent = false; // false when the port was closed
    QByteArray reply;
    TimeBytes fields; // DecodeTimeBytes of the reply
};

// Function 3, four registers from block.read, wait 200 ms; the reply is shown in the
// reply box whatever it holds.
TimeReadResult ReadTimeBlock(Link &link, int station, const TimeBlockAddresses &block);

// A broadcast (station 0) reaches every recorder on the line and none of them answers it.
bool IsBroadcast(int station);

// What the operator is told after a time block write (RecorderDevice::writeTimeBlock): empty when every write was
// echoed (or nothing could be sent, or it was a broadcast), else which step failed and why.
QString TimeWriteFailure(int station, const TimeBlockAddresses &block, const WriteResult &last);

} // namespace qd::config
