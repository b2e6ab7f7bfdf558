// qd4715-cli report on a prepared archive: the PDF's text (pdftotext) holds exactly the
// expected daily, excursion, gap and download lines in both languages, long tables go on
// with their heading, the CSV is RFC 4180; the web site opens in a real browser (headless
// Chromium) with no failed request, its pages hold the same values, and regenerating it
// rewrites only what changed.
#include "ReportArchive.h"
#include "archive/Archive.h"
#include "charts/Limits.h"
#include "cli/CliRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the comparisons independent of column widths and line breaks: "a   b\n c " becomes "a b
// c".
QString Collapsed(QString line)
{
    return line.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The text of a PDF's pages (pdftotext -layout), one collapsed line each.
QStringList PdfLines(const QString &pdf, int page = 0)
{
    // With -layout the cells of a table row stay on one line of text, which the expected lines
    // rely on. Page 0 reads the whole document; a page above 0 is passed as both first and last
    // page.
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    QProcess p;
    // The final "-" sends the text to standard output instead of a file beside the PDF.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), args << pdf << QStringLiteral("-"));
    p.waitForFinished(30000);
    QStringList lines;
    // pdftotext puts a form feed between pages; Collapsed() treats it as white space, so the first
    // line of a page compares like the others.
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (const QString c = Collapsed(l); !c.isEmpty())
            lines << c;
    return lines;
}

// The rows of the html's tables, cells joined by one space.
QStringList HtmlRows(const QString &html)
{
    QStringList rows;
    // The lazy match ends at the first closing tag, and the dot also matches line breaks, so a row
    // may be spread over several lines. A table nested in a cell would cut the outer row short.
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    // Takes heading and data cells alike. The pattern would also match <thead>, so it is applied
    // to the inside of a row and not to the whole page.
    static const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << c.next().captured(1).remove(tag).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // Collapsing after the join swallows empty cells: "a", "" and "b" give "a b", not two
        // spaces. Of the character entities just &amp; is decoded, so expected texts with other
        // escaped characters would not match.
        rows << Collapsed(cells.join(u' '));
    }
    return rows;
}

// The lines the report of Station 2 on 1 and 2 March holds, in either language.
QStringList ExpectedLines(bool english)
{
    const QString soil = english ? QStringLiteral("Soil moisture (%)") : QStringLiteral("土壤水分 (%)");
    // The order matters: the first ten lines are table rows (four days, one excursion, three gaps,
    // two downloads), and the web site tests take exactly these with mid(0, 10). A further table
    // row belongs in this list, with those calls adjusted.
    QStringList lines{
        QStringLiteral("2025-03-01 21 30.00 08:00:00 43.25 11:10:00 32.89"),
        QStringLiteral("2025-03-02 11 25.00 08:00:00 30.50 09:50:00 27.86"),
        QStringLiteral("2025-03-01 21 -2.00 08:00:00 3.75 11:50:00 0.82"),
        QStringLiteral("2025-03-02 11 10.00 08:00:00 10.00 08:00:00 10.00"),
        QStringLiteral("%1 %2 2025-03-01 11:00:00 2025-03-01 11:30:00 %3 43.25 3")
            .arg(soil, english ? QStringLiteral("above the upper limit") : QStringLiteral("高于上限"),
                 english ? QStringLiteral("30 min 00 s") : QStringLiteral("30分00秒")),
        QStringLiteral("2025-03-01 09:50:00 2025-03-01 10:30:00 %1 3")
            .arg(english ? QStringLiteral("40 min 00 s") : QStringLiteral("40分00秒")),
        QStringLiteral("2025-03-01 11:50:00 2025-03-02 08:00:00 %1 120")
            .arg(english ? QStringLiteral("20 h 10 min") : QStringLiteral("20小时10分")),
        QStringLiteral("2025-03-02 08:20:00 2025-03-02 08:40:00 %1 1")
            .arg(english ? QStringLiteral("20 min 00 s") : QStringLiteral("20分00秒")),
        QStringLiteral("2025-03-01 12:00:00 alice 21 — —"),
        QStringLiteral("2025-03-02 10:00:00 bob 11 — —"),
    };
    // Titles and notes outside the tables. They come after the rows so that mid(0, 10) leaves them
    // out where HtmlRows() supplies the text, as it reads table rows alone.
    if (english)
        lines << QStringLiteral("Soil moisture (%): daily statistics")
              << QStringLiteral("Records without a valid time 1")
              << QStringLiteral("Recording interval 600 s (the typical step of the records)");
    else
        lines << QStringLiteral("土壤水分 (%)：每日统计") << QStringLiteral("时间无效的记录 1")
              << QStringLiteral("记录间隔 600 秒（按记录的间隔推算）");
    return lines;
}

