#include "Output.h"

#include <QJsonDocument>
#include <cstdio>
#include <unistd.h>

namespace qd::cli {

namespace {
void writeTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

void WriteStderr(const QString &text)
{
    writeTo(stderr, text);
}

bool IsTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

void Output::result(const QJsonObject &object, const QString &text) const
{
    if (m_json) {
        writeTo(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n');
        return;
    }
    writeTo(stdout, text.endsWith(u'\n') ? text : text + u'\n');
}

void Output::data(const QString &text) const
{
    writeTo(stdout, text);
}

void Output::message(const QString &text) const
{
    WriteStderr(QStringLiteral("qd4715-cli: ") + text + (text.endsWith(u'\n') ? QString() : QStringLiteral("\n")));
}

} // namespace qd::cli
