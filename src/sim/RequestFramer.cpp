#include "RequestFramer.h"

#include "modbus/Frames.h"

#include <QtMath>

namespace qd::sim {

int KnownRequestLength(const QByteArray &buffer)
{
    if (buffer.size() < 2)
        return 0;
    switch (quint8(buffer[1])) {
    case 1: // the other reads and single writes of Modbus share the 8-byte layout
    case 2:
    case Function::ReadHolding:
    case Function::ReadInput:
    case Function::WriteCoil:
    case Function::WriteRegister:
        return 8;
    case 15:
    case Function::WriteRegisters:
        return buffer.size() < 7 ? 0 : 9 + quint8(buffer[6]);
    default:
        return 0;
    }
}

RequestFramer::RequestFramer(QObject *parent) : QObject(parent)
{
    connect(&m_silence, &ClockTimer::timeout, this, &RequestFramer::silence);
    setBaudRate(9600);
}

void RequestFramer::setBaudRate(qint32 baud)
{
    // 3.5 characters of 10 bits, and never below 2 ms so a computer's write split in
    // two does not end a frame.
    const double ms = baud > 0 ? 35.0 * 1000.0 / baud : 4.0;
    m_silence.setInterval(qMax(2, int(qCeil(ms))));
}

void RequestFramer::feed(const QByteArray &bytes)
{
    m_buffer += bytes;
    for (;;) {
        const int length = KnownRequestLength(m_buffer);
        if (length <= 0 || m_buffer.size() < length)
            break;
        const QByteArray frame = m_buffer.left(length);
        m_buffer.remove(0, length);
        emit frameReceived(frame);
    }
    if (m_buffer.isEmpty())
        m_silence.stop();
    else
        m_silence.start();
}

void RequestFramer::reset()
{
    m_buffer.clear();
    m_silence.stop();
}

void RequestFramer::silence()
{
    if (m_buffer.isEmpty())
        return;
    emit frameReceived(std::exchange(m_buffer, {}));
}

} // namespace qd::sim
