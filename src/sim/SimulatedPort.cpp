/*
 * Plays a serial port in memory. Written bytes go to the framer, each request it cuts out is
 * answered by the recorders on the line, and the pacer brings the reply back in chunks that gather
 * in m_in until readAll() takes them. The first recorder decides whether the port opens and
 * answers at all; added ones only join in. setBaudRate() sets the framer and the pacer together,
 * so request framing and reply timing follow one rate.
 */
#include "SimulatedPort.h"

#include "Recorder.h"
#include "RequestFramer.h"
#include "SharedLine.h"
#include "WirePacer.h"

namespace qd::sim {

SimulatedPort::SimulatedPort(Recorder *recorder, QObject *parent)
    : SerialPort(parent), m_recorder(recorder), m_framer(new RequestFramer(this)), m_pacer(new WirePacer(this))
{
    connect(m_framer, &RequestFramer::frameReceived, this, &SimulatedPort::frameReceived);
    connect(m_pacer, &WirePacer::bytesArrived, this, &SimulatedPort::bytesArrived);
    setBaudRate(m_baud);
    m_recorders << m_recorder;
}

void SimulatedPort::addRecorder(Recorder *recorder)
{
    // AnswerOnLine() asks each entry of the list, so a recorder listed twice would handle every
    // request twice.
    if (recorder && !m_recorders.contains(recorder))
        m_recorders << recorder;
}

QList<Recorder *> SimulatedPort::recorders() const
{
    QList<Recorder *> out;
    for (Recorder *r : m_recorders)
        if (r)
            out << r;
    return out;
}

SimulatedPort::~SimulatedPort() = default;

QString SimulatedPort::deviceName() const
{
    return QStringLiteral("simulated recorder");
}

bool SimulatedPort::open()
{
    m_open = m_recorder != nullptr;
    return m_open;
}

void SimulatedPort::close()
{
    m_open = false;
    m_framer->reset();
    m_pacer->cancel();
    m_in.clear();
}

PortOpenError SimulatedPort::lastOpenError() const
{
    return m_recorder ? PortOpenError::None : PortOpenError::NotFound;
}

QString SimulatedPort::errorString() const
{
    return m_recorder ? QString() : QStringLiteral("the simulated recorder is gone");
}

bool SimulatedPort::setBaudRate(qint32 baud)
{
    if (baud <= 0)
        return false;
    m_baud = baud;
    m_framer->setBaudRate(baud);
    m_pacer->setBaudRate(baud);
    return true;
}

qint64 SimulatedPort::write(const QByteArray &bytes)
{
    if (!m_open)
        return -1;
    m_framer->feed(bytes);
    return bytes.size();
}

// An 8-byte request at 9600 baud takes 8.33 ms on the line; with the 3 ms turnaround the reply
// starts about 11.3 ms after this call, plus the reply's own delay.
void SimulatedPort::frameReceived(const QByteArray &frame)
{
    if (!m_recorder || !m_open)
        return;
    const ShapedReply reply = AnswerOnLine(m_recorders, frame, m_baud, lineFormat());
    if (reply.bytes.isEmpty())
        return;
    // The request itself takes its time on the line before the recorder has it all.
    m_pacer->send(reply.bytes, WireMs(int(frame.size()), m_baud) + kTurnaroundMs + reply.delayMs);
}

void SimulatedPort::bytesArrived(const QByteArray &chunk)
{
    if (!m_open)
        return;
    m_in += chunk;
    emit readyRead();
}

QByteArray SimulatedPort::readAll()
{
    return std::exchange(m_in, {});
}

// Only what has arrived is dropped; a reply still on its way lands afterwards, as on a
// real line.
void SimulatedPort::discardInput()
{
    m_in.clear();
}

} // namespace qd::sim
