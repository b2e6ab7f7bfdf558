// The workbook writer read back by xlrd: cells, number formats, shared strings split
// over CONTINUE records, many rows, and files large enough to need DIFAT sectors.
#include "XlrdReader.h"
#include "export/XlsWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace qd;

namespace {

// Writes workbooks with XlsWriter and checks them in two ways: through xlrd, which reports the
// cells, and by walking the raw bytes for layout that a reader may not complain about. FillRows
// and RowsMatch are a pair that compute the same texts and numbers from a running index, so large
// sheets can be checked without storing what was written. Records splits a workbook stream into
// BiffRecord entries, whose pos is that of the four-byte record header and whose size counts the
// body alone. Each test saves into a temporary folder of its own before xlrd opens the file.
struct BiffRecord {
    qsizetype pos;
    quint16 id;
    quint16 size;
};

// Every record of a BIFF stream, in order (the zero padding after the last EOF excluded).
QList<BiffRecord> Records(const QByteArray &stream)
{
    QList<BiffRecord> out;
    qsizetype pos = 0;
    // A record starts with a two-byte id and a two-byte body size, so four bytes must remain
    // before the header can be read.
    while (pos + 4 <= stream.size()) {
        const quint16 id = qFromLittleEndian<quint16>(stream.constData() + pos);
        const quint16 size = qFromLittleEndian<quint16>(stream.constData() + pos + 2);
        if (id == 0 && size == 0)
            break;
        out.append({pos, id, size});
        // Size leaves out the header, hence the extra 4: a record at 0 with a body of 16 bytes is
        // followed by one at 20.
        pos += 4 + size;
    }
    return out;
}

// Index 41441 gives 2012年02月01日18时41分01秒 with a trailing space. Day, hour, minute and second
// repeat after 40320 steps, but the month has moved on by then (0 gives month 01, 40320 gives
// month 02), which keeps the texts distinct over the indexes used here.
QString Timestamp(int i)
{
    return QStringLiteral("20%1年%2月%3日%4时%5分%6秒 ")
        .arg(12 + i / 500000)
        .arg(i / 40000 % 12 + 1, 2, 10, QChar(u'0'))
        .arg(i / 1440 % 28 + 1, 2, 10, QChar(u'0'))
        .arg(i / 60 % 24, 2, 10, QChar(u'0'))
        .arg(i % 60, 2, 10, QChar(u'0'))
        .arg(i % 7, 2, 10, QChar(u'0'));
}

// A sheet of `rows` rows: a distinct text in column A, two numbers with "00.00".
void FillRows(XlsWriter &book, int sheet, int rows, int offset)
{
    // Asking for the style on every call is fine, since the same format gives the same style
    // number again.
    const int style = book.numberStyle(QStringLiteral("00.00"));
    for (int r = 0; r < rows; ++r) {
        // The offset lets a second sheet carry on where the first stopped, so its texts do not
        // repeat those already shared.
        const int i = offset + r;
        book.setText(sheet, r, 0, Timestamp(i));
        book.setNumber(sheet, r, 1, (i % 20000) / 100.0, style);
        // The minus applies to the integer before the division, so index 0 gives plain 0.0 and not
        // a negative zero.
        book.setNumber(sheet, r, 2, -(i % 52992) / 100.0, style);
    }
}

// Every cell of such a sheet as xlrd reports it.
bool RowsMatch(const XlrdBook &xls, int sheet, int rows, int offset, QString *why)
{
    const QJsonArray all = xls.sheet(sheet).value(QStringLiteral("rows")).toArray();
    if (all.size() != rows) {
        *why = QStringLiteral("sheet %1 has %2 rows").arg(sheet).arg(all.size());
        return false;
    }
    for (int r = 0; r < rows; ++r) {
        const int i = offset + r;
        const QJsonArray cells = all.at(r).toArray();
        // Reading a missing cell gives an empty array instead of failing, so a short row is safe
        // to take apart before its size is checked below.
        const QJsonArray a = cells.at(0).toArray(), b = cells.at(1).toArray(), c = cells.at(2).toArray();
        // Exact comparison of doubles works because both sides evaluate the same expression and
        // the file stores must not lose a bit of it.
        if (cells.size() != 3 || a.at(0).toString() != u"t" || a.at(1).toString() != Timestamp(i) ||
            b.at(0).toString() != u"n" || b.at(1).toDouble() != (i % 20000) / 100.0 || b.at(2).toString() != u"00.00" ||
            c.at(1).toDouble() != -(i % 52992) / 100.0 || c.at(2).toString() != u"00.00") {
            *why = QStringLiteral("sheet %1 row %2: %3")
                       .arg(sheet)
                       .arg(r)
                       .arg(QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)));
            return false;
        }
    }
    return true;
}

} // namespace

