// The command line against the simulated recorder, run in this process on the steered
// clock: each command's output, frames, waits and exit status, the download's files
// against the window's processing, the login gate. tst_cli_e2e runs the built program.
#include "CliRunner.h"
#include "DemoMemory.h"
#include "export/MeasurementTypes.h"
#include "export/RecordDecoder.h"
#include "modbus/LinkError.h"
#include "sim/Recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <memory>

// Pins the command line's behaviour from outside: a test puts files into the runner's folder, runs
// one or more commands and compares exit code, text, JSON, request frames and the files left
// behind. The exit code sorts the outcomes: 0 for success, 1 for a recorder fault, 2 for refused
// arguments or files, 3 for a refused login. Expected values are literal bytes and texts, or are
// built by calling the decoder functions directly. Runs inside one test share folder and
// environment, so their order matters; init() renews both before the next test.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void init();

    // Qt Test pairs these by name: a slot called X_data fills the table and X then runs once per
    // row. Renaming one without the other leaves QFETCH without its data.
    void helpAndUsageErrors_data();
    void helpAndUsageErrors();
    void info();
    void clockReadAndWrite();
    void intervalReadAndWrite();
    void paramsReadAndWrite();
    void liveTitlesFromSensorTypes();
    void counterWrites();
    void downloadEqualsWindowProcessing();
    void downloadJsonWithoutListing();
    void downloadThroughDroppedReplies();
    void decodeAndExport();
    void loginGate();
    void recorderFaults_data();
    void recorderFaults();

private:
    // Null until init() fills it, and replaced before the next test or data row, which destroys
    // the old runner with its QTemporaryDir. Paths taken from it must not outlive the test.
    std::unique_ptr<CliRunner> m_cli;
    QStringList m_sim; // the global options of a simulated run
};

// Qt Test calls this before each test function and again before each data row, so a row never sees
// the files or variables of the one before. If the folder cannot be made, the check fails here and
// the test body is skipped.
void TestCli::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
    // Runs built from this list go on with further global options, then the command, then the
    // command's own options.
    m_sim = QStringList{QStringLiteral("--simulate"), QStringLiteral("--fast")};
}

// A row holds just the arguments, because the outcome is the same for the whole table. Keep one
// thing wrong per row: helpAndUsageErrors() sees the exit code and the message's prefix, not which
// error was meant.
void TestCli::helpAndUsageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("unknown option") << QStringList{"--simulate", "info", "--bogus"};
    QTest::newRow("option without value") << QStringList{"info", "--station"};
    // 300 does not fit the single station byte of a frame. Station 0 is accepted, as the broadcast
    // row of recorderFaults_data() shows.
    QTest::newRow("station out of range") << QStringList{"--simulate", "--station", "300", "info"};
    QTest::newRow("baud not a number") << QStringList{"--simulate", "--baud", "fast", "info"};
    QTest::newRow("extra argument") << QStringList{"--simulate", "info", "now"};
    // 30 February has the right form but is no date, so checking the pattern alone would let it
    // through.
    QTest::newRow("clock bad time") << QStringList{"--simulate", "clock", "--set", "2025-02-30 10:00:00"};
    QTest::newRow("clock both") << QStringList{"--simulate", "clock", "--set-now", "--set", "2025-01-05 10:00:00"};
    QTest::newRow("interval not a number") << QStringList{"--simulate", "interval", "abc"};
    // One past the largest value a 16-bit register can carry, FF FF = 65535.
    QTest::newRow("interval too large") << QStringList{"--simulate", "interval", "65536"};
    QTest::newRow("params no channel") << QStringList{"--simulate", "params"};
    QTest::newRow("params channel 3") << QStringList{"--simulate", "params", "3"};
    // --set takes seven values, one per register of the block that paramsReadAndWrite() checks;
    // six are refused, not filled up.
    QTest::newRow("params six values") << QStringList{"--simulate", "params", "1", "--set", "1,2,3,4,5,6"};
    QTest::newRow("params not a number") << QStringList{"--simulate", "params", "1", "--set", "x,0,0,0,0,0,0"};
    QTest::newRow("params encodes past 65535")
        << QStringList{"--simulate", "params", "2", "--set", "70000,0,0,0,0,0,0"};
    QTest::newRow("live negative count") << QStringList{"--simulate", "live", "--count", "-1"};
    // Standard input is no terminal here, so the question cannot be answered and the clear
    // commands are refused without --yes. counterWrites() passes --yes for that reason.
    QTest::newRow("clear-count off a terminal") << QStringList{"--simulate", "clear-count"};
    QTest::newRow("clear-pointer off a terminal") << QStringList{"--simulate", "clear-pointer"};
    QTest::newRow("download xls twice") << QStringList{"--simulate", "download", "--xls", "--xls-out", "a.xls"};
    QTest::newRow("decode without file") << QStringList{"decode"};
    QTest::newRow("decode missing file") << QStringList{"decode", "no-such-file.txt"};
    // raw.txt exists and holds one record, so the fraction in the count is the thing refused.
    QTest::newRow("decode bad records") << QStringList{"decode", "raw.txt", "--records", "2.5"};
    QTest::newRow("export empty source") << QStringList{"export", "empty.txt"};
    QTest::newRow("sim fault without simulate") << QStringList{"--sim-fault", "silent", "info"};
    QTest::newRow("bad sim fault") << QStringList{"--simulate", "--sim-fault", "sometimes", "info"};
}

