#include "TextTable.h"

#include "TextWrap.h"

#include <algorithm>

namespace qd::cli {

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
