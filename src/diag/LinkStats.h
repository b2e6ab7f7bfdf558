#pragma once
// Statistics of one session on the line: requests, good replies and every failure by its
// one word (modbus/ReplyCheck.h), exceptions by code, retries, stale bytes dropped before
// requests and the reply times; a breakdown per station and function; and what they
// conclude: a diagnosis when every exchange failed, a warning when the slowest replies
// come close to the end of their waits, and, when the replies come well inside the
// fixed waits, the hint to try the fast mode once.
#include "modbus/Link.h"
#include "modbus/LinkError.h"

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

// The exchanges of one station and function.
struct ExchangeCounts {
    int requests = 0;
    int good = 0;
    QMap<LinkError, int> failures;
    QMap<int, int> exceptions; // code -> count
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

    int requests() const { return m_all.requests; }
    int good() const { return m_all.good; }
    // The exchanges that failed with this error.
    int count(LinkError error) const { return m_all.failures.value(error); }
    int timeouts() const { return count(LinkError::NoReply); }
    int crcErrors() const { return count(LinkError::BadCrc); }
    int shortReplies() const { return count(LinkError::ShortReply); }
    const QMap<int, int> &exceptions() const { return m_all.exceptions; } // code -> count
    int exceptionCount() const { return count(LinkError::ExceptionReply); }
    int retries() const { return m_retries; }
    int staleDrops() const { return m_staleDrops; } // requests before which bytes were dropped
    int staleBytes() const { return m_staleBytes; }
    ReplyTimes replyTimes() const; // of the good replies
    // Per station (high byte) and function (low byte) of the requests.
    const QMap<int, ExchangeCounts> &perStationAndFunction() const { return m_perKey; }

    // Set when at least one exchange was made and none of them succeeded: one line that
    // says what the pattern of the failures points at.
    std::optional<QString> diagnosis() const;
    // Set when the slowest 5 % of the good replies took 90 % of their wait or more.
    std::optional<QString> slowWarning() const;
    // Set when no wait of the session ended early, at least a few replies came, none was
    // lost, and the longest took at most half its wait.
    std::optional<FastModeHint> fastModeHint() const;

    // "站 2 读保持寄存器：请求 12，正确 11，无应答 1", one line per station and function.
    QStringList breakdown() const;
    // One line per figure, in the operator's words, then the conclusions.
    QStringList lines() const;
    // One line for a footer.
    QString summary() const;

signals:
    void changed();

private:
    ExchangeCounts m_all;
    QMap<int, ExchangeCounts> m_perKey;
    QMap<qint32, ExchangeCounts> m_perBaud;
    QMap<int, int> m_answeringStations; // the stations that answered in place of the one asked
    QMetaObject::Connection m_connection;
    int m_retries = 0, m_staleDrops = 0, m_staleBytes = 0;
    QVector<double> m_replyMs;
    QVector<double> m_latencyMs; // reply time less the two frames' time on the wire
    QVector<double> m_shares;    // reply time as a share of its wait
    double m_worstShare = 0;
    bool m_anyFast = false;
    qint32 m_baud = 0;
};

// Time of n bytes on the line at a baud rate (10 bits a byte), in milliseconds.
double LineMs(int bytes, qint32 baud);

} // namespace qd::diag