// Demands the full pattern of a refusal: exit 2, nothing on standard output, a message that starts
// with the program's name, and no frame. The two files must be written before the run, since some
// decode and export rows name them; without them those rows would fail as missing files and still
// pass these checks.
void TestCli::helpAndUsageErrors()
{
    QFETCH(QStringList, args);
    m_cli->writeFile(QStringLiteral("raw.txt"), " 5B 5D 25 01 05 14 00 00 09 C4 17 70");
    m_cli->writeFile(QStringLiteral("empty.txt"), "");
    const CliRun r = m_cli->run(args);
    CHECK_EXIT(r, 2);
    QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
    QVERIFY(r.err.startsWith(QStringLiteral("qd4715-cli: ")));
    // Refused before anything went out.
    QVERIFY2(SentFrames(r).isEmpty(), qPrintable(r.err));
    // A refused command must not leave a data folder behind either.
    QVERIFY(!QFileInfo::exists(m_cli->file(QStringLiteral("data"))));

    // Help is the counterpart: exit 0 and the text on standard output. It runs again for each row,
    // in the folder the refused command has just used.
    const CliRun help = m_cli->run({QStringLiteral("--help")});
    CHECK_EXIT(help, 0);
    QVERIFY(help.out.startsWith(QStringLiteral("Usage: qd4715-cli")));
}

// Reads a memory of known size. 25 records of 12 bytes make 300 bytes, which is the pointer, and
// 300 / 120 + 1 gives 3 pages by integer division. The frames are compared whole, CRC included, so
// a changed order or station byte shows up.
void TestCli::info()
{
    m_cli->writeFile(QStringLiteral("mem.bin"), MemoryOf(25));
    const CliRun r = m_cli->run(m_sim + QStringList{"--sim-memory", "mem.bin", "--json", "--station", "2", "info"});
    CHECK_EXIT(r, 0);
    QCOMPARE(LastJson(r.out), (QJsonObject{{"records", 25}, {"pointer", 300}, {"pages", 3}}));
    // The two requests of "读记录信息" at station 2.
    QCOMPARE(SentFrames(r), (QStringList{"02 03 00 26 00 01 65 F2", "02 03 00 27 00 02 74 33"}));

    const CliRun text = m_cli->run(m_sim + QStringList{"--sim-memory", "mem.bin", "info"});
    CHECK_EXIT(text, 0);
    // Compared whole, so the order of the lines and the final newline are part of what is
    // promised.
    QCOMPARE(text.out, QStringLiteral("records: 25\npointer: 300\npages: 3\n"));
}