// Every expected line is a line of the text, exactly.
void CheckLines(const QStringList &text, const QStringList &expected)
{
    // Whole lines are compared, but neither their order nor additional lines matter. A missing
    // line marks the test as failed and returns from this function; the calling test still runs
    // on.
    for (const QString &line : expected)
        QVERIFY2(text.contains(line), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, text.join(u'\n'))));
}

// Empty when the program is not in the PATH, which the tests take as the sign to skip their checks
// of the PDF's text.
QString Pdftotext()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// The package name differs between Linux distributions; the first name found in the PATH is taken,
// and an empty result makes siteInBrowser() skip.
QString Chromium()
{
    for (const char *name : {"chromium", "chromium-browser"})
        if (const QString path = QStandardPaths::findExecutable(QLatin1String(name)); !path.isEmpty())
            return path;
    return {};
}

// Tells whether a file was written again even with the same content: writing in place moves the
// modification time, while replacing the file by a renamed new one normally gives it another
// inode.
struct FileStamp {
    qint64 inode = 0;
    qint64 mtimeNs = 0;
    bool operator==(const FileStamp &) const = default;
};

QMap<QString, FileStamp> Stamps(const QString &folder)
{
    // QMap keeps its keys sorted, so the lists of paths in the tests have to be written in that
    // order. Paths are relative to the folder, with those in subfolders as
    // "recorder-1/index.html".
    QMap<QString, FileStamp> out;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        struct stat st {};
        // Seconds are scaled to nanoseconds, so two writes within the same second still differ;
        // present-day times, about 1.7e18, fit a qint64.
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            out.insert(QDir(folder).relativeFilePath(path),
                       {qint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec});
    }
    return out;
}

} // namespace

// init() puts the prepared archive and the limits into the folder of a new CliRunner, and the
// tests run the program there and judge it from outside: by exit code, output and the files it
// leaves.
class TestReportCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pdfAndCsv_data();
    void pdfAndCsv();
    void longTablesGoOn();
    void allRecorders();
    void allRecordersOfTheSite();
    void siteRewritesOnlyWhatChanged();
    void siteInBrowser();
    void refused_data();
    void refused();

private:
    // The site of the prepared archive in English, written once.
    QString writeSite();

    std::unique_ptr<CliRunner> cli;
};

void TestReportCli::initTestCase()
{
    // Skipping here skips the whole test, since every test function runs the program.
    if (CliPath().isEmpty())
        QSKIP("QD4715_BIN_DIR not set");
}

void TestReportCli::init()
{
    cli = std::make_unique<CliRunner>();
    // A local object, so this process has let go of the archive before a test starts the program
    // on the same folder.
    qd::archive::Archive archive;
    QVERIFY(archive.open(qd::archive::SqliteLocation(cli->dir())));
    QVERIFY(report_archive::Store(archive));
    // The program has to read the 40.00 from the folder to find the excursion. The file limits.set
    // also serves refused_data() as a path that can't be a folder.
    QVERIFY(qd::charts::WriteLimitsFile(cli->dir(), report_archive::Limits()));
}

void TestReportCli::pdfAndCsv_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << "en";
    QTest::newRow("zh_CN") << "zh_CN";
}

