#include "Output.h"

#include "Streams.h"

#include <QJsonDocument>

namespace qd::cli {

namespace {
void WriteStdout(const QString &text)
{
    CurrentStreams().writeOut(text.toUtf8());
}
} // namespace

void WriteStderr(const QString &text)
{
    CurrentStreams().writeErr(text.toUtf8());
}

bool IsTerminal(int fd)
{
    return CurrentStreams().isTerminal(fd);
}

void Output::result(const QJsonObject &object, const QString &text) const
{
    if (m_json) {
        WriteStdout(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n');
        return;
    }
    WriteStdout(text.endsWith(u'\n') ? text : text + u'\n');
}

void Output::data(const QString &text) const
{
    WriteStdout(text);
}

void Output::message(const QString &text) const
{
    WriteStderr(QStringLiteral("qd4715-cli: ") + text + (text.endsWith(u'\n') ? QString() : QStringLiteral("\n")));
}

} // namespace qd::cli
