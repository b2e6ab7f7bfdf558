/*
 * Builds the records of one worksheet in a single buffer. A first pass over the cells finds the
 * row spans, the used columns and the number of row blocks, which fixes the size of the INDEX
 * record near the top. The blocks written afterwards yield the positions that are patched into it
 * at the end. Positions in the buffer are local and streamPos is added where an absolute one is
 * stored, so the caller must place the result exactly there.
 */
#include "XlsSheetStream.h"

#include "BiffBodies.h"
#include "BiffBytes.h"
#include "BiffRecordIds.h"

#include <algorithm>

namespace qd {

using namespace biff;

namespace {
constexpr qsizetype RowRecordSize = 20; // header and 16 bytes
constexpr int RowsPerBlock = 32;
} // namespace

QByteArray WorksheetStream(const std::vector<XlsCell> &cells, qsizetype streamPos, bool active)
{
    // The cells of a row run from first up to, but not including, end. A new span starts whenever
    // the row number changes, so unsorted cells would give one row several spans.
    struct RowSpan {
        quint32 row;
        std::size_t first, end;
    };
    std::vector<RowSpan> rows;
    quint16 colMic = 0xFFFF, colMac = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (rows.empty() || rows.back().row != cells[i].row)
            rows.push_back(RowSpan{cells[i].row, i, i});
        rows.back().end = i + 1;
        colMic = std::min(colMic, cells[i].column);
        colMac = std::max<quint16>(colMac, cells[i].column + 1);
    }
    // Counts the blocks that hold at least one row: rows 0, 5 and 40 make two, and rows 31 and 32
    // fall into different ones. The writing loop below divides the same way, so dbCells ends up
    // with exactly this many entries.
    int blocks = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (r == 0 || rows[r].row / RowsPerBlock != rows[r - 1].row / RowsPerBlock)
            ++blocks;
    const quint32 rwMic = rows.empty() ? 0 : rows.front().row;
    const quint32 rwMac = rows.empty() ? 0 : rows.back().row + 1;

    QByteArray out;
    Record(out, RtBof, Bof(0x0010));
    // Skips the 4-byte record header. The body is written as zeros at its final size, so filling
    // it in later shifts nothing. A full sheet of 65,536 rows has 2048 blocks and needs 8208
    // bytes, within BIFF8's limit of 8224 for a record body.
    const qsizetype indexBody = out.size() + 4;
    Record(out, RtIndex, QByteArray(16 + 4 * blocks, '\0'));
    Record16(out, RtCalcMode, 1);
    Record16(out, RtCalcCount, 100);
    Record16(out, RtRefMode, 1);
    Record16(out, RtIteration, 0);
    {
        QByteArray b;
        LeDouble(b, 0.001);
        Record(out, RtDelta, b);
    }
    Record16(out, RtSaveRecalc, 1);
    Record16(out, RtPrintHeaders, 0);
    Record16(out, RtPrintGridlines, 0);
    Record16(out, RtGridSet, 1);
    Record(out, RtGuts, QByteArray(8, '\0'));
    {
        QByteArray b;
        Le16(b, 0);
        Le16(b, 0x00FF);
        Record(out, RtDefaultRowHeight, b);
    }
    Record16(out, RtWsBool, 0x04C1);
    Record(out, RtHeader); // empty: no page header or footer
    Record(out, RtFooter);
    Record16(out, RtHCenter, 0);
    Record16(out, RtVCenter, 0);
    const qsizetype defColWidthPos = out.size();
    Record16(out, RtDefColWidth, 8);
    {
        QByteArray b;
        Le32(b, rwMic);
        Le32(b, rwMac);
        // Without cells colMic still holds its start value 0xFFFF, which must not reach the file.
        Le16(b, rows.empty() ? 0 : colMic);
        Le16(b, rows.empty() ? 0 : colMac);
        Le16(b, 0);
        Record(out, RtDimensions, b);
    }

    // Row blocks of up to 32 rows: the ROW records, their cells, then a DBCELL that
    // points back at them.
    std::vector<qsizetype> dbCells;
    for (std::size_t r = 0; r < rows.size();) {
        std::size_t blockEnd = r;
        while (blockEnd < rows.size() && rows[blockEnd].row / RowsPerBlock == rows[r].row / RowsPerBlock)
            ++blockEnd;
        const qsizetype firstRowPos = out.size();
        for (std::size_t k = r; k < blockEnd; ++k) {
            QByteArray b;
            Le16(b, quint16(rows[k].row));
            // First column and one past the last, read off the ends of the span, which relies on
            // the order by column.
            Le16(b, cells[rows[k].first].column);
            Le16(b, quint16(cells[rows[k].end - 1].column + 1));
            Le16(b, 0x00FF); // default height
            Le16(b, 0);
            Le16(b, 0);
            Le32(b, 0x000F0100); // default row format XF 15
            Record(out, RtRow, b);
        }
        std::vector<qsizetype> firstCells;
        for (std::size_t k = r; k < blockEnd; ++k) {
            firstCells.push_back(out.size());
            for (std::size_t i = rows[k].first; i < rows[k].end; ++i) {
                const XlsCell &c = cells[i];
                QByteArray b;
                Le16(b, quint16(c.row));
                Le16(b, c.column);
                Le16(b, c.style);
                if (c.text) {
                    Le32(b, c.string);
                    Record(out, RtLabelSst, b);
                } else {
                    LeDouble(b, c.number);
                    Record(out, RtNumber, b);
                }
            }
        }
        const qsizetype dbCellPos = out.size();
        QByteArray b;
        // Distances, not positions. Take two rows of three numbers each (18 bytes a record) with
        // the first ROW at 1000: the cells start at 1040 and 1094, the DBCELL at 1148. It stores
        // 148 back to the first ROW, then 20, counted from the end of that ROW, then 54 from one
        // row's cells to the next.
        Le32(b, quint32(dbCellPos - firstRowPos));
        for (std::size_t k = 0; k < firstCells.size(); ++k)
            Le16(b,
                 quint16(k == 0 ? firstCells[0] - (firstRowPos + RowRecordSize) : firstCells[k] - firstCells[k - 1]));
        Record(out, RtDbCell, b);
        dbCells.push_back(streamPos + dbCellPos);
        r = blockEnd;
    }

    {
        QByteArray b;
        Le16(b, active ? 0x06B6 : 0x00B6); // grid, headers, zeros, outline; selected and shown when active
        Le16(b, 0);
        Le16(b, 0);
        Le16(b, 0x0040); // automatic grid colour
        Le16(b, 0);
        Le16(b, 0);
        Le16(b, 0);
        Le16(b, 0);
        Le16(b, 0);
        Record(out, RtWindow2, b);
    }
    Record(out, RtEof);

    // Overwrites the zeros of INDEX: the row range, the position of DEFCOLWIDTH, then one DBCELL
    // position per block.
    Patch32(out, indexBody + 4, rwMic);
    Patch32(out, indexBody + 8, rwMac);
    Patch32(out, indexBody + 12, quint32(streamPos + defColWidthPos));
    for (int i = 0; i < blocks; ++i)
        Patch32(out, indexBody + 16 + 4 * i, quint32(dbCells[std::size_t(i)]));
    return out;
}

} // namespace qd
