#include "LineScheduler.h"

#include "ModbusLog.h"

#include <QTimer>

namespace qd {

LineScheduler::LineScheduler(QObject *parent) : QObject(parent) {}

LineScheduler::Outcome LineScheduler::submit(Unit unit, Origin origin)
{
    if (m_busy) {
        if (origin == Origin::Tick)
            return Outcome::Skipped;
        m_queue.push_back(std::move(unit));
        return Outcome::Queued;
    }
    m_busy = true;
    emit busyChanged(true);
    run(unit);
    return Outcome::Ran;
}

void LineScheduler::run(Unit &unit)
{
    try {
        unit();
    } catch (const std::exception &e) {
        qCCritical(lcModbus) << "unit of work failed:" << e.what();
    } catch (...) {
        qCCritical(lcModbus) << "unit of work failed";
    }
    if (m_queue.empty()) {
        m_busy = false;
        emit busyChanged(false);
        return;
    }
    // The line stays reserved for the queue, so ticks skip and new work queues behind.
    // The next unit starts from the event loop, not inside the finished unit's stack.
    QTimer::singleShot(0, this, &LineScheduler::startNext);
}

void LineScheduler::startNext()
{
    if (m_queue.empty()) {
        m_busy = false;
        emit busyChanged(false);
        return;
    }
    Unit unit = std::move(m_queue.front());
    m_queue.pop_front();
    run(unit);
}

} // namespace qd
