#pragma once
// The sensor types a channel can carry: title above the live value, unit beside it, and
// the divisor that turns the live reading into that unit.
#include <QString>
#include <array>
#include <optional>

namespace qd {

struct MeasurementType {
    int code;
    QString title;
    QString unit;
    int divisor;
};

// Codes 0 to 11; nullopt for any other code.
std::optional<MeasurementType> FindMeasurementType(double code);

// Unit text of a code; empty text for a code outside the table (code 7 is one space).
QString GetUnit(int typeId);

// What the live panel shows per channel. Divisors start at 0: a channel keeps its
// design-time title and unit and divisor 0 until a code of the table is applied.
// The design-time title "环境温度", in the language of the run.
QString DesignTimeTitle();

struct ChannelTitles {
    std::array<QString, 2> title{DesignTimeTitle(), DesignTimeTitle()};
    std::array<QString, 2> unit{QStringLiteral("℃"), QStringLiteral("℃")};
    std::array<int, 3> divisor{0, 0, 0}; // ChannelDivisor; element 2 is never set
};

// Applies the table to channel 1 and then channel 2; a code outside the table leaves
// that channel as it was.
void ShowChannelTitles(double sensor1Type, double sensor2Type, ChannelTitles &titles);

// The divisor of a channel index (0 or 1), 0 when none is set.
inline int ChannelDivisor(const ChannelTitles &t, int channel)
{
    return t.divisor.at(std::size_t(channel));
}

} // namespace qd
