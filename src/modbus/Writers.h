#pragma once
// The three writers of registers and coils. Each call is one complete operation of the
// transaction cycle; the reply is shown and returned but not judged, except by callers
// that ask WriteResult whether the recorder echoed the write.
#include "LinkError.h"

#include <QByteArray>
#include <QString>

namespace qd {

class Link;

struct WriteResult {
    QByteArray frame; // empty when nothing was sent
    QByteArray reply;
    LinkError refused = LinkError::None; // BadArgument or PortClosed when nothing was sent
    bool deviceGone = false;             // the port's device went away meanwhile
    bool sent() const { return !frame.isEmpty(); }
    LinkError outcome() const; // None when the recorder echoed the write
    QString replyText() const; // ShowHex of the reply
};

namespace Waits {
constexpr int WriteRegister = 500;
constexpr int WriteCoil = 300;
constexpr int WriteRegisters = 200;
} // namespace Waits

// Function 6: register address and value as bytes, each 0..255. Waits 500 ms.
WriteResult ModbusSetReg(Link &link, int station, int startAddressH, int startAddL, int valueH, int valueL);

// Function 5: value 1 switches the coil on (FF 00), anything else off. Waits 300 ms.
WriteResult ModbusSetCoil(Link &link, int station, int startAddressH, int startAddL, int value);

// Function 16: start 0..65535, count >= 1 with 2 * count <= 255, data of 2 * count bytes
// in wire order. Waits 200 ms. The reply box is left to the caller (replyText()).
WriteResult ModbusSetRegs(Link &link, int station, int start, int count, const QByteArray &data);

} // namespace qd
