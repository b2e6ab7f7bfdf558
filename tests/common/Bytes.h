#pragma once
// Byte helpers of the tests: frames and replies written as hex text.
#include "modbus/Crc16.h"

#include <QByteArray>

// "02 03 00 2D" -> the bytes.
inline QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The bytes with their CRC appended (low byte first).
inline QByteArray withCrc(QByteArray bytes)
{
    const qd::Crc c = qd::Crc16(bytes, int(bytes.size()) - 1);
    bytes.append(char(c.lo));
    bytes.append(char(c.hi));
    return bytes;
}

inline QByteArray withCrc(const char *text) { return withCrc(hex(text)); }
