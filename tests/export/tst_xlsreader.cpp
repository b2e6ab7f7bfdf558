// The workbook reader against workbooks it did not make itself: our writer's (with xlrd,
// a reader sharing no code with ours, reading the same cells), xlwt's (an independent
// writer: RK numbers, shared strings over CONTINUE records, a second sheet), and a small
// hand-made file of the shapes neither writer makes (a stream in the mini stream, a
// string cut between SST and CONTINUE, LABEL and MULRK cells). Cut or damaged files
// give no cells at all.
#include "XlrdReader.h"
#include "export/BiffBodies.h"
#include "export/RecordFile.h"
#include "export/XlsReader.h"
#include "export/XlsWriter.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace qd;

namespace {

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
void Record(QByteArray &out, quint16 id, const QByteArray &body)
{
    Le16(out, id);
    Le16(out, quint16(body.size()));
    out += body;
}
void Wide(QByteArray &b, QStringView s)
{
    for (QChar c : s)
        Le16(b, c.unicode());
}

const QString Title = QStringLiteral("QD4715记录数据表");
const QString Time1 = QStringLiteral("2012年05月03日14时30分00秒 ");

// A BIFF8 stream as Excel might save one: the time text's characters cut between the
// SST and a CONTINUE (which repeats the width flag), the title as a LABEL, the values
// of a row in one MULRK of RK numbers (2500 and 6000 hundredths).
QByteArray HandMadeStream()
{
    QByteArray s;
    QByteArray bof;
    Le16(bof, 0x0600);
    Le16(bof, 0x0005);
    Le16(bof, 0x0DBB);
    Le16(bof, 0x07CC);
    Le32(bof, 0);
    Le32(bof, 6);
    Record(s, 0x0809, bof);
    const qsizetype boundSheet = s.size() + 4;
    QByteArray sheet;
    Le32(sheet, 0); // patched below
    sheet += QByteArray("\0\0\x06\0Sheet1", 10);
    Record(s, 0x0085, sheet);
    // The fonts and cell formats any reader wants (those of our writer).
    for (int i = 0; i < 5; ++i)
        Record(s, 0x0031, biff::Font());
    for (int i = 0; i < 15; ++i)
        Record(s, 0x00E0, biff::Xf(0, 0, true, i == 0 ? 0x00 : 0xF4));
    Record(s, 0x00E0, biff::Xf(0, 0, false, 0x00));
    QByteArray sst;
    Le32(sst, 2);
    Le32(sst, 2);
    Le16(sst, 2);
    sst += '\x01';
    Wide(sst, u"日期");
    Le16(sst, quint16(Time1.size()));
    sst += '\x01';
    Wide(sst, QStringView(Time1).left(5));
    Record(s, 0x00FC, sst);
    QByteArray more("\x01");
    Wide(more, QStringView(Time1).mid(5));
    Record(s, 0x003C, more);
    Record(s, 0x000A, {});

    qToLittleEndian<quint32>(quint32(s.size()), s.data() + boundSheet);
    bof[2] = 0x10;
    Record(s, 0x0809, bof);
    QByteArray label;
    Le16(label, 0);
    Le16(label, 0);
    Le16(label, 15);
    Le16(label, quint16(Title.size()));
    label += '\x01';
    Wide(label, Title);
    Record(s, 0x0204, label);
    for (quint16 row : {1, 2}) {
        QByteArray cell;
        Le16(cell, row);
        Le16(cell, 0);
        Le16(cell, 15);
        Le32(cell, row - 1u);
        Record(s, 0x00FD, cell);
    }
    QByteArray mulrk;
    Le16(mulrk, 2);
    Le16(mulrk, 1);
    for (quint32 hundredths : {2500u, 6000u}) {
        Le16(mulrk, 15);
        Le32(mulrk, hundredths << 2 | 0x03); // an integer, to be divided by 100
    }
    Le16(mulrk, 2);
    Record(s, 0x00BD, mulrk);
    Record(s, 0x000A, {});
    return s;
}

// A compound file whose workbook stream, shorter than 4096 bytes, lies in the mini
// stream: sector 0 the FAT, 1 the directory, 2 the mini FAT, 3 on the mini sectors.
QByteArray InMiniStream(const QByteArray &stream)
{
    constexpr quint32 End = 0xFFFFFFFE, Free = 0xFFFFFFFF;
    const int minis = int((stream.size() + 63) / 64);
    QByteArray container = stream;
    container.resize(qsizetype(minis) * 64, '\0');
    const int containerSectors = int((container.size() + 511) / 512);
    container.resize(qsizetype(containerSectors) * 512, '\0');

    QByteArray header(512, '\0');
    memcpy(header.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const auto put16 = [](QByteArray &b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    const auto put32 = [](QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    put16(header, 0x18, 0x3E);
    put16(header, 0x1A, 3);
    put16(header, 0x1C, 0xFFFE);
    put16(header, 0x1E, 9);
    put16(header, 0x20, 6);
    put32(header, 0x2C, 1);
    put32(header, 0x30, 1);
    put32(header, 0x38, 4096);
    put32(header, 0x3C, 2);
    put32(header, 0x40, 1);
    put32(header, 0x44, End);
    for (int i = 0; i < 109; ++i)
        put32(header, 0x4C + 4 * i, i == 0 ? 0 : Free);

    QByteArray fat(512, '\xFF');
    put32(fat, 0, 0xFFFFFFFD);
    put32(fat, 4, End);
    put32(fat, 8, End);
    for (int i = 0; i < containerSectors; ++i)
        put32(fat, 12 + 4 * i, i + 1 < containerSectors ? quint32(4 + i) : End);

    QByteArray dir(512, '\0');
    const auto entry = [&](int at, QStringView name, quint8 type, quint32 child, quint32 start, quint32 size) {
        for (int i = 0; i < name.size(); ++i)
            put16(dir, at + 2 * i, name[i].unicode());
        put16(dir, at + 0x40, quint16(2 * (name.size() + 1)));
        dir[at + 0x42] = char(type);
        dir[at + 0x43] = 1;
        put32(dir, at + 0x44, Free);
        put32(dir, at + 0x48, Free);
        put32(dir, at + 0x4C, child);
        put32(dir, at + 0x74, start);
        put32(dir, at + 0x78, size);
    };
    entry(0, u"Root Entry", 5, 1, 3, quint32(minis * 64));
    entry(128, u"Workbook", 2, Free, 0, quint32(stream.size()));
    for (int at : {256, 384}) {
        put32(dir, at + 0x44, Free);
        put32(dir, at + 0x48, Free);
        put32(dir, at + 0x4C, Free);
    }

    QByteArray miniFat(512, '\xFF');
    for (int i = 0; i < minis; ++i)
        put32(miniFat, 4 * i, i + 1 < minis ? quint32(i + 1) : End);
    return header + fat + dir + miniFat + container;
}

bool Save(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Load(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every cell our reader found is the one xlrd found, and xlrd found no other.
void SameCellsAsXlrd(const QVector<XlsSheet> &sheets, const XlrdBook &xlrd)
{
    QCOMPARE(sheets.size(), xlrd.sheets().size());
    for (int s = 0; s < sheets.size(); ++s) {
        const QJsonObject theirs = xlrd.sheet(s);
        QCOMPARE(sheets[s].name, theirs.value(QStringLiteral("name")).toString());
        const int rows = theirs.value(QStringLiteral("nrows")).toInt();
        const int columns = theirs.value(QStringLiteral("ncols")).toInt();
        int seen = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QJsonValue cell = xlrd.cell(s, r, c);
                const QVariant ours = sheets[s].cell(r, c);
                if (cell.isNull()) {
                    QVERIFY2(ours.isNull(), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
                    continue;
                }
                ++seen;
                const QJsonArray kv = cell.toArray();
                if (kv.at(0).toString() == QLatin1String("t"))
                    QCOMPARE(ours.toString(), kv.at(1).toString());
                else
                    QCOMPARE(ours.toDouble(), kv.at(1).toDouble());
            }
        }
        QCOMPARE(int(sheets[s].cells.size()), seen);
    }
}

} // namespace

class TestXlsReader : public QObject {
    Q_OBJECT
private slots:
    void ourWriterReadBack_data();
    void ourWriterReadBack();
    void independentWriter();
    void miniStreamAndSplitStrings();
    void damagedGivesNothing_data();
    void damagedGivesNothing();
};

void TestXlsReader::ourWriterReadBack_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("sheets");
    QTest::newRow("a few rows") << 5 << 1;
    // Distinct Chinese texts fill many CONTINUE records; the file needs DIFAT sectors.
    QTest::newRow("three sheets, 70 000 rows") << 70000 << 3;
}

void TestXlsReader::ourWriterReadBack()
{
    QFETCH(int, rows);
    QFETCH(int, sheets);
    XlsWriter book;
    const int style = book.numberStyle(QStringLiteral("00.00"));
    for (int s = 0; s < sheets; ++s) {
        book.addSheet(QStringLiteral("第%1页").arg(s + 1));
        for (int r = 0; r < rows / sheets; ++r) {
            book.setText(s, r, 0, QStringLiteral("第 %1 行 %2").arg(r).arg(s));
            book.setNumber(s, r, 1, (r % 12544) / 100.0, style);
            book.setNumber(s, r, 3, -r / 7.0);
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    QVERIFY(book.write(buffer, &error));
    const auto read = ReadXls(buffer.data(), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->size(), sheets);
    QCOMPARE(read->at(sheets - 1).cell(rows / sheets - 1, 0).toString(),
             QStringLiteral("第 %1 行 %2").arg(rows / sheets - 1).arg(sheets - 1));
    QCOMPARE(read->at(0).cell(7 % (rows / sheets), 3).toDouble(), -(7 % (rows / sheets)) / 7.0);
    if (rows > 100)
        return; // xlrd's JSON of 70 000 rows takes long: the small book is checked cell by cell
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xls"));
    QVERIFY(Save(path, buffer.data()));
    READ_WITH_XLRD(xlrd, path);
    SameCellsAsXlrd(*read, xlrd);
}

void TestXlsReader::independentWriter()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("xlwt.xls"));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QD_WRITE_XLS_SCRIPT), path});
    QVERIFY(p.waitForFinished(60000));
    if (p.exitCode() == 2 || p.error() == QProcess::FailedToStart)
        QSKIP("python3-xlwt is not installed: no independent writer to read from");
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

