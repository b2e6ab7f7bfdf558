#pragma once
// The recorder's BCD time blocks: four registers minute|second, day|hour, weekday|month,
// 0x20|year; and the BCD digits the stored records carry.
#include <QDateTime>
#include <QtGlobal>
#include <array>
#include <optional>

namespace qd::sim {

quint8 ToBcd(int value);
std::optional<int> FromBcd(quint8 byte);

std::array<quint16, 4> TimeBlock(const QDateTime &time);
// Invalid for digits that are no BCD or a date that does not exist.
QDateTime FromTimeBlock(const quint16 *regs);

} // namespace qd::sim
