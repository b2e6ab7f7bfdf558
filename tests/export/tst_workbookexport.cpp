// One export into the data folder: file name, lock marker, no overwrite within the
// minute, folder creation, clean failures, and every cell read back by xlrd.
#include "XlrdReader.h"
#include "export/WorkbookExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace qd;

namespace {

// Feeds raw hex text through ListingOf into a WorkbookExport and checks the workbook that lands
// under a fresh temporary folder. exportRaw runs the usual order of prepare, add and save and
// hands back the path, while tests that look at a status drive the class themselves. Raw puts one
// space before every byte of the input, and Text and Number build the expected cells, so a cell
// compares as one JSON array of kind, value and format. The time is passed in rather than read
// from the clock, which makes the file names predictable.
QString Raw(const QString &bytes)
{
    QString out;
    for (const QString &b : bytes.split(u' ', Qt::SkipEmptyParts))
        out += u' ' + b;
    return out;
}

// The first record is 2012-05-03 14:30:00 with 09 C4 = 2500 and 17 70 = 6000, shown as 25.00 and
// 60.00. The second, ten minutes later, has FF 38, which is -200 as a signed 16-bit value and
// gives -2.00, and 00 05, which gives 0.05.
const QString TwoRecords =
    Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 C4 17 70 5B 5D 12 05 03 14 40 00 FF 38 00 05"));
// Day, hour and minute have one digit each, so padding in the file name would show. From second 42
// a test can add up to 17 seconds and stay in the same minute.
const QDateTime December1st(QDate(2024, 12, 1), QTime(9, 7, 42));

// Comparing the whole array also catches a text cell that was given a number format by mistake.
QJsonArray Text(const QString &s)
{
    return QJsonArray{"t", s, "General"};
}
QJsonArray Number(double v)
{
    return QJsonArray{"n", v, "00.00"};
}

// Hidden entries are listed too, so a leftover temporary file with a leading dot would be seen. A
// folder that does not exist gives an empty list, just like an empty one.
QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test calls the private slots itself, with init before each test and before each data row of
// fileName.
class TestWorkbookExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fileName_data();
    void fileName();
    void twoRecordExample();
    void skippedSegmentLeavesRowEmpty();
    void lockMarkerRefuses();
    void sameMinuteGetsNextName();
    void missingFoldersCreated();
    void folderUnderRegularFileFails();
    void fileFailureLeavesNothing();
    void rowsContinueOnSecondSheet();

private:
    QString exportRaw(const QString &raw, const QDateTime &now);
    std::unique_ptr<QTemporaryDir> m_dir;
    // The folder given to WorkbookExport as the program's own; tests change it before exporting to
    // try other places.
    QString m_program;
};

// Replacing m_dir deletes the previous test's folder with its files. m_program is set again
// because two tests point it elsewhere.
void TestWorkbookExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->path();
}

// Returns an empty string when prepare or save fails, so a caller sees failure as a path that is
// empty or cannot be opened.
QString TestWorkbookExport::exportRaw(const QString &raw, const QDateTime &now)
{
    WorkbookExport book(m_program, now);
    if (book.prepare() != WorkbookExport::Status::Ok)
        return QString();
    ListingOf(raw, 0, [&](const ListedRecord &r) { book.add(r); });
    QString error;
    if (book.save(&error) != WorkbookExport::Status::Ok) {
        qWarning() << error;
        return QString();
    }
    return book.path();
}

void TestWorkbookExport::fileName_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("name");
    // The 59 seconds are dropped, not rounded up to minute 31.
    QTest::newRow("14:30 on 3 May") << QDateTime(QDate(2023, 5, 3), QTime(14, 30, 59)) << "5-3-14-30.xls";
    QTest::newRow("09:07 on 1 December") << December1st << "12-1-9-7.xls";
    QTest::newRow("midnight on 1 January") << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << "1-1-0-0.xls";
    QTest::newRow("23:59 on 31 October") << QDateTime(QDate(2025, 10, 31), QTime(23, 59)) << "10-31-23-59.xls";
}

void TestWorkbookExport::fileName()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, name);
    QCOMPARE(WorkbookFileName(now), name);
}

