// The history of a recorder: the model that fetches as the view scrolls, the date range
// with its count and first and last time, undated records last, and the CSV and workbook
// exports of a range, the records outside the alarm limits. Built for SQLite and
// (QD_ARCHIVE_PG) for a PostgreSQL server.
#include "ArchiveFixture.h"
#include "archive/HistoryExport.h"
#include "archive/HistoryModel.h"
#include "export/XlrdReader.h"

#include <QFile>
#include <QSignalSpy>
#include <csignal>
#include <sys/resource.h>

using namespace qd;
using namespace qd::archive;

// One test object fills an archive with three recorders' memories before the first test, and the
// tests then only query it, so their expected counts hold in whatever order they run. Each test
// builds a HistoryRange, wraps it in a HistoryQuery and hands that to the model, the summary, a
// row callback or an export. Records are 12 bytes, one a minute from Start, so a record's place in
// memory gives both its time and its offset, and the expected rows are worked out from that place.
Q_DECLARE_METATYPE(qd::archive::ChannelValueLimits)

namespace {

// UTC keeps the one-minute steps free of daylight saving jumps, and 23:00 puts the end of a day
// and of a month 60 records in.
const QDateTime Start(QDate(2025, 1, 31), QTime(23, 0), Qt::UTC);
constexpr int Records = 3000; // one a minute: 31 Jan 23:00 to 2 Feb 01:59

std::array<ChannelLabel, 2> Labels(double a, double b)
{
    return {ChannelLabelFor(a, 0), ChannelLabelFor(b, 1)};
}

// Cuts the three bytes of the byte order mark off before decoding and hands them out through head.
// The CRLF that ends the last line would leave an empty string after the split, so that one is
// dropped and the size is the number of lines. A file that cannot be opened gives an empty list,
// which the caller's check of the size catches.
QStringList CsvLines(const QString &path, QByteArray *head = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (head)
        *head = bytes.left(3);
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Qt Test runs initTestCase first and the other slots after it, each _data slot feeding the test
// of the same name. A test that stored more records for these recorders would upset the counts of
// the others.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void modelFetchesAsItScrolls();
    void rangeAndSummary_data();
    void rangeAndSummary();
    void headingsFollowMeasurementTypes();
    void csvExport();
    void workbookExport();
    void exportsWhenWritesFail_data();
    void exportsWhenWritesFail();
    void outsideLimits_data();
    void outsideLimits();

private:
    // Declared before the archive, so destroyed after it: the archive is gone before the fixture
    // that set up its database.
    ArchiveFixture fixture;
    Archive archive;
    qint64 recorder = 0;
    qint64 other = 0;
    qint64 known = 0; // the small memory of the alarm limits
    QTemporaryDir programDir;
};

void TestHistory::initTestCase()
{
    QString why;
#ifdef QD_ARCHIVE_PG
    // A skip here, in initTestCase, skips every test of the class, so a machine without a server
    // reports no failures.
    if (!fixture.setUp(Engine::PostgreSQL, &why))
        QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: %1").arg(why)));
#else
    QVERIFY(fixture.setUp(Engine::SQLite, &why));
#endif
    QVERIFY2(archive.open(fixture.fresh()), qPrintable(archive.error()));
    QByteArray memory = MemoryOf(Records, Start);
    // Two records whose time is no date; a value the sign rule makes negative.
    memory[10 * 12 + 4] = char(0x32); // day 32
    // Byte 2 of a record is the year, 3 the month and 4 the day, each in BCD; 0xAB has no decimal
    // digits, so record 20 has no date.
    memory[20 * 12 + 2] = char(0xAB); // year not BCD
    // High byte first: 0xFF38 is 65336, less 65536 is -200 hundredths, shown as -2.00. The date of
    // record 30 stays good.
    memory[30 * 12 + 8] = char(0xFF);
    memory[30 * 12 + 9] = char(0x38);
    const ArchiveResult r = archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 2}, memory));
    QVERIFY2(r.ok, qPrintable(r.error));
    recorder = r.recorderId;
    other = archive.storeDownload(DownloadOf({QStringLiteral("COM2"), 2}, MemoryOf(500, Start, 3))).recorderId;
    QVERIFY(other != recorder);

    // A small known memory for the alarm limits: values in the recorder's hundredths
    // (0.29, 25.51, -2.00, -0.01, ...); record 5 has no date.
    const int values[][2] = {{1000, 500}, {29, 500}, {2551, 500}, {1000, -200}, {1000, -1}, {3000, 500}, {0, 501}};
    QByteArray small;
    for (int i = 0; i < 7; ++i)
        small += sim::EncodeRecord({Start.addSecs(60 * i), values[i][0], values[i][1]});
    // Record 5 keeps its value of 30.00 but loses its date, so it can be outside a limit and
    // undated at once.
    small[5 * 12 + 3] = char(0x15); // month 15
    const ArchiveResult k = archive.storeDownload(DownloadOf({QStringLiteral("COM9"), 1}, small));
    QVERIFY2(k.ok, qPrintable(k.error));
    known = k.recorderId;
}

