#include "Link.h"

#include "Crc16.h"
#include "Frames.h"
#include "HexText.h"
#include "ModbusLog.h"
#include "SerialPort.h"
#include "WaitClock.h"
#include "WaitMs.h"

#include <QDateTime>
#include <QMetaMethod>

namespace qd {

Link::Link(QObject *parent) : QObject(parent) {}

void Link::setPort(SerialPort *port)
{
    if (m_port)
        disconnect(m_port, nullptr, this, nullptr);
    m_port = port;
    if (m_port)
        connect(m_port, &SerialPort::readyRead, this, &Link::noteLineActivity);
}

bool Link::portOpen() const
{
    return m_port && m_port->isOpen();
}

bool Link::deviceGone() const
{
    return portOpen() && m_port->deviceGone();
}

LinkError Link::classify(const QByteArray &request, const QByteArray &reply) const
{
    if (reply.isEmpty() && deviceGone())
        return LinkError::DeviceGone;
    return ClassifyReply(request, reply);
}

void Link::clearEcho(bool keepReply)
{
    emit operationStarted(keepReply);
}

bool Link::startOperation(bool keepReply)
{
    clearEcho(keepReply);
    if (!portOpen())
        return false;
    raise(StatusLight::Yellow);
    return true;
}

void Link::showReplyText(const QString &text)
{
    emit replyTextShown(text);
}

void Link::raise(StatusLight light)
{
    emit lightRaised(light);
}

int Link::silenceMicros(qint32 baud)
{
    if (baud <= 0 || baud > 19200)
        return 1750;
    return int(3.5 * 10 * 1'000'000.0 / baud + 0.5);
}

int Link::tailQuietMicros(qint32 baud)
{
    const int tenCharacters = int(10 * 10 * 1'000'000.0 / (baud > 0 ? baud : 9600) + 0.5);
    return qMax(20'000, tenCharacters);
}

void Link::noteLineActivity()
{
    m_lastActivityNs = ClockNowNs();
    if (m_sendNs >= 0)
        m_lastByteNs = m_lastActivityNs;
    else
        m_unsettled = true; // no request waits for these
}

int Link::settleLimitMs(qint32 baud)
{
    // A block of 255 registers is 515 bytes on the line.
    return 100 + int(520 * 10 * 1000.0 / (baud > 0 ? baud : 9600));
}

QByteArray Link::settleLine()
{
    // Whatever arrives from now until the line is quiet belongs to an earlier exchange: a
    // reply that came after its wait, the tail of one cut off by its wait, or bytes still
    // on the line from a program that was stopped in the middle of an exchange. Left in,
    // it would run into this request's reply.
    QByteArray stale;
    const qint32 baud = m_port->baudRate();
    const qint64 giveUpNs = ClockNowNs() + settleLimitMs(baud) * 1'000'000LL;
    ListenUs(0, {}, m_port); // bytes already received are reported
    for (;;) {
        const QByteArray more = m_port->readAll();
        stale += more;
        if (!more.isEmpty())
            m_unsettled = true;
        if (m_lastActivityNs < 0)
            break; // the line has been silent since the port was taken
        const qint64 quietNs = (m_unsettled ? tailQuietMicros(baud) : silenceMicros(baud)) * 1000LL;
        const qint64 quietFor = ClockNowNs() - m_lastActivityNs;
        if (quietFor >= quietNs || ClockNowNs() >= giveUpNs)
            break;
        ListenUs((quietNs - quietFor) / 1000 + 1, {}, m_port); // some milliseconds at most
    }
    m_port->discardInput();
    m_unsettled = false;
    if (!stale.isEmpty())
        qCDebug(lcFrames).noquote() << "dropped" << stale.size() << "stale byte(s):" << RequestEcho(stale);
    return stale;
}

QByteArray Link::request(const QByteArray &frame, int waitMs, ReplyEcho echo, int midwayMs,
                         const std::function<void()> &midway)
{
    if (!portOpen())
        return {};
    const QByteArray discarded = settleLine();
    const bool retry = std::exchange(m_retryNext, false);
    const qint64 sentAtMs = QDateTime::currentMSecsSinceEpoch();
    m_sendNs = -1;
    const qint64 written = m_port->write(frame);
    if (written != frame.size())
        qCWarning(lcModbus) << "sending failed:" << m_port->errorString();
    // The frame's own time on the wire counts as line activity.
    m_lastActivityNs = ClockNowNs();
    m_sendNs = m_lastActivityNs;
    m_lastByteNs = -1;
    qCDebug(lcFrames).noquote() << "->" << RequestEcho(frame);
    emit frameSent(frame);

    QByteArray reply;
    const int expected = ExpectedReplyLength(frame);
    std::function<bool()> complete;
    if (m_timing.fast) {
        complete = [&] {
            reply += m_port->readAll();
            return ReplyComplete(reply, expected);
        };
    }
    bool done = false;
    if (midwayMs > 0 && midwayMs < waitMs) {
        done = WaitMsUntil(midwayMs, complete, m_port);
        if (midway)
            midway();
        if (!done)
            WaitMsUntil(waitMs - midwayMs, complete, m_port);
    } else {
        WaitMsUntil(waitMs, complete, m_port);
    }
    if (m_port)
        reply += m_port->readAll();
    // A reply cut off by its wait (or too long) may have more on its way.
    m_unsettled = !reply.isEmpty() && !ReplyComplete(reply, expected);
    // A port that never reported its bytes: the reply was in by the end of the wait.
    const qint64 lastByteNs = (m_lastByteNs >= 0 ? m_lastByteNs : ClockNowNs()) - m_sendNs;
    const double replyMs = reply.isEmpty() ? -1.0 : lastByteNs / 1e6;
    const qint64 sentNs = m_sendNs;
    m_sendNs = -1;
    qCDebug(lcFrames).noquote() << "<-" << RequestEcho(reply);
    emit replyTaken(reply, echo);
    if (isSignalConnected(QMetaMethod::fromSignal(&Link::exchangeTimed)))
        emit exchangeTimed({frame, reply, sentAtMs, waitMs, replyMs, m_timing.fast, m_port ? m_port->baudRate() : 0,
                            discarded, retry, sentNs});
    return reply;
}

} // namespace qd
