// The workbook writer on any cells (texts of any length and script, numbers of any bit
// pattern, rows and columns in and out of range, several sheets) and on the records of
// any raw text as the export writes them. The file is read back here, record by record:
// every record length must hold, the compound file must carry the stream, and every
// cell must read back as last written.
#include "FuzzInput.h"
#include "export/RecordDecoder.h"
#include "export/WorkbookExport.h"
#include "export/XlsWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <map>
#include <tuple>

using namespace qd;

namespace {

using CellKey = std::tuple<int, int, int>; // sheet, row, column
// What a cell should hold or was read to hold. Numbers are compared by bit pattern because a NaN
// is unequal to itself as a double, and 0.0 and -0.0 would pass for the same. The member that does
// not belong to the cell's kind keeps its default, so the comparison can cover all three.
struct CellValue {
    bool text = false;
    QString string;
    quint64 bits = 0; // the number's bit pattern
    bool operator==(const CellValue &o) const { return text == o.text && string == o.string && bits == o.bits; }
};
using Cells = std::map<CellKey, CellValue>;

// The range is checked before the pointer is used, so a wrong length or offset in the file ends in
// a named failure instead of a read outside the array. U32 does the same for four bytes.
quint16 U16(const QByteArray &b, qsizetype at)
{
    fuzz::Check(at >= 0 && at + 2 <= b.size(), "field inside its record");
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 U32(const QByteArray &b, qsizetype at)
{
    fuzz::Check(at >= 0 && at + 4 <= b.size(), "field inside its record");
    return qFromLittleEndian<quint32>(b.constData() + at);
}

struct Record {
    quint16 id;
    qsizetype pos; // of the header in the stream
    QByteArray body;
};

// The stream as BIFF records: every length inside the stream, none over 8224.
QVector<Record> Records(const QByteArray &stream)
{
    QVector<Record> out;
    qsizetype at = 0;
    while (at < stream.size()) {
        // A short stream is padded with zeros in the file; no record has the id 0.
        if (stream.mid(at).count('\0') == stream.size() - at)
            break;
        // Checked before the header is read, and the body length before the body is cut out: mid()
        // would quietly return a shorter body otherwise.
        fuzz::Check(at + 4 <= stream.size(), "a record header inside the stream");
        const quint16 id = U16(stream, at), len = U16(stream, at + 2);
        fuzz::Check(len <= 8224, "a record body of at most 8224 bytes");
        fuzz::Check(at + 4 + len <= stream.size(), "a record body inside the stream");
        // The position kept is that of the header, because the offsets stored in BOUNDSHEET and
        // INDEX count from the start of the stream to a header.
        out.append(Record{id, at, stream.mid(at + 4, len)});
        at += 4 + len;
    }
    return out;
}

// The shared strings of the SST record and its CONTINUE records.
QStringList SharedStrings(const QVector<Record> &records, int sstAt)
{
    int rec = sstAt;
    // The SST body opens with two 32-bit counts, all uses at 0 and distinct strings at 4; the
    // first string follows at 8.
    qsizetype at = 8;
    const QByteArray *body = &records[rec].body;
    const quint32 unique = U32(*body, 4);
    QStringList strings;
    // Moves rec, body and at together to the CONTINUE that must come next. Callers that stop in
    // the middle of a string still have to step over the repeated flags byte.
    auto nextRecord = [&] {
        ++rec;
        fuzz::Check(rec < records.size() && records[rec].id == 0x003C, "the SST goes on in a CONTINUE");
        body = &records[rec].body;
        at = 0;
    };
    for (quint32 i = 0; i < unique; ++i) {
        // A record that ends exactly between two strings is followed by the next string's own
        // length and flags, with no repeated flags byte in front.
        if (at == body->size())
            nextRecord();
        fuzz::Check(at + 3 <= body->size(), "a string's length and flags stay together");
        const int cch = U16(*body, at);
        quint8 flags = quint8((*body)[at + 2]);
        // Flags 0 means one byte per character and 1 means two; other bits would announce
        // formatting or phonetic data, which this reader does not step over.
        fuzz::Check(flags == 0 || flags == 1, "plain strings only");
        at += 3;
        QString s;
        // Counts UTF-16 units, not bytes, as the stored length does, so the width may change from
        // one record to the next within a string.
        while (s.size() < cch) {
            if (at == body->size()) {
                nextRecord();
                flags = quint8((*body)[0]); // a string carried on repeats its flags
                fuzz::Check(flags == 0 || flags == 1, "a continued string starts with its flags");
                at = 1;
            }
            if (flags == 0) {
                s += QChar(quint8((*body)[at]));
                at += 1;
            } else {
                fuzz::Check(at + 2 <= body->size(), "a two-byte character stays in one record");
                s += QChar(U16(*body, at));
                at += 2;
            }
        }
        strings.append(s);
    }
    fuzz::Check(at == body->size(), "the SST ends with its last string");
    return strings;
}

// Reads the workbook stream back; checks the offsets it holds on the way.
Cells ReadBack(const QByteArray &stream, int sheetsWritten)
{
    // Two passes: the globals give the sheet positions and shared strings, then each sheet is read
    // from its BOUNDSHEET position up to its EOF. Sheet numbers in the result follow the order of
    // the BOUNDSHEET records.
    const QVector<Record> records = Records(stream);
    // From header position to record index. An offset that points into the middle of a record is
    // not a key and fails the check.
    QHash<qsizetype, int> recordAt;
    for (int i = 0; i < records.size(); ++i)
        recordAt.insert(records[i].pos, i);
    fuzz::Check(!records.isEmpty() && records[0].id == 0x0809 && U16(records[0].body, 2) == 0x0005,
                "the stream starts with the globals' BOF");

    QVector<quint32> sheetStarts;
    QStringList strings;
    quint32 labelTotal = 0;
    int i = 0;
    for (; i < records.size() && records[i].id != 0x000A; ++i) {
        if (records[i].id == 0x0085)
            sheetStarts.append(U32(records[i].body, 0));
        if (records[i].id == 0x00FC) {
            // This total counts label cells, not distinct strings: two cells sharing one text add
            // 2 here and 1 to the distinct count. It is compared with the labels found once the
            // sheets are read.
            labelTotal = U32(records[i].body, 0);
            strings = SharedStrings(records, i);
        }
    }
    fuzz::Check(i < records.size(), "the globals end with EOF");
    fuzz::Check(sheetStarts.size() == sheetsWritten, "one BOUNDSHEET per sheet");

    Cells cells;
    quint32 labels = 0;
    for (int s = 0; s < sheetStarts.size(); ++s) {
        fuzz::Check(recordAt.contains(sheetStarts[s]), "BOUNDSHEET points at a record");
        int r = recordAt.value(sheetStarts[s]);
        fuzz::Check(records[r].id == 0x0809 && U16(records[r].body, 2) == 0x0010, "BOUNDSHEET points at a BOF");
        quint32 rowMin = 0xFFFFFFFF, rowMax = 0;
        for (++r; r < records.size() && records[r].id != 0x000A; ++r) {
            const Record &rec = records[r];
            if (rec.id == 0x020B) { // INDEX: the DBCELL positions and DEFCOLWIDTH
                const QByteArray &b = rec.body;
                // The position of DEFCOLWIDTH stands at byte 12 of INDEX; from byte 16 on there is
                // one 4-byte DBCELL position after another.
                fuzz::Check(recordAt.contains(U32(b, 12)) && records[recordAt.value(U32(b, 12))].id == 0x0055,
                            "INDEX points at DEFCOLWIDTH");
                for (qsizetype at = 16; at < b.size(); at += 4)
                    fuzz::Check(recordAt.contains(U32(b, at)) && records[recordAt.value(U32(b, at))].id == 0x00D7,
                                "INDEX points at each DBCELL");
            } else if (rec.id == 0x00FD || rec.id == 0x0203) {
                // Both kinds of cell record begin with row, column and format, two bytes each, so
                // the string index or number starts at byte 6. A cell stored as another record
                // type would be missing from the result and fail the comparison with the model.
                const int row = U16(rec.body, 0), col = U16(rec.body, 2);
                rowMin = std::min<quint32>(rowMin, row);
                rowMax = std::max<quint32>(rowMax, row);
                CellValue v;
                if (rec.id == 0x00FD) {
                    const quint32 index = U32(rec.body, 6);
                    fuzz::Check(index < quint32(strings.size()), "a label names a shared string");
                    v.text = true;
                    v.string = strings[int(index)];
                    ++labels;
                } else {
                    fuzz::Check(rec.body.size() == 14, "a NUMBER record has 14 bytes");
                    std::memcpy(&v.bits, rec.body.constData() + 6, 8);
                    // The copied bytes are little endian as in the file; this puts them in the
                    // machine's order, to match bits taken from a double in memory.
                    v.bits = qFromLittleEndian(v.bits);
                }
                // emplace refuses a key that exists, so a cell set twice but also stored twice
                // fails here, even if the last value is right.
                fuzz::Check(cells.emplace(CellKey{s, row, col}, v).second, "each cell written once");
            }
        }
        fuzz::Check(r < records.size(), "a sheet ends with EOF");
    }
    fuzz::Check(labels == labelTotal, "the SST counts every label");
    return cells;
}

// The stream the compound file holds in its "Workbook" entry (zero padding included).
QByteArray HeldStream(const QByteArray &file)
{
    fuzz::Check(file.size() % 512 == 0 && file.size() >= 512 * 3, "whole sectors");
    fuzz::Check(file.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")), "compound file signature");
    // The header fills the first 512 bytes and has no sector number, so sector 0 begins at byte
    // 512.
    const qsizetype sectors = file.size() / 512 - 1;
    auto sector = [&](quint32 s) {
        fuzz::Check(s < quint32(sectors), "a sector inside the file");
        return file.mid(512 + qsizetype(s) * 512, 512);
    };
    // The FAT sectors: 109 in the header, the rest in the DIFAT chain.
    QVector<quint32> fatSectors;
    // The header holds the number of FAT sectors at 0x2C and the first 109 of their sector numbers
    // from 0x4C.
    const quint32 fatCount = U32(file, 0x2C);
    for (int k = 0; k < 109 && quint32(fatSectors.size()) < fatCount; ++k)
        fatSectors.append(U32(file, 0x4C + 4 * k));
    // Each DIFAT sector gives 127 more FAT sector numbers and, in its last four bytes, the next
    // DIFAT sector. The count at 0x48 limits the walk, so a chain that loops cannot run on.
    for (quint32 d = U32(file, 0x44), n = 0; quint32(fatSectors.size()) < fatCount; ++n) {
        fuzz::Check(n < U32(file, 0x48), "DIFAT chain long enough");
        const QByteArray b = sector(d);
        for (int k = 0; k < 127 && quint32(fatSectors.size()) < fatCount; ++k)
            fatSectors.append(U32(b, 4 * k));
        d = U32(b, 508);
    }
    // Entry s names the sector that follows sector s. With 128 entries to a FAT sector, the link
    // of sector 200 is entry 72 of the second one.
    QVector<quint32> fat;
    for (quint32 s : fatSectors) {
        const QByteArray b = sector(s);
        for (int k = 0; k < 128; ++k)
            fat.append(U32(b, 4 * k));
    }
    // Follows the links until enough bytes are gathered, then cuts off the rest of the last
    // sector. A chain that ends too early runs into its end mark, which is larger than any FAT
    // index and fails the check.
    auto chain = [&](quint32 start, qsizetype bytes) {
        QByteArray out;
        for (quint32 s = start; out.size() < bytes; s = fat[int(s)]) {
            fuzz::Check(s < quint32(fat.size()), "a chain inside the FAT");
            out += sector(s);
        }
        return out.left(bytes);
    };
    // One directory sector holds four entries of 128 bytes. The first is the root, and the stream
    // is expected in the second.
    const QByteArray dir = chain(U32(file, 0x30), 512);
    const QByteArray entry = dir.mid(128, 128);
    // The name is UTF-16, so the literal contains zero bytes and needs its length of 16 given;
    // without it the array would stop after the W.
    fuzz::Check(entry.left(16) == QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16), "the stream is named Workbook");
    const quint32 size = U32(entry, 0x78);
    // Compound files keep streams under 4096 bytes in the mini stream, which is not followed here.
    // A short workbook must therefore be padded to this size.
    fuzz::Check(size >= 4096, "a stream of at least 4096 bytes");
    return chain(U32(entry, 0x74), size);
}

// The compound file carries exactly the stream.
void CheckFile(const QByteArray &file, const QByteArray &stream)
{
    const QByteArray held = HeldStream(file);
    fuzz::Check(held.size() >= stream.size(), "the entry holds the whole stream");
    fuzz::Check(held.left(stream.size()) == stream, "the file carries the stream");
    fuzz::Check(held.mid(stream.size()).count('\0') == held.size() - stream.size(), "padding is zeros");
}

// Checks the content on the bare stream first and the container after it, so CheckFile has only
// bytes to compare and need not parse the cells again.
void Verify(const XlsWriter &book, const Cells &model)
{
    const QByteArray stream = book.workbookStream();
    const Cells cells = ReadBack(stream, book.sheetCount());
    fuzz::Check(cells == model, "every cell reads back as last written");
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QString error;
    fuzz::Check(book.write(file, &error), "the workbook is written", error);
    CheckFile(file.data(), stream);
}

// An overlong text is expected to be cut to MaxTextLength, not refused: setText still has to
// report true for it.
CellValue Text(const QString &s)
{
    return CellValue{true, s.left(XlsWriter::MaxTextLength), 0};
}
// Copies the bits, so a NaN payload or the sign of a zero stays part of the expected value.
CellValue Number(double d)
{
    CellValue v;
    std::memcpy(&v.bits, &d, 8);
    return v;
}

// Cells as the operations of the input give them.
void Cellwise(fuzz::Input &in)
{
    XlsWriter book;
    Cells model;
    book.addSheet(in.text(40));
    // The limit of 300 bounds the work for a long input; a short one stops as soon as its bytes
    // are used up.
    for (int op = 0; op < 300 && !in.empty(); ++op) {
        // One past the last sheet is a possible pick, and about one time in 16 the sheet becomes
        // -1, so both ends of the range are tried.
        int sheet = in.below(book.sheetCount() + 1);
        if (in.byte() % 16 == 0)
            sheet = -1;
        // Most cells fall into 100 rows by 8 columns, where overwriting is likely. One pick in
        // eight goes wide: rows -100 to 69899, columns -20 to 279.
        const int row = in.byte() % 8 == 0 ? int(in.u32() % 70000) - 100 : in.below(100);
        const int col = in.byte() % 8 == 0 ? in.below(300) - 20 : in.below(8);
        // The model's own rule for a valid cell. The writer's return value must match it both
        // ways, and the model changes only when it holds.
        const bool inside = sheet >= 0 && sheet < book.sheetCount() && row >= 0 && row < XlsWriter::MaxRows &&
                            col >= 0 && col < XlsWriter::MaxColumns;
        switch (in.byte() % 6) {
        case 0:
            if (book.sheetCount() < 6)
                book.addSheet(in.text(40));
            break;
        case 1: { // a long text of one character, across CONTINUE records
            const QChar c = QChar(in.u16());
            // Two bytes of input give up to 39999 characters, enough to need several records
            // without a large input. A length of 0 still makes a cell, holding an empty text.
            const int length = in.u16() % 40000;
            const QString s(length, c);
            fuzz::Check(book.setText(sheet, row, col, s) == inside, "a text cell written when inside");
            if (inside)
                model[{sheet, row, col}] = Text(s);
            break;
        }
        case 2:
        case 3: {
            const QString s = in.text(60);
            fuzz::Check(book.setText(sheet, row, col, s) == inside, "a text cell written when inside");
            if (inside)
                model[{sheet, row, col}] = Text(s);
            break;
        }
        case 4: {
            const quint64 bits = in.u64();
            double d;
            std::memcpy(&d, &bits, 8);
            // One time in four the style comes from numberStyle; otherwise it is any number from
            // -100 to 155, and an unknown style must not make setNumber refuse a cell that is
            // inside.
            const int style = in.byte() % 4 == 0 ? book.numberStyle(in.text(30)) : int(in.byte()) - 100;
            fuzz::Check(book.setNumber(sheet, row, col, d, style) == inside, "a number cell written when inside");
            if (inside)
                model[{sheet, row, col}] = Number(d);
            break;
        }
        case 5:
            book.numberStyle(in.text(300));
            break;
        }
    }
    Verify(book, model);
}

// The cells of the export: title, headings and one row per listed record.
void Exported(const QByteArray &rest)
{
    XlsWriter book;
    Cells model;
    const int style = book.numberStyle(QStringLiteral("00.00"));
    const int sheet = book.addSheet(QStringLiteral("Sheet1"));
    // Writes to the book and the model together. The result of setText is not looked at, as a cell
    // that was not written shows up in Verify.
    auto text = [&](int row, int col, const QString &s) {
        book.setText(sheet, row, col, s);
        model[{sheet, row, col}] = Text(s);
    };
    text(0, 0, QStringLiteral("QD4715记录数据表"));
    text(1, 0, QStringLiteral("日期"));
    text(1, 1, QStringLiteral("1#土壤温度"));
    text(1, 2, QStringLiteral("1#土壤水分"));
    ListingOf(QString::fromUtf8(rest), 0, [&](const ListedRecord &r) {
        // Rows 0 and 1 hold the title and headings, so record 1 goes to row 2.
        const int row = r.number + 1;
        // Leaves the record out of both book and model; this single-sheet form does not go on to
        // another sheet.
        if (row >= XlsWriter::MaxRows)
            return;
        text(row, 0, r.timestamp + u' ');
        for (int i = 0; i < r.values.size(); ++i) {
            // The value passes through its listing text first, so the cell holds the number as
            // shown there. Book and model take the same double, which makes the bits comparable.
            const double v = FormatListingValue(r.values[i]).toDouble();
            book.setNumber(sheet, row, 1 + i, v, style);
            model[{sheet, row, 1 + i}] = Number(v);
        }
    });
    Verify(book, model);
}

// The export itself: the records of a raw text, their numbers moved on by whole sheets
// when the input says so, written by WorkbookExport into a real file and read back.
void ExportFile(fuzz::Input &in)
{
    // Shared by all inputs of the process and removed at its end, so each run has to leave the
    // folder empty for the next.
    static QTemporaryDir dir;
    fuzz::Check(dir.isValid(), "a temporary folder");
    // Moves the records to just before a sheet's end. With one sheet less 2, record 2 is the last
    // of the first sheet and record 3 becomes the first of the second, in row 2. A negative result
    // counts as 0 below.
    const int shift = in.byte() % 4 * WorkbookExport::RecordsPerSheet - in.byte() % 3;
    const QString raw = QString::fromUtf8(in.rest());
    WorkbookExport book(dir.path(), QDateTime(QDate(2026, 5, 3), QTime(14, 30)));
    fuzz::Check(book.prepare() == WorkbookExport::Status::Ok, "prepare in a writable folder");
    Cells model;
    // The number of sheets the model expects so far; the first one, with its headings, is there
    // even when no record is listed.
    int sheets = 1;
    auto headings = [&](int sheet) {
        model[{sheet, 0, 0}] = Text(QStringLiteral("QD4715记录数据表"));
        model[{sheet, 1, 0}] = Text(QStringLiteral("日期"));
        model[{sheet, 1, 1}] = Text(QStringLiteral("1#土壤温度"));
        model[{sheet, 1, 2}] = Text(QStringLiteral("1#土壤水分"));
    };
    headings(0);
    ListingOf(raw, 0, [&](const ListedRecord &r) {
        ListedRecord moved = r;
        moved.number = r.number + std::max(0, shift);
        book.add(moved);
        // Record numbers start at 1, hence the - 1 before dividing; the + 2 below leaves room for
        // the two heading rows.
        const int sheet = (moved.number - 1) / WorkbookExport::RecordsPerSheet;
        const int row = (moved.number - 1) % WorkbookExport::RecordsPerSheet + 2;
        // Sheets that are jumped over get headings as well: a first record moved on by three whole
        // sheets lands on sheet 3, and sheets 1 and 2 are expected with headings alone.
        for (; sheets <= sheet; ++sheets)
            headings(sheets);
        model[{sheet, row, 0}] = Text(r.timestamp + u' ');
        for (int i = 0; i < r.values.size(); ++i)
            model[{sheet, row, 1 + i}] = Number(FormatListingValue(r.values[i]).toDouble());
    });
    QString error;
    fuzz::Check(book.save(&error) == WorkbookExport::Status::Ok, "the export is saved", error);
    QFile file(book.path());
    fuzz::Check(file.open(QIODevice::ReadOnly), "the workbook file is there", book.path());
    const QByteArray bytes = file.readAll();
    // The bytes are in memory by now, so the file can be closed and removed before the checks.
    // Whatever is still in the data folder afterwards, hidden files included, was left by the
    // export.
    file.close();
    QFile::remove(book.path());
    // The held stream may still carry zero padding; Records stops there, so it needs no trimming
    // first.
    fuzz::Check(ReadBack(HeldStream(bytes), sheets) == model, "the export reads back as written");
    fuzz::Check(QDir(book.dataDir()).entryList(QDir::Files | QDir::Hidden).isEmpty(), "no file left behind");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input in(data, size);
    // The first byte picks the form of the test and the rest feeds it. An empty input reads as 0
    // and checks a book of one sheet without cells.
    switch (in.byte() % 3) {
    case 0:
        Cellwise(in);
        break;
    case 1:
        Exported(in.rest());
        break;
    default:
        ExportFile(in);
    }
    return 0;
}
