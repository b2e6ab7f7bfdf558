#pragma once
// A small reader of Excel 97-2003 workbooks, enough for the program's own workbooks and
// those another program saved from them: the worksheets of the workbook stream (BIFF8),
// their text cells (LABELSST into the shared strings, LABEL) and number cells (NUMBER,
// RK, MULRK). Formulas, formats and everything else are passed over.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace qd {

struct XlsSheet {
    QString name;
    // Row and column from 0 -> a QString (text cell) or a double (number cell).
    QHash<quint64, QVariant> cells;
    int rows = 0; // one past the last row holding a cell

    static quint64 key(int row, int column) { return quint64(quint32(row)) << 16 | quint16(column); }
    QVariant cell(int row, int column) const { return cells.value(key(row, column)); }
};

// The worksheets of a .xls file's bytes in their order. nullopt with *error when the file
// is no BIFF8 workbook or is damaged or cut short anywhere (nothing of it is given then).
std::optional<QVector<XlsSheet>> ReadXls(const QByteArray &file, QString *error);

} // namespace qd
