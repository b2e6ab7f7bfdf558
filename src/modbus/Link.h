#pragma once
// The transaction cycle every exchange with the recorder follows: operation start,
// then per request: let the line go quiet and discard what came in (stale input), send,
// wait, take the reply. The link keeps no
// window state: it tells each step as a signal (operation started, frame sent, reply
// taken with its echo rule, light raised), and LinkEcho turns them into the texts of
// the command and reply boxes.
#include "LinkError.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace qd {

class SerialPort;

enum class StatusLight { Red, Yellow, Green };

struct LinkTiming {
    // Off: every wait is the fixed time. On: a wait ends as soon as a complete reply
    // (expected length or exception reply, good CRC) is in.
    bool fast = false;
    // Pause between the blocks of the page loops.
    int pagePauseMs = 600;
};

// One exchange as the line saw it, for the traffic monitor and the statistics.
struct ExchangeTiming {
    QByteArray frame;
    QByteArray reply;
    qint64 sentAtMs = 0; // wall clock when the frame went out, ms since the epoch
    int waitMs = 0;      // the request's fixed wait
    double replyMs = -1; // from sending to the last reply byte; -1 when nothing came
    bool fast = false;   // the wait could end with a complete reply
    qint32 baud = 0;
    // Bytes of an earlier exchange still coming in, dropped before this frame went out.
    QByteArray discarded;
    bool retry = false; // the same request again after it failed (markRetry)
    qint64 sentNs = 0;  // the clock in force when the frame went out
};

// How a request's reply reaches the reply box.
enum class ReplyEcho {
    Always,    // ShowHex of whatever arrived (also empty)
    WhenCrcOk, // only a reply whose CRC checks (the block reader)
    Never,     // the caller decides (function 16 writes)
};

class Link : public QObject {
    Q_OBJECT
public:
    explicit Link(QObject *parent = nullptr);

    void setPort(SerialPort *port); // not owned
    SerialPort *port() const { return m_port; }
    bool portOpen() const;
    // The open port's device went away (a USB adapter pulled out).
    bool deviceGone() const;
    // ClassifyReply, with no reply from a device that went away told as DeviceGone.
    LinkError classify(const QByteArray &request, const QByteArray &reply) const;

    void setTiming(const LinkTiming &timing) { m_timing = timing; }
    const LinkTiming &timing() const { return m_timing; }

    // Operation start (operationStarted: the echo and the command box empty, the reply
    // box too unless keepReply). Returns false, changing nothing else, when the port is
    // closed; otherwise raises the yellow light.
    bool startOperation(bool keepReply = false);

    // One request of the cycle. waitMs is the fixed wait; in fast mode it ends once a
    // complete reply is in. midwayMs > 0 calls midway() that far into the wait (the
    // live reading raises its green light there), or earlier in fast mode when the
    // complete reply is in before it.
    QByteArray request(const QByteArray &frame, int waitMs, ReplyEcho echo = ReplyEcho::Always, int midwayMs = 0,
                       const std::function<void()> &midway = {});

    // The caller's own text for the reply box (a write's reply, a block's data bytes).
    void showReplyText(const QString &text);
    void raise(StatusLight light);
    // The operation start's emptying of the echo and the boxes, without the port.
    void clearEcho(bool keepReply = false);

    // The next request is a retry of one that failed (the statistics count them).
    void markRetry() { m_retryNext = true; }

    // Shortest quiet time on the line before a frame: 3.5 characters, at least 1.75 ms.
    static int silenceMicros(qint32 baud);
    // The quiet that shows a stray reply has ended, when bytes are coming in that no
    // request is waiting for: serial adapters hand bytes on in bursts a few milliseconds
    // apart, so 3.5 characters between them prove nothing. 10 characters, at least 20 ms.
    static int tailQuietMicros(qint32 baud);
    // The longest the line is listened to for its quiet before a frame is sent anyway:
    // the tail of the longest reply the program asks for, and some.
    static int settleLimitMs(qint32 baud);

signals:
    // An operation began: the request echo starts anew (the reply shown stays when keepReply).
    void operationStarted(bool keepReply);
    void lightRaised(qd::StatusLight light);
    void frameSent(const QByteArray &frame);
    // The reply of a request, and how it reaches the reply box.
    void replyTaken(const QByteArray &reply, qd::ReplyEcho echo);
    void replyTextShown(const QString &text);
    // After replyTaken, with the times (connected only while a monitor or statistics run).
    void exchangeTimed(const qd::ExchangeTiming &exchange);

private:
    // Listens until the line has been quiet for 3.5 characters, then drops everything
    // received since the last reply was taken; returns what was dropped.
    QByteArray settleLine();
    void noteLineActivity();

    SerialPort *m_port = nullptr;
    LinkTiming m_timing;
    qint64 m_lastActivityNs = -1; // on the clock in force; -1 before any
    qint64 m_sendNs = -1;         // when the request went out, during its wait
    qint64 m_lastByteNs = -1;     // the last reply byte of that request
    bool m_retryNext = false;
    // The last reply was cut off or too long, or bytes came after it was taken: more of
    // them may still be on their way.
    bool m_unsettled = false;
};

} // namespace qd
