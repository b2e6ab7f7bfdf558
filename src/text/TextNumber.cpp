#include "TextNumber.h"

#include <cfenv>
#include <cmath>

namespace qd {

std::optional<double> ReadNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> ReadWholeNumber(const QString &text)
{
    const auto v = ReadNumber(text);
    if (!v)
        return std::nullopt;
    return WholeNumberOf(*v);
}

std::optional<long long> WholeNumberOf(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9.0e15)
        return std::nullopt;
    return static_cast<long long>(std::floor(v));
}

std::optional<long long> ReadRoundedNumber(const QString &text)
{
    const auto v = ReadNumber(text);
    if (!v || std::fabs(*v) > 9.0e15)
        return std::nullopt;
    // nearbyint follows the rounding mode, which is to-nearest-even unless changed.
    std::fesetround(FE_TONEAREST);
    return static_cast<long long>(std::nearbyint(*v));
}

} // namespace qd
