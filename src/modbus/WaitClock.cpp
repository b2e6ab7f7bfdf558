/*
 * Answers time readings, pauses and timers from either the process's real clock or a single
 * steered clock kept in a file-wide pointer. Readings and pauses look at that pointer on each
 * call. A ClockTimer binds to one clock when started, so replacing the clock leaves a running
 * timer where it was until it is started again.
 */
#include "WaitClock.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace qd {

namespace {
WaitClock *g_steered = nullptr;

QElapsedTimer &RealClock()
{
    // Starts on first use, so real readings count from the first request, not from program start.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}
} // namespace

WaitClock *SteeredClock()
{
    return g_steered;
}

void SetSteeredClock(WaitClock *clock)
{
    g_steered = clock;
}

qint64 ClockNowNs()
{
    return g_steered ? g_steered->nowNs() : RealClock().nsecsElapsed();
}

void ClockSleepUs(qint64 us)
{
    if (us <= 0)
        return;
    if (g_steered)
        g_steered->sleepUs(us);
    else
        QThread::usleep(quint64(us));
}

ClockTimer::ClockTimer(QObject *parent) : QObject(parent) {}

ClockTimer::~ClockTimer()
{
    stop();
}

void ClockTimer::setInterval(int ms)
{
    m_interval = ms;
    if (isActive())
        start(ms);
}

void ClockTimer::setTimerType(Qt::TimerType type)
{
    m_type = type;
    if (m_real)
        m_real->setTimerType(type);
}

void ClockTimer::start(int ms)
{
    // Leaves the previous clock first, which may differ from the one now in force; otherwise a
    // timer begun on the real clock could fire on both.
    stop();
    m_interval = ms;
    if (g_steered) {
        m_steered = g_steered;
        m_steered->schedule(this, qMax(0, ms));
        return;
    }
    if (!m_real) {
        m_real = new QTimer(this);
        m_real->setTimerType(m_type);
        connect(m_real, &QTimer::timeout, this, &ClockTimer::timeout);
    }
    m_real->setSingleShot(m_singleShot);
    m_real->start(qMax(0, ms));
}

void ClockTimer::stop()
{
    // The pointer is emptied before cancel() runs, so isActive() already ignores the steered clock
    // during that call.
    if (m_steered)
        std::exchange(m_steered, nullptr)->cancel(this);
    if (m_real)
        m_real->stop();
}

bool ClockTimer::isActive() const
{
    return m_steered || (m_real && m_real->isActive());
}

void ClockTimer::expire()
{
    // As a QTimer that fell behind: the next timeout is one interval from now, missed
    // ones are not made up. A repeating timer of 0 ms still lets virtual time pass.
    if (m_singleShot || !m_steered)
        m_steered = nullptr;
    else
        m_steered->schedule(this, qMax(1, m_interval));
    emit timeout();
}

void ClockSingleShot(int ms, QObject *context, std::function<void()> fn)
{
    if (!g_steered) {
        QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, context, std::move(fn));
        return;
    }
    // As a child of context the timer dies with it, which drops the pending call.
    auto *timer = new ClockTimer(context);
    QObject::connect(timer, &ClockTimer::timeout, timer, [timer, fn = std::move(fn)] {
        timer->deleteLater();
        const auto call = fn; // fn may delete the context, and with it this connection
        call();
    });
    timer->start(ms);
}

} // namespace qd