// Reading asks for four registers from 00 1C, while setting writes 00 25 down to 00 22: the two
// use different addresses, so changing one does not cover the other.
void TestCli::clockReadAndWrite()
{
    const CliRun read = m_cli->run(m_sim + QStringList{"--json", "clock"});
    CHECK_EXIT(read, 0);
    const QJsonObject clock = LastJson(read.out);
    const QDateTime shown = QDateTime::fromString(clock.value("clock").toString(), "yyyy-MM-dd HH:mm:ss");
    QVERIFY2(shown.isValid(), qPrintable(read.out));
    // Bounds instead of equality, because real time passes between the run and this comparison.
    QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) < 5);
    QVERIFY(qAbs(clock.value("driftSeconds").toInt()) <= 2);
    // 17 characters are the six bytes ahead of the CRC: 6 * 2 digits and 5 spaces. The other tests
    // that use left(17) cut their frames the same way.
    QCOMPARE(SentFrames(read).first().left(17), QStringLiteral("01 03 00 1C 00 04"));

    // Sunday 2025-01-05 14:07:09: the year first, then the weekday and month, ..., coil 8.
    const CliRun write = m_cli->run(m_sim + QStringList{"clock", "--set", "2025-01-05 14:07:09"});
    CHECK_EXIT(write, 0);
    QCOMPARE(write.out, QStringLiteral("clock set: 2025-01-05 14:07:09\n"));
    QStringList heads;
    for (const QString &f : SentFrames(write))
        heads << f.left(17);
    // The decimal digits go out as they read, two per byte: 2025 as 20 25, day 05 and hour 14 as
    // 05 14, 07:09 as 07 09. The coil must come last, after all four registers.
    QCOMPARE(heads, (QStringList{"01 06 00 25 20 25", "01 06 00 24 01 01", "01 06 00 23 05 14", "01 06 00 22 07 09",
                                 "01 05 00 08 FF 00"}));
    // Each register write waits its 500 ms and a further 500 ms pause, then the coil's 300 ms.
    QCOMPARE(write.waits, (QList<int>{500, 500, 500, 500, 500, 500, 500, 500, 300}));

    const CliRun now = m_cli->run(m_sim + QStringList{"clock", "--set-now"});
    CHECK_EXIT(now, 0);
    // The time differs from run to run, so just the number of frames is fixed: four registers and
    // the coil.
    QCOMPARE(SentFrames(now).size(), 5);
}

void TestCli::intervalReadAndWrite()
{
    const CliRun read = m_cli->run(m_sim + QStringList{"interval"});
    CHECK_EXIT(read, 0);
    // Taken from the simulator's constant, so a new default there needs no change here.
    QCOMPARE(read.out, QStringLiteral("interval: %1\n").arg(qd::sim::Recorder::kDefaultInterval));
    QCOMPARE(SentFrames(read).first().left(17), QStringLiteral("01 03 00 2D 00 01"));

    // Halves to the even neighbour: 12.5 goes out as 12.
    const CliRun write = m_cli->run(m_sim + QStringList{"--json", "interval", "12.5"});
    CHECK_EXIT(write, 0);
    // The answer reports the value sent, not the one typed. 12 is 0C in the frame below; rounding
    // 12.5 up would give 0D.
    QCOMPARE(LastJson(write.out), (QJsonObject{{"intervalSet", 12}}));
    QCOMPARE(SentFrames(write).first().left(17), QStringLiteral("01 06 00 2D 00 0C"));
}

