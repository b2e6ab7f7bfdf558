/*
 * Turns live values into alarm events and words each event as one line of text. check() compares
 * the side a value lies on with the side remembered for that channel and reports only a change to
 * a side outside the limits; setLimits() and reset() clear that memory.
 */
#include "AlarmWatch.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// The texts of this file for the translations (context "qd::charts::AlarmWatch").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::charts::AlarmWatch)
};
} // namespace

namespace qd::charts {

void AlarmWatch::setLimits(const Limits &limits)
{
    m_limits = limits;
    reset();
}

void AlarmWatch::reset()
{
    m_state.fill(LimitSide::Inside);
}

std::optional<AlarmEvent> AlarmWatch::check(int channel, qint64 time, double value)
{
    if (channel < 0 || channel >= kChartChannels)
        return std::nullopt;
    const ChannelLimits &l = m_limits[std::size_t(channel)];
    const LimitSide side = CheckLimits(l, value);
    LimitSide &was = m_state[std::size_t(channel)];
    // With limits 10 and 40, the values 45, 46, 5, 20, 41 give events at 45, 5 and 41: 46 stays on
    // its side and 20 only ends the alarm.
    const bool starts = side != LimitSide::Inside && side != was;
    was = side;
    if (!starts)
        return std::nullopt;
    // The limit read here is set: CheckLimits answers Below or Above only after comparing with it.
    return AlarmEvent{time, channel, value, side, side == LimitSide::Below ? *l.lower : *l.upper};
}

QString AlarmText(const AlarmEvent &event, const QString &title, const QString &unit)
{
    const QString when = QDateTime::fromMSecsSinceEpoch(event.time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString u = unit.trimmed().isEmpty() ? QString() : QStringLiteral(" ") + unit.trimmed();
    const QString what = event.side == LimitSide::Below ? Tr::tr("低于下限") : Tr::tr("高于上限");
    return QStringLiteral("%1 %2 %3%4 %5 %6")
        .arg(when, title.trimmed(), QString::number(event.value, 'f', 2), u, what,
             QString::number(event.limit, 'f', 2));
}

} // namespace qd::charts