void TestWorkbookExport::twoRecordExample()
{
    // Row 0 holds the title, row 1 the headings, and record n goes to row n + 1, so two records
    // make four rows.
    const QString path = exportRaw(TwoRecords, December1st);
    QCOMPARE(path, QDir(m_program).filePath(QStringLiteral("data/12-1-9-7.xls")));
    QCOMPARE(Entries(m_program + "/data"), QStringList{"12-1-9-7.xls"}); // no temporary file left

    READ_WITH_XLRD(xls, path);
    QCOMPARE(xls.sheets().size(), 1);
    QCOMPARE(xls.sheet(0).value("nrows").toInt(), 4);
    QCOMPARE(xls.sheet(0).value("ncols").toInt(), 3);
    QCOMPARE(xls.cell(0, 0, 0).toArray(), Text(QStringLiteral("QD4715记录数据表")));
    QVERIFY(xls.cell(0, 0, 1).isNull());
    QVERIFY(xls.cell(0, 0, 2).isNull());
    QCOMPARE(xls.cell(0, 1, 0).toArray(), Text(QStringLiteral("日期")));
    QCOMPARE(xls.cell(0, 1, 1).toArray(), Text(QStringLiteral("1#土壤温度")));
    QCOMPARE(xls.cell(0, 1, 2).toArray(), Text(QStringLiteral("1#土壤水分")));
    // The time text ends in a space, which is part of the expected cell.
    QCOMPARE(xls.cell(0, 2, 0).toArray(), Text(QStringLiteral("2012年05月03日14时30分00秒 ")));
    QCOMPARE(xls.cell(0, 2, 1).toArray(), Number(25.0));
    QCOMPARE(xls.cell(0, 2, 2).toArray(), Number(60.0));
    QCOMPARE(xls.cell(0, 3, 0).toArray(), Text(QStringLiteral("2012年05月03日14时40分00秒 ")));
    QCOMPARE(xls.cell(0, 3, 1).toArray(), Number(-2.0));
    QCOMPARE(xls.cell(0, 3, 2).toArray(), Number(0.05)); // the decimal value, not the float's
}

void TestWorkbookExport::skippedSegmentLeavesRowEmpty()
{
    // Segment 2 is short; segment 3 ends early at G1 and keeps its first value.
    const QString raw = Raw(QStringLiteral("5B 5D 12 05 03 14 30 00 09 C4 17 70 5B 5D 12 05 03 14 31 00 09 "
                                           "5B 5D 12 05 03 14 32 00 30 FF G1 70"));
    const QString path = exportRaw(raw, December1st);
    QVERIFY(!path.isEmpty());
    READ_WITH_XLRD(xls, path);
    // The short segment still uses up its number: the third record stays in row 4 and row 3 is
    // left blank, hence five rows for two readable records.
    QCOMPARE(xls.sheet(0).value("nrows").toInt(), 5);
    QCOMPARE(xls.cell(0, 2, 1).toArray(), Number(25.0));
    for (int c = 0; c < 3; ++c)
        QVERIFY(xls.cell(0, 3, c).isNull());
    QCOMPARE(xls.cell(0, 4, 0).toArray(), Text(QStringLiteral("2012年05月03日14时32分00秒 ")));
    // 30 FF is 12543, shown as 125.43.
    QCOMPARE(xls.cell(0, 4, 1).toArray(), Number(125.43));
    QVERIFY(xls.cell(0, 4, 2).isNull());
}

