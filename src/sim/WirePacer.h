#pragma once
// Puts reply bytes on a simulated line at the pace of the baud rate (10 bits a byte:
// start, 8 data, stop), handing them on in small chunks as a UART would. Replies queue
// behind each other: the recorder sends one at a time.
#include "modbus/WaitClock.h"

#include <QByteArray>
#include <QObject>
#include <deque>

namespace qd::sim {

// Time of n bytes on the line, in milliseconds.
double WireMs(int bytes, qint32 baud);

class WirePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kChunkBytes = 8;

    explicit WirePacer(QObject *parent = nullptr);

    void setBaudRate(qint32 baud) { m_baud = baud > 0 ? baud : 9600; }
    qint32 baudRate() const { return m_baud; }

    // The first byte starts delayMs from now (or after the reply before it).
    void send(const QByteArray &bytes, double delayMs);
    // Drops everything not yet on the line.
    void cancel();
    bool busy() const { return !m_queue.empty(); }

signals:
    void bytesArrived(const QByteArray &chunk);

private:
    struct Pending {
        QByteArray bytes;
        double startMs = 0; // on m_clock
        double byteMs = 1;
        int sent = 0;
    };
    // On the clock in force, so a steered clock also paces the simulated line.
    static double nowMs() { return ClockNowNs() / 1e6; }
    void pump();

    qint32 m_baud = 9600;
    std::deque<Pending> m_queue;
    ClockTimer m_timer;
};

} // namespace qd::sim
