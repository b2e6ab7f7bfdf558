#include "XlsWriter.h"

#include "CompoundFile.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace qd {
namespace {

// Record identifiers (BIFF8).
enum : quint16 {
    RtEof = 0x000A,
    RtCalcCount = 0x000C,
    RtCalcMode = 0x000D,
    RtPrecision = 0x000E,
    RtRefMode = 0x000F,
    RtDelta = 0x0010,
    RtIteration = 0x0011,
    RtProtect = 0x0012,
    RtPassword = 0x0013,
    RtHeader = 0x0014,
    RtFooter = 0x0015,
    RtWindowProtect = 0x0019,
    RtDateMode = 0x0022,
    RtPrintHeaders = 0x002A,
    RtPrintGridlines = 0x002B,
    RtFont = 0x0031,
    RtContinue = 0x003C,
    RtWindow1 = 0x003D,
    RtBackup = 0x0040,
    RtCodePage = 0x0042,
    RtDefColWidth = 0x0055,
    RtWriteAccess = 0x005C,
    RtSaveRecalc = 0x005F,
    RtGuts = 0x0080,
    RtWsBool = 0x0081,
    RtGridSet = 0x0082,
    RtHCenter = 0x0083,
    RtVCenter = 0x0084,
    RtBoundSheet = 0x0085,
    RtCountry = 0x008C,
    RtHideObj = 0x008D,
    RtFnGroupCount = 0x009C,
    RtMms = 0x00C1,
    RtDbCell = 0x00D7,
    RtBookBool = 0x00DA,
    RtXf = 0x00E0,
    RtInterfaceHdr = 0x00E1,
    RtInterfaceEnd = 0x00E2,
    RtSst = 0x00FC,
    RtExtSst = 0x00FF,
    RtLabelSst = 0x00FD,
    RtTabId = 0x013D,
    RtUsesElfs = 0x0160,
    RtDsf = 0x0161,
    RtProt4Rev = 0x01AF,
    RtRefreshAll = 0x01B7,
    RtProt4RevPass = 0x01BC,
    RtDimensions = 0x0200,
    RtNumber = 0x0203,
    RtRow = 0x0208,
    RtIndex = 0x020B,
    RtDefaultRowHeight = 0x0225,
    RtWindow2 = 0x023E,
    RtStyle = 0x0293,
    RtFormat = 0x041E,
    RtBof = 0x0809,
};

constexpr qsizetype MaxRecordBody = 8224;
constexpr qsizetype RowRecordSize = 20; // header and 16 bytes
constexpr int RowsPerBlock = 32;
constexpr int FirstCustomFormat = 164;
constexpr quint16 CodePageUnicode = 1200;

void Le8(QByteArray &b, quint8 v)
{
    b.append(char(v));
}
void Le16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}
void Le32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}
void LeDouble(QByteArray &b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char raw[8];
    qToLittleEndian(bits, raw);
    b.append(raw, 8);
}
void Patch32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

void Record(QByteArray &out, quint16 id, const QByteArray &body = {})
{
    Le16(out, id);
    Le16(out, quint16(body.size()));
    out += body;
}
void Record16(QByteArray &out, quint16 id, quint16 v)
{
    QByteArray body;
    Le16(body, v);
    Record(out, id, body);
}

// Characters of a text: one byte each when every character fits in Latin-1 (the
// "compressed" form), else UTF-16LE.
bool FitsCompressed(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x100; });
}
void AppendChars(QByteArray &b, QStringView s, bool compressed)
{
    for (QChar c : s) {
        if (compressed)
            Le8(b, quint8(c.unicode()));
        else
            Le16(b, c.unicode());
    }
}
// A text with a one-byte length (sheet and font names).
void ShortString(QByteArray &b, const QString &s)
{
    const QString t = s.left(255);
    const bool compressed = FitsCompressed(t);
    Le8(b, quint8(t.size()));
    Le8(b, compressed ? 0 : 1);
    AppendChars(b, t, compressed);
}
// A text with a two-byte length (number formats).
void LongString(QByteArray &b, const QString &s)
{
    const bool compressed = FitsCompressed(s);
    Le16(b, quint16(s.size()));
    Le8(b, compressed ? 0 : 1);
    AppendChars(b, s, compressed);
}

QByteArray Bof(quint16 type)
{
    QByteArray b;
    Le16(b, 0x0600); // BIFF8
    Le16(b, type);   // 0x0005 workbook globals, 0x0010 worksheet
    Le16(b, 0x0DBB); // build
    Le16(b, 0x07CC); // year
    Le32(b, 0x00000000);
    Le32(b, 0x00000006); // lowest version that can read the file: BIFF8
    return b;
}

QByteArray Font()
{
    QByteArray b;
    Le16(b, 200);    // 10 points, in twentieths
    Le16(b, 0);      // no italic or strike-out
    Le16(b, 0x7FFF); // automatic colour
    Le16(b, 400);    // normal weight
    Le16(b, 0);      // no super/subscript
    Le8(b, 0);       // no underline
    Le8(b, 0);       // family
    Le8(b, 0);       // character set
    Le8(b, 0);
    ShortString(b, QStringLiteral("Arial"));
    return b;
}