void TestWorkbookExport::lockMarkerRefuses()
{
    // An empty file is enough; the refusal depends on the marker being there, not on its content.
    QFile lock(QDir(m_program).filePath("excel.bz"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    WorkbookExport book(m_program, December1st);
    QCOMPARE(book.prepare(), WorkbookExport::Status::Locked);
    QVERIFY(Entries(m_program + "/data").isEmpty());
    QVERIFY(lock.exists()); // the marker is never removed by the program
}

void TestWorkbookExport::sameMinuteGetsNextName()
{
    const QString first = exportRaw(TwoRecords, December1st);
    QFile firstFile(first);
    QVERIFY(firstFile.open(QIODevice::ReadOnly));
    // Kept to compare after the later exports, which must leave the first workbook byte for byte
    // as it was.
    const QByteArray firstBytes = firstFile.readAll();
    firstFile.close();

    const QString one = Raw(QStringLiteral("5B 5D 13 06 04 15 41 01 00 01 00 02"));
    // 09:07:42 plus 10 and plus 15 seconds are still 09:07, so all three exports ask for the same
    // name.
    const QString second = exportRaw(one, December1st.addSecs(10));
    const QString third = exportRaw(one, December1st.addSecs(15));
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("12-1-9-7 (2).xls"));
    QCOMPARE(QFileInfo(third).fileName(), QStringLiteral("12-1-9-7 (3).xls"));
    QVERIFY(firstFile.open(QIODevice::ReadOnly));
    QCOMPARE(firstFile.readAll(), firstBytes);
    // The parentheses keep the commas of the list from splitting the macro's arguments. The
    // numbered names sort first because a space comes before a dot.
    QCOMPARE(Entries(m_program + "/data"), (QStringList{"12-1-9-7 (2).xls", "12-1-9-7 (3).xls", "12-1-9-7.xls"}));

    READ_WITH_XLRD(xls, second);
    QCOMPARE(xls.sheet(0).value("nrows").toInt(), 3); // only its own record, nothing mixed in
    QCOMPARE(xls.cell(0, 2, 0).toArray(), Text(QStringLiteral("2013年06月04日15时41分01秒 ")));
    QCOMPARE(xls.cell(0, 2, 2).toArray(), Number(0.02));
}

void TestWorkbookExport::missingFoldersCreated()
{
    // None of these levels exists yet, so prepare has to create the program folder as well as data
    // inside it.
    m_program = m_dir->filePath("several/levels/program");
    const QString path = exportRaw(TwoRecords, December1st);
    QCOMPARE(path, m_program + "/data/12-1-9-7.xls");
    QVERIFY(QFileInfo(path).isFile());

    QVERIFY(CreateNewDirectory(m_dir->filePath("x/y/z/")));
    QVERIFY(QFileInfo(m_dir->filePath("x/y/z")).isDir());
    QVERIFY(CreateNewDirectory(m_dir->filePath("x/y/z"))); // existing levels are passed over
}

void TestWorkbookExport::folderUnderRegularFileFails()
{
    // A regular file in the middle of the path makes creating the folder fail whatever rights the
    // user running the test has.
    QFile plain(m_dir->filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    m_program = plain.fileName() + "/program";
    WorkbookExport book(m_program, December1st);
    // Must be set before the call; the test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create")));
    QCOMPARE(book.prepare(), WorkbookExport::Status::FolderFailed);
    QVERIFY(!book.lastError().isEmpty());
    QVERIFY(!CreateNewDirectory(m_program + "/data"));
    QCOMPARE(Entries(m_dir->path()), QStringList{"plain"});
}

void TestWorkbookExport::fileFailureLeavesNothing()
{
    WorkbookExport book(m_program, December1st);
    QCOMPARE(book.prepare(), WorkbookExport::Status::Ok);
    // The records are already in memory when the folder is taken away, so the failure falls on
    // save alone. That rmdir succeeds also shows that prepare left nothing in the folder, as it
    // removes only empty ones.
    ListingOf(TwoRecords, 0, [&](const ListedRecord &r) { book.add(r); });
    // The data folder turns into a regular file before the save.
    QVERIFY(QDir(m_program).rmdir("data"));
    QFile blocker(m_program + "/data");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("12-1-9-7.xls")));
    QCOMPARE(book.save(&error), WorkbookExport::Status::FileFailed);
    QVERIFY(!error.isEmpty());
    QCOMPARE(book.lastError(), error);
    // The blocking file is the sole entry, and its size of 0 below shows that save wrote nothing
    // into it.
    QCOMPARE(Entries(m_program), QStringList{"data"});
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
    QCOMPARE(blocker.size(), 0);
}

void TestWorkbookExport::rowsContinueOnSecondSheet()
{
    WorkbookExport book(m_program, December1st);
    QCOMPARE(book.prepare(), WorkbookExport::Status::Ok);
    // A sheet has 65536 rows, and title and headings take two of them on each sheet.
    const int perSheet = WorkbookExport::RecordsPerSheet;
    QCOMPARE(perSheet, 65534);
    // Sheet and row follow from the record number, so four records around the limit do instead of
    // 65536. Number 65534 falls on the last row of the first sheet, 65535 on row 2 of the second.
    for (int n : {1, perSheet, perSheet + 1, perSheet + 2})
        book.add(ListedRecord{n, QStringLiteral("T%1").arg(n), {double(n % 100)}});
    QString error;
    QCOMPARE(book.save(&error), WorkbookExport::Status::Ok);

    READ_WITH_XLRD(xls, book.path());
    QCOMPARE(xls.sheets().size(), 2);
    QCOMPARE(xls.sheet(0).value("nrows").toInt(), 65536);
    QCOMPARE(xls.cell(0, 65535, 0).toArray(), Text(QStringLiteral("T65534 ")));
    // The value is the number modulo 100: 65534 gives 34, and 65536 below gives 36.
    QCOMPARE(xls.cell(0, 65535, 1).toArray(), Number(34.0));
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(xls.cell(s, 0, 0).toArray(), Text(QStringLiteral("QD4715记录数据表")));
        QCOMPARE(xls.cell(s, 1, 0).toArray(), Text(QStringLiteral("日期")));
        QCOMPARE(xls.cell(s, 1, 1).toArray(), Text(QStringLiteral("1#土壤温度")));
        QCOMPARE(xls.cell(s, 1, 2).toArray(), Text(QStringLiteral("1#土壤水分")));
    }
    // Title, headings and records 65535 and 65536; numbering of rows starts afresh on the second
    // sheet.
    QCOMPARE(xls.sheet(1).value("nrows").toInt(), 4);
    QCOMPARE(xls.cell(1, 2, 0).toArray(), Text(QStringLiteral("T65535 ")));
    QCOMPARE(xls.cell(1, 3, 0).toArray(), Text(QStringLiteral("T65536 ")));
    QCOMPARE(xls.cell(1, 3, 1).toArray(), Number(36.0));
}

QTEST_GUILESS_MAIN(TestWorkbookExport)
#include "tst_workbookexport.moc"