void TestCli::paramsReadAndWrite()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    const CliRun read = m_cli->run(m_sim + QStringList{"--json", "params", "2"});
    CHECK_EXIT(read, 0);
    const QJsonObject p = LastJson(read.out);
    QCOMPARE(p.value("channel").toInt(), 2);
    // Only the presence of the seven keys is checked, and a failure names the missing one.
    for (const char *key : {"a", "b", "vmin", "vmax", "dmin", "dmax", "type"})
        QVERIFY2(p.contains(QLatin1String(key)), key);
    QCOMPARE(SentFrames(read).first().left(17), QStringLiteral("01 03 00 38 00 07"));

    // Offset -1 goes out as FF FE; a voltage maximum above 60000 warns and is written.
    const CliRun write = m_cli->run(m_sim + QStringList{"params", "2", "--set", "10000,-1,0,60001,0,119.4,3"});
    // The range warning goes to standard error and leaves the exit code at 0. The 70000 in the
    // usage table is refused instead, because it cannot be encoded in 16 bits.
    CHECK_EXIT(write, 0);
    QVERIFY2(write.err.contains(QStringLiteral("电压系数范围为0-60000，  您设置的参数不在范围内")),
             qPrintable(write.err));
    // 62 characters are 21 bytes: seven of header, where 0E announces 14 data bytes, and seven
    // registers. 10000 is 27 10, 60001 is EA 61, and 119.4 goes out as 119 = 00 77. A plain 16-bit
    // cast of -1 would give FF FF and fail here.
    QCOMPARE(SentFrames(write).first().left(62),
             QStringLiteral("01 10 00 38 00 07 0E 27 10 FF FE 00 00 EA 61 00 00 00 77 00 03"));
}

// With 1,2,1 in ModSet.set the first channel must carry the title and unit of type 1 and the
// second the title of type 2. The file has to be there before the run.
void TestCli::liveTitlesFromSensorTypes()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own titles
    m_cli->writeFile(QStringLiteral("ModSet.set"), "1,2,1\r\n");
    const CliRun r = m_cli->run(m_sim + QStringList{"--json", "live", "--count", "3", "--period", "10"});
    CHECK_EXIT(r, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const auto type1 = qd::FindMeasurementType(1);
    const auto type2 = qd::FindMeasurementType(2);
    // Either lookup may find nothing, so both are checked before the loop dereferences them.
    QVERIFY(type1 && type2);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject read = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        QCOMPARE(read.value("read").toInt(), i + 1);
        const QJsonArray channels = read.value("channels").toArray();
        QCOMPARE(channels.at(0).toObject().value("title").toString(), type1->title);
        QCOMPARE(channels.at(0).toObject().value("unit").toString(), type1->unit);
        QCOMPARE(channels.at(1).toObject().value("title").toString(), type2->title);
        QVERIFY(channels.at(1).toObject().value("value").isDouble());
    }
    // One request covers both channels, two registers from 00 00, so three reads send three equal
    // frames and nothing else.
    QCOMPARE(SentFrames(r), QStringList(3, QStringLiteral("01 03 00 00 00 02 C4 0B")));
}

// clear-count zeroes register 00 26, the first one info() reads, and then switches coil 3.
// clear-pointer zeroes the two registers from 00 27 and sends no coil. manual-record is a single
// coil write, where FF 00 is the Modbus value for on.
void TestCli::counterWrites()
{
    const CliRun manual = m_cli->run(m_sim + QStringList{"manual-record"});
    CHECK_EXIT(manual, 0);
    QCOMPARE(SentFrames(manual), QStringList{"01 05 00 00 FF 00 8C 3A"});

    const CliRun count = m_cli->run(m_sim + QStringList{"--station", "2", "clear-count", "--yes"});
    CHECK_EXIT(count, 0);
    QCOMPARE(SentFrames(count), (QStringList{"02 10 00 26 00 01 02 00 00 B5 A6", "02 05 00 03 FF 00 7C 09"}));

    const CliRun pointer = m_cli->run(m_sim + QStringList{"--station", "2", "--json", "clear-pointer", "--yes"});
    CHECK_EXIT(pointer, 0);
    QCOMPARE(SentFrames(pointer), QStringList{"02 10 00 27 00 02 04 00 00 00 00 BF 15"});
    QCOMPARE(LastJson(pointer.out), (QJsonObject{{"clearPointer", true}}));
}

