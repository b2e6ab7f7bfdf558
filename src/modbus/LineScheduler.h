#pragma once
// One exchange at a time. The scheduler owns the line: a unit of work (one request,
// or a sequence that must not be split) runs only while it holds the line. Work from a
// button that finds the line taken is queued, first come first served, and started
// when the line is released; a timer tick that finds it taken is skipped. Nothing
// ever blocks waiting for the line.
#include <QObject>
#include <deque>
#include <functional>

namespace qd {

class LineScheduler : public QObject {
    Q_OBJECT
public:
    enum class Origin { Button, Tick };
    enum class Outcome { Ran, Queued, Skipped };
    using Unit = std::function<void()>;

    explicit LineScheduler(QObject *parent = nullptr);

    // Runs the unit now when the line is free (returning after it has finished), queues
    // it when a button's work finds the line taken, skips it for a tick.
    Outcome submit(Unit unit, Origin origin = Origin::Button);

    bool busy() const { return m_busy; }
    int queued() const { return int(m_queue.size()); }
    // Drops work not yet started (the window is closing).
    void clearQueue() { m_queue.clear(); }

signals:
    void busyChanged(bool busy);

private:
    void run(Unit &unit);
    void startNext();

    bool m_busy = false;
    std::deque<Unit> m_queue;
};

} // namespace qd