// The JSON result and the CSV are checked first and need nothing but the program; the PDF's text
// comes last because it depends on pdftotext.
void TestReportCli::pdfAndCsv()
{
    QFETCH(QString, lang);
    const bool english = lang == QLatin1String("en");
    const CliRun r = cli->run({"--json", "--lang", lang, "report", "--recorder", "Station 2 on COM1", "--from",
                               "2025-03-01", "--to", "2025-03-02", "--out", "r.pdf", "--csv", "r.csv"});
    CHECK_EXIT(r, 0);
    const QJsonObject result = LastJson(r.out);
    // The file was named relative to the working folder, the result gives its absolute path.
    QCOMPARE(result.value("pdf").toString(), QFileInfo(cli->file("r.pdf")).absoluteFilePath());
    const QJsonObject about = result.value("reports").toArray().at(0).toObject();
    QCOMPARE(about.value("records").toInt(), 32);
    QCOMPARE(about.value("undated").toInt(), 1);
    QCOMPARE(about.value("gaps").toInt(), 3);

    // RFC 4180: CR LF after every line, the same number of fields on each.
    QFile csvFile(cli->file("r.csv"));
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QByteArray csv = csvFile.readAll();
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of the Chinese labels. They are cut off below before the lines are compared.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    // Without dropping the last CR LF the split would give one more, empty line, and both the
    // count of lines and the count of fields would fail.
    const QStringList csvLines = QString::fromUtf8(csv.mid(3).chopped(2)).split(QStringLiteral("\r\n"));
    // One heading line, then a line for each of two channels on each of two days.
    QCOMPARE(csvLines.size(), 1 + 2 * 2);
    // Once the CR LF pairs are removed, a line feed that is left must have stood alone.
    QVERIFY(!QString::fromUtf8(csv).remove(QStringLiteral("\r\n")).contains(u'\n'));
    // Eight commas are nine fields. Commas inside quotes would be counted as well, so this holds
    // as long as no label or heading contains one.
    for (const QString &line : csvLines)
        QCOMPARE(line.count(u','), 8);
    const QString soil = english ? QStringLiteral("Soil moisture (%)") : QStringLiteral("土壤水分 (%)");
    QCOMPARE(csvLines[1],
             QStringLiteral("2025-03-01,1,%1,21,30.00,2025-03-01 08:00:00,43.25,2025-03-01 11:10:00,32.89").arg(soil));
    // The last line is channel 2 on 2 March; the section starts at the fourth field and so leaves
    // out the day, the channel number and the label, which depends on the language.
    QCOMPARE(csvLines[4].section(u',', 3),
             QStringLiteral("11,10.00,2025-03-02 08:00:00,10.00,2025-03-02 08:00:00,10.00"));

    if (Pdftotext().isEmpty())
        QSKIP("pdftotext is missing (poppler-utils): the PDF's text is not checked");
    const QStringList text = PdfLines(cli->file("r.pdf"));
    CheckLines(text, ExpectedLines(english));
    // The footer of every page: the generation time and "page k of N".
    const QRegularExpression first(english ? QStringLiteral("Page 1 of (\\d+)$")
                                           : QStringLiteral("第 1 页，共 (\\d+) 页$"));
    const QStringList firsts = text.filter(first);
    // Exactly one footer may say page 1; the total it names is then the N expected on all the
    // pages.
    QCOMPARE(firsts.size(), 1);
    const int pages = first.match(firsts[0]).captured(1).toInt();
    for (int page = 1; page <= pages; ++page) {
        const QString number = english ? QStringLiteral("Page %1 of %2").arg(page).arg(pages)
                                       : QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages);
        // Compared at the end of the line because the generation time stands before it in the same
        // footer line.
        QVERIFY2(std::any_of(text.cbegin(), text.cend(), [&](const QString &l) { return l.endsWith(number); }),
                 qPrintable(number));
    }
    // "20" is the start of the year. As many hits as pages means that the time is in each footer
    // and nowhere else.
    QCOMPARE(text.filter(english ? QStringLiteral("Generated 20") : QStringLiteral("生成于 20")).size(), pages);
}

