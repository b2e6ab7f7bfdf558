/*
 * Converts the texts of the interval box and the read counter to numbers and back, keeping no
 * number between calls.
 */
#include "LiveCycle.h"

#include "LiveMap.h"
#include "text/TextNumber.h"

#include <cmath>

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::live::LiveCycle").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::live::LiveCycle)
};
} // namespace

namespace qd::live {

namespace {
// Text that is no whole number, or too large for 64 bits, becomes 0, so CountedUp turns it into
// "1".
qint64 Shown(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}
} // namespace

std::optional<int> ParseCycleInterval(const QString &text)
{
    const auto v = ReadNumber(text);
    // The range test precedes the cast, so int(*v) cannot overflow; 2.5 differs from its floor and
    // is refused.
    if (!v || *v != std::floor(*v) || *v < 0 || *v > kMaxCycleMs)
        return std::nullopt;
    return int(*v);
}

QString CycleIntervalMessage()
{
    return Tr::tr("“定时(ms)”必须是 0 到 %1 之间的整数，未开始循环").arg(kMaxCycleMs);
}

QString CountedUp(const QString &shown)
{
    return QString::number(Shown(shown) + 1);
}

bool CounterOverLimit(const QString &shown)
{
    return Shown(shown) > kCounterLimit;
}

} // namespace qd::live