// An XF record. Style XFs have the parent field 0xFFF; cell XFs name their style
// (0, "Normal") and flag which attributes they set themselves.
QByteArray Xf(quint16 font, quint16 format, bool style, quint8 usedAttributes)
{
    QByteArray b;
    Le16(b, font);
    Le16(b, format);
    Le16(b, style ? 0xFFF5 : 0x0001); // locked; style bit and parent
    Le8(b, 0x20);                     // general horizontal, bottom vertical alignment
    Le8(b, 0);                        // no rotation
    Le8(b, 0);                        // no indent
    Le8(b, usedAttributes);
    Le32(b, 0); // no borders
    Le32(b, 0);
    Le16(b, 0x20C0); // automatic pattern colours
    return b;
}

// The shared-string table: SST and as many CONTINUE records as its strings need, plus
// EXTSST with the stream position of every dsst-th string.
void SharedStrings(QByteArray &out, const QStringList &strings, int labelTotal)
{
    const int unique = int(strings.size());
    const int perBucket = std::max(8, (unique + 127) / 128);
    QByteArray ext;
    Le16(ext, quint16(perBucket));

    qsizetype recordStart = out.size();
    quint16 recordId = RtSst;
    QByteArray body;
    Le32(body, quint32(labelTotal));
    Le32(body, quint32(unique));
    const auto flush = [&](void) {
        Record(out, recordId, body);
        recordStart = out.size();
        recordId = RtContinue;
        body.clear();
    };

    for (int i = 0; i < unique; ++i) {
        const QString &s = strings[i];
        const bool compressed = FitsCompressed(s);
        const qsizetype charSize = compressed ? 1 : 2;
        // The length and flag bytes stay together with the first character.
        if (body.size() + 3 + (s.isEmpty() ? 0 : charSize) > MaxRecordBody)
            flush();
        if (i % perBucket == 0) {
            Le32(ext, quint32(recordStart + 4 + body.size()));
            Le16(ext, quint16(4 + body.size()));
            Le16(ext, 0);
        }
        Le16(body, quint16(s.size()));
        Le8(body, compressed ? 0 : 1);
        qsizetype done = 0;
        while (done < s.size()) {
            const qsizetype room = (MaxRecordBody - body.size()) / charSize;
            if (room == 0) {
                // A string carried on into a CONTINUE record repeats its flag byte there.
                flush();
                Le8(body, compressed ? 0 : 1);
                continue;
            }
            const qsizetype take = std::min(room, s.size() - done);
            AppendChars(body, QStringView(s).mid(done, take), compressed);
            done += take;
        }
    }
    flush();
    Record(out, RtExtSst, ext);
}

} // namespace

int XlsWriter::addSheet(const QString &name)
{
    m_sheets.push_back(Sheet{name.left(31), {}});
    return int(m_sheets.size()) - 1;
}

int XlsWriter::numberStyle(const QString &formatCode)
{
    for (std::size_t i = 0; i < m_formats.size(); ++i)
        if (m_formats[i].text == formatCode)
            return GeneralStyle + 1 + int(i);
    m_formats.push_back(Format{FirstCustomFormat + int(m_formats.size()), formatCode});
    return GeneralStyle + int(m_formats.size());
}

bool XlsWriter::setText(int sheet, int row, int column, const QString &text)
{
    if (sheet < 0 || sheet >= sheetCount() || row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return false;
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
        Cell{quint32(row), quint16(column), quint16(GeneralStyle), true, m_writes++, 0.0, index});
    return true;
}

bool XlsWriter::setNumber(int sheet, int row, int column, double value, int style)
{
    if (sheet < 0 || sheet >= sheetCount() || row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return false;
    if (style < GeneralStyle || style > GeneralStyle + int(m_formats.size()))
        style = GeneralStyle;
    m_sheets[std::size_t(sheet)].cells.push_back(
        Cell{quint32(row), quint16(column), quint16(style), false, m_writes++, value, 0});
    return true;
}

std::vector<XlsWriter::Cell> XlsWriter::OrderedCells(const Sheet &sheet)
{
    std::vector<Cell> cells = sheet.cells;
    const bool sorted = std::is_sorted(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    if (!sorted)
        std::sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
            if (a.row != b.row)
                return a.row < b.row;
            if (a.column != b.column)
                return a.column < b.column;
            return a.order < b.order;
        });
    // Keep only the last write of each cell.
    std::vector<Cell> out;
    out.reserve(cells.size());
    for (const Cell &c : cells) {
        if (!out.empty() && out.back().row == c.row && out.back().column == c.column)
            out.back() = c;
        else
            out.push_back(c);
    }
    return out;
}

