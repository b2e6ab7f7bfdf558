#pragma once
// Keeps every request and reply of a command, so a command that got no usable answer
// can say why (no reply, an exception, a bad CRC ...) in the operator's words.
#include "modbus/LinkError.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

namespace qd {
class Link;
}

namespace qd::cli {

struct Exchange {
    QByteArray frame;
    QByteArray reply;
};

class ExchangeLog : public QObject {
    Q_OBJECT
public:
    explicit ExchangeLog(Link &link, QObject *parent = nullptr);

    const QVector<Exchange> &exchanges() const { return m_exchanges; }
    // The first exchange whose reply is not a complete, matching answer; None when all are.
    LinkError firstError() const;
    // "记录仪没有应答 ..." for the first failed exchange, with the frame that got it.
    QString describeFirstError() const;
    // The words for a command that got no usable answer: the first failed exchange, else
    // the closed port when nothing went out, else a reply that did not fit the request.
    QString describeFailure() const;
    // The error describeFailure() words.
    LinkError failure() const;

private:
    QVector<Exchange> m_exchanges;
};

// The words for a failed exchange: the error (with the exception code the reply gives)
// and the request's hex.
QString DescribeExchange(LinkError error, const QByteArray &frame, const QByteArray &reply);

} // namespace qd::cli