void TestHistory::modelFetchesAsItScrolls()
{
    HistoryModel model;
    model.setQuery(std::make_shared<HistoryQuery>(archive, HistoryRange{recorder}), Labels(3, 2));
    QCOMPARE(model.rowCount(), HistoryModel::PageSize); // the first screen only
    QVERIFY(model.canFetchMore({}));
    int fetches = 0;
    // What the view does on scrolling, without a view: ask, fetch, ask again until the query has
    // no more.
    while (model.canFetchMore({})) {
        model.fetchMore({});
        ++fetches;
    }
    QCOMPARE(model.rowCount(), Records);
    // The first page came with setQuery. With pages of 400, say, seven more reach 3000, and 3000 /
    // 400 is 7; with pages of 500 the sixth fetch is the one that finds nothing left.
    QCOMPARE(fetches, Records / HistoryModel::PageSize);
    QVERIFY(model.lastError().isEmpty());
    // Dated rows in time order, the two undated ones last with their raw time.
    for (int row = 1; row < Records - 2; ++row)
        QVERIFY(*model.rowAt(row).recordedAt > *model.rowAt(row - 1).recordedAt);
    QCOMPARE(model.index(0, HistoryModel::TimeColumn).data().toString(), QStringLiteral("2025-01-31 23:00:00"));
    // Record 10, the day 32 one, at 23:10; record 20 follows it. Undated rows keep their order in
    // memory and show the raw digits, so the operator sees what the recorder held.
    QCOMPARE(model.index(Records - 2, HistoryModel::TimeColumn).data().toString(),
             QStringLiteral("2025年01月32日23时10分00秒"));
    QCOMPARE(model.index(Records - 1, HistoryModel::TimeColumn).data().toString(),
             QStringLiteral("20AB年01月31日23时20分00秒"));
    QCOMPARE(model.rowAt(28).offset, 30 * 12); // rows 10 and 20 went to the end
    QCOMPARE(model.index(28, HistoryModel::Channel1Column).data().toString(), QStringLiteral("-2.00"));
    QVERIFY(model.index(0, HistoryModel::DownloadColumn).data().toString().startsWith(QStringLiteral("#1 ")));
}

void TestHistory::rangeAndSummary_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    // QFETCH needs exactly the type of the column, hence the LL on the counts below.
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // 31 Jan 23:00 .. 23:59 is 60 minutes less the two undated ones.
    QTest::newRow("January") << QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC)
                             << QDateTime(QDate(2025, 2, 1), QTime(0, 0), Qt::UTC) << 58LL << "2025-01-31T23:00:00"
                             << "2025-01-31T23:59:00";
    // The end is exclusive: midnight of 2 February is not counted, which leaves 24 * 60 = 1440
    // records.
    QTest::newRow("1 February") << QDateTime(QDate(2025, 2, 1), QTime(0, 0), Qt::UTC)
                                << QDateTime(QDate(2025, 2, 2), QTime(0, 0), Qt::UTC) << 1440LL << "2025-02-01T00:00:00"
                                << "2025-02-01T23:59:00";
    // No dated record at all: first and last are unset, which the test compares as empty strings.
    QTest::newRow("empty") << QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC)
                           << QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::UTC) << 0LL << ""
                           << "";
}

