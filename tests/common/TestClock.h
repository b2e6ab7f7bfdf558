#pragma once
// A steered clock for unit tests: while it lives, WaitMs/WaitMsUntil, the line's
// silence and every ClockTimer (the simulated recorder's line, FakePort's replies) run
// in virtual time. A wait of n ms lets n ms of virtual time pass at once: the timers
// due within it fire in deadline order, events are processed after each, and the
// wait ends early when its done() holds, as on the real clock. Each wait's asked
// length is recorded, so a test checks the fixed waits exactly without sleeping
// through them.
#include "modbus/WaitClock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QList>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

class TestClock : public qd::WaitClock {
public:
    TestClock() : m_previous(qd::SteeredClock()) { qd::SetSteeredClock(this); }
    ~TestClock() override
    {
        for (const Deadline &d : m_timers)
            d.timer->detach();
        qd::SetSteeredClock(m_previous);
    }
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    qint64 nowNs() override { return m_now; }
    // Virtual milliseconds since the clock was made.
    double elapsedMs() const { return double(m_now - Start) / 1e6; }

    bool wait(int ms, const std::function<bool()> &done, qd::SerialPort *) override
    {
        m_waits.append(ms);
        const qint64 from = m_now;
        const bool early = advance(ms, done);
        m_waited.append(double(m_now - from) / 1e6);
        return early;
    }
    void sleepUs(qint64 us) override
    {
        m_now += us * 1000;
        m_sleptUs += us;
    }
    bool listen(qint64 us, const std::function<bool()> &done, qd::SerialPort *) override
    {
        m_listenedUs += qMax<qint64>(0, us);
        return advanceNs(qMax<qint64>(0, us) * 1000, done);
    }
    void schedule(qd::ClockTimer *timer, int ms) override
    {
        m_timers.push_back(Deadline{m_now + qint64(ms) * 1'000'000, m_order++, timer});
    }
    void cancel(qd::ClockTimer *timer) override
    {
        m_timers.erase(
            std::remove_if(m_timers.begin(), m_timers.end(), [timer](const Deadline &d) { return d.timer == timer; }),
            m_timers.end());
    }

    // Lets ms of virtual time pass outside any wait (not recorded as one).
    void run(int ms) { advance(ms, {}); }
    // Lets virtual time pass until done() holds, at most maxMs (not recorded as a wait).
    // Time moves in steps of 1 ms with the events processed at each, so work handed on
    // through the event loop (a zero-delay timer) runs at the moment it was posted, and
    // the clock stops at the moment done() first holds. True when done() ended it.
    bool runUntil(const std::function<bool()> &done, int maxMs)
    {
        const qint64 end = m_now + qint64(qMax(0, maxMs)) * 1'000'000;
        for (;;) {
            settle(done);
            if (done())
                return true;
            if (m_now >= end)
                return false;
            advance(1, done);
        }
    }

    // The asked length of every wait so far, in order, and how long each really took
    // in virtual time (shorter when done() ended it).
    QList<int> waits() const { return m_waits; }
    QList<double> waited() const { return m_waited; }
    // The asked waits since the last call.
    QList<int> takeWaits()
    {
        m_waited.clear();
        return std::exchange(m_waits, {});
    }
    qint64 sleptUs() const { return m_sleptUs; }
    // Time listened to the line before frames (not waits), in microseconds.
    qint64 listenedUs() const { return m_listenedUs; }
    bool timersPending() const { return !m_timers.empty(); }

    // For code that waits in an event loop of its own (a command of the command line
    // waiting for its download to end) rather than in the clock's waits: whenever that
    // loop processes events outside the clock's waits, virtual time moves on to the next
    // deadline and fires it, so the code runs through in virtual time.
    void flowWhenIdle()
    {
        if (m_flow)
            return;
        m_flow = std::make_unique<QTimer>();
        m_flow->setInterval(0);
        QObject::connect(m_flow.get(), &QTimer::timeout, [this] {
            if (m_depth > 0 || m_timers.empty())
                return;
            const auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                               [](const Deadline &a, const Deadline &b) { return a.at < b.at; });
            advance(int((qMax<qint64>(0, next->at - m_now) + 999'999) / 1'000'000), {});
        });
        m_flow->start();
    }

private:
    static constexpr qint64 Start = 1'000'000'000; // 1 s: no caller sees time 0

    struct Deadline {
        qint64 at;
        quint64 order;
        qd::ClockTimer *timer;
    };

    // Processes events until none is left (a chain of zero-delay timers included) or
    // done() holds, without moving the clock.
    static void settle(const std::function<bool()> &done)
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        for (int pass = 0; pass < 1000 && !(done && done()); ++pass) {
            if (!(dispatcher ? dispatcher->processEvents(QEventLoop::AllEvents) : false))
                break;
        }
    }

    bool advance(int ms, const std::function<bool()> &done) { return advanceNs(qint64(qMax(0, ms)) * 1'000'000, done); }

    bool advanceNs(qint64 ns, const std::function<bool()> &done)
    {
        ++m_depth;
        const struct Leave {
            int &depth;
            ~Leave() { --depth; }
        } leave{m_depth};
        const qint64 end = m_now + qMax<qint64>(0, ns);
        QCoreApplication::processEvents();
        if (done && done())
            return true;
        for (;;) {
            auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const Deadline &a, const Deadline &b) {
                return a.at != b.at ? a.at < b.at : a.order < b.order;
            });
            if (next == m_timers.end() || next->at > end)
                break;
            m_now = qMax(m_now, next->at);
            qd::ClockTimer *timer = next->timer;
            m_timers.erase(next);
            timer->expire();
            QCoreApplication::processEvents();
            if (done && done())
                return true;
        }
        m_now = qMax(m_now, end);
        return false;
    }

    qd::WaitClock *m_previous;
    qint64 m_now = Start;
    quint64 m_order = 0;
    std::vector<Deadline> m_timers;
    QList<int> m_waits;
    QList<double> m_waited;
    qint64 m_sleptUs = 0;
    qint64 m_listenedUs = 0;
    int m_depth = 0; // advance() calls under way
    std::unique_ptr<QTimer> m_flow;
};
