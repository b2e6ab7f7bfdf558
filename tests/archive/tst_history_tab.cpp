// The "历史记录" tab of the window on a real archive.db: the recorder list, the range,
// the table that fetches as it scrolls, the summary, the exports and the buddies, the
// chart of the range and the records outside the alarm limits.
#include "ArchiveFixture.h"
#include "SimRig.h"
#include "app/ui/ChartLimitsStore.h"
#include "app/ui/ChartRecordView.h"
#include "app/ui/FileDialogs.h"
#include "app/ui/HistoryPanel.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "archive/HistoryModel.h"
#include "export/XlrdReader.h"
#include "text/SettingsLine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QValueAxis>

using namespace qd;
using namespace qd::archive;
using namespace qd::ui;

namespace {
const QDateTime Start(QDate(2025, 4, 1), QTime(0, 0), Qt::UTC);
constexpr int Records = 4000; // one a minute: 1 April 00:00 to 3 April 18:39
} // namespace

class TestHistoryTab : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabShowsRecorderAndRange();
    void scrollingFetchesMore();
    void exportsGoToDataFolder();
    void exportWriteErrorKeepsTheName_data();
    void exportWriteErrorKeepsTheName();
    void renameAndLabels();
    void damagedArchiveToldAtStart();
    void unreachableServerToldAtStart();
    void chartOfSimulatedDownload();
    void emptyRangeChartsThatRange();
    void recordsOutsideLimits();
    void outsideValuesStandOutPerRecorder();
    void staysResponsiveWhileTheArchiveWaits();
    void importFromTheTab();

private:
    template <typename T> T *control(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    void makeWindow();
    // Every question the tab asked the archive's thread has its answer.
    bool answered();
    void openTab();
    void show(const QString &recorder, QDate from, QDate to);

    std::unique_ptr<QTemporaryDir> dir;
    MainWindow *window = nullptr;
    QList<Message> messages;
};

void TestHistoryTab::init()
{
    dir = std::make_unique<QTemporaryDir>();
    {
        Archive archive;
        QVERIFY(archive.open(SqliteLocation(dir->path())));
        QByteArray memory = MemoryOf(Records, Start);
        memory[7 * 12 + 3] = char(0x15); // month 15: no date
        QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 2}, memory)).ok);
        QVERIFY(archive.storeDownload(DownloadOf({QStringLiteral("COM1"), 3}, MemoryOf(30, Start))).ok);
    }
    messages.clear();
    SetMessageHandler([this](const Message &m) {
        messages.append(m);
        return true;
    });
    makeWindow();
    window->resize(900, 700);
}

// The window with its archive opened (on the archive's thread: the answer is waited for).
void TestHistoryTab::makeWindow()
{
    MainWindowOptions options;
    options.programDir = dir->path();
    window = new MainWindow(options, nullptr);
    QSignalSpy opened(window, &MainWindow::archiveOpened);
    QVERIFY(window->load());
    QVERIFY(opened.wait(10000));
}

bool TestHistoryTab::answered()
{
    auto *panel = window->findChild<HistoryPanel *>();
    return QTest::qWaitFor([panel] { return !panel->busy(); }, 10000);
}

void TestHistoryTab::cleanup()
{
    delete window;
    window = nullptr;
    SetMessageHandler({});
    dir.reset();
}

void TestHistoryTab::openTab()
{
    auto *tabs = control<QTabWidget>("SSTab1");
    QCOMPARE(tabs->tabText(3), QStringLiteral("历史记录"));
    tabs->setCurrentIndex(3);
    QVERIFY(answered());
}

void TestHistoryTab::show(const QString &recorder, QDate from, QDate to)
{
    control<QPushButton>("cmdHistoryRefresh")->click();
    QVERIFY(answered());
    auto *box = control<QComboBox>("cboHistoryRecorder");
    const int index = box->findText(recorder, Qt::MatchStartsWith);
    QVERIFY2(index >= 0, qPrintable(recorder));
    box->setCurrentIndex(index);
    control<QDateEdit>("dtHistoryFrom")->setDate(from);
    control<QDateEdit>("dtHistoryTo")->setDate(to);
    control<QPushButton>("cmdHistoryQuery")->click();
    QVERIFY(answered());
}

