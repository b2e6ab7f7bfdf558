// The "历史记录" tab of the window on a real archive.db: the recorder list, the range,
// the table that fetches as it scrolls, the summary, the exports and the buddies.
#include "ArchiveFixture.h"
#include "text/SettingsLine.h"
#include "app/ui/HistoryPanel.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "archive/HistoryModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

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
    void renameAndLabels();
    void damagedArchiveToldAtStart();
    void unreachableServerToldAtStart();

private:
    template <typename T> T *control(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    void openTab();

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
    MainWindowOptions options;
    options.programDir = dir->path();
    window = new MainWindow(options, nullptr);
    window->resize(900, 700);
    QVERIFY(window->load());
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
    control<QPushButton>("cmdHistoryCsv")->click();
    control<QPushButton>("cmdHistoryXls")->click();
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].text.startsWith(QStringLiteral("CSV文件已成功生成，文件所在位置为")));
    QVERIFY(messages[1].text.startsWith(QStringLiteral("EXCEL数据表已成功生成，文件所在位置为")));
    const QDir data(QDir(dir->path()).filePath(QStringLiteral("data")));
    const QStringList csv = data.entryList({QStringLiteral("*.csv")});
    QCOMPARE(csv.size(), 1);
    QCOMPARE(data.entryList({QStringLiteral("*.xls")}).size(), 1);
    QFile f(data.filePath(csv[0]));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 3 April 00:00 .. 18:39 is 1120 records, the undated one, the heading.
    QCOMPARE(f.readAll().count("\r\n"), 1120 + 1 + 1);
}

void TestHistoryTab::renameAndLabels()
{
    openTab();
    for (const char *name : {"lblHistoryRecorder", "lblHistoryName", "lblHistoryFrom", "lblHistoryTo"})
        QVERIFY2(control<QLabel>(name)->buddy(), name);
    control<QLineEdit>("txtHistoryName")->setText(QStringLiteral("温室 A"));
    control<QPushButton>("cmdHistoryRename")->click();
    QCOMPARE(control<QComboBox>("cboHistoryRecorder")->itemText(0), QStringLiteral("温室 A（4000 条）"));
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
    MainWindowOptions options;
    options.programDir = dir->path();
    window = new MainWindow(options, nullptr);
    QVERIFY(window->load());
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
    MainWindowOptions options;
    options.programDir = dir->path();
    window = new MainWindow(options, nullptr);
    QVERIFY(window->load()); // the window works without its archive
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains(QStringLiteral("无法连接 PostgreSQL 服务器")), qPrintable(messages[0].text));
    QVERIFY(messages[0].text.contains(QStringLiteral("qd4715-cli archive password")));
    openTab();
    QVERIFY(control<QLabel>("lblHistorySummary")->text().contains(QStringLiteral("记录存档未打开")));
}

QTEST_MAIN(TestHistoryTab)
#include "tst_history_tab.moc"
