#pragma once
// The alarm of the live trend: a channel whose value leaves its limits raises one alarm;
// it stays in alarm, without raising another, until a value inside the limits ends it.
// Crossing straight from below the lower to above the upper limit is a new alarm.
#include "Limits.h"

#include <QString>
#include <optional>

namespace qd::charts {

struct AlarmEvent {
    qint64 time = 0; // milliseconds since the epoch
    int channel = 0; // index 0 or 1
    double value = 0;
    LimitSide side = LimitSide::Above;
    double limit = 0; // the limit passed
};

class AlarmWatch {
public:
    // New limits end every alarm: the next value is judged afresh.
    void setLimits(const Limits &limits);
    const Limits &limits() const { return m_limits; }

    // One live value of a channel; an event when it starts an alarm.
    std::optional<AlarmEvent> check(int channel, qint64 time, double value);
    // Where the channel's last value lay.
    LimitSide state(int channel) const { return m_state[std::size_t(channel)]; }
    bool alarmed(int channel) const { return state(channel) != LimitSide::Inside; }
    void reset();

private:
    Limits m_limits{};
    std::array<LimitSide, kChartChannels> m_state{};
};

// One line of the alarm list: "2026-12-31 08:10:05 土壤水分 45.20 % 高于上限 40.00".
QString AlarmText(const AlarmEvent &event, const QString &title, const QString &unit);

} // namespace qd::charts