void TestHistoryTab::tabShowsRecorderAndRange()
{
    openTab();
    auto *recorder = control<QComboBox>("cboHistoryRecorder");
    QCOMPARE(recorder->count(), 2);
    QCOMPARE(recorder->itemText(0), QStringLiteral("Station 2 on COM1（4000 条）"));
    QCOMPARE(control<QDateEdit>("dtHistoryFrom")->date(), QDate(2025, 4, 1));
    QCOMPARE(control<QDateEdit>("dtHistoryTo")->date(), QDate(2025, 4, 3));
    const QString summary = control<QLabel>("lblHistorySummary")->text();
    QVERIFY2(summary.contains(QStringLiteral("共 3999 条")), qPrintable(summary));
    QVERIFY(summary.contains(QStringLiteral("第一条 2025-04-01 00:00:00")));
    QVERIFY(summary.contains(QStringLiteral("最后一条 2025-04-03 18:39:00")));
    QVERIFY(summary.contains(QStringLiteral("另有 1 条")));

    // One day only: 1440 records and the undated one.
    control<QDateEdit>("dtHistoryFrom")->setDate(QDate(2025, 4, 2));
    control<QDateEdit>("dtHistoryTo")->setDate(QDate(2025, 4, 2));
    control<QPushButton>("cmdHistoryQuery")->click();
    QVERIFY(answered());
    QVERIFY(control<QLabel>("lblHistorySummary")->text().contains(QStringLiteral("共 1440 条")));
    auto *table = control<QTableView>("tblHistory");
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("2025-04-02 00:00:00"));

    // "从" after "到": told, nothing queried.
    control<QDateEdit>("dtHistoryFrom")->setDate(QDate(2025, 4, 3));
    control<QDateEdit>("dtHistoryTo")->setDate(QDate(2025, 4, 2));
    control<QPushButton>("cmdHistoryQuery")->click();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].text.contains(QStringLiteral("不能晚于")));
}

void TestHistoryTab::scrollingFetchesMore()
{
    window->show();
    openTab();
    auto *table = control<QTableView>("tblHistory");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(table->model()->rowCount(), HistoryModel::PageSize);
    // Scrolling to the end asks the model for more, a page at a time.
    for (int i = 0; i < 100 && table->model()->rowCount() < Records; ++i) {
        table->scrollToBottom();
        QVERIFY(answered());
        QApplication::processEvents();
    }
    QCOMPARE(table->model()->rowCount(), Records);
    QCOMPARE(table->model()->index(Records - 1, 0).data().toString(), QStringLiteral("2025年15月01日00时07分00秒"));
}

void TestHistoryTab::exportsGoToDataFolder()
{
    openTab();
    control<QDateEdit>("dtHistoryFrom")->setDate(QDate(2025, 4, 3));
    control<QDateEdit>("dtHistoryTo")->setDate(QDate(2025, 4, 3));
    control<QPushButton>("cmdHistoryQuery")->click();
    QVERIFY(answered());
    // Each export asks where, starting in the data folder; the name offered is taken.
    QList<SaveFileRequest> asked;
    SetSaveFileHandler([&asked](const SaveFileRequest &r) {
        asked << r;
        return r.path;
    });
    control<QPushButton>("cmdHistoryCsv")->click();
    control<QPushButton>("cmdHistoryXls")->click();
    QVERIFY(answered());
    SetSaveFileHandler({});
    const QDir data(QDir(dir->path()).filePath(QStringLiteral("data")));
    QCOMPARE(asked.size(), 2);
    for (const SaveFileRequest &r : asked)
        QCOMPARE(QFileInfo(r.path).absoluteDir(), data);
    QVERIFY(asked[0].path.endsWith(QStringLiteral(".csv")));
    QVERIFY(asked[1].path.endsWith(QStringLiteral(".xls")));
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].text.startsWith(QStringLiteral("CSV文件已成功生成，文件所在位置为")));
    QVERIFY(messages[1].text.startsWith(QStringLiteral("EXCEL数据表已成功生成，文件所在位置为")));
    const QStringList csv = data.entryList({QStringLiteral("*.csv")});
    QCOMPARE(csv.size(), 1);
    QCOMPARE(data.entryList({QStringLiteral("*.xls")}).size(), 1);
    QFile f(data.filePath(csv[0]));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 3 April 00:00 .. 18:39 is 1120 records, the undated one, the heading.
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size() - 1, 1120 + 1 + 1);
    QCOMPARE(lines[1].left(19), QByteArray("2025-04-03 00:00:00"));

    // The workbook's headings name the channels' measurement types (3 and 2) and units.
    READ_WITH_XLRD(xls, asked[1].path);
    QCOMPARE(xls.cell(0, 1, 0).toArray().at(1).toString(), QStringLiteral("日期"));
    QCOMPARE(xls.cell(0, 1, 1).toArray().at(1).toString(), QStringLiteral("土壤水分 (%)"));
    QCOMPARE(xls.cell(0, 1, 2).toArray().at(1).toString(), QStringLiteral("环境湿度 (%RH)"));
    QCOMPARE(xls.cell(0, 2, 0).toArray().at(1).toString(), QStringLiteral("2025年04月03日00时00分00秒 "));
}

