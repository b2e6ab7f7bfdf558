#include "MeasurementTypes.h"

#include <cmath>

namespace qd {

namespace {
const std::array<MeasurementType, 12> &table()
{
    // Titles are kept exactly, inner and trailing spaces included.
    static const std::array<MeasurementType, 12> t{{
        {0, QStringLiteral("土壤温度"), QStringLiteral("℃"), 100},
        {1, QStringLiteral("环境温度"), QStringLiteral("℃"), 100},
        {2, QStringLiteral("环境湿度"), QStringLiteral("%RH"), 100},
        {3, QStringLiteral("土壤水分"), QStringLiteral("%"), 100},
        {4, QStringLiteral("光 照 度"), QStringLiteral("LUX"), 1},
        {5, QStringLiteral("电 压 值"), QStringLiteral("V"), 1000},
        {6, QStringLiteral("电 流 值"), QStringLiteral("A"), 1000},
        {7, QStringLiteral("酸 碱 度 "), QStringLiteral(" "), 100},
        {8, QStringLiteral("NH3 含量"), QStringLiteral("ppm"), 100},
        {9, QStringLiteral("H2S 含量"), QStringLiteral("ppm"), 100},
        {10, QStringLiteral("氧气含量"), QStringLiteral("%"), 100},
        {11, QStringLiteral("PM2.5 值"), QStringLiteral("ug/m3"), 1},
    }};
    return t;
}
} // namespace

std::optional<MeasurementType> FindMeasurementType(double code)
{
    if (!std::isfinite(code) || code != std::floor(code) || code < 0 || code > 11)
        return std::nullopt;
    return table()[std::size_t(code)];
}

QString GetUnit(int typeId)
{
    const auto t = FindMeasurementType(typeId);
    return t ? t->unit : QString();
}

void ShowChannelTitles(double sensor1Type, double sensor2Type, ChannelTitles &titles)
{
    const double codes[2] = {sensor1Type, sensor2Type};
    for (int ch = 0; ch < 2; ++ch) {
        if (const auto t = FindMeasurementType(codes[ch])) {
            titles.title[ch] = t->title;
            titles.unit[ch] = t->unit;
            titles.divisor[ch] = t->divisor;
        }
    }
}

} // namespace qd
