#pragma once
// The command and reply boxes of the transaction cycle as two texts, made from the
// link's signals: the request echo of the current operation (CommandEcho: every frame
// sent since the operation started, each byte as two digits and a space) and the reply
// shown (ShowHex of a reply, by its echo rule, or the caller's own text). The window
// connects the two texts to txtCommand and txtState; tests read them here.
#include "Link.h"

#include <QObject>
#include <QString>

namespace qd {

class LinkEcho : public QObject {
    Q_OBJECT
public:
    explicit LinkEcho(Link *link, QObject *parent = nullptr);

    QString commandEcho() const { return m_command; }
    QString replyText() const { return m_reply; }

signals:
    void commandTextChanged(const QString &text); // txtCommand
    void replyTextChanged(const QString &text);   // txtState

private:
    void setReply(const QString &text);

    QString m_command;
    QString m_reply;
};

} // namespace qd
