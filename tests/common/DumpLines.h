#pragma once
// What the record tests read back: the bytes of a raw text, and the lines of a dump file
// (page.txt, data.txt; CR LF line ends).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// " 5B 5D 14 ..." -> the bytes.
inline QByteArray TextBytes(const QString &text)
{
    return QByteArray::fromHex(text.toLatin1().replace(' ', ""));
}

// The file's lines without their CR LF; empty when it cannot be read.
inline QStringList FileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
