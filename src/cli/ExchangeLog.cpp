/*
 * Pairs each request a Link sends with the reply that follows it and turns the pairs into an error
 * or a text for the operator. The constructor's two signal handlers fill the list; the const
 * methods keep no verdict but classify the stored bytes again on each call, oldest first. A
 * command therefore has to create the log before it sends.
 */
#include "ExchangeLog.h"

#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/ReplyCheck.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::cli::ExchangeLog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ExchangeLog)
};
} // namespace

namespace qd::cli {

ExchangeLog::ExchangeLog(Link &link, QObject *parent) : QObject(parent)
{
    // The entry starts with an empty reply, so a request that gets no answer still stands in the
    // list and is classified.
    connect(&link, &Link::frameSent, this, [this](const QByteArray &frame) { m_exchanges.append({frame, {}}); });
    // A reply goes to the newest request, and a second one replaces the first. Without the check,
    // a reply before any request would call last() on an empty list.
    connect(&link, &Link::replyTaken, this, [this](const QByteArray &reply) {
        if (!m_exchanges.isEmpty())
            m_exchanges.last().reply = reply;
    });
}

LinkError ExchangeLog::firstError() const
{
    for (const Exchange &e : m_exchanges) {
        const LinkError error = ClassifyReply(e.frame, e.reply);
        if (error != LinkError::None)
            return error;
    }
    return LinkError::None;
}

QString ExchangeLog::describeFirstError() const
{
    for (const Exchange &e : m_exchanges) {
        const LinkError error = ClassifyReply(e.frame, e.reply);
        if (error != LinkError::None)
            return DescribeExchange(error, e.frame, e.reply);
    }
    return {};
}

QString ExchangeLog::describeFailure() const
{
    if (const QString why = describeFirstError(); !why.isEmpty())
        return why;
    return DescribeLinkError(failure());
}

LinkError ExchangeLog::failure() const
{
    if (const LinkError first = firstError(); first != LinkError::None)
        return first;
    // Ask only after a command has failed: when every exchange was good this still returns
    // Mismatch, not None.
    return m_exchanges.isEmpty() ? LinkError::PortClosed : LinkError::Mismatch;
}

QString DescribeExchange(LinkError error, const QByteArray &frame, const QByteArray &reply)
{
    const ReplyCheck check = CheckReply(frame, reply);
    // The detailed words are used only if the bytes show the same error the caller names;
    // otherwise the general words for that error stand.
    QString text = check.error == error ? check.describe() : DescribeLinkError(error);
    if (!frame.isEmpty())
        text += Tr::tr(" (request %1").arg(RequestEcho(frame).trimmed());
    if (!reply.isEmpty())
        text += Tr::tr(", reply %1").arg(RequestEcho(reply).trimmed());
    if (!frame.isEmpty())
        text += Tr::tr(")");
    // Address 0 reaches every recorder on the line and none of them answers it.
    if (error == LinkError::NoReply && !frame.isEmpty() && frame.at(0) == 0)
        text += Tr::tr(". Device address 0 is the broadcast address, no recorder answers it: give the recorder's "
                       "address with --station");
    return text;
}

} // namespace qd::cli
