/*
 * Keeps the two box texts up to date from the link's signals: an operation start empties the
 * command text, each frame sent is appended to it, and a reply replaces the reply text whole.
 */
#include "LinkEcho.h"

#include "Crc16.h"
#include "HexText.h"

namespace qd {

LinkEcho::LinkEcho(Link *link, QObject *parent) : QObject(parent)
{
    connect(link, &Link::operationStarted, this, [this](bool keepReply) {
        m_command.clear();
        emit commandTextChanged(m_command);
        if (!keepReply)
            setReply(QString());
    });
    connect(link, &Link::frameSent, this, [this](const QByteArray &frame) {
        m_command += RequestEcho(frame);
        emit commandTextChanged(m_command);
    });
    connect(link, &Link::replyTaken, this, [this](const QByteArray &reply, ReplyEcho echo) {
        // For Never, or a failed CRC under WhenCrcOk, the text shown before stays.
        if (echo == ReplyEcho::Always || (echo == ReplyEcho::WhenCrcOk && ReplyCrcOk(reply)))
            setReply(ShowHex(reply));
    });
    connect(link, &Link::replyTextShown, this, &LinkEcho::setReply);
}

void LinkEcho::setReply(const QString &text)
{
    m_reply = text;
    emit replyTextChanged(text);
}

} // namespace qd