void TestReportCli::longTablesGoOn()
{
    if (Pdftotext().isEmpty())
        QSKIP("pdftotext is missing (poppler-utils)");
    // 90 days: each channel's table of days runs over more than a page.
    const CliRun r = cli->run(
        {"--lang", "en", "report", "--recorder", "1", "--from", "2025-01-01", "--period", "month", "--out", "q.pdf"});
    CHECK_EXIT(r, 0);
    // Writes to the same q.pdf as the month before, so everything below reads the report of the 90
    // days (31 + 28 + 31).
    const CliRun q = cli->run(
        {"--lang", "en", "report", "--recorder", "1", "--from", "2025-01-01", "--to", "2025-03-31", "--out", "q.pdf"});
    CHECK_EXIT(q, 0);
    const QStringList all = PdfLines(cli->file("q.pdf"));
    const QStringList last = all.filter(QRegularExpression(QStringLiteral("Page \\d+ of \\d+$")));
    QVERIFY(last.size() >= 3);
    // The last word of the last footer is the total; as many footers as this total means that no
    // page lacks one.
    const int pages = last.last().section(u' ', -1).toInt();
    QCOMPARE(last.size(), pages);
    bool continued = false;
    // A table can't be continued on the first page. Reading the pages one by one makes sure that
    // the title and its heading row are on the same page.
    for (int page = 2; page <= pages; ++page) {
        const QStringList text = PdfLines(cli->file("q.pdf"), page);
        const qsizetype at = text.indexOf(QStringLiteral("Soil moisture (%): daily statistics (continued)"));
        if (at < 0)
            continue;
        continued = true;
        // The heading row again under the title (its longer headings on two lines).
        const QStringList heading = text.mid(at + 1, 3);
        QVERIFY2(std::any_of(heading.cbegin(), heading.cend(),
                             [](const QString &l) { return l.startsWith(QStringLiteral("Day Records Minimum")); }),
                 qPrintable(heading.join(u'\n')));
    }
    // Without this the loop would also pass if no page had a continued table.
    QVERIFY(continued);
    // Days without records keep their row: 0 records, then dashes for minimum, maximum, their
    // times and the mean. The first and the last day show that both ends of the period are
    // included.
    CheckLines(all, {QStringLiteral("2025-01-01 0 — — — — —"), QStringLiteral("2025-03-31 0 — — — — —")});
}

void TestReportCli::allRecorders()
{
    const CliRun r = cli->run({"--json", "--lang", "en", "report", "--all-recorders", "--from", "2025-03-02",
                               "--period", "day", "--out", "all.pdf"});
    CHECK_EXIT(r, 0);
    const QJsonArray reports = LastJson(r.out).value("reports").toArray();
    // Both recorders have records on 2 March. The second one's excursion is its newest record,
    // 45.00 at 12:20, which counts although no record follows it.
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(1).toObject().value("name").toString(), QStringLiteral("Station 7 on COM2"));
    QCOMPARE(reports.at(1).toObject().value("excursions").toInt(), 1);
    if (Pdftotext().isEmpty())
        QSKIP("pdftotext is missing (poppler-utils)");
    // Each recorder from a page of its own.
    const QStringList first = PdfLines(cli->file("all.pdf"), 1);
    // Page 1 must hold the first recorder's title and not the second's, which has to turn up later
    // in the document.
    QVERIFY(first.contains(QStringLiteral("Recorder report: Station 2 on COM1")));
    QVERIFY(!first.contains(QStringLiteral("Recorder report: Station 7 on COM2")));
    QVERIFY(PdfLines(cli->file("all.pdf")).contains(QStringLiteral("Recorder report: Station 7 on COM2")));
}

// With a site list, "every recorder" is the list's, under its names; one the archive has
// nothing of yet is told and left out.
void TestReportCli::allRecordersOfTheSite()
{
    // Station 2 on COM1 is in the archive but not in this list, so one report remains, named
    // "South". The empty name of the second line makes the message fall back to the port and
    // station.
    cli->writeFile("site.set", "\"COM2\",7,\"South\",1,10000\r\n\"COM9\",1,\"\",1,10000\r\n");
    const CliRun r = cli->run({"--json", "--lang", "en", "report", "--all-recorders", "--from", "2025-03-02",
                               "--period", "day", "--out", "site.pdf"});
    CHECK_EXIT(r, 0);
    const QJsonArray reports = LastJson(r.out).value("reports").toArray();
    // The recorder without data is a message on standard error and no failure: the exit code above
    // stays 0.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).toObject().value("name").toString(), QStringLiteral("South"));
    QVERIFY2(r.err.contains(QStringLiteral("COM9 station 1 (COM9 / 1) of the site list has nothing in the archive yet")),
             qPrintable(r.err));
}

