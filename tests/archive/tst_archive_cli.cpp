// qd4715-cli archive: the command line run in this process on an archive.db in its
// program folder.
#include "../cli/CliRunner.h"
#include "ArchiveFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace qd::archive;

namespace {

// Drives the archive subcommands through CliRunner and judges them by exit code, standard output
// and standard error. Before each test function and each data row, init() makes a new runner and
// fills an archive in its folder with two recorders, so no test sees another's rename or damage.
// The tests then count against that fixed content: 120 records a minute apart for recorder 1, one
// of them undated, and 10 for recorder 2. Start lies an hour before midnight so that recorder 1
// runs into a second day.
const QDateTime Start(QDate(2025, 3, 1), QTime(23, 0), Qt::UTC);

} // namespace

class TestArchiveCli : public QObject {
    Q_OBJECT
private slots:
    void init();
    void recordersAndRename();
    void listRange();
    void exports();
    void usageErrors_data();
    void usageErrors();
    void checkAndDamage();

private:
    // Replaced by init() for each run; the old runner is destroyed only after the new one has been
    // constructed.
    std::unique_ptr<CliRunner> cli;
};

void TestArchiveCli::init()
{
    cli = std::make_unique<CliRunner>();
    // Local on purpose of scope: its destructor runs when init() returns, before a test starts a
    // command on the same archive.db.
    Archive archive;
    QVERIFY(archive.open(SqliteLocation(cli->dir())));
    QByteArray memory = MemoryOf(120, Start); // 23:00 on 1 March to 00:59 on 2 March
    // Records take 12 bytes, so 5 * 12 + 3 = 63 is byte 3 of the sixth record, the one for 23:05.
    // The record is still stored and counts among the 120.
    memory[5 * 12 + 3] = char(0x00);          // month 0: no date
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 2}, memory)).ok);
    // Stored second, so the commands below reach it as recorder 2, although its station number is
    // 7.
    QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM2"), 7}, MemoryOf(10, Start))).ok);
}

void TestArchiveCli::recordersAndRename()
{
    CliRun r = cli->run({QStringLiteral("archive"), QStringLiteral("recorders"), QStringLiteral("--json")});
    QCOMPARE(r.exitCode, 0);
    QList<QJsonObject> rows = JsonLines(r.out);
    // A failed QCOMPARE leaves the function, so the size check also guards the indexing that
    // follows.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].value(QStringLiteral("name")).toString(), QStringLiteral("Station 2 on COM1"));
    QCOMPARE(rows[0].value(QStringLiteral("records")).toInt(), 120);
    QCOMPARE(rows[1].value(QStringLiteral("station")).toInt(), 7);
    QCOMPARE(rows[1].value(QStringLiteral("first")).toString(), QStringLiteral("2025-03-01T23:00:00"));

    r = cli->run({QStringLiteral("archive"), QStringLiteral("rename"), QStringLiteral("--recorder"),
                  QStringLiteral("2"), QStringLiteral("--name"), QStringLiteral("北坡 2号")});
    QCOMPARE(r.exitCode, 0);
    // The new name must work as the --recorder value just as the number did, non-ASCII characters
    // and space included.
    r = cli->run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--recorder"),
                  QStringLiteral("北坡 2号"), QStringLiteral("--json")});
    QCOMPARE(r.exitCode, 0);
    // Ten records, then the summary object as the last line.
    QCOMPARE(JsonLines(r.out).size(), 10 + 1);
}

void TestArchiveCli::listRange()
{
    // Both limits carry a time and the range crosses midnight: 23:58, 23:59, 00:00 and 00:01 make
    // four records.
    const CliRun r = cli->run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--recorder"),
                               QStringLiteral("1"), QStringLiteral("--from"), QStringLiteral("2025-03-01 23:58"),
                               QStringLiteral("--to"), QStringLiteral("2025-03-02 00:01"), QStringLiteral("--json")});
    QCOMPARE(r.exitCode, 0);
    const QList<QJsonObject> rows = JsonLines(r.out);
    QCOMPARE(rows.size(), 4 + 1 + 1); // 23:58 .. 00:01 inclusive, the undated one, the summary
    QCOMPARE(rows[0].value(QStringLiteral("time")).toString(), QStringLiteral("2025-03-01T23:58:00"));
    QCOMPARE(rows[3].value(QStringLiteral("time")).toString(), QStringLiteral("2025-03-02T00:01:00"));
    // The undated record is listed after the dated ones even though a range was given. Its time is
    // null, and the timestamp text still shows the stored month 00.
    QVERIFY(rows[4].value(QStringLiteral("time")).isNull());
    QCOMPARE(rows[4].value(QStringLiteral("timestamp")).toString(), QStringLiteral("2025年00月01日23时05分00秒"));
    const QJsonObject summary = rows[5].value(QStringLiteral("summary")).toObject();
    // The count covers dated records only; the undated one is reported beside it, so 4 + 1 matches
    // the five record rows.
    QCOMPARE(summary.value(QStringLiteral("count")).toInt(), 4);
    QCOMPARE(summary.value(QStringLiteral("undated")).toInt(), 1);

    // Text: one line per record; the summary on standard error.
    const CliRun text = cli->run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--recorder"),
                                  QStringLiteral("2"), QStringLiteral("--to"), QStringLiteral("2025-03-01")});
    QCOMPARE(text.exitCode, 0);
    // A --to without a time takes in the whole day: all ten records, 23:00 to 23:09 on 1 March,
    // are listed. Read as midnight at the start of that day, it would list none.
    QCOMPARE(text.out.count(u'\n'), 10);
    QVERIFY(text.out.startsWith(QStringLiteral("2025-03-01T23:00:00\t0.00\t0.00\t#2\n")));
    QVERIFY(text.err.contains(QStringLiteral("records: 10")));
}

