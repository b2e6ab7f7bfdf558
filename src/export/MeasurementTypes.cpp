/*
 * Turns a sensor type code into its title, unit and divisor. All lookups go through
 * FindMeasurementType, which indexes one constant table of twelve rows and translates the title on
 * each call, so a change of language takes effect at the next lookup.
 */
#include "MeasurementTypes.h"

#include <QCoreApplication>
#include <cmath>

namespace qd {

namespace {
// The recorder's titles, kept exactly, inner and trailing spaces included; a translation
// replaces them when the title is looked up.
struct TypeRow {
    int code;
    const char *title;
    QString unit;
    int divisor;
};

// Row n must hold code n, because the code is used as the index. A new row also needs the array
// size and the upper bound in FindMeasurementType raised.
const std::array<TypeRow, 12> &table()
{
    static const std::array<TypeRow, 12> t{{
        {0, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "土壤温度"), QStringLiteral("℃"), 100},
        {1, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "环境温度"), QStringLiteral("℃"), 100},
        {2, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "环境湿度"), QStringLiteral("%RH"), 100},
        {3, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "土壤水分"), QStringLiteral("%"), 100},
        {4, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "光 照 度"), QStringLiteral("LUX"), 1},
        {5, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "电 压 值"), QStringLiteral("V"), 1000},
        {6, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "电 流 值"), QStringLiteral("A"), 1000},
        {7, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "酸 碱 度 "), QStringLiteral(" "), 100},
        {8, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "NH3 含量"), QStringLiteral("ppm"), 100},
        {9, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "H2S 含量"), QStringLiteral("ppm"), 100},
        {10, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "氧气含量"), QStringLiteral("%"), 100},
        {11, QT_TRANSLATE_NOOP("qd::MeasurementTypes", "PM2.5 值"), QStringLiteral("ug/m3"), 1},
    }};
    return t;
}
} // namespace

QString DesignTimeTitle()
{
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or no translation is
    // found.
    return QCoreApplication::translate("qd::MeasurementTypes", table()[1].title);
}

// Accepts whole numbers from 0 to 11: 3.0 gives row 3, while 3.5, -1, 12 and NaN give nullopt. The
// test comes before the cast, as converting a value out of range to an integer is undefined.
std::optional<MeasurementType> FindMeasurementType(double code)
{
    if (!std::isfinite(code) || code != std::floor(code) || code < 0 || code > 11)
        return std::nullopt;
    const TypeRow &row = table()[std::size_t(code)];
    return MeasurementType{row.code, QCoreApplication::translate("qd::MeasurementTypes", row.title), row.unit,
                           row.divisor};
}

// An unknown type gives a null string; type 7, which has no unit, gives a single space.
QString GetUnit(int typeId)
{
    const auto t = FindMeasurementType(typeId);
    return t ? t->unit : QString();
}

// The channels are looked up independently. An unknown code leaves that channel's title, unit and
// divisor as the caller passed them in, so they need sensible values beforehand.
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