// Follows one download through all its outputs. 37 records are 444 bytes, so 444 / 120 + 1 = 4
// blocks are read: 800 bytes, or 2400 characters of raw text, with FF after byte 444.
void TestCli::downloadEqualsWindowProcessing()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    const QByteArray memory = MemoryOf(37);
    m_cli->writeFile(QStringLiteral("mem.bin"), memory);
    // This run fails only over its output files. Its four blocks are already in page.txt by then,
    // and the line count further down includes them.
    const CliRun r = m_cli->run(m_sim + QStringList{"--sim-memory", "mem.bin", "download", "--raw", "out/raw.txt",
                                                    "--listing", "out/listing.txt", "--xls"});
    // The output folder does not exist: the files cannot be written, and that is said.
    CHECK_EXIT(r, 2);
    QVERIFY(QDir(m_cli->dir()).mkdir(QStringLiteral("out")));

    const CliRun ok = m_cli->run(m_sim + QStringList{"--sim-memory", "mem.bin", "download", "--raw", "out/raw.txt",
                                                     "--listing", "out/listing.txt", "--xls"});
    CHECK_EXIT(ok, 0);
    const QString raw = ReadText(m_cli->file(QStringLiteral("out/raw.txt")));
    QCOMPARE(raw, RawTextOf(memory));

    // The listing is what "处理数据" makes of that raw text, record count 37.
    QString expected;
    qd::RecordDecoder decoder(raw);
    int listed = 0;
    // Records are numbered from 1, and the bound of 37 keeps the erased tail out. decode() may
    // return nothing for a number, so the count after the loop proves that the expected text is
    // complete and not merely equal to an equally short listing.
    for (int n = 1; n <= decoder.total() && n <= 37; ++n) {
        if (const auto record = decoder.decode(n)) {
            expected += qd::ListingLine(*record);
            ++listed;
        }
    }
    QCOMPARE(listed, 37);
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("out/listing.txt"))), expected);

    // The summary names the workbook, which lies in the data folder.
    const QRegularExpression book(QStringLiteral("^工作簿：(.+\\.xls)$"), QRegularExpression::MultilineOption);
    // The summary has several lines, so ^ and $ need MultilineOption to match at this one.
    const auto match = book.match(ok.out);
    QVERIFY2(match.hasMatch(), qPrintable(ok.out));
    const QString bookPath = match.captured(1);
    QCOMPARE(QFileInfo(bookPath).absolutePath(), QFileInfo(m_cli->file(QStringLiteral("data"))).absoluteFilePath());
    QFile xls(bookPath);
    QVERIFY(xls.open(QIODevice::ReadOnly));
    // Only the file signature is compared; the cells are not looked at here.
    QCOMPARE(xls.read(8), QByteArray::fromHex("D0CF11E0A1B11AE1"));
    QVERIFY(ok.err.contains(QStringLiteral("EXCEL数据表已成功生成，文件所在位置为")));
    QVERIFY(ok.out.contains(QStringLiteral("数据块：4/4")));

    // page.txt: one line per block, in the settings line form.
    const QStringList pageLines =
        ReadText(m_cli->file(QStringLiteral("page.txt"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(pageLines.size(), 8); // two downloads of four blocks
    // 600 characters are one block: 200 bytes, each a space and two digits. The stored line adds
    // the quotes.
    QCOMPARE(pageLines.first(), QStringLiteral("\"%1\"").arg(RawTextOf(memory).left(600)));

    // decode of the raw file gives the same listing.
    const CliRun decoded = m_cli->run(
        {QStringLiteral("decode"), QStringLiteral("out/raw.txt"), QStringLiteral("--records"), QStringLiteral("37")});
    CHECK_EXIT(decoded, 0);
    QCOMPARE(decoded.out, expected);
}

// Without --listing the records themselves go to standard output, one JSON object per line, and
// the summary follows as the last line, where LastJson() picks it up.
void TestCli::downloadJsonWithoutListing()
{
    m_cli->writeFile(QStringLiteral("mem.bin"), MemoryOf(3));
    const CliRun r = m_cli->run(m_sim + QStringList{"--sim-memory", "mem.bin", "--json", "download"});
    CHECK_EXIT(r, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4); // three records, then the summary
    const QJsonObject first = QJsonDocument::fromJson(lines.first().toUtf8()).object();
    QCOMPARE(first.value("number").toInt(), 1);
    // Three records in steps of five minutes up to 14:00 start at 13:50. No language is chosen in
    // this test, yet the timestamp keeps its Chinese form.
    QCOMPARE(first.value("timestamp").toString(), QStringLiteral("2025年01月05日13时50分00秒"));
    QCOMPARE(first.value("values").toArray().size(), 2);
    const QJsonObject summary = LastJson(r.out);
    QCOMPARE(summary.value("listed").toInt(), 3);
    QCOMPARE(summary.value("end").toString(), QStringLiteral("completed"));
    QVERIFY(!QFileInfo::exists(m_cli->file(QStringLiteral("data")))); // no workbook asked for
}

// 50 records are 600 bytes, so 600 / 120 + 1 = 6 blocks are due, although the first three already
// hold all the data. A reply lost among those three must be fetched again.
void TestCli::downloadThroughDroppedReplies()
{
    // Every third reply is lost: the block is read again and nothing is lost or doubled.
    const QByteArray memory = MemoryOf(50);
    m_cli->writeFile(QStringLiteral("mem.bin"), memory);
    const CliRun r = m_cli->run(m_sim + QStringList{"--sim-memory", "mem.bin", "--sim-fault", "drop:3", "download",
                                                    "--raw", "raw.txt", "--listing", "listing.txt"});
    CHECK_EXIT(r, 0);
    // Every stored record arrives; a block past the pointer that is lost marks the end
    // of the data and is not asked again, so the text may end there.
    const QString raw = ReadText(m_cli->file(QStringLiteral("raw.txt")));
    const QString expected = RawTextOf(memory);
    // At least 600 * 3 = 1800 characters, which is every stored byte, and whole blocks of 600
    // only. Comparing with the same length of the expected text then finds a skipped or repeated
    // block, since it would shift what follows.
    QVERIFY2(raw.size() >= memory.size() * 3 && raw.size() % 600 == 0, qPrintable(QString::number(raw.size())));
    QCOMPARE(raw, expected.left(raw.size()));
    QCOMPARE(ReadText(m_cli->file(QStringLiteral("listing.txt"))).count(QStringLiteral("\r\n")), 50);
}

void TestCli::decodeAndExport()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    // The two records of the window's example: 25.00 60.00 and -02.00 00.05.
    const QByteArray raw = " 5B 5D 24 12 01 09 07 00 09 C4 17 70 5B 5D 24 12 01 09 08 00 FF 38 00 05";
    m_cli->writeFile(QStringLiteral("raw.txt"), raw + "\n");
    // The count 0 sets no limit, so both records are listed, as the run without --records must do.
    // FF 38 is read as signed: 65336 - 65536 = -200, shown as -02.00.
    const QString listing = qd::ListingOf(QString::fromLatin1(raw), 0);
    const CliRun decoded = m_cli->run({QStringLiteral("decode"), QStringLiteral("raw.txt")});
    CHECK_EXIT(decoded, 0);
    QCOMPARE(decoded.out, listing);
    QCOMPARE(decoded.out.count(QStringLiteral("\r\n")), 2);

    const CliRun one = m_cli->run({"--json", "decode", "raw.txt", "--records", "1"});
    CHECK_EXIT(one, 0);
    QCOMPARE(one.out.count(u'\n'), 1);
    QCOMPARE(LastJson(one.out).value("number").toInt(), 1);

    // No login needed for files: a wrong password changes nothing, and a first run makes
    // no login.set.
    QVERIFY(QFile::remove(m_cli->file(QStringLiteral("login.set"))));
    m_cli->environment().insert(QStringLiteral("QD4715_PASSWORD"), QStringLiteral("wrong"));
    const CliRun exported = m_cli->run({"export", "raw.txt", "--out", "book.xls"});
    CHECK_EXIT(exported, 0);
    // The name was given relative to the folder, but the printed path is absolute.
    QCOMPARE(exported.out.trimmed(), QFileInfo(m_cli->file(QStringLiteral("book.xls"))).absoluteFilePath());
    QVERIFY(QFileInfo(m_cli->file(QStringLiteral("book.xls"))).size() > 512);
    QVERIFY(!QFileInfo::exists(m_cli->file(QStringLiteral("login.set"))));

    // The lock marker of an open spreadsheet refuses the export.
    m_cli->writeFile(QStringLiteral("excel.bz"), "");
    // The marker is empty: its presence counts, not its content. It must be written after the
    // export above, which would otherwise be refused as well.
    const CliRun locked = m_cli->run({"export", "raw.txt"});
    CHECK_EXIT(locked, 2);
    QVERIFY(locked.err.contains(QStringLiteral("EXCEL已打开")));
}

// The steps build on each other: a variable set or removed stays so for the runs after it, so
// moving a step changes what the later ones test.
void TestCli::loginGate()
{
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    // A first run in an empty folder makes login.set from the default account, hashed.
    QVERIFY(QFile::remove(m_cli->file(QStringLiteral("login.set"))));
    const CliRun first = m_cli->run(m_sim + QStringList{"interval"});
    CHECK_EXIT(first, 0);
    const QString accounts = ReadText(m_cli->file(QStringLiteral("login.set")));
    // Only the start is compared, because the hash that follows depends on its salt.
    QVERIFY2(accounts.startsWith(QStringLiteral("\"demo\",\"$argon2id$")), qPrintable(accounts));

    // Differs from the right password by one capital letter, so the comparison must respect case.
    // Exit 3 without a frame shows that the gate closes before the recorder is addressed.
    m_cli->environment().insert(QStringLiteral("QD4715_PASSWORD"), QStringLiteral("Demo"));
    const CliRun wrong = m_cli->run(m_sim + QStringList{"interval"});
    CHECK_EXIT(wrong, 3);
    QVERIFY(wrong.err.contains(QStringLiteral("用户名或密码错误!")));
    QVERIFY(SentFrames(wrong).isEmpty());

    m_cli->environment().insert(QStringLiteral("QD4715_USER"), QStringLiteral("DEMO"));
    m_cli->environment().insert(QStringLiteral("QD4715_PASSWORD"), QStringLiteral("demo"));
    // Here the password is right and only the case of the user name differs, which must be refused
    // too.
    CHECK_EXIT(m_cli->run(m_sim + QStringList{"interval"}), 3);

    // Neither the environment nor a terminal: refused with a hint.
    m_cli->environment().remove(QStringLiteral("QD4715_USER"));
    m_cli->environment().remove(QStringLiteral("QD4715_PASSWORD"));
    const CliRun none = m_cli->run(m_sim + QStringList{"interval"});
    CHECK_EXIT(none, 3);
    QVERIFY(none.err.contains(QStringLiteral("QD4715_USER")));

    // The remembered login: the last line of startlogin.set (an older file keeps the
    // password in it).
    m_cli->writeFile(QStringLiteral("startlogin.set"), "\"\",\"\"\r\n\"demo\",\"demo\"\r\n");
    // Both variables are gone by now, so this login can only come from the file. Its first line is
    // an empty pair, and success depends on taking the last one.
    CHECK_EXIT(m_cli->run(m_sim + QStringList{"interval"}), 0);
    m_cli->writeFile(QStringLiteral("startlogin.set"), "\"demo\",\"old\"\r\n");
    const CliRun stale = m_cli->run(m_sim + QStringList{"interval"});
    CHECK_EXIT(stale, 3);
    QVERIFY2(stale.err.contains(QStringLiteral("用户 demo")) && stale.err.contains(QStringLiteral("QD4715_USER")),
             qPrintable(stale.err));
    QVERIFY(SentFrames(stale).isEmpty());
}

// A row names the simulator's fault, the command and the expected link error. The error is kept as
// int, so the enum needs no registration as a test data type.
void TestCli::recorderFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("error");
    const auto noReply = int(qd::LinkError::NoReply);
    const auto exception = int(qd::LinkError::ExceptionReply);
    QTest::newRow("silent info") << "silent" << QStringList{"info"} << noReply;
    QTest::newRow("silent clock") << "silent" << QStringList{"clock"} << noReply;
    QTest::newRow("silent download") << "silent" << QStringList{"download"} << noReply;
    QTest::newRow("silent interval write") << "silent" << QStringList{"interval", "60"} << noReply;
    QTest::newRow("silent clock write") << "silent" << QStringList{"clock", "--set-now"} << noReply;
    QTest::newRow("silent live") << "silent" << QStringList{"live"} << noReply;
    QTest::newRow("exception info") << "exception" << QStringList{"info"} << exception;
    QTest::newRow("exception params") << "exception" << QStringList{"params", "1"} << exception;
    QTest::newRow("exception manual record") << "exception" << QStringList{"manual-record"} << exception;
    QTest::newRow("exception params write")
        << "exception" << QStringList{"params", "1", "--set", "10000,0,0,5000,0,5000,6"} << exception;
    QTest::newRow("bad CRC info") << "badcrc" << QStringList{"info"} << int(qd::LinkError::BadCrc);
    QTest::newRow("short interval") << "short" << QStringList{"interval"} << int(qd::LinkError::ShortReply);
    // A write is done only when the recorder's reply echoes it.
    QTest::newRow("bad CRC interval write") << "badcrc" << QStringList{"interval", "60"} << int(qd::LinkError::BadCrc);
    QTest::newRow("short clear-pointer") << "short" << QStringList{"clear-pointer", "--yes"}
                                         << int(qd::LinkError::ShortReply);
    QTest::newRow("exception clear-count") << "exception" << QStringList{"clear-count", "--yes"} << exception;
    // No fault is set: a Modbus broadcast to station 0 is never answered, so the write stays
    // unconfirmed and ends like a lost reply.
    QTest::newRow("broadcast interval write") << "" << QStringList{"--station", "0", "interval", "60"} << noReply;
    QTest::newRow("bad CRC clock write") << "badcrc" << QStringList{"clock", "--set-now"} << int(qd::LinkError::BadCrc);
}

