#pragma once
// The record counters: number of valid records (register 38) and record pointer
// (register 39, read together with 40) and their page counts. The writes that clear
// them or store one record now are the recorder device's.

#include "modbus/LinkError.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace qd {
class Link;
}

namespace qd::records {

// Register 0 of a function-3 reply: bytes 3 and 4, unsigned. nullopt when the reply is
// too short or its byte 1 is not 3 (an exception reply would otherwise show its CRC).
std::optional<quint16> FirstRegister(const QByteArray &reply);

// Pages for a pointer: pointer div pageBytes + 1 (0 gives 1 page).
long long PagesFor(long long pointer, int pageBytes);

// The station of each request, asked for when its frame is built (the operator may
// change the address box during an earlier wait). nullopt: no usable address, and
// that request and the ones after it are not sent.
using StationSource = std::function<std::optional<int>()>;

struct RecordInfo {
    bool sent = false;       // false when the port was closed
    bool noStation = false;  // a request was left out: the address box held no address
    bool deviceGone = false; // the port's device went away (a USB adapter pulled out)
    std::optional<quint16> count;
    std::optional<quint16> pointer;
    // The one check of the pointer's reply (None also when it was not read): what a
    // message says when the pointer is missing.
    LinkError pointerError = LinkError::None;
};

// "读记录信息": two requests in one operation (38 count 1 wait 200, then 39 count 2
// wait 400), so the command box ends up showing both frames.
RecordInfo ReadRecordInfo(Link &link, int station);
RecordInfo ReadRecordInfo(Link &link, const StationSource &station);

// The hidden "读指针": 39 count 2, wait 300.
RecordInfo ReadPointer(Link &link, int station);

} // namespace qd::records
