#pragma once
// What a frame on the line means, for the traffic monitor: station, function, address
// and count of a request; the values, the write echo or the exception of a reply, with
// marks for what is wrong with it.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace qd::diag {

namespace Mark {
constexpr int BadCrc = 1;
constexpr int Short = 2;         // fewer bytes than a complete reply
constexpr int WrongStation = 4;  // from another station than asked
constexpr int WrongFunction = 8; // to another function than asked
constexpr int Exception = 16;    // the recorder refused
constexpr int NoReply = 32;      // nothing came within the wait
constexpr int Long = 64;         // more bytes than a complete reply
constexpr int BadEcho = 128;     // a write reply that does not echo the request
} // namespace Mark

struct FrameMeaning {
    int station = -1;
    int function = -1;
    int marks = 0; // Mark bits; 0 for a good frame
    QString text;  // "站 2 读保持寄存器 地址 38 数量 1"

    bool bad() const { return marks != 0; }
};

// The words of a Modbus exception code: "非法数据地址 (ILLEGAL DATA ADDRESS)".
QString ExceptionName(int code);
// "读保持寄存器" for 3 ...; "功能 N" for a function the recorder does not know.
QString FunctionName(int function);
// The words of the marks, joined: "CRC 错误、应答不完整".
QString MarkText(int marks);

FrameMeaning DescribeRequest(const QByteArray &frame);
// A reply read against the request it answers (empty reply: no reply).
FrameMeaning DescribeReply(const QByteArray &request, const QByteArray &reply);

} // namespace qd::diag