void TestCli::recorderFaults()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, command);
    QFETCH(int, error);
    m_cli->chooseLanguage("zh_CN"); // the recorder's own texts
    // An empty fault leaves the option out altogether instead of passing it an empty value.
    const QStringList faultOption = fault.isEmpty() ? QStringList() : QStringList{"--sim-fault", fault};
    const CliRun r = m_cli->run(m_sim + faultOption + command);
    CHECK_EXIT(r, 1);
    // An exception is named by its code (the simulator's fault answers with 4).
    const int code = error == int(qd::LinkError::ExceptionReply) ? 4 : -1;
    // The expected text comes from DescribeLinkError() itself, so rewording a message does not
    // break the test. The code is -1 for errors that carry no exception code.
    QVERIFY2(r.err.contains(qd::DescribeLinkError(qd::LinkError(error), code)), qPrintable(r.err));
    if (command.contains(QStringLiteral("--station")))
        QVERIFY2(r.err.contains(QStringLiteral("广播地址")), qPrintable(r.err));
    // Nothing claims success on standard output.
    for (const char *claim : {"完成", "已设置", "已写入", "done", "set:"})
        QVERIFY2(!r.out.contains(QString::fromUtf8(claim)), qPrintable(r.out));
}

// Makes a main() with a QCoreApplication, so no display is needed. The moc file has to be included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