class TestXlsWriter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cellsAndFormats();
    void rangeChecked();
    void sharedStringsOverContinue();
    void sixtyThousandRows();
    void largeFileUsesDifat();

private:
    bool save(const XlsWriter &book, const QString &name);
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestXlsWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The file is flushed and closed when it goes out of scope on return, so the caller can open it by
// name at once.
bool TestXlsWriter::save(const XlsWriter &book, const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString error;
    const bool ok = book.write(file, &error);
    if (!ok)
        qWarning() << error;
    return ok;
}

void TestXlsWriter::cellsAndFormats()
{
    XlsWriter book;
    QCOMPARE(book.addSheet(QStringLiteral("Sheet1")), 0);
    QCOMPARE(book.addSheet(QStringLiteral("第二页")), 1);
    const int style = book.numberStyle(QStringLiteral("00.00"));
    // A repeated format must reuse its style, while a different one must get another.
    QCOMPARE(book.numberStyle(QStringLiteral("00.00")), style);
    QVERIFY(book.numberStyle(QStringLiteral("0.000")) != style);
    QVERIFY(book.setText(0, 0, 0, QStringLiteral("QD4715记录数据表")));
    QVERIFY(book.setText(0, 0, 3, QStringLiteral("Latin-1 é")));
    QVERIFY(book.setText(0, 2, 1, QStringLiteral("replaced")));
    QVERIFY(book.setNumber(0, 2, 1, -2.0, style)); // a later write replaces the text
    QVERIFY(book.setNumber(0, 2, 2, 125.43, style));
    QVERIFY(book.setNumber(0, 3, 0, 7.5));
    // Only two cells far apart are set on this sheet; the unused rows and columns between them
    // need no entry.
    QVERIFY(book.setText(1, 255, 255, QStringLiteral("far corner")));
    QVERIFY(book.setText(1, 0, 0, QStringLiteral("x").repeated(40000))); // cut to what a cell holds
    QVERIFY(save(book, QStringLiteral("small.xls")));
    // A compound file consists of whole 512-byte sectors, header included.
    QCOMPARE(QFileInfo(path("small.xls")).size() % 512, 0);

    READ_WITH_XLRD(xls, path("small.xls"));
    // xlrd reports BIFF8 as 80.
    QCOMPARE(xls.book.value("biff").toInt(), 80);
    QCOMPARE(xls.sheets().size(), 2);
    QCOMPARE(xls.sheet(0).value("name").toString(), QStringLiteral("Sheet1"));
    QCOMPARE(xls.sheet(1).value("name").toString(), QStringLiteral("第二页"));
    // The highest row set is 3 and the highest column is 3, and xlrd counts from zero, so both
    // sizes are 4. Row 1 was never set and reads as null.
    QCOMPARE(xls.sheet(0).value("nrows").toInt(), 4);
    QCOMPARE(xls.sheet(0).value("ncols").toInt(), 4);
    QCOMPARE(xls.cell(0, 0, 0).toArray(), (QJsonArray{"t", "QD4715记录数据表", "General"}));
    QCOMPARE(xls.cell(0, 0, 3).toArray(), (QJsonArray{"t", "Latin-1 é", "General"}));
    QVERIFY(xls.cell(0, 1, 0).isNull());
    QCOMPARE(xls.cell(0, 2, 1).toArray(), (QJsonArray{"n", -2.0, "00.00"}));
    QCOMPARE(xls.cell(0, 2, 2).toArray(), (QJsonArray{"n", 125.43, "00.00"}));
    QCOMPARE(xls.cell(0, 3, 0).toArray(), (QJsonArray{"n", 7.5, "General"}));
    QCOMPARE(xls.cell(1, 255, 255).toArray(), (QJsonArray{"t", "far corner", "General"}));
    QCOMPARE(xls.cell(1, 0, 0).toArray().at(1).toString(), QStringLiteral("x").repeated(XlsWriter::MaxTextLength));
}