// A file that cannot be written (its folder is a file): told, and the dialog comes again
// with the name typed, for every export of the tab.
void TestHistoryTab::exportWriteErrorKeepsTheName_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("workbook") << "cmdHistoryXls";
    QTest::newRow("CSV") << "cmdHistoryCsv";
}

void TestHistoryTab::exportWriteErrorKeepsTheName()
{
    QFETCH(QString, button);
    openTab();
    QFile blocker(dir->filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = blocker.fileName() + QStringLiteral("/range.out");
    QStringList asked;
    SetSaveFileHandler([&](const SaveFileRequest &r) {
        asked << r.path;
        return asked.size() == 1 ? impossible : QString(); // then cancelled
    });
    window->findChild<QPushButton *>(button)->click();
    QVERIFY(answered());
    SetSaveFileHandler({});
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1], impossible);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QVERIFY2(messages[0].text.contains(QStringLiteral("range.out")), qPrintable(messages[0].text));
}

void TestHistoryTab::renameAndLabels()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    openTab();
    for (const char *name : {"lblHistoryRecorder", "lblHistoryName", "lblHistoryFrom", "lblHistoryTo"})
        QVERIFY2(control<QLabel>(name)->buddy(), name);
    // Where the controls of the two top rows are: a new name must not move them.
    const auto places = [this] {
        QList<QRect> at;
        for (const char *name : {"cboHistoryRecorder", "txtHistoryName", "cmdHistoryRename", "cmdHistoryRefresh",
                                 "dtHistoryFrom", "dtHistoryTo", "cmdHistoryQuery", "chkHistoryOutside"})
            at << control<QWidget>(name)->geometry();
        return at;
    };
    QApplication::processEvents();
    const QList<QRect> before = places();
    control<QLineEdit>("txtHistoryName")->setText(QStringLiteral("温室 A"));
    control<QPushButton>("cmdHistoryRename")->click();
    QVERIFY(answered());
    QCOMPARE(control<QComboBox>("cboHistoryRecorder")->itemText(0), QStringLiteral("温室 A（4000 条）"));
    QApplication::processEvents();
    QCOMPARE(places(), before);
    control<QLineEdit>("txtHistoryName")->setText(QStringLiteral("北区三号温室的土壤水分记录仪（东侧）"));
    control<QPushButton>("cmdHistoryRename")->click();
    QVERIFY(answered());
    QApplication::processEvents();
    QCOMPARE(places(), before);
    // The channel headings follow the sensor types of the window.
    QCOMPARE(control<QTableView>("tblHistory")->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("土壤水分 (%)"));
}

void TestHistoryTab::damagedArchiveToldAtStart()
{
    delete window;
    QFile f(QDir(dir->path()).filePath(QStringLiteral("archive.db")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(10000, 'z'));
    f.close();
    messages.clear();
    makeWindow();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].text.contains(QStringLiteral("已损坏")));
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("archive.damaged-*.db")}).size(), 1);
    openTab();
    QCOMPARE(control<QComboBox>("cboHistoryRecorder")->count(), 0);
}

void TestHistoryTab::unreachableServerToldAtStart()
{
    delete window;
    QTemporaryDir noServer; // a socket folder nobody listens in
    QVERIFY(WriteSettingsFile(QDir(dir->path()).filePath(QStringLiteral("archive.set")),
                              {{noServer.path(), 5432, QStringLiteral("qd"), QStringLiteral("site")}}));
    messages.clear();
    makeWindow(); // the window works without its archive
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains(QStringLiteral("无法连接 PostgreSQL 服务器")), qPrintable(messages[0].text));
    QVERIFY(messages[0].text.contains(QStringLiteral("qd4715-cli archive password")));
    openTab();
    QVERIFY(control<QLabel>("lblHistorySummary")->text().contains(QStringLiteral("记录存档未打开")));
}