    QString error;
    const auto read = ReadXls(Load(path), &error);
    QVERIFY2(read, qPrintable(error));
    READ_WITH_XLRD(xlrd, path);
    SameCellsAsXlrd(*read, xlrd);

    // And its rows are the records they show.
    const auto file = ReadRecordFile(Load(path), &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->kind, RecordFile::Kind::Workbook);
    QCOMPARE(file->unreadable, 0);
    QCOMPARE(file->records.size(), 4);
    QCOMPARE(file->records[1].bytes, QByteArray::fromHex("5B5D120503144000FF380005"));
    QCOMPARE(file->records[2].bytes, QByteArray::fromHex("5B5D25123123595930FF3100"));
    QCOMPARE(file->records[3].offset, 36);
}

void TestXlsReader::miniStreamAndSplitStrings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.xls"));
    const QByteArray bytes = InMiniStream(HandMadeStream());
    QVERIFY(Save(path, bytes));
    QString error;
    const auto read = ReadXls(bytes, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->first().cell(2, 0).toString(), Time1);
    QCOMPARE(read->first().cell(2, 2).toDouble(), 60.0);
    READ_WITH_XLRD(xlrd, path);
    SameCellsAsXlrd(*read, xlrd);
    const auto file = ReadRecordFile(bytes, &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->records.size(), 1);
    QCOMPARE(file->records[0].bytes, QByteArray::fromHex("5B5D12050314300009C41770"));
}

