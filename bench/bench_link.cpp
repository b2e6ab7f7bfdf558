// Prints how long one read takes in fast mode against a recorder that answers at once
// (its reply arrives after the frames' own wire time), and the CPU a wait uses.
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/SerialPort.h"
#include "modbus/WaitMs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    // User and system time of the whole process are added up, so only the difference between two
    // calls tells what a stretch of code used.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double wireMs(int bytes, int baud)
{
    // A character takes 10 bits on the wire, so 15 bytes at 9600 baud take 15.625 ms.
    return bytes * 10 * 1000.0 / baud;
}

// Answers every read with registers of zeros, after request and reply have crossed the wire.
class InstantPort : public qd::SerialPort {
public:
    QString deviceName() const override { return QStringLiteral("instant"); }
    bool open() override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool setBaudRate(qint32 b) override { return (m_baud = b) > 0; }
    qint32 baudRate() const override { return m_baud; }
    qint64 write(const QByteArray &frame) override
    {
        // Only the low byte of the register count is read, and the reply's byte count 2 * n must
        // fit in one byte too, so a request may ask for at most 127 registers. The loop in main
        // goes up to 100.
        const int n = quint8(frame[5]);
        QByteArray reply = frame.left(2);
        reply.append(char(2 * n));
        reply.append(QByteArray(2 * n, '\0'));
        const qd::Crc c = qd::Crc16(reply, int(reply.size()) - 1);
        // Modbus RTU sends the CRC low byte first.
        reply.append(char(c.lo));
        reply.append(char(c.hi));
        const double ms = wireMs(int(frame.size() + reply.size()), m_baud);
        // Adding 0.999 rounds up to a whole millisecond, so the reply never comes before its wire
        // time: 15.625 ms becomes 16. The reply is captured by copy because write() has returned
        // by then, and the event loop must run for it to arrive.
        QTimer::singleShot(int(ms + 0.999), Qt::PreciseTimer, this, [this, reply] {
            m_in += reply;
            emit readyRead();
        });
        return frame.size();
    }
    // Taking the bytes also empties the buffer, so no reply is read twice.
    QByteArray readAll() override { return std::exchange(m_in, {}); }
    void discardInput() override { m_in.clear(); }

private:
    bool m_open = false;
    qint32 m_baud = 9600;
    QByteArray m_in;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InstantPort port;
    port.open();
    qd::Link link;
    // The port is declared before the link and so outlives it.
    link.setPort(&port);
    link.setTiming(qd::LinkTiming{true, 0});

    std::printf("fast mode, recorder answering at once (floor: frames on the wire plus the RTU silence)\n");
    std::printf("%8s %10s %12s %12s %8s\n", "baud", "registers", "floor ms", "read ms", "ratio");
    for (int baud : {9600, 19200, 38400}) {
        port.setBaudRate(baud);
        for (int regs : {1, 7, 100}) {
            const int rounds = 20;
            const QByteArray frame = qd::BuildRead(1, 3, 0, quint16(regs));
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < rounds; ++i) {
                link.startOperation();
                link.request(frame, regs > 99 ? 5 * regs : 300);
            }
            // The mean over the rounds includes startOperation() and whatever wait the link keeps
            // between requests, which is why the floor below counts the silence too.
            const double readMs = double(t.nsecsElapsed()) / 1e6 / rounds;
            // Request, reply and the 3.5-character silence before the next request.
            const double wire = wireMs(8 + 5 + 2 * regs, baud) + qd::Link::silenceMicros(baud) / 1000.0;
            std::printf("%8d %10d %12.2f %12.2f %8.3f\n", baud, regs, wire, readMs, readMs / wire);
        }
    }

    // CPU time is sampled just outside the wall clock's span. 0.002 s of CPU in a 2 s wait would
    // print as 0.1 %.
    const double cpu0 = cpuSeconds();
    QElapsedTimer t;
    t.start();
    qd::WaitMs(2000);
    const double wall = double(t.elapsed()) / 1000.0;
    const double cpu = cpuSeconds() - cpu0;
    std::printf("\nWaitMs(2000): wall %.3f s, CPU %.4f s (%.3f %% of the wait)\n", wall, cpu, 100.0 * cpu / wall);
    return 0;
}
