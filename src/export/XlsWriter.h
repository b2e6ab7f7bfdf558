#pragma once
// A small writer of Excel 97-2003 workbooks (BIFF8 records in a compound document):
// text and number cells on one or more worksheets, numbers with custom formats. The
// cells and styles are kept here; XlsGlobals and XlsSheetStream lay out the streams,
// the Biff* files encode the records.
#include "XlsCell.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;

namespace qd {

class XlsWriter {
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    // Longer texts are cut: a cell holds at most this many characters.
    static constexpr int MaxTextLength = 32767;
    // The cell style of every cell written without one ("General").
    static constexpr int GeneralStyle = 15;

    // Returns the index of the new worksheet (from 0).
    int addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }

    // A cell style showing numbers in the given format code ("00.00"); the same code
    // gives the same style.
    int numberStyle(const QString &formatCode);

    // Rows and columns from 0. A later write to the same cell replaces the earlier one.
    // False (nothing written) for a sheet, row or column out of range.
    bool setText(int sheet, int row, int column, const QString &text);
    bool setNumber(int sheet, int row, int column, double value, int style = GeneralStyle);

    // The BIFF8 "Workbook" stream.
    QByteArray workbookStream() const;
    // The complete .xls file written to out; false with the reason when writing fails
    // or the workbook has no worksheet.
    bool write(QIODevice &out, QString *error) const;

private:
    struct Sheet {
        QString name;
        std::vector<XlsCell> cells;
    };

    // The cells of a sheet by row and column, only the last write of each.
    static std::vector<XlsCell> OrderedCells(const Sheet &sheet);

    std::vector<Sheet> m_sheets;
    std::vector<XlsFormat> m_formats;
    QStringList m_strings;
    QHash<QString, quint32> m_stringIndex;
    quint32 m_writes = 0;
};

} // namespace qd