void TestXlsReader::damagedGivesNothing_data()
{
    XlsWriter book;
    book.addSheet(QStringLiteral("Sheet1"));
    for (int r = 0; r < 3000; ++r)
        book.setText(0, r, 0, QStringLiteral("行 %1").arg(r));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    QVERIFY(book.write(buffer, &error));
    const QByteArray whole = buffer.data();

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut in half") << whole.left(whole.size() / 2);
    QTest::newRow("last sector cut") << whole.chopped(100);
    // The stream's chain (sectors 0, 1, 2, ...) turned back from sector 2 to sector 1.
    QByteArray fatLoop = whole;
    const quint32 fatSector = qFromLittleEndian<quint32>(whole.constData() + 0x4C);
    qToLittleEndian<quint32>(1, fatLoop.data() + 512 * (fatSector + 1) + 4 * 2);
    QTest::newRow("a chain that loops") << fatLoop;
    QByteArray records = whole;
    records.replace(512, 4, QByteArray("\x09\x08\xFF\x7F", 4)); // BOF claims 32 767 bytes
    QTest::newRow("a record longer than the stream") << records;
    QTest::newRow("no compound file") << QByteArray("QD4715记录数据表\r\n");
}

void TestXlsReader::damagedGivesNothing()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!ReadXls(bytes, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestXlsReader)
#include "tst_xlsreader.moc"