void TestArchiveCli::exports()
{
    cli->chooseLanguage("zh_CN"); // the recorder's own headings
    const QString csv = cli->file(QStringLiteral("out.csv"));
    CliRun r = cli->run({QStringLiteral("archive"), QStringLiteral("export"), QStringLiteral("--format"),
                         QStringLiteral("csv"), QStringLiteral("--recorder"), QStringLiteral("1"),
                         QStringLiteral("--out"), csv, QStringLiteral("--json")});
    QCOMPARE(r.exitCode, 0);
    // The undated record is exported too, hence 120 rows and not 119.
    QCOMPARE(JsonLines(r.out).value(0).value(QStringLiteral("rows")).toInt(), 120);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Decoding starts after the first three bytes, the length of a UTF-8 byte order mark. Skipping
    // empty parts drops the piece behind a final line break, which leaves one heading and 120
    // rows.
    const QStringList lines = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 121);
    QCOMPARE(lines[0], QStringLiteral("时间,土壤水分 (%),环境湿度 (%RH),下载"));

    // Without --out the command picks the path itself, in a folder named data, and prints it on
    // standard output.
    r = cli->run({QStringLiteral("archive"), QStringLiteral("export"), QStringLiteral("--format"),
                  QStringLiteral("xls"), QStringLiteral("--recorder"), QStringLiteral("2")});
    QCOMPARE(r.exitCode, 0);
    const QString book = r.out.trimmed();
    QVERIFY2(QFileInfo(book).isFile(), qPrintable(book));
    QCOMPARE(QFileInfo(book).dir().dirName(), QStringLiteral("data"));
    QVERIFY(book.endsWith(QStringLiteral(".xls")));
}

// Each row holds the arguments after "archive" and a piece of the expected error text. The column
// names and types must match the QFETCH calls in usageErrors().
void TestArchiveCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no subcommand") << QStringList{} << "needs one of";
    QTest::newRow("unknown subcommand") << QStringList{QStringLiteral("drop")} << "unknown archive command";
    // Depends on init() having stored two recorders, so that the choice is open.
    QTest::newRow("two recorders, none named") << QStringList{QStringLiteral("list")} << "--recorder R is needed";
    QTest::newRow("no such recorder") << QStringList{QStringLiteral("list"), QStringLiteral("--recorder"),
                                                     QStringLiteral("9")}
                                      << "no recorder";
    QTest::newRow("bad date") << QStringList{QStringLiteral("list"), QStringLiteral("--recorder"), QStringLiteral("1"),
                                             QStringLiteral("--from"), QStringLiteral("1.3.2025")}
                              << "--from needs a date";
    QTest::newRow("bad format") << QStringList{QStringLiteral("export"), QStringLiteral("--recorder"),
                                               QStringLiteral("1"), QStringLiteral("--format"), QStringLiteral("pdf")}
                                << "--format xls";
    QTest::newRow("password without archive.set") << QStringList{QStringLiteral("password")} << "no archive.set";
}

void TestArchiveCli::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliRun r = cli->run(QStringList{QStringLiteral("archive")} + args);
    // Every usage error exits with 2 and keeps standard output empty, so a script reading the
    // output never takes a message for data.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

void TestArchiveCli::checkAndDamage()
{
    cli->chooseLanguage("zh_CN"); // the recorder's own texts
    CliRun r = cli->run({QStringLiteral("archive"), QStringLiteral("check"), QStringLiteral("--json")});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = JsonLines(r.out).value(0);
    QVERIFY(o.value(QStringLiteral("ok")).toBool());
    // 120 + 10 records over both recorders, with the undated one included in the 130.
    QCOMPARE(o.value(QStringLiteral("counts")).toObject().value(QStringLiteral("records")).toInt(), 130);
    QCOMPARE(o.value(QStringLiteral("counts")).toObject().value(QStringLiteral("undated")).toInt(), 1);

    // A damaged file: check says so on standard output and fails, and leaves the file
    // where it is; the next command sets it aside and starts a new archive.
    cli->writeFile(QStringLiteral("archive.db"), QByteArray(8192, 'x'));
    r = cli->run({QStringLiteral("archive"), QStringLiteral("check")});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.out.contains(QStringLiteral("已损坏")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("完整性：失败")) || r.out.contains(QStringLiteral("FAILED")),
             qPrintable(r.out));
    // Checking must not move the file, so nothing has been set aside yet.
    QCOMPARE(QDir(cli->dir()).entryList({QStringLiteral("archive.damaged-*.db")}, QDir::Files).size(), 0);
    // This command opens the archive for use, which triggers the replacement; the notice goes to
    // standard error, apart from the command's own output.
    r = cli->run({QStringLiteral("archive"), QStringLiteral("recorders")});
    QVERIFY2(r.err.contains(QStringLiteral("已损坏")), qPrintable(r.err));
    const QStringList aside = QDir(cli->dir()).entryList({QStringLiteral("archive.damaged-*.db")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // The file set aside still has the 8192 bytes written above, so it was kept and not cut short.
    QCOMPARE(QFileInfo(QDir(cli->dir()).filePath(aside[0])).size(), 8192);
    r = cli->run({QStringLiteral("archive"), QStringLiteral("check")});
    QCOMPARE(r.exitCode, 0);
    // The archive that took its place passes the check and is empty; the 130 records are not
    // carried over.
    QVERIFY(r.out.contains(QStringLiteral("记录：0")));
}

QTEST_GUILESS_MAIN(TestArchiveCli)
#include "tst_archive_cli.moc"
