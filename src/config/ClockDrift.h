#pragma once
// How far the recorder's clock is from the computer's, shown after a clock read so drift
// is seen before records are stamped wrong.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace qd::config {

// The time a clock read reply holds (local time), when byte 1 is 3, all its bytes are
// there, every field is BCD and the date and time exist.
std::optional<QDateTime> TimeFromBlockReply(const QByteArray &reply);

// Recorder minus computer, in whole seconds, as the status line words it:
// "比电脑慢 37 秒", "比电脑快 1 小时 2 分 5 秒", "与电脑时间一致".
QString DriftText(qint64 recorderMinusComputerSecs);

// The status line for a clock read reply taken at `computerNow`; empty when the reply
// holds no usable time.
QString ClockDriftLine(const QByteArray &reply, const QDateTime &computerNow);

} // namespace qd::config