// Each call runs the program on the same folder "site", so a second call regenerates the site over
// the first. A failed run is logged and returns an empty path, which the callers check for.
QString TestReportCli::writeSite()
{
    const CliRun r = cli->run({"--json", "--lang", "en", "report", "--site", "--html", "site"});
    if (r.exitCode != 0)
        qWarning("%s", qPrintable(r.err));
    return r.exitCode == 0 ? cli->file("site") : QString();
}

void TestReportCli::siteRewritesOnlyWhatChanged()
{
    const QString site = writeSite();
    QVERIFY(!site.isEmpty());
    // The state after the first run, against which all later runs are compared.
    const QMap<QString, FileStamp> first = Stamps(site);
    // One set of month files for each recorder, as all records lie in March 2025. recorder-1 is
    // Station 2 and recorder-2 is Station 7.
    QCOMPARE(QStringList(first.keys()),
             (QStringList{"index.html", "recorder-1/2025-03.csv", "recorder-1/2025-03.html", "recorder-1/2025-03.svg",
                          "recorder-1/index.html", "recorder-2/2025-03.csv", "recorder-2/2025-03.html",
                          "recorder-2/2025-03.svg", "recorder-2/index.html", "style.css"}));
    const QStringList page = HtmlRows(ReadText(QDir(site).filePath("recorder-1/2025-03.html")));
    CheckLines(page, ExpectedLines(true).mid(0, 10));

    // Twice more from the same archive: no file is written again.
    for (int i = 0; i < 2; ++i) {
        const CliRun again = cli->run({"--json", "--lang", "en", "report", "--site", "--html", "site"});
        CHECK_EXIT(again, 0);
        // The program's own count and the stamps are checked separately: a file that was rewritten
        // but not counted would still show up in the stamps.
        QCOMPARE(LastJson(again.out).value("written").toInt(), 0);
        QCOMPARE(Stamps(site), first);
    }

    // A new download of Station 7: only its pages, its chart and the index change.
    {
        // The block closes the archive before the program runs again.
        qd::archive::Archive archive;
        QVERIFY(archive.open(qd::archive::SqliteLocation(cli->dir())));
        QByteArray memory;
        // The first three records repeat what carol's download brought (20.00, 20.00, 45.00); the
        // fourth, 21.00 at 12:30, is the one that is new.
        for (int k = 0; k < 4; ++k)
            memory += qd::sim::EncodeRecord({QDateTime(QDate(2025, 3, 2), QTime(12, 10 * k), Qt::UTC),
                                             k == 2   ? 4500
                                             : k == 3 ? 2100
                                                      : 2000,
                                             500});
        QVERIFY(archive
                    .storeDownload(
                        report_archive::Download(7, "COM2", memory, "dave", QDateTime(QDate(2025, 3, 2), QTime(14, 0))))
                    .ok);
    }
    QVERIFY(!writeSite().isEmpty());
    const QMap<QString, FileStamp> after = Stamps(site);
    QStringList changed;
    // A file that did not exist before is compared with a default stamp of zeros and therefore
    // counts as changed.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (first.value(it.key()) != it.value())
            changed << it.key();
    // style.css and all of recorder-1 are missing from this list: Station 2 got no new data, so
    // its files must keep their stamps.
    QCOMPARE(changed, (QStringList{"index.html", "recorder-2/2025-03.csv", "recorder-2/2025-03.html",
                                   "recorder-2/2025-03.svg", "recorder-2/index.html"}));
    const QStringList index = HtmlRows(ReadText(QDir(site).filePath("index.html")));
    // The newest record is now 21.00, so the state goes from above the limit back to normal, and
    // dave replaces carol as the last download.
    QVERIFY2(index.contains(QStringLiteral("Station 7 on COM2 COM2 7 2025-03-02 12:30:00 21.00 5.00 normal "
                                           "2025-03-02 14:00:00 (dave) 2025-03")),
             qPrintable(index.join(u'\n')));
}

