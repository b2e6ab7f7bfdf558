#pragma once
// Where the program's waits and line timings take their time from. The program runs on
// the real clock; a test may put a steered clock in its place, which lets the fixed
// waits pass in virtual time (and records them) instead of being slept through.
#include <QObject>
#include <QtGlobal>
#include <functional>

class QTimer;

namespace qd {

class ClockTimer;
class SerialPort;

class WaitClock {
public:
    virtual ~WaitClock() = default;

    // Monotonic time in nanoseconds (the origin is arbitrary).
    virtual qint64 nowNs() = 0;
    // WaitMsUntil on this clock: ms long, events processed all the while (at least
    // once), ended early once done() holds.
    virtual bool wait(int ms, const std::function<bool()> &done, SerialPort *port) = 0;
    // A short pause that processes no events.
    virtual void sleepUs(qint64 us) = 0;
    // Listening to the line before a frame: us microseconds with events processed (bytes
    // may come in), ended early once done() holds. Not one of the fixed waits.
    virtual bool listen(qint64 us, const std::function<bool()> &done, SerialPort *port) = 0;
    // ClockTimer's side: time out the timer ms from now, or forget it.
    virtual void schedule(ClockTimer *timer, int ms) = 0;
    virtual void cancel(ClockTimer *timer) = 0;
};

// The steered clock in force, nullptr on the real clock (always so in the program).
WaitClock *SteeredClock();
// Puts a steered clock in place (not owned), nullptr goes back to the real clock.
void SetSteeredClock(WaitClock *clock);

// Monotonic nanoseconds of the clock in force.
qint64 ClockNowNs();
// A pause without events on the clock in force.
void ClockSleepUs(qint64 us);

// A timer on the clock in force when it is started: a QTimer on the real clock, a
// deadline in virtual time on a steered one. Single-shot and precise unless set
// otherwise; the window's cyclic timers repeat.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    explicit ClockTimer(QObject *parent = nullptr);
    ~ClockTimer() override;

    // As QTimer: a running timer restarts with the new interval.
    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    // The real clock's timer type (Qt::PreciseTimer unless set).
    void setTimerType(Qt::TimerType type);
    void start() { start(m_interval); }
    void start(int ms);
    void stop();
    bool isActive() const;

    // The steered clock's side: the deadline has come (a repeating timer is scheduled
    // again one interval on), or the clock goes away.
    void expire();
    void detach() { m_steered = nullptr; }

signals:
    void timeout();

private:
    QTimer *m_real = nullptr;
    WaitClock *m_steered = nullptr;
    int m_interval = 0;
    bool m_singleShot = true;
    Qt::TimerType m_type = Qt::PreciseTimer;
};

// Calls fn once, ms from now on the clock in force, unless context is gone first.
void ClockSingleShot(int ms, QObject *context, std::function<void()> fn);

} // namespace qd