void TestHistory::rangeAndSummary()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(qlonglong, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const HistoryQuery query(archive, {recorder, SecondsOf(from), SecondsOf(to)});
    const auto s = query.summary();
    QVERIFY(s);
    QCOMPARE(s->count, count);
    // An undated record cannot be placed in or out of a range, so both are told for every range,
    // even the empty one.
    QCOMPARE(s->undated, 2);
    QCOMPARE(s->first ? IsoTime(*s->first) : QString(), first);
    QCOMPARE(s->last ? IsoTime(*s->last) : QString(), last);
    qint64 rows = 0;
    QVERIFY(query.forEach([&](const HistoryRow &) { ++rows; }, nullptr, 50));
    // The rows delivered include the undated ones: 58 + 2 for January, 0 + 2 for the empty range.
    QCOMPARE(rows, count + 2);
}

void TestHistory::headingsFollowMeasurementTypes()
{
    HistoryModel model;
    model.setQuery(std::make_shared<HistoryQuery>(archive, HistoryRange{recorder}), Labels(3, 2));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("土壤水分 (%)"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("环境湿度 (%RH)"));
    const QString value = model.index(5, 1).data().toString();
    // Other types afterwards: the same records under the new names, values unchanged.
    model.setQuery(std::make_shared<HistoryQuery>(archive, HistoryRange{recorder}), Labels(5, 7));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("电 压 值 (V)"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("酸 碱 度"));
    // The types choose headings only; a value must not be rescaled when they change.
    QCOMPARE(model.index(5, 1).data().toString(), value);
}

void TestHistory::csvExport()
{
    const QString path = programDir.filePath(QStringLiteral("range.csv"));
    const HistoryQuery query(archive, {recorder, SecondsOf(QDateTime(QDate(2025, 1, 31), QTime(23, 28), Qt::UTC)),
                                       SecondsOf(QDateTime(QDate(2025, 1, 31), QTime(23, 32), Qt::UTC))});
    const ExportDone done = ExportCsv(query, Labels(3, 2), path);
    QVERIFY2(done.ok, qPrintable(done.error));
    // 23:28 to 23:31 are four records, as 23:32 is the exclusive end; the two undated ones follow.
    // With the heading that makes the seven lines below.
    QCOMPARE(done.rows, 4 + 2);
    QByteArray bom;
    const QStringList lines = CsvLines(path, &bom);
    QCOMPARE(bom, QByteArray("\xEF\xBB\xBF"));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QStringLiteral("时间,土壤水分 (%),环境湿度 (%RH),下载"));
    const QStringList row = lines[3].split(u',');
    QCOMPARE(row.size(), 4);
    QCOMPARE(row[0], QStringLiteral("2025-01-31 23:30:00"));
    QCOMPARE(row[1], QStringLiteral("-2.00"));
    QCOMPARE(row[2], QString::number(((30 * 13) % 9000) / 100.0, 'f', 2));
    QVERIFY(QDateTime::fromString(row[3], Qt::ISODate).isValid());
    QCOMPARE(lines[5].section(u',', 0, 0), QStringLiteral("2025年01月32日23时10分00秒"));

    // Exports into the data folder never take an existing name.
    const QDateTime now(QDate(2025, 5, 3), QTime(14, 30));
    // Month, day, hour and minute without leading zeros. Two exports in one minute would share the
    // name, so once the first file exists the next call must give another.
    const QString first = NewCsvPath(programDir.path(), now);
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("5-3-14-30.csv"));
    QVERIFY(ExportCsv(query, Labels(3, 2), first).ok);
    QCOMPARE(QFileInfo(NewCsvPath(programDir.path(), now)).fileName(), QStringLiteral("5-3-14-30 (2).csv"));

    // A file that cannot be made: the reason, and nothing left behind.
    QFile blocker(programDir.filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file stands where the folder should be, so creating x.csv fails whatever rights the
    // user has.
    const ExportDone failed = ExportCsv(query, Labels(3, 2), blocker.fileName() + QStringLiteral("/x.csv"));
    QVERIFY(!failed.ok);
    QVERIFY(failed.error.contains(QStringLiteral("x.csv")));
}