void TestHistoryTab::chartOfSimulatedDownload()
{
    // The simulated recorder holds 90 records five minutes apart from 22:00 on 10 May,
    // with two hours missing after the 60th and one record whose month is no month.
    SimRig rig(0);
    const QDateTime first(QDate(2025, 5, 10), QTime(22, 0));
    QVector<sim::StoredRecord> stored;
    QVector<QDateTime> dated;
    for (int i = 0; i < 90; ++i) {
        const QDateTime t = first.addSecs(300LL * i + (i >= 60 ? 7200 : 0));
        stored.append({t, 1000 + i, 2000});
        if (i != 70)
            dated.append(t);
    }
    rig.recorder.loadRecords(stored);
    QByteArray memory = rig.recorder.memory();
    memory[70 * 12 + 3] = char(0x15);
    rig.recorder.setMemory(memory);
    {
        Archive archive;
        QVERIFY(archive.open(SqliteLocation(dir->path())));
        const ArchiveResult r = archive.storeDownload(rig.fullDownload());
        QVERIFY2(r.ok && r.stored == 90, qPrintable(r.error));
    }

    window->show();
    openTab();
    show(QStringLiteral("Station 2 on COM3"), QDate(2025, 5, 10), QDate(2025, 5, 11));
    auto *chart = control<ChartRecordView>("chartHistory");
    QCOMPARE(chart->canvas()->records().size(), 0); // read when its page is opened
    control<QTabWidget>("tabHistoryView")->setCurrentWidget(chart);
    QVERIFY(answered());
    chartview::ChartCanvas *canvas = chart->canvas();
    QCOMPARE(canvas->records().size(), 89);
    QCOMPARE(canvas->records().time.first(), dated.first().toMSecsSinceEpoch());
    QCOMPARE(canvas->records().time.last(), dated.last().toMSecsSinceEpoch());
    QCOMPARE(canvas->records().value[0][1], 10.01f);
    QCOMPARE(canvas->note(), QStringLiteral("1 条记录日期无效，未画出"));
    QCOMPARE(canvas->fullRange(), std::pair(dated.first().toMSecsSinceEpoch(), dated.last().toMSecsSinceEpoch()));
    QCOMPARE(canvas->lines(0).size(), 2); // the two hours missing break the line
    // Names and units as the table's headings (sensor types 3 and 2).
    QVERIFY2(canvas->valueAxis(0)->titleText().endsWith(QStringLiteral("土壤水分 (%)")),
             qPrintable(canvas->valueAxis(0)->titleText()));
    QVERIFY(canvas->valueAxis(1)->titleText().endsWith(QStringLiteral("环境湿度 (%RH)")));
    QVERIFY(chart->statisticsText().contains(QStringLiteral("（89条）")));

    // Another range while the chart is open: drawn at once, the undated record still told.
    show(QStringLiteral("Station 2 on COM3"), QDate(2025, 5, 11), QDate(2025, 5, 11));
    const qsizetype nextDay =
        std::count_if(dated.cbegin(), dated.cend(), [](const QDateTime &t) { return t.date() == QDate(2025, 5, 11); });
    QCOMPARE(canvas->records().size(), nextDay);
    QCOMPARE(canvas->records().time.first(), QDateTime(QDate(2025, 5, 11), QTime(0, 0)).toMSecsSinceEpoch());
    QCOMPARE(canvas->records().undated, 1);
    QVERIFY(control<QLabel>("lblHistorySummary")->text().contains(QStringLiteral("共 %1 条").arg(nextDay)));
}

// Days without records: the chart is of those days, empty, not of the present hour.
void TestHistoryTab::emptyRangeChartsThatRange()
{
    openTab();
    show(QStringLiteral("Station 3 on COM1"), QDate(2025, 5, 1), QDate(2025, 5, 2));
    auto *chart = control<ChartRecordView>("chartHistory");
    control<QTabWidget>("tabHistoryView")->setCurrentWidget(chart);
    QVERIFY(answered());
    QCOMPARE(chart->canvas()->records().size(), 0);
    QCOMPARE(chart->canvas()->shownFrom(), QDateTime(QDate(2025, 5, 1), QTime(0, 0)).toMSecsSinceEpoch());
    QCOMPARE(chart->canvas()->shownTo(), QDateTime(QDate(2025, 5, 3), QTime(0, 0)).toMSecsSinceEpoch());
}