QByteArray XlsWriter::globals(int labelTotal, std::vector<qsizetype> *sheetOffsetFields) const
{
    QByteArray out;
    Record(out, RtBof, Bof(0x0005));
    Record16(out, RtInterfaceHdr, CodePageUnicode);
    Record16(out, RtMms, 0);
    Record(out, RtInterfaceEnd);
    {
        QByteArray b;
        LongString(b, QStringLiteral("QD4715"));
        b.append(QByteArray(112 - b.size(), ' ')); // the user name is padded to 112 bytes
        Record(out, RtWriteAccess, b);
    }
    Record16(out, RtCodePage, CodePageUnicode);
    Record16(out, RtDsf, 0);
    {
        QByteArray b;
        for (int i = 0; i < sheetCount(); ++i)
            Le16(b, quint16(i + 1));
        Record(out, RtTabId, b);
    }
    Record16(out, RtFnGroupCount, 14);
    Record16(out, RtWindowProtect, 0);
    Record16(out, RtProtect, 0);
    Record16(out, RtPassword, 0);
    Record16(out, RtProt4Rev, 0);
    Record16(out, RtProt4RevPass, 0);
    {
        QByteArray b;
        Le16(b, 0x01E0); // window position and size, in twips
        Le16(b, 0x005A);
        Le16(b, 0x3FCF);
        Le16(b, 0x2A4E);
        Le16(b, 0x0038); // horizontal and vertical scroll bars, sheet tabs
        Le16(b, 0);      // first sheet active
        Le16(b, 0);      // first sheet tab shown
        Le16(b, 1);      // one sheet selected
        Le16(b, 0x0258); // tab bar width
        Record(out, RtWindow1, b);
    }
    Record16(out, RtBackup, 0);
    Record16(out, RtHideObj, 0);
    Record16(out, RtDateMode, 0);
    Record16(out, RtPrecision, 1);
    Record16(out, RtRefreshAll, 0);
    Record16(out, RtBookBool, 0);
    // Font index 4 does not exist in BIFF, so five records give the fonts 0-3 and 5.
    for (int i = 0; i < 5; ++i)
        Record(out, RtFont, Font());
    for (const Format &f : m_formats) {
        QByteArray b;
        Le16(b, quint16(f.code));
        LongString(b, f.text);
        Record(out, RtFormat, b);
    }
    // XF 0 "Normal", 1-14 the other built-in styles, 15 the default cell format, then
    // one cell format per custom number format.
    Record(out, RtXf, Xf(0, 0, true, 0x00));
    for (int i = 1; i <= 14; ++i)
        Record(out, RtXf, Xf(i <= 2 ? 1 : i <= 4 ? 2 : 0, 0, true, 0xF4));
    Record(out, RtXf, Xf(0, 0, false, 0x00));
    for (const Format &f : m_formats)
        Record(out, RtXf, Xf(0, quint16(f.code), false, 0x04)); // sets its own number format
    {
        QByteArray b;
        Le16(b, 0x8000); // built-in style on XF 0
        Le8(b, 0);       // "Normal"
        Le8(b, 0xFF);
        Record(out, RtStyle, b);
    }
    Record16(out, RtUsesElfs, 1);
    for (const Sheet &s : m_sheets) {
        QByteArray b;
        Le32(b, 0); // stream position of the sheet's BOF, filled in later
        Le8(b, 0);  // visible
        Le8(b, 0);  // worksheet
        ShortString(b, s.name);
        sheetOffsetFields->push_back(out.size() + 4);
        Record(out, RtBoundSheet, b);
    }
    {
        QByteArray b;
        Le16(b, 1);  // user interface: United States
        Le16(b, 86); // system settings: China
        Record(out, RtCountry, b);
    }
    SharedStrings(out, m_strings, labelTotal);
    Record(out, RtEof);
    return out;
}

QByteArray XlsWriter::SheetStream(const std::vector<Cell> &cells, qsizetype streamPos, bool active)
{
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
    int blocks = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (r == 0 || rows[r].row / RowsPerBlock != rows[r - 1].row / RowsPerBlock)
            ++blocks;
    const quint32 rwMic = rows.empty() ? 0 : rows.front().row;
    const quint32 rwMac = rows.empty() ? 0 : rows.back().row + 1;

    QByteArray out;
    Record(out, RtBof, Bof(0x0010));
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
                const Cell &c = cells[i];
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

    Patch32(out, indexBody + 4, rwMic);
    Patch32(out, indexBody + 8, rwMac);
    Patch32(out, indexBody + 12, quint32(streamPos + defColWidthPos));
    for (int i = 0; i < blocks; ++i)
        Patch32(out, indexBody + 16 + 4 * i, quint32(dbCells[std::size_t(i)]));
    return out;
}

QByteArray XlsWriter::workbookStream() const
{
    std::vector<std::vector<Cell>> ordered;
    int labelTotal = 0;
    for (const Sheet &s : m_sheets) {
        ordered.push_back(OrderedCells(s));
        labelTotal +=
            int(std::count_if(ordered.back().begin(), ordered.back().end(), [](const Cell &c) { return c.text; }));
    }
    std::vector<qsizetype> offsetFields;
    QByteArray stream = globals(labelTotal, &offsetFields);
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        Patch32(stream, offsetFields[i], quint32(stream.size()));
        stream += SheetStream(ordered[i], stream.size(), i == 0);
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
