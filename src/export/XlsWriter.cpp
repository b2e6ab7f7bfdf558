/*
 * Collects cells in memory and turns them into a workbook at the end. The setters append to their
 * sheet without looking for an earlier write to the same cell; workbookStream sorts that out, then
 * joins the globals and the worksheet substreams, and write wraps the result in a compound file.
 * Strings and number formats are shared by all sheets and referred to by their position in the
 * lists, so entries must not be removed or reordered.
 */
#include "XlsWriter.h"

#include "BiffBytes.h"
#include "CompoundFile.h"
#include "XlsGlobals.h"
#include "XlsSheetStream.h"

#include <QIODevice>
#include <algorithm>

namespace qd {
namespace {
constexpr int FirstCustomFormat = 164;
} // namespace

int XlsWriter::addSheet(const QString &name)
{
    // Excel allows sheet names of at most 31 characters.
    m_sheets.push_back(Sheet{name.left(31), {}});
    return int(m_sheets.size()) - 1;
}

int XlsWriter::numberStyle(const QString &formatCode)
{
    for (std::size_t i = 0; i < m_formats.size(); ++i)
        if (m_formats[i].text == formatCode)
            return GeneralStyle + 1 + int(i);
    // The first format gets code 164 and style GeneralStyle + 1, the second 165 and GeneralStyle +
    // 2. WorkbookGlobals writes the cell formats in this same order, which is what makes the style
    // number fit.
    m_formats.push_back(XlsFormat{FirstCustomFormat + int(m_formats.size()), formatCode});
    return GeneralStyle + int(m_formats.size());
}

bool XlsWriter::setText(int sheet, int row, int column, const QString &text)
{
    if (sheet < 0 || sheet >= sheetCount() || row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return false;
    // Cut before the lookup, so texts that differ only past the limit share one entry.
    const QString kept = text.left(MaxTextLength);
    auto found = m_stringIndex.constFind(kept);
    quint32 index;
    if (found != m_stringIndex.constEnd()) {
        index = *found;
    } else {
        index = quint32(m_strings.size());
        m_strings.append(kept);
        m_stringIndex.insert(kept, index);
    }
    m_sheets[std::size_t(sheet)].cells.push_back(
        XlsCell{quint32(row), quint16(column), quint16(GeneralStyle), true, m_writes++, 0.0, index});
    return true;
}

bool XlsWriter::setNumber(int sheet, int row, int column, double value, int style)
{
    if (sheet < 0 || sheet >= sheetCount() || row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return false;
    // A style that numberStyle has not given out falls back to the general one, so no cell refers
    // to a missing XF.
    if (style < GeneralStyle || style > GeneralStyle + int(m_formats.size()))
        style = GeneralStyle;
    m_sheets[std::size_t(sheet)].cells.push_back(
        XlsCell{quint32(row), quint16(column), quint16(style), false, m_writes++, value, 0});
    return true;
}

std::vector<XlsCell> XlsWriter::OrderedCells(const Sheet &sheet)
{
    std::vector<XlsCell> cells = sheet.cells;
    const bool sorted = std::is_sorted(cells.begin(), cells.end(), [](const XlsCell &a, const XlsCell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    // Cells written row by row skip the sort. Repeated writes to one cell still count as sorted
    // and already stand in write order; std::sort does not keep equal elements in order, hence the
    // comparison by order below.
    if (!sorted)
        std::sort(cells.begin(), cells.end(), [](const XlsCell &a, const XlsCell &b) {
            if (a.row != b.row)
                return a.row < b.row;
            if (a.column != b.column)
                return a.column < b.column;
            return a.order < b.order;
        });
    // Keep only the last write of each cell.
    std::vector<XlsCell> out;
    out.reserve(cells.size());
    for (const XlsCell &c : cells) {
        if (!out.empty() && out.back().row == c.row && out.back().column == c.column)
            out.back() = c;
        else
            out.push_back(c);
    }
    return out;
}

QByteArray XlsWriter::workbookStream() const
{
    // The cells are settled before the globals are built, because the shared strings need the
    // number of text cells that remain after overwriting.
    std::vector<std::vector<XlsCell>> ordered;
    int labelTotal = 0;
    for (const Sheet &s : m_sheets) {
        ordered.push_back(OrderedCells(s));
        labelTotal +=
            int(std::count_if(ordered.back().begin(), ordered.back().end(), [](const XlsCell &c) { return c.text; }));
    }
    std::vector<qsizetype> offsetFields;
    QStringList names;
    for (const Sheet &s : m_sheets)
        names.append(s.name);
    QByteArray stream = WorkbookGlobals(names, m_formats, m_strings, labelTotal, &offsetFields);
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        // The sheet starts where the stream ends now, so its BOUNDSHEET is patched before
        // appending. With globals of 2000 bytes and a first sheet of 5000, the fields receive 2000
        // and 7000.
        biff::Patch32(stream, offsetFields[i], quint32(stream.size()));
        stream += WorksheetStream(ordered[i], stream.size(), i == 0);
    }
    return stream;
}

bool XlsWriter::write(QIODevice &out, QString *error) const
{
    if (m_sheets.empty()) {
        if (error)
            *error = QStringLiteral("a workbook needs at least one worksheet");
        return false;
    }
    return WriteCompoundFile(out, workbookStream(), error);
}

} // namespace qd