void TestHistory::workbookExport()
{
    const HistoryQuery query(archive, {other, SecondsOf(QDateTime(QDate(2025, 2, 1), QTime(0, 0), Qt::UTC)),
                                       SecondsOf(QDateTime(QDate(2025, 2, 1), QTime(0, 3), Qt::UTC)), false});
    const ExportDone done = ExportWorkbook(query, programDir.path(), QDateTime(QDate(2025, 12, 1), QTime(9, 7)));
    QVERIFY2(done.ok, qPrintable(done.error));
    QCOMPARE(done.rows, 3);
    QCOMPARE(QFileInfo(done.path).fileName(), QStringLiteral("12-1-9-7.xls"));
    QCOMPARE(QFileInfo(done.path).dir().dirName(), QStringLiteral("data"));
    READ_WITH_XLRD(xls, done.path);
    QCOMPARE(xls.cell(0, 0, 0).toArray().at(1).toString(), QStringLiteral("QD4715记录数据表"));
    QCOMPARE(xls.cell(0, 1, 0).toArray().at(1).toString(), QStringLiteral("日期"));
    QCOMPARE(xls.cell(0, 1, 1).toArray().at(1).toString(), QStringLiteral("1#土壤温度"));
    QCOMPARE(xls.cell(0, 2, 0).toArray().at(1).toString(), QStringLiteral("2025年02月01日00时00分00秒 "));
    // Record 60 of that memory (00:00 on 1 February): values (61*7+3) and (61*13+3) hundredths.
    QCOMPARE(xls.cell(0, 2, 1).toArray().at(1).toDouble(), (60 * 7 + 3) / 100.0);
    QCOMPARE(xls.cell(0, 2, 2).toArray().at(1).toDouble(), (60 * 13 + 3) / 100.0);
    // The title, the headings and three records.
    QCOMPARE(xls.sheet(0).value(QStringLiteral("nrows")).toInt(), 5);

    // Into a file the operator chose, which is replaced: the channels headed by their
    // measurement types and units.
    const QString chosen = programDir.filePath(QStringLiteral("chosen.xls"));
    QFile old(chosen);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Bytes no workbook reader accepts, so reading the file back below proves that it was
    // replaced.
    old.write("not a workbook");
    old.close();
    const ExportDone to = ExportWorkbookTo(query, Labels(5, 7), chosen, programDir.path());
    QVERIFY2(to.ok, qPrintable(to.error));
    QCOMPARE(to.path, chosen);
    READ_WITH_XLRD(headed, chosen);
    QCOMPARE(headed.cell(0, 1, 1).toArray().at(1).toString(), QStringLiteral("电 压 值 (V)"));
    QCOMPARE(headed.cell(0, 1, 2).toArray().at(1).toString(), QStringLiteral("酸 碱 度"));
    QCOMPARE(headed.cell(0, 2, 1).toArray().at(1).toDouble(), (60 * 7 + 3) / 100.0);
    // Hidden files are listed too, so a temporary file with a leading dot would also be found.
    QCOMPARE(QDir(programDir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).size(), 0);
}

void TestHistory::exportsWhenWritesFail_data()
{
    QTest::addColumn<bool>("workbook");
    QTest::newRow("CSV") << false;
    QTest::newRow("workbook") << true;
}

