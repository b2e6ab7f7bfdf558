#pragma once
// The recorder's three BCD time blocks as the traffic monitor shows them: the record
// start time (24..27), the clock (28..31) and the clock setting (34..37). Four registers
// each: minute|second, day|hour, weekday|month, 0x20|year, two BCD digits a byte.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace qd::diag {

// The time in registers address .. address + values.size() - 1: a whole block as
// "时钟 2025-01-05 14:30:00 星期 1", part of one by its fields ("时钟设置 年 2025").
// Empty when none of the registers is a time register. The digits are shown as they
// are, so a byte that is no BCD shows as its two hex digits.
QString TimeRegisterText(int address, const QList<quint16> &values);

} // namespace qd::diag