void TestReportCli::siteInBrowser()
{
    const QString browser = Chromium();
    if (browser.isEmpty())
        QSKIP("chromium is missing: the web site is not opened in a browser");
    const QString site = writeSite();
    QVERIFY(!site.isEmpty());
    QTemporaryDir profile; // a fresh profile for every run of the browser
    // Numbers the profile folders: the first page uses 1 and 2, the second 3 and 4, one for
    // reading the DOM and one for the screenshot.
    int runs = 0;
    // Beside the test program and not in a temporary folder, so that the pictures are still there
    // after the test.
    const QString shots = QDir(QCoreApplication::applicationDirPath()).filePath("report-screenshots");
    QDir().mkpath(shots);

    struct Page {
        QString path;
        QStringList rows;      // table rows the DOM holds
        QStringList resources; // files it loads besides itself
    };
    // Station 7 still has its 45.00 here, as init() has prepared the archive anew, so the index
    // shows one normal and one alarmed recorder.
    const QList<Page> pages{
        {"index.html",
         {"Station 2 on COM1 COM1 2 2025-03-02 09:50:00 30.50 10.00 normal 2025-03-02 10:00:00 (bob) 2025-03",
          "Station 7 on COM2 COM2 7 2025-03-02 12:20:00 45.00 5.00 Soil moisture above the upper limit "
          "2025-03-02 13:00:00 (carol) 2025-03"},
         {"style.css"}},
        {"recorder-1/2025-03.html", ExpectedLines(true).mid(0, 10), {"style.css", "recorder-1/2025-03.svg"}},
    };
    for (const Page &page : pages) {
        const QString url = QUrl::fromLocalFile(QDir(site).filePath(page.path)).toString();
        // A browser that may not reach anything but the folder, and says which files it read.
        QStringList args{"--headless",
                         "--disable-gpu",
                         "--no-first-run",
                         "--disable-background-networking",
                         "--disable-component-update",
                         "--disable-sync",
                         "--user-data-dir=" + profile.filePath(QString::number(++runs)),
                         "--host-resolver-rules=MAP * ~NOTFOUND",
                         "--enable-logging=stderr",
                         "--v=1"};
        // Chromium refuses to start as root with its sandbox on, as happens in containers.
        if (::geteuid() == 0)
            args << "--no-sandbox";
        QProcess dump;
        // --dump-dom prints the document after the browser has parsed it, so the rows are checked
        // as the browser understood them and not as they were written.
        dump.start(browser, args + QStringList{"--dump-dom", url});
        QVERIFY2(dump.waitForFinished(120000), "chromium did not finish");
        const QString dom = QString::fromUtf8(dump.readAllStandardOutput());
        // The logging switches above send the browser's log to standard error; the names of the
        // files it loaded are taken from there.
        const QString log = QString::fromUtf8(dump.readAllStandardError());
        CheckLines(HtmlRows(dom), page.rows);

        // Every file the page asked for exists in the site's folder, and nothing else was asked for.
        static const QRegularExpression loaded(QStringLiteral("FileURLLoader::Start: (\\S+)"));
        QStringList read;
        for (auto m = loaded.globalMatch(log); m.hasNext();) {
            const QString file = QUrl(m.next().captured(1)).toLocalFile();
            QVERIFY2(QFileInfo(file).isFile(), qPrintable("failed request: " + file));
            read << QDir(site).relativeFilePath(file);
        }
        // A file may be loaded more than once and the order of loading is not fixed, so both lists
        // are made comparable by removing repeats and sorting.
        read.removeDuplicates();
        read.sort();
        QStringList wanted = page.resources + QStringList{page.path};
        wanted.sort();
        // Equality works both ways: a file loaded beyond the expected ones fails the test, and so
        // does a style sheet or chart that was not asked for.
        QCOMPARE(read, wanted);
        QVERIFY(!dom.contains(QStringLiteral("<script")));
        // Finds links with a scheme, such as "https:" or "file:". Relative links like
        // "recorder-1/index.html" have none and pass.
        static const QRegularExpression outside(QStringLiteral("(src|href)=\"[a-z]+:"));
        QVERIFY2(!outside.match(dom).hasMatch(), "a page refers to something outside its folder");

        // The slash is replaced so that all pictures lie in one folder: "recorder-1/2025-03.html"
        // gives "recorder-1-2025-03.html.png". The copy is needed because replace() changes the
        // string it is called on.
        const QString shot = QDir(shots).filePath(QString(page.path).replace(u'/', u'-') + ".png");
        QProcess picture;
        args.replaceInStrings(QRegularExpression(QStringLiteral("^--user-data-dir=.*")),
                              "--user-data-dir=" + profile.filePath(QString::number(++runs)));
        picture.start(browser, args + QStringList{"--window-size=1280,1600", "--screenshot=" + shot, url});
        QVERIFY(picture.waitForFinished(120000));
        // The size is 0 for a missing file, so this also covers a browser that ended without
        // writing a picture.
        QVERIFY2(QFileInfo(shot).size() > 10000, qPrintable(shot));
        qInfo("screenshot for review: %s", qPrintable(shot));
    }
}