void TestHistoryTab::recordsOutsideLimits()
{
    // The 30 records of station 3: channel 1 is 0.07 × i, channel 2 0.13 × i.
    openTab();
    show(QStringLiteral("Station 3 on COM1"), QDate(2025, 4, 1), QDate(2025, 4, 1));
    auto *outside = control<QCheckBox>("chkHistoryOutside");
    auto *summary = control<QLabel>("lblHistorySummary");
    auto *table = control<QTableView>("tblHistory");
    outside->setChecked(true);
    QVERIFY(answered());
    QVERIFY2(summary->text().contains(QStringLiteral("尚未设置报警限值")), qPrintable(summary->text()));
    QCOMPARE(table->model()->rowCount(), 0);

    // Above 1.40 on channel 1 (records 21 to 29; record 20 lies on the limit) and below
    // 0.26 on channel 2 (records 0 and 1).
    charts::Limits limits{};
    limits[0].upper = 1.40;
    limits[1].lower = 0.26;
    QString error;
    QVERIFY2(window->findChild<ChartLimitsStore *>()->set(limits, &error), qPrintable(error));
    QVERIFY(answered());
    QVERIFY2(summary->text().contains(QStringLiteral("超出报警限值的记录共 11 条")), qPrintable(summary->text()));
    QCOMPARE(table->model()->rowCount(), 11);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("2025-04-01 00:00:00"));
    QCOMPARE(table->model()->index(2, 0).data().toString(), QStringLiteral("2025-04-01 00:21:00"));
    QCOMPARE(table->model()->index(2, 1).data().toString(), QStringLiteral("1.47"));
    // The chart shows the limits over the whole range.
    QCOMPARE(control<ChartRecordView>("chartHistory")->canvas()->limits(), limits);

    // Unticked: every record, and the count of those outside in the summary.
    outside->setChecked(false);
    QVERIFY(answered());
    QCOMPARE(table->model()->rowCount(), 30);
    QVERIFY2(summary->text().contains(QStringLiteral("共 30 条")), qPrintable(summary->text()));
    QVERIFY(summary->text().contains(QStringLiteral("超出报警限值 11 条")));
}

// The table colours the values outside the limits of the recorder shown: station 3 has
// limits of its own, station 2 the limits for every recorder.
void TestHistoryTab::outsideValuesStandOutPerRecorder()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    openTab();
    auto *store = window->findChild<ChartLimitsStore *>();
    const charts::Limits all{charts::ChannelLimits{std::nullopt, 1.40}, charts::ChannelLimits{}};
    const charts::Limits own{charts::ChannelLimits{std::nullopt, 0.70}, charts::ChannelLimits{}};
    QVERIFY(store->set(all, nullptr));
    // By the place, as an earlier program kept them: they hold for the recorder seen there.
    QVERIFY(store->setForRecorder(charts::RecorderRef{0, QStringLiteral("COM1"), 3}, own, nullptr));
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("recorderlimits.set"))));

    // Station 3: channel 1 is 0.07 × i; above 0.70 from record 11 on (record 10 lies on it).
    show(QStringLiteral("Station 3 on COM1"), QDate(2025, 4, 1), QDate(2025, 4, 1));
    auto *table = control<QTableView>("tblHistory");
    const auto outside = [table](int row, int column) {
        return table->model()->index(row, column).data(HistoryModel::OutsideRole).toBool();
    };
    QVERIFY(!outside(10, 1));
    QVERIFY(outside(11, 1));
    QVERIFY(!outside(11, 2)); // no limit of channel 2
    QVERIFY(!outside(11, 0));
    QVERIFY2(control<QLabel>("lblHistorySummary")->text().contains(QStringLiteral("超出报警限值 19 条")),
             qPrintable(control<QLabel>("lblHistorySummary")->text()));
    QCOMPARE(control<ChartRecordView>("chartHistory")->canvas()->limits(), own);
    // Drawn red on a light red ground.
    QApplication::processEvents();
    const QRect cell = table->visualRect(table->model()->index(11, 1));
    const QImage shot = table->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(cell.left() + 2, cell.center().y()), QColor(0xff, 0xe0, 0xe0));
    const QRect inside = table->visualRect(table->model()->index(10, 1));
    QVERIFY(shot.pixelColor(inside.left() + 2, inside.center().y()) != QColor(0xff, 0xe0, 0xe0));

    // Station 2 has none of its own: the limits for every recorder.
    show(QStringLiteral("Station 2 on COM1"), QDate(2025, 4, 1), QDate(2025, 4, 1));
    QCOMPARE(control<ChartRecordView>("chartHistory")->canvas()->limits(), all);
}

