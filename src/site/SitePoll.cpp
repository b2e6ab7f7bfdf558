/*
 * Reads live values from a set of recorders, each on its own timer, and reports values, failures
 * and alarms as signals. start builds one Polled per link and station and reads each once; after
 * that the timer's ticks lead to the same read, which hands the device a unit of work. The unit
 * may run after the poll was stopped or destroyed, so it carries a copy of the entry and finds its
 * Polled again by key. Limits come from m_limits and m_recorders together, so a change to either
 * is pushed to the watches already running.
 */
#include "SitePoll.h"

#include "SiteLines.h"
#include "device/RecorderDevice.h"
#include "live/LiveRequest.h"
#include "modbus/LinkError.h"
#include "modbus/WaitClock.h"

#include <QPointer>

namespace qd::site {

// Held through unique_ptr, so its address stays the same when the pointer moves into the map; the
// timer's handler relies on that. The timer is a child of the SitePoll and is not freed with this
// struct.
struct SitePoll::Polled {
    SiteEntry entry;
    ClockTimer *timer = nullptr;
    charts::AlarmWatch watch;
    std::optional<LiveSample> latest;
};

SitePoll::SitePoll(SiteLines *lines, QObject *parent) : QObject(parent), m_lines(lines) {}

// Defined here because the header only declares Polled, and destroying the unique_ptrs needs the
// full type.
SitePoll::~SitePoll()
{
    stop();
}

void SitePoll::setLimits(const charts::AlarmLimits &limits)
{
    // Stored before the loop, because limitsOf reads m_limits.
    m_limits = limits;
    for (auto &[key, polled] : m_polled)
        polled->watch.setLimits(limitsOf(polled->entry));
}

void SitePoll::setRecorders(const QVector<OverviewRow> &rows)
{
    m_recorders.clear();
    for (const OverviewRow &row : rows)
        if (row.recorderId > 0)
            m_recorders[std::make_pair(row.entry.link, row.entry.station)] = row.recorderId;
    for (auto &[key, polled] : m_polled)
        if (const charts::Limits limits = limitsOf(polled->entry); limits != polled->watch.limits())
            polled->watch.setLimits(limits);
}

charts::Limits SitePoll::limitsOf(const SiteEntry &entry) const
{
    const auto found = m_recorders.find(std::make_pair(entry.link, entry.station));
    return m_limits.forRecorder(RecorderAt(entry, found == m_recorders.end() ? 0 : found->second));
}

void SitePoll::start(const SiteEntries &entries)
{
    stop();
    if (m_lines)
        m_lines->forgetFailures();
    for (const SiteEntry &e : entries) {
        auto polled = std::make_unique<Polled>();
        polled->entry = e;
        polled->watch.setLimits(limitsOf(e));
        polled->timer = new ClockTimer(this);
        polled->timer->setSingleShot(false);
        polled->timer->setInterval(e.livePeriodMs);
        Polled *p = polled.get();
        connect(polled->timer, &ClockTimer::timeout, this, [this, p] { read(*p, true); });
        m_polled.emplace(std::make_pair(e.link, e.station), std::move(polled));
    }
    // The timer starts before the first read, so the first tick is one period from here and not
    // from the answer.
    for (auto &[key, polled] : m_polled) {
        polled->timer->start();
        read(*polled, false);
    }
}

void SitePoll::stop()
{
    // The timers go before the map is cleared: their handlers hold a bare pointer to the Polled
    // that clear() frees.
    for (auto &[key, polled] : m_polled)
        delete polled->timer;
    m_polled.clear();
}

std::optional<LiveSample> SitePoll::latest(const SiteEntry &entry) const
{
    const auto found = m_polled.find(std::make_pair(entry.link, entry.station));
    return found == m_polled.end() ? std::nullopt : found->second->latest;
}

void SitePoll::read(Polled &polled, bool tick)
{
    QString problem;
    device::RecorderDevice *device = m_lines ? m_lines->device(polled.entry, &problem) : nullptr;
    if (!device) {
        emit readFailed(polled.entry, problem);
        return;
    }
    QPointer<SitePoll> self(this);
    const SiteEntry entry = polled.entry;
    const auto unit = [self, device, entry] {
        if (!self)
            return;
        const auto found = self->m_polled.find(std::make_pair(entry.link, entry.station));
        if (found == self->m_polled.end())
            return; // stopped while it waited for the line
        Polled &p = *found->second;
        live::LiveRequest request;
        request.station = quint8(entry.station);
        const live::LiveRead r = device->readLive(request, self->m_divisors);
        LiveSample sample;
        sample.at = QDateTime::currentDateTime();
        // A channel without a decoded value or with a divisor of 0 stays empty, so nothing is
        // divided by zero. A raw 2345 with divisor 100 gives 23.45.
        for (int c = 0; c < 2; ++c)
            if (c < r.decoded.values.size() && self->m_divisors[std::size_t(c)] != 0)
                sample.values[std::size_t(c)] = double(r.decoded.values.at(c)) / self->m_divisors[std::size_t(c)];
        // One channel with a value is enough for a reading. With none, a request that went out is
        // told as no reply, one that did not as a closed port; the last good sample stays in
        // p.latest either way.
        if (!r.sent || (!sample.values[0] && !sample.values[1])) {
            emit self->readFailed(entry, DescribeLinkError(r.sent ? LinkError::NoReply : LinkError::PortClosed));
            return;
        }
        p.latest = sample;
        emit self->valuesRead(entry, sample);
        for (int c = 0; c < 2; ++c)
            if (sample.values[std::size_t(c)])
                if (const auto event = p.watch.check(c, sample.at.toMSecsSinceEpoch(), *sample.values[std::size_t(c)]))
                    emit self->alarmRaised(entry, *event);
    };
    // Button marks the first reads of a start, which must wait for the line; Tick marks the
    // repeats, which may be skipped.
    device->submit(unit, tick ? LineScheduler::Origin::Tick : LineScheduler::Origin::Button);
}

} // namespace qd::site