// Each row gives arguments the program must refuse and a part of the message that has to name the
// reason; refused() checks what all the rows have in common.
void TestReportCli::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("no --out") << QStringList{"report", "--recorder", "1"} << "report needs --out FILE.pdf";
    QTest::newRow("not a pdf") << QStringList{"report", "--recorder", "1", "--out", "r.png"} << "--out FILE.pdf";
    QTest::newRow("unknown period") << QStringList{"report",   "--recorder", "1",     "--from", "2025-03-01",
                                                   "--period", "year",       "--out", "r.pdf"}
                                    << "--period needs day, week or month, not \"year\"";
    QTest::newRow("period without from") << QStringList{"report", "--recorder", "1",    "--period",
                                                        "week",   "--out",      "r.pdf"}
                                         << "--period needs --from";
    QTest::newRow("period and to") << QStringList{"report",     "--recorder", "1",   "--from", "2025-03-01", "--to",
                                                  "2025-03-02", "--period",   "day", "--out",  "r.pdf"}
                                   << "either --period or --to";
    QTest::newRow("from after to") << QStringList{"report", "--recorder", "1",     "--from", "2025-03-02",
                                                  "--to",   "2025-03-01", "--out", "r.pdf"}
                                   << "--from must come before --to";
    QTest::newRow("not a day") << QStringList{"report", "--recorder", "1", "--from", "March", "--out", "r.pdf"}
                               << "--from needs a day";
    // The archive holds two recorders, so leaving out --recorder is ambiguous.
    QTest::newRow("two recorders, none chosen") << QStringList{"report", "--out", "r.pdf"} << "--recorder R is needed";
    QTest::newRow("unknown recorder") << QStringList{"report", "--recorder", "9", "--out", "r.pdf"}
                                      << "the archive has no recorder \"9\"";
    QTest::newRow("one and all") << QStringList{"report", "--recorder", "1", "--all-recorders", "--out", "r.pdf"}
                                 << "either --recorder or --all-recorders";
    QTest::newRow("site without folder") << QStringList{"report", "--site"} << "--html DIR";
    QTest::newRow("site with a pdf") << QStringList{"report", "--site", "--html", "s", "--out", "r.pdf"}
                                     << "--out is for the PDF";
    QTest::newRow("html without site") << QStringList{"report", "--recorder", "1", "--html", "s", "--out", "r.pdf"}
                                       << "--html is for the web site";
    // limits.set is a regular file written by init(), so nothing can be created below it, not even
    // by root, whom permissions would not stop.
    QTest::newRow("unwritable pdf") << QStringList{"report", "--recorder", "1", "--out", "limits.set/r.pdf"} << "r.pdf";
    QTest::newRow("unwritable site") << QStringList{"report", "--site", "--html", "limits.set/s"} << "limits.set";
}

void TestReportCli::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    // The language is fixed because the expected parts of the messages are English.
    const CliRun r = cli->run(QStringList{"--lang", "en"} + args);
    CHECK_EXIT(r, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    // A refusal must leave no output behind, neither the PDF nor the site's folder.
    QVERIFY(!QFileInfo::exists(cli->file("r.pdf")));
    QVERIFY(!QFileInfo::exists(cli->file("s")));
}

QTEST_MAIN(TestReportCli) // the report draws its charts: a QApplication, offscreen
#include "tst_report_cli.moc"
