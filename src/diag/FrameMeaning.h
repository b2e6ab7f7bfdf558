#pragma once
// What a frame on the line means, for the traffic monitor: station, function, address
// and count of a request; the values, the write echo or the exception of a reply, with
// the reply's one word (modbus/ReplyCheck.h) when something is wrong with it.
#include "modbus/ReplyCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace qd::diag {

// One bit for each word of a failed reply (a reply carries one).
namespace Mark {
constexpr int BadCrc = 1;
constexpr int Short = 2;         // fewer bytes than a complete reply
constexpr int WrongStation = 4;  // from another station than asked
constexpr int WrongFunction = 8; // to another function than asked
constexpr int Exception = 16;    // the recorder refused
constexpr int NoReply = 32;      // nothing came within the wait
constexpr int Long = 64;         // more bytes than a complete reply
constexpr int BadEcho = 128;     // a write reply that does not echo the request
constexpr int Merged = 256;      // a late reply ran into this one
constexpr int Mismatch = 512;    // a read reply whose byte count does not fit
constexpr int Stale = 1024;      // bytes of an earlier exchange, dropped before a request
} // namespace Mark

struct FrameMeaning {
    int station = -1;
    int function = -1;
    int marks = 0;    // Mark bits; 0 for a good frame
    ReplyCheck check; // a reply: its one check against the request
    QString text;     // "站 2 读保持寄存器 地址 38 数量 1"

    bool bad() const { return marks != 0; }
    // The word of what is wrong ("CRC 错误", "异常 02 ..."); empty for a good frame.
    QString word() const;
};

// The mark of a reply's check (0 for a good reply).
int MarkOf(LinkError error);
// "读保持寄存器" for 3 ...; "功能 N" for a function the recorder does not know.
QString FunctionName(int function);
// The words of the marks, joined: "CRC 错误、应答不完整".
QString MarkText(int marks);

FrameMeaning DescribeRequest(const QByteArray &frame);
// A reply read against the request it answers (empty reply: no reply).
FrameMeaning DescribeReply(const QByteArray &request, const QByteArray &reply);
// Bytes dropped before a request because an earlier exchange was still coming in.
FrameMeaning DescribeStale(const QByteArray &bytes);

} // namespace qd::diag
