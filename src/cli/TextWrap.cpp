#include "TextWrap.h"

namespace qd::cli {

namespace {

bool Wide(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) ||
           (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
           (u >= 0xFFE0 && u <= 0xFFE6);
}

// Marks no line begins with, and marks no line ends with.
bool Closing(QChar c)
{
    return QStringView(u"，。、；：！？）》」』】").contains(c);
}
bool Opening(QChar c)
{
    return QStringView(u"（《「『【").contains(c);
}

// A piece a line may not break inside, and whether a space stood before it.
struct Piece {
    QString text;
    bool spaceBefore = false;
};

QList<Piece> Pieces(const QString &paragraph)
{
    QList<Piece> pieces;
    bool space = false;
    bool joinNext = false; // after an opening mark
    for (const QChar c : paragraph) {
        if (c == u' ') {
            space = true;
            joinNext = false;
            continue;
        }
        const bool startNew =
            pieces.isEmpty() || space || (!joinNext && !Closing(c) && (Wide(c) || Wide(pieces.last().text.back())));
        if (startNew)
            pieces.append({QString(c), space && !pieces.isEmpty()});
        else
            pieces.last().text += c;
        space = false;
        joinNext = Opening(c);
    }
    return pieces;
}

} // namespace

int DisplayWidth(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += Wide(c) ? 2 : 1;
    return width;
}

QStringList WrapParagraph(const QString &paragraph, int width)
{
    QStringList lines;
    QString line;
    int used = 0;
    for (const Piece &p : Pieces(paragraph)) {
        const int w = DisplayWidth(p.text);
        const int gap = p.spaceBefore ? 1 : 0;
        if (line.isEmpty() || used + gap + w > width) {
            if (!line.isEmpty())
                lines << line;
            line = p.text;
            used = w;
            continue;
        }
        if (gap)
            line += u' ';
        line += p.text;
        used += gap + w;
    }
    lines << line;
    return lines;
}

QString ListEntry(const QString &head, const QString &text, int column, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n'))
        lines += WrapParagraph(paragraph, width - column);
    const QString pad(column, u' ');
    QString out = head;
    const qsizetype lastLine = head.lastIndexOf(u'\n') + 1;
    const int used = DisplayWidth(head.mid(lastLine));
    if (lastLine == 0 && used < column)
        out += QString(column - used, u' ') + lines.takeFirst();
    for (const QString &line : lines)
        out += u'\n' + pad + line;
    return out + u'\n';
}

QString WrapWords(const QString &text, int indent, int width, int firstColumn)
{
    QStringList words;
    QString word;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'[' || c == u'('))
            ++depth;
        else if (!quoted && (c == u']' || c == u')'))
            --depth;
        if (c == u' ' && depth == 0 && !quoted) {
            if (!word.isEmpty())
                words << word;
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    QString out;
    int used = firstColumn;
    bool lineHasWord = false;
    for (const QString &w : words) {
        const int n = DisplayWidth(w);
        if (lineHasWord && used + 1 + n > width) {
            out += u'\n' + QString(indent, u' ');
            used = indent;
        } else if (lineHasWord) {
            out += u' ';
            ++used;
        }
        out += w;
        used += n;
        lineHasWord = true;
    }
    return out;
}

} // namespace qd::cli
