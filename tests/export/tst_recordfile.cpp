// The records the program's own files give back: the same records, at the same places,
// from a raw text, page.txt, a listing and a workbook of one download; bytes made again
// from times and values by the recorder's sign rule; records that cannot be read back
// counted, and files that are none of these refused whole.
#include "export/RecordDecoder.h"
#include "export/RecordFile.h"
#include "export/WorkbookExport.h"
#include "export/XlsWriter.h"
#include "sim/Recorder.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace qd;

namespace {

// Records of every kind of value: the sign rule's ends, a time byte that is no BCD.
QByteArray Memory()
{
    // A UTC start keeps the encoded times the same in whatever time zone the test runs. The
    // records lie five minutes apart, from 08:00 to 08:25.
    const QDateTime start(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    QByteArray m;
    // Values are in hundredths. 12543 is 0x30FF, the highest the sign rule allows, and -52992 is
    // 0x3100, the lowest; -1 is stored as FFFF.
    const int values[][2] = {{2500, 6000}, {-200, 5}, {12543, -52992}, {0, -1}, {777, 12000}};
    for (int i = 0; i < 5; ++i)
        m += sim::EncodeRecord({start.addSecs(300 * i), values[i][0], values[i][1]});
    QByteArray odd = sim::EncodeRecord({start.addSecs(1500), 100, 200});
    odd[5] = char(0x1A); // an hour "1A": the time text keeps the digits
    return m + odd;
}

QString Raw(const QByteArray &bytes)
{
    QString text;
    // The cast to quint8 keeps bytes from 0x80 up from being widened as negative numbers. Upper
    // case matters too, since the decoder does not take 5b 5d for a marker.
    for (char c : bytes)
        text += QStringLiteral(" %1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

// page.txt as the page loop appends it: one quoted block text per line.
QByteArray PageLines(const QByteArray &memory, int block = 200)
{
    QByteArray out;
    // mid() returns what is left when less than a block remains, so the last line may be shorter.
    for (int at = 0; at < memory.size(); at += block)
        out += "\"" + Raw(memory.mid(at, block)).toUtf8() + "\"\r\n";
    return out;
}

// Makes the workbook by the program's own path: decode the raw text, add each record, save, then
// read the saved file back. An empty result means that a step failed, so callers must check for
// it.
QByteArray Workbook(const QString &raw)
{
    QTemporaryDir dir;
    WorkbookExport book(dir.path(), QDateTime(QDate(2025, 3, 1), QTime(9, 7)));
    if (book.prepare() != WorkbookExport::Status::Ok)
        return {};
    for (const ListedRecord &r : ProcessRaw(raw, 0).records)
        book.add(r);
    QString error;
    if (book.save(&error) != WorkbookExport::Status::Ok)
        return {};
    // The file has to be read before returning, because dir deletes its folder when it goes out of
    // scope.
    QFile f(book.path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The expected result: each whole record with its byte offset in the memory. A tail shorter than
// RecordSize is left out.
QVector<FileRecord> RecordsOf(const QByteArray &memory)
{
    QVector<FileRecord> out;
    for (int at = 0; at + RecordSize <= memory.size(); at += RecordSize)
        out.append({at, memory.mid(at, RecordSize)});
    return out;
}

// Order counts: the same records in another sequence, or at other offsets, are not the same.
bool Same(const QVector<FileRecord> &a, const QVector<FileRecord> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].offset != b[i].offset || a[i].bytes != b[i].bytes)
            return false;
    return true;
}

} // namespace

// Memory() is the common truth of these tests. The download files are built from it, whole or
// damaged, and what ReadRecordFile returns is compared with the records cut straight from it, by
// offset as well as by bytes.
class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void everyFileOfOneDownload_data();
    void everyFileOfOneDownload();
    void pageFileOfTwoDownloads();
    void unreadableRecordsCounted_data();
    void unreadableRecordsCounted();
    void bytesFromTimeAndValues_data();
    void bytesFromTimeAndValues();
    void notARecordFile_data();
    void notARecordFile();
};

void TestRecordFile::everyFileOfOneDownload_data()
{
    const QByteArray memory = Memory();
    // Bytes past the last record, as the last block of a page loop brings them.
    const QString raw = Raw(memory + QByteArray(20, char(0xFF)));
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kind");
    QTest::newRow("raw text of download --raw") << raw.toUtf8() << int(RecordFile::Kind::RawText);
    // trimmed() also removes the leading space, so this file begins with the marker itself.
    QTest::newRow("txtReceive after single reads, CR LF at the end")
        << (raw.trimmed() + QStringLiteral("\r\n")).toUtf8() << int(RecordFile::Kind::RawText);
    QTest::newRow("page.txt, records cut by the blocks") << PageLines(memory, 200) << int(RecordFile::Kind::BlockLines);
    QTest::newRow("page.txt of single pages and a block that gave nothing") << PageLines(memory, 120) + "\"\"\r\n"
                                                                            << int(RecordFile::Kind::BlockLines);
    // A listing shows no byte offsets, yet the records must come back at their places: the third
    // line, @3, at offset 24.
    QTest::newRow("listing") << ListingOf(Raw(memory), 0).toUtf8() << int(RecordFile::Kind::Listing);
    QTest::newRow("workbook of 处理并导出EXCEL") << Workbook(Raw(memory)) << int(RecordFile::Kind::Workbook);
}

void TestRecordFile::everyFileOfOneDownload()
{
    QFETCH(QByteArray, file);
    QFETCH(int, kind);
    // Catches a failed Workbook() here, before it could look like a fault of the reader.
    QVERIFY(!file.isEmpty());
    QString error;
    const auto read = ReadRecordFile(file, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(int(read->kind), kind);
    QCOMPARE(read->unreadable, 0);
    QCOMPARE(read->repeated, 0);
    QVERIFY(Same(read->records, RecordsOf(Memory())));
}

void TestRecordFile::pageFileOfTwoDownloads()
{
    // page.txt is never emptied: the second download read the first one's records again.
    const QByteArray first = Memory().left(4 * RecordSize);
    const QByteArray second = Memory();
    QString error;
    const auto read = ReadRecordFile(PageLines(first) + PageLines(second), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->repeated, 4);
    QCOMPARE(read->records.size(), 6);
    QCOMPARE(read->records.last().bytes, second.right(RecordSize));
    // Three records of 12 bytes lie before this one.
    QCOMPARE(read->records[3].offset, 36);
    // The second download's records lie after the first's, each at its own place.
    QVERIFY(read->records[4].offset > read->records[3].offset);
    QCOMPARE(read->records[4].offset % RecordSize, 0);
}

void TestRecordFile::unreadableRecordsCounted_data()
{
    const QByteArray memory = Memory();
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("unreadable");
    // Five bytes are missing from the last record: the other five records are whole and the sixth
    // is counted as unreadable.
    QTest::newRow("raw text cut short") << Raw(memory.chopped(5)).toUtf8() << 5 << 1;
    QString broken = Raw(memory);
    // Each byte takes three characters, so position 3 * 21 = 63 is byte 9 of the second record,
    // the low byte of its first value. The new text is one token, 0D0A, not two bytes.
    broken.replace(3 * (RecordSize + 9), 3, QStringLiteral(" 0D0A")); // a stray line end in record 2
    QTest::newRow("raw text with a line end in a record") << broken.toUtf8() << 5 << 1;
    QString listing = ListingOf(Raw(memory), 0);
    listing.replace(QStringLiteral(" 00.05 @2"), QStringLiteral(" @2"));          // a line ended early
    // The fifth record's 120.00 gets a third decimal, which no whole number of hundredths can
    // give, so the line must be refused rather than rounded.
    listing.replace(QStringLiteral(" 120.00 @5"), QStringLiteral(" 120.005 @5")); // more than two decimals
    QTest::newRow("listing with a short and an odd line") << listing.toUtf8() << 4 << 2;

    // A workbook another program changed: a value no recorder stores, a text no time.
    QTemporaryDir dir;
    WorkbookExport book(dir.path(), QDateTime(QDate(2025, 3, 1), QTime(9, 7)));
    QVERIFY(book.prepare() == WorkbookExport::Status::Ok);
    QVector<ListedRecord> rows = ProcessRaw(Raw(memory), 0).records;
    // One hundredth above the highest value: 12544 is 0x3100, which already stands for -529.92.
    rows[0].values[0] = 125.44;
    rows[1].timestamp = QStringLiteral("2025-03-01 08:05");
    for (const ListedRecord &r : rows)
        book.add(r);
    QString error;
    QVERIFY(book.save(&error) == WorkbookExport::Status::Ok);
    QFile f(book.path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // readAll() copies the content into the row, so the table does not need the folder once dir
    // has deleted it.
    QTest::newRow("workbook with a value too high and a wrong time") << f.readAll() << 4 << 2;
}

void TestRecordFile::unreadableRecordsCounted()
{
    QFETCH(QByteArray, file);
    QFETCH(int, records);
    QFETCH(int, unreadable);
    QString error;
    const auto read = ReadRecordFile(file, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->records.size(), records);
    QCOMPARE(read->unreadable, unreadable);
    // What is read is read right.
    const QVector<FileRecord> all = RecordsOf(Memory());
    // The offset is compared too, so a record that cannot be read must not shift the places of
    // those after it.
    for (const FileRecord &r : read->records)
        QVERIFY(std::any_of(all.begin(), all.end(),
                            [&](const FileRecord &m) { return m.offset == r.offset && m.bytes == r.bytes; }));
}

void TestRecordFile::bytesFromTimeAndValues_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<double>("one");
    QTest::addColumn<double>("two");
    QTest::addColumn<QByteArray>("bytes"); // hex; empty: none
    // The space at the end is intended: these rows must be accepted with it, and the hour 1A row
    // without it.
    const QString t = QStringLiteral("2012年05月03日14时30分00秒 ");
    QTest::newRow("the listing's example") << t << 25.0 << 60.0 << QByteArray("5B5D12050314300009C41770");
    QTest::newRow("highest and lowest") << t << 125.43 << -529.92 << QByteArray("5B5D12050314300030FF3100");
    // -0.01 is -1 hundredth; with 65536 added that is 65535, hence FFFF.
    QTest::newRow("-0.01 and 0") << t << -0.01 << 0.0 << QByteArray("5B5D120503143000FFFF0000");
    QTest::newRow("125.44 no recorder stores") << t << 125.44 << 0.0 << QByteArray();
    QTest::newRow("-529.93 neither") << t << -529.93 << 0.0 << QByteArray();
    // 1.005 is 100.5 hundredths, so there are no bytes for it and it must not be rounded to a
    // neighbour.
    QTest::newRow("three decimals") << t << 1.005 << 0.0 << QByteArray();
    // The digits 1A go back as the byte 0x1A, although no clock shows such an hour. 1.0 and 2.0
    // are 100 and 200 hundredths, 0064 and 00C8.
    QTest::newRow("an hour 1A kept as read")
        << QStringLiteral("2012年05月03日1A时30分00秒") << 1.0 << 2.0 << QByteArray("5B5D1205031A3000006400C8");
    QTest::newRow("a date in another form") << QStringLiteral("2012-05-03 14:30:00") << 1.0 << 2.0 << QByteArray();
    // The x makes up for the missing digit, so the text is as long as a good one and a check of
    // the length alone would accept it.
    QTest::newRow("a field of one digit") << QStringLiteral("2012年5月03日14时30分00秒x") << 1.0 << 2.0 << QByteArray();
}

void TestRecordFile::bytesFromTimeAndValues()
{
    QFETCH(QString, time);
    QFETCH(double, one);
    QFETCH(double, two);
    QFETCH(QByteArray, bytes);
    const auto made = RecordBytesOf(time, {one, two});
    // The return keeps the lines below from reading a result that holds no bytes.
    if (bytes.isEmpty()) {
        QVERIFY(!made);
        return;
    }
    QVERIFY(made);
    QCOMPARE(made->toHex().toUpper(), bytes);
}

void TestRecordFile::notARecordFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n");
    QTest::newRow("the operator's notes") << QByteArray("Visit of the field station on Monday\r\n");
    // A real workbook in the right file format but without any records, so the refusal has to come
    // from its content. The lambda is called on the spot, and the row keeps the bytes it returns.
    QTest::newRow("a workbook of another program") << [] {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        XlsWriter book;
        book.addSheet(QStringLiteral("Sheet1"));
        book.setText(0, 0, 0, QStringLiteral("Invoice"));
        QString error;
        book.write(b, &error);
        return b.data();
    }();
}

void TestRecordFile::notARecordFile()
{
    QFETCH(QByteArray, file);
    QString error;
    QVERIFY(!ReadRecordFile(file, &error));
    // A refusal must also give a reason, not just an empty result.
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
