#pragma once
// Request frames of the recorder's Modbus RTU dialect. Pure values, no I/O.
#include <QByteArray>
#include <QtGlobal>

namespace qd {

namespace Function {
constexpr quint8 ReadHolding = 3;
constexpr quint8 ReadInput = 4; // record memory: start address is a byte offset
constexpr quint8 WriteCoil = 5;
constexpr quint8 WriteRegister = 6;
constexpr quint8 WriteRegisters = 16;
constexpr quint8 ExceptionBit = 0x80;
} // namespace Function

// 8-byte frame: station, function, bytes 2..5 as given, CRC low, CRC high.
QByteArray BuildFrame(quint8 station, quint8 function, quint8 b2, quint8 b3, quint8 b4, quint8 b5);

// Read n registers (function 3 or 4) from a 16-bit start address.
QByteArray BuildRead(quint8 station, quint8 function, quint16 start, quint16 count);

// Write single coil: value 1 is on (FF 00), anything else off (00 00).
QByteArray BuildWriteCoil(quint8 station, quint16 coil, int value);

// Write single register.
QByteArray BuildWriteRegister(quint8 station, quint16 reg, quint16 value);

// Function 16: 9 + 2n bytes; data holds the 2n register bytes in wire order.
QByteArray BuildWriteRegisters(quint8 station, quint16 start, quint16 count, const QByteArray &data);

// Length of a complete normal reply to a request frame: 5 + 2n for reads, 8 for the
// single writes and function 16, 0 when unknown.
int ExpectedReplyLength(const QByteArray &request);

// Length of an exception reply: station, function | 0x80, code, CRC.
constexpr int kExceptionReplyLength = 5;

// True when the reply is a complete answer to the request, by length and CRC: either the
// normal reply of its expected length or a 5-byte exception reply.
bool ReplyComplete(const QByteArray &reply, int expectedLength);

// True when a reply to a write echoes the request's first six bytes with a good CRC.
bool WriteEchoed(const QByteArray &request, const QByteArray &reply);

// True for a 5-byte exception reply with a good CRC.
bool IsExceptionReply(const QByteArray &reply);

} // namespace qd
