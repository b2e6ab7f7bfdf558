#include "TextTable.h"

#include <algorithm>

namespace qd::cli {

namespace {

// East Asian wide and full-width characters (Unicode's W and F), as terminals draw them.
bool Wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

int DisplayWidth(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += Wide(c) ? 2 : 1;
    return width;
}

QString TextTable(const QStringList &headings, const QVector<QStringList> &rows)
{
    QVector<int> widths(headings.size(), 0);
    const auto measure = [&](const QStringList &cells) {
        for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(cells.at(c)));
    };
    measure(headings);
    for (const QStringList &row : rows)
        measure(row);
    const auto line = [&](const QStringList &cells) {
        QString text;
        for (qsizetype c = 0; c < widths.size(); ++c) {
            const QString cell = cells.value(c);
            text += cell;
            if (c + 1 < widths.size())
                text += QString(widths[c] - DisplayWidth(cell) + 2, u' ');
        }
        return text.trimmed() + u'\n';
    };
    QString out = line(headings);
    for (const QStringList &row : rows)
        out += line(row);
    return out;
}

} // namespace qd::cli
