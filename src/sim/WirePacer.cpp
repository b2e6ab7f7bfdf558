/*
 * Releases queued replies at the speed of a serial line. send() fixes each reply's start time and
 * byte duration, and pump() emits what is due by the clock, then sets the timer for the next
 * chunk. Timing is reckoned from the reply's start, so late timers do not add up.
 */
#include "WirePacer.h"

#include <QtMath>

namespace qd::sim {

double WireMs(int bytes, qint32 baud)
{
    // Ten bits a character: 8 bytes at 9600 baud take 8.33 ms.
    return bytes * 10.0 * 1000.0 / (baud > 0 ? baud : 9600);
}

WirePacer::WirePacer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &ClockTimer::timeout, this, &WirePacer::pump);
}

void WirePacer::send(const QByteArray &bytes, double delayMs)
{
    if (bytes.isEmpty())
        return;
    Pending p;
    p.bytes = bytes;
    p.byteMs = WireMs(1, m_baud);
    p.startMs = nowMs() + qMax(0.0, delayMs);
    if (!m_queue.empty()) {
        const Pending &last = m_queue.back();
        // A reply cannot start before the previous one's last byte has left the line.
        p.startMs = qMax(p.startMs, last.startMs + last.bytes.size() * last.byteMs);
    }
    m_queue.push_back(p);
    // With earlier replies queued, pumping is already under way and will reach this one.
    if (m_queue.size() == 1)
        pump();
}

void WirePacer::cancel()
{
    m_queue.clear();
    m_timer.stop();
}

void WirePacer::pump()
{
    while (!m_queue.empty()) {
        Pending &head = m_queue.front();
        const double now = nowMs();
        // Bytes whose stop bit has passed by now.
        const int due = qBound(0, int((now - head.startMs) / head.byteMs), int(head.bytes.size()));
        if (due > head.sent) {
            const QByteArray chunk = head.bytes.mid(head.sent, due - head.sent);
            head.sent = due;
            emit bytesArrived(chunk); // may cancel() and empty the queue
            if (m_queue.empty())
                return;
            continue;
        }
        if (head.sent >= head.bytes.size()) {
            m_queue.pop_front();
            continue;
        }
        const int target = qMin(head.sent + kChunkBytes, int(head.bytes.size()));
        const double at = head.startMs + target * head.byteMs;
        // Rounded up so that the timer does not aim at a moment before the chunk's last byte is
        // through.
        m_timer.start(qMax(0, int(qCeil(at - now))));
        return;
    }
}

} // namespace qd::sim
