// archive import: the files a download leaves (raw text, page.txt, listing, workbook)
// brought back into the archive are the records it holds already; another recorder's
// file goes to the recorder named; a file that matches none or cannot be read whole
// stores nothing. In this process, on a download from the simulated recorder.
#include "CliRunner.h"
#include "DemoMemory.h"

#include <QFile>
#include <QJsonObject>
#include <QTest>
#include <memory>

class TestCliImport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void filesOfADownloadAreItsRecords_data();
    void filesOfADownloadAreItsRecords();
    void anotherRecordersFile();
    void fileNotReadWholeStoresNothing();

private:
    // A download of `records` records into archive.db, leaving its files.
    void download(int records);
    // The archive's recorders: name -> records.
    QMap<QString, int> recorders() const;
    std::unique_ptr<CliRunner> m_cli;
};

void TestCliImport::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
}

void TestCliImport::download(int records)
{
    m_cli->writeFile(QStringLiteral("mem.bin"), MemoryOf(records));
    const CliRun r = m_cli->run({"--simulate", "--fast", "--sim-memory", "mem.bin", "download", "--raw", "raw.txt",
                                 "--listing", "listing.txt", "--xls-out", "book.xls"});
    CHECK_EXIT(r, 0);
}

QMap<QString, int> TestCliImport::recorders() const
{
    QMap<QString, int> out;
    for (const QJsonObject &o : JsonLines(m_cli->run({"--json", "archive", "recorders"}).out))
        out.insert(o.value("name").toString(), o.value("records").toInt());
    return out;
}

void TestCliImport::filesOfADownloadAreItsRecords_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("raw text") << "raw.txt";
    QTest::newRow("page.txt") << "page.txt";
    QTest::newRow("listing") << "listing.txt";
    QTest::newRow("workbook") << "book.xls";
}

void TestCliImport::filesOfADownloadAreItsRecords()
{
    QFETCH(QString, file);
    download(40);
    // No --recorder: the archived records of the download name its recorder.
    const CliRun r = m_cli->run({"--json", "archive", "import", file});
    CHECK_EXIT(r, 0);
    const QJsonObject done = LastJson(r.out);
    QCOMPARE(done.value("name").toString(), QStringLiteral("Station 1 on simulated recorder"));
    QCOMPARE(done.value("stored").toInt(), 0);
    QCOMPARE(done.value("duplicates").toInt(), 40);
    QCOMPARE(done.value("unreadable").toInt(), 0);
    QCOMPARE(recorders(), (QMap<QString, int>{{QStringLiteral("Station 1 on simulated recorder"), 40}}));
}

void TestCliImport::anotherRecordersFile()
{
    download(40);
    // A raw text from another recorder, of other times: no recorder holds its records.
    const QByteArray other = MemoryOf(70).left(25 * 12);
    m_cli->writeFile(QStringLiteral("old.txt"), RawTextOf(other).toUtf8());
    const CliRun unmatched = m_cli->run({"archive", "import", "old.txt"});
    CHECK_EXIT(unmatched, 2);
    QVERIFY2(unmatched.err.contains(QStringLiteral("--recorder")), qPrintable(unmatched.err));
    QCOMPARE(recorders().size(), 1);

    // Named, it becomes a recorder of its own; again, it finds that recorder by itself.
    const CliRun named = m_cli->run({"--json", "archive", "import", "--recorder", "Field B", "old.txt"});
    CHECK_EXIT(named, 0);
    QCOMPARE(LastJson(named.out).value("stored").toInt(), 25);
    const CliRun again = m_cli->run({"--json", "archive", "import", "old.txt", "book.xls"});
    CHECK_EXIT(again, 0);
    const QList<QJsonObject> files = JsonLines(again.out);
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[0].value("name").toString(), QStringLiteral("Field B"));
    QCOMPARE(files[0].value("duplicates").toInt(), 25);
    QCOMPARE(files[1].value("name").toString(), QStringLiteral("Station 1 on simulated recorder"));
    QCOMPARE(recorders(), (QMap<QString, int>{{QStringLiteral("Field B"), 25},
                                              {QStringLiteral("Station 1 on simulated recorder"), 40}}));
}

void TestCliImport::fileNotReadWholeStoresNothing()
{
    download(40);
    // A workbook cut short (a copy broken off) of records the archive does not hold.
    m_cli->writeFile(QStringLiteral("other.txt"), RawTextOf(MemoryOf(90)).toUtf8());
    CHECK_EXIT(m_cli->run({"export", "other.txt", "--out", "full.xls"}), 0);
    QFile book(m_cli->file(QStringLiteral("full.xls")));
    QVERIFY(book.open(QIODevice::ReadOnly));
    m_cli->writeFile(QStringLiteral("cut.xls"), book.readAll().chopped(600));
    m_cli->writeFile(QStringLiteral("notes.txt"), "Visit of the field station on Monday\r\n");

    const CliRun r = m_cli->run({"archive", "import", "--recorder", "1", "cut.xls", "notes.txt", "raw.txt"});
    CHECK_EXIT(r, 2);
    QVERIFY2(r.err.contains(QStringLiteral("cut.xls")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("notes.txt")), qPrintable(r.err));
    // The readable file went in (all known), the others left nothing.
    QVERIFY2(r.out.contains(QStringLiteral("raw.txt")), qPrintable(r.out));
    QCOMPARE(recorders(), (QMap<QString, int>{{QStringLiteral("Station 1 on simulated recorder"), 40}}));
}

QTEST_GUILESS_MAIN(TestCliImport)
#include "tst_cli_import.moc"