// Another program holds the archive's write lock for a second: meanwhile the window's
// event loop goes on (a timer ticks, "当前时间" is handled) while the rename waits for the
// lock and the query waits behind it; when the lock is given back both answers land.
void TestHistoryTab::staysResponsiveWhileTheArchiveWaits()
{
    openTab();
    const QString connection = QStringLiteral("other program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        other.setDatabaseName(QDir(dir->path()).filePath(QStringLiteral("archive.db")));
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(20);
        QTimer::singleShot(100, this, [this] {
            control<QLineEdit>("txtHistoryName")->setText(QStringLiteral("温室 B"));
            control<QPushButton>("cmdHistoryRename")->click(); // a write: it waits for the lock
            control<QDateEdit>("dtHistoryFrom")->setDate(QDate(2025, 4, 2));
            control<QDateEdit>("dtHistoryTo")->setDate(QDate(2025, 4, 2));
            control<QPushButton>("cmdHistoryQuery")->click();
        });
        QTimer::singleShot(500, this, [this] { control<QPushButton>("cmdCurrent")->click(); });
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        QVERIFY2(ticks >= 20, qPrintable(QStringLiteral("%1 ticks").arg(ticks)));
        QVERIFY(!control<QLineEdit>("txtTime(6)")->text().isEmpty()); // filled from the computer's clock
        QVERIFY(window->findChild<HistoryPanel *>()->busy());
        QCOMPARE(control<QLabel>("lblHistorySummary")->text(), QStringLiteral("…"));
        QCOMPARE(control<QComboBox>("cboHistoryRecorder")->itemText(0), QStringLiteral("Station 2 on COM1（4000 条）"));
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(connection);

    QVERIFY(answered());
    QCOMPARE(control<QComboBox>("cboHistoryRecorder")->itemText(0), QStringLiteral("温室 B（4000 条）"));
    QVERIFY2(control<QLabel>("lblHistorySummary")->text().contains(QStringLiteral("共 1440 条")),
             qPrintable(control<QLabel>("lblHistorySummary")->text()));
    QCOMPARE(control<QTableView>("tblHistory")->model()->index(0, 0).data().toString(),
             QStringLiteral("2025-04-02 00:00:00"));
    QVERIFY(messages.isEmpty());
}

// "导入文件…": a raw text of archived records goes to their recorder; one of records no
// recorder holds goes to the recorder the operator names in the dialog.
void TestHistoryTab::importFromTheTab()
{
    openTab();
    const auto raw = [](const QByteArray &memory) {
        QString text;
        for (char c : memory)
            text += QStringLiteral(" %1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
        return text.toUtf8();
    };
    QFile known(dir->filePath(QStringLiteral("known.txt")));
    QVERIFY(known.open(QIODevice::WriteOnly));
    known.write(raw(MemoryOf(30, Start)));
    known.close();
    QFile other(dir->filePath(QStringLiteral("other.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(raw(MemoryOf(20, Start.addDays(40), 5)));
    other.close();

    // The dialog asks for the recorder of other.txt: a new name.
    QString asked;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QInputDialog *>(w); d && d->objectName() == QLatin1String("dlgImportRecorder")) {
                asked = d->labelText();
                d->setTextValue(QStringLiteral("Field C"));
                d->accept();
            }
    });
    answer.start(20);
    messages.clear();
    window->findChild<HistoryPanel *>()->importPaths({known.fileName(), other.fileName()});
    QVERIFY(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 10000));
    answer.stop();
    QVERIFY2(asked.contains(QStringLiteral("1 个文件")), qPrintable(asked));
    const QString summary = messages.last().text;
    QVERIFY2(summary.contains(
                 QStringLiteral("known.txt：0 条新记录，30 条已在存档中，0 条无法读取（记录仪“Station 3 on COM1”）")),
             qPrintable(summary));
    QVERIFY2(
        summary.contains(QStringLiteral("other.txt：20 条新记录，0 条已在存档中，0 条无法读取（记录仪“Field C”）")),
        qPrintable(summary));
    QVERIFY(answered());
    auto *recorders = control<QComboBox>("cboHistoryRecorder");
    QVERIFY(recorders->findText(QStringLiteral("Field C（20 条）")) >= 0);
}

QTEST_MAIN(TestHistoryTab)
#include "tst_history_tab.moc"
