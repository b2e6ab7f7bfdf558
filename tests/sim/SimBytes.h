#pragma once
// Byte helpers of the simulator tests: frames written as hex text.
#include "modbus/Crc16.h"

#include <QByteArray>

// "02 03 00 2D" -> the bytes.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The bytes with their CRC appended (low byte first).
inline QByteArray withCrc(const char *text)
{
    QByteArray frame = hex(text);
    const qd::Crc c = qd::Crc16(frame, int(frame.size()) - 1);
    frame.append(char(c.lo));
    frame.append(char(c.hi));
    return frame;
}
