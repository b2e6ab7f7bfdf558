#pragma once
// Statistics of one session on the line: requests, good replies, timeouts, CRC errors,
// short replies, exceptions by code and the reply times; and, when the replies come
// well inside the fixed waits, the hint to try the fast mode once.
#include "modbus/Link.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

namespace qd::diag {

struct ReplyTimes {
    int count = 0;
    double minMs = 0, medianMs = 0, p95Ms = 0, maxMs = 0;
};

// How much a full download would gain from the fast mode.
struct FastModeHint {
    double worstShare = 0; // longest reply as a share of its fixed wait
    int blocks = 0;        // blocks of a full record memory
    double savedMs = 0;    // the download's waits minus the replies' estimated times
    QString text;
};

class LinkStats : public QObject {
    Q_OBJECT
public:
    explicit LinkStats(QObject *parent = nullptr);

    // Counts every exchange of the link from now on (until detach or destruction).
    void attach(Link *link);
    void detach();
    void add(const ExchangeTiming &exchange);
    void clear();

    int requests() const { return m_requests; }
    int good() const { return m_good; }
    int timeouts() const { return m_timeouts; }
    int crcErrors() const { return m_crcErrors; }
    int shortReplies() const { return m_short; }
    int wrongReplies() const { return m_wrong; }
    const QMap<int, int> &exceptions() const { return m_exceptions; } // code -> count
    int exceptionCount() const;
    ReplyTimes replyTimes() const; // of the good replies

    // Set when no wait of the session ended early, at least a few replies came, none was
    // lost, and the longest took at most half its wait.
    std::optional<FastModeHint> fastModeHint() const;

    // One line per figure, in the operator's words.
    QStringList lines() const;
    // One line for a footer.
    QString summary() const;

signals:
    void changed();

private:
    QMetaObject::Connection m_connection;
    int m_requests = 0, m_good = 0, m_timeouts = 0, m_crcErrors = 0, m_short = 0, m_wrong = 0;
    QMap<int, int> m_exceptions;
    QVector<double> m_replyMs;
    QVector<double> m_latencyMs; // reply time less the two frames' time on the wire
    double m_worstShare = 0;
    bool m_anyFast = false;
    qint32 m_baud = 0;
};

// Time of n bytes on the line at a baud rate (10 bits a byte), in milliseconds.
double LineMs(int bytes, qint32 baud);

} // namespace qd::diag