void TestXlsWriter::rangeChecked()
{
    XlsWriter book;
    // Sheet 0 does not exist until addSheet has been called, so the cell is refused.
    QVERIFY(!book.setText(0, 0, 0, QStringLiteral("no sheet yet")));
    book.addSheet(QStringLiteral("Sheet1"));
    // The limits are counts, so MaxRows itself is the first index out of range and MaxRows - 1,
    // tried last, is still accepted.
    QVERIFY(!book.setText(0, XlsWriter::MaxRows, 0, QStringLiteral("x")));
    QVERIFY(!book.setNumber(0, 0, XlsWriter::MaxColumns, 1.0));
    QVERIFY(!book.setNumber(0, -1, 0, 1.0));
    QVERIFY(book.setNumber(0, XlsWriter::MaxRows - 1, XlsWriter::MaxColumns - 1, 1.0));

    QBuffer none;
    none.open(QIODevice::WriteOnly);
    QString error;
    // A workbook without sheets is refused, and the reason must be reported.
    QVERIFY(!XlsWriter().write(none, &error));
    QVERIFY(!error.isEmpty());
}

void TestXlsWriter::sharedStringsOverContinue()
{
    XlsWriter book;
    book.addSheet(QStringLiteral("Sheet1"));
    QStringList texts;
    for (int i = 0; i < 3000; ++i) {
        // Latin-1 texts are stored one byte a character, Chinese ones two: both kinds
        // get split at record ends.
        const QString unit = i % 3 == 0 ? QStringLiteral("土壤水分") : QStringLiteral("soil-moisture-");
        // The leading number makes each text distinct, so none is merged with another in the
        // shared table. The repeat count of 1 to 37 varies the lengths, which moves the record
        // ends to different places within the strings.
        texts.append(QStringLiteral("%1:").arg(i) + unit.repeated(1 + i % 37));
    }
    // At two bytes a character this takes 18000 bytes, more than two full records of 8224.
    texts.append(QStringLiteral("长").repeated(9000)); // longer than one record on its own
    texts.append(QString());                           // an empty text
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(book.setText(0, i, 0, texts[i]));

    const QByteArray stream = book.workbookStream();
    const QList<BiffRecord> records = Records(stream);
    int continues = 0;
    qsizetype sst = -1;
    for (qsizetype k = 0; k < records.size(); ++k) {
        // 8224 bytes is the most a BIFF8 record body may hold; longer data has to go on in a
        // CONTINUE.
        QVERIFY2(records[k].size <= 8224, qPrintable(QString::number(records[k].id, 16)));
        if (records[k].id == 0x00FC)
            sst = k;
        // Only those after the SST count, since other records may be continued too.
        if (sst >= 0 && records[k].id == 0x003C)
            ++continues;
    }
    QVERIFY(sst >= 0);
    QVERIFY2(continues > 30, qPrintable(QString::number(continues)));

    // EXTSST: every dsst-th string is found at its stream position, and the offset
    // leads back to the start of its SST or CONTINUE record.
    const auto ext = std::find_if(records.begin(), records.end(), [](const BiffRecord &r) { return r.id == 0x00FF; });
    QVERIFY(ext != records.end());
    // Skips the record header. The body is a two-byte bucket size followed by entries of eight
    // bytes.
    const char *body = stream.constData() + ext->pos + 4;
    const int perBucket = qFromLittleEndian<quint16>(body);
    QVERIFY(perBucket >= 8);
    const int buckets = (ext->size - 2) / 8;
    // Rounded up, as the last bucket may be partly filled: with 8 strings a bucket, 3002 texts
    // would need 376.
    QCOMPARE(buckets, int((texts.size() + perBucket - 1) / perBucket));
    for (int b = 0; b < buckets; ++b) {
        const quint32 at = qFromLittleEndian<quint32>(body + 2 + 8 * b);
        // Six is the two-byte bucket size plus the four-byte stream position that comes first in
        // each entry.
        const quint16 inRecord = qFromLittleEndian<quint16>(body + 6 + 8 * b);
        // The offset is counted from the record's header, not its body, so the difference must
        // equal the pos of a record.
        const qsizetype recordStart = at - inRecord;
        QVERIFY(std::any_of(records.begin(), records.end(), [&](const BiffRecord &r) {
            return r.pos == recordStart && (r.id == 0x00FC || r.id == 0x003C);
        }));
        // A string begins with its length in characters, which identifies it here. Comparing by
        // index relies on the table keeping the order in which the distinct texts were set.
        QCOMPARE(int(qFromLittleEndian<quint16>(stream.constData() + at)), int(texts[b * perBucket].size()));
    }

    QVERIFY(save(book, QStringLiteral("strings.xls")));
    READ_WITH_XLRD(xls, path("strings.xls"));
    const QJsonArray rows = xls.sheet(0).value("rows").toArray();
    // The empty text at the end counts as well: it must come back as a text cell and not as a
    // missing row.
    QCOMPARE(rows.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(rows.at(i).toArray().at(0).toArray(), (QJsonArray{"t", texts[i], "General"}));
}

void TestXlsWriter::sixtyThousandRows()
{
    XlsWriter book;
    book.addSheet(QStringLiteral("Sheet1"));
    FillRows(book, 0, 60000, 0);
    QVERIFY(save(book, QStringLiteral("rows.xls")));
    READ_WITH_XLRD(xls, path("rows.xls"));
    QString why;
    QVERIFY2(RowsMatch(xls, 0, 60000, 0, &why), qPrintable(why));
}

void TestXlsWriter::largeFileUsesDifat()
{
    XlsWriter book;
    book.addSheet(QStringLiteral("Sheet1"));
    book.addSheet(QStringLiteral("Sheet2"));
    FillRows(book, 0, XlsWriter::MaxRows, 0);
    // Indexes go on from MaxRows, so the shared strings of both sheets together are all distinct
    // and make the file larger.
    FillRows(book, 1, 40000, XlsWriter::MaxRows);
    QVERIFY(save(book, QStringLiteral("large.xls")));

    QFile file(path("large.xls"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The header lists 109 FAT sectors, each covering 128 sectors of 512 bytes, or 64 KiB. That is
    // about 6.8 MiB, so a file above 7 MiB cannot do without a DIFAT sector.
    QVERIFY2(file.size() > 7 * 1024 * 1024, qPrintable(QString::number(file.size())));
    const QByteArray header = file.read(512);
    QVERIFY(qFromLittleEndian<quint32>(header.constData() + 0x2C) > 109); // FAT sectors
    const quint32 difatCount = qFromLittleEndian<quint32>(header.constData() + 0x48);
    QVERIFY(difatCount >= 1);
    // The DIFAT chain holds exactly that many sectors and ends with ENDOFCHAIN.
    quint32 sector = qFromLittleEndian<quint32>(header.constData() + 0x44);
    for (quint32 d = 0; d < difatCount; ++d) {
        // Sector n starts at 512 + 512 * n, after the header, and the last four bytes of a DIFAT
        // sector, at 508, name the next one.
        QVERIFY(file.seek(512 + qint64(sector) * 512 + 508));
        sector = qFromLittleEndian<quint32>(file.read(4).constData());
    }
    QCOMPARE(sector, 0xFFFFFFFEu);
    file.close();

    READ_WITH_XLRD(xls, path("large.xls"));
    QString why;
    QVERIFY2(RowsMatch(xls, 0, XlsWriter::MaxRows, 0, &why), qPrintable(why));
    QVERIFY2(RowsMatch(xls, 1, 40000, XlsWriter::MaxRows, &why), qPrintable(why));
}

QTEST_GUILESS_MAIN(TestXlsWriter)
#include "tst_xlswriter.moc"