// Writes that fail half-way: the kernel refuses this process any file longer than 16 KiB
// (RLIMIT_FSIZE, real for root too; a full disk needs a mount not every machine allows).
// The export fails, says which file, and leaves no part of it behind.
void TestHistory::exportsWhenWritesFail()
{
    QFETCH(bool, workbook);
    QTemporaryDir dir;
    // All 3000 records: the 19 characters of the time alone make 57000 bytes of CSV, well past the
    // limit.
    const HistoryQuery query(archive, {recorder});
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // By default this signal ends the process; ignored, the write returns an error that the export
    // can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. The hard one stays, so an ordinary user may raise the soft
    // one again afterwards.
    small.rlim_cur = 16 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const ExportDone done =
        workbook ? ExportWorkbook(query, dir.path()) : ExportCsv(query, Labels(3, 2), NewCsvPath(dir.path()));
    // Put back before the first check: a failing QVERIFY returns at once and would leave the later
    // tests under the limit.
    setrlimit(RLIMIT_FSIZE, &before);
    QVERIFY(!done.ok);
    QVERIFY2(done.error.contains(workbook ? QStringLiteral(".xls") : QStringLiteral(".csv")), qPrintable(done.error));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestHistory::outsideLimits_data()
{
    QTest::addColumn<ChannelValueLimits>("limits");
    QTest::addColumn<QList<int>>("listed"); // records of Known() listed, by their place in memory
    const std::optional<double> none;
    // Channel 1 of record 2 is 25.51 and of record 5 is 30.00, both above 25.5; the undated record
    // 5 comes last in every row here.
    QTest::newRow("upper of channel 1") << ChannelValueLimits{{{none, 25.5}, {}}} << QList<int>{2, 5};
    QTest::newRow("lower of channel 2 at 0") << ChannelValueLimits{{{}, {0.0, none}}} << QList<int>{3, 4};
    // Record 2 at 25.51 and record 4 at -0.01 lie on their limits and are not listed. Record 6
    // with 0.00 is below 10.0 and comes before record 5, which has no date.
    QTest::newRow("a value on a limit is inside")
        << ChannelValueLimits{{{10.0, 25.51}, {-0.01, none}}} << QList<int>{1, 3, 6, 5};
    // 0.29 * 100 is 28.999... in a double. Cut to 28 it would put record 1, stored as 29, outside
    // its own limit.
    QTest::newRow("limits that are no hundredths")
        << ChannelValueLimits{{{none, 0.29}, {}}} << QList<int>{0, 2, 3, 4, 5};
    // One channel outside is enough: records 2 and 5 by channel 1, record 3 at -2.00 and record 6
    // at 5.01 by channel 2. The others have 5.00, on the limit, or -0.01, within it.
    QTest::newRow("either channel") << ChannelValueLimits{{{none, 25.5}, {-1.0, 5.0}}} << QList<int>{2, 3, 6, 5};
    // Without a limit nothing can be outside, so the list is empty and not the whole memory.
    QTest::newRow("no limit set") << ChannelValueLimits{} << QList<int>{};
}

void TestHistory::outsideLimits()
{
    QFETCH(ChannelValueLimits, limits);
    QFETCH(QList<int>, listed);
    HistoryRange range{known};
    range.outsideOf = limits;
    const HistoryQuery query(archive, range);
    QList<int> rows;
    // The offset divided by the 12 bytes of a record is its place in memory, the number used in
    // the lists above.
    QVERIFY(query.forEach([&](const HistoryRow &row) { rows << row.offset / 12; }, nullptr, 2));
    QCOMPARE(rows, listed);
    const auto s = query.summary();
    QVERIFY(s);
    // Record 5 is the only undated one of this memory, so this is 0 or 1.
    const qint64 undated = listed.count(5);
    QCOMPARE(s->undated, undated);
    QCOMPARE(s->count, listed.size() - undated);
    if (s->count > 0) {
        QCOMPARE(*s->first, SecondsOf(Start.addSecs(60 * listed.first())));
        // Steps back over the undated record at the end: for {1, 3, 6, 5} the index is 4 - 1 - 1 =
        // 2, record 6, at 23:06.
        QCOMPARE(*s->last, SecondsOf(Start.addSecs(60 * listed[listed.size() - 1 - undated])));
    }
    qint64 dated = 0;
    // This walk leaves the undated records out, so it must agree with the summary's count and not
    // with the number of rows.
    QVERIFY(query.forEachDated([&](qint64, quint16, quint16) { ++dated; }, nullptr, 2));
    QCOMPARE(dated, s->count);
}

// No widgets are used, so the test needs no display.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
