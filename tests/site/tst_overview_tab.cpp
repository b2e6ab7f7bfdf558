// The "站点总览" tab on the offscreen platform, with the window's simulated line holding
// two recorders and the archive in a real archive.db: the table of the site, "全部下载"
// with its one summary and the rows it colours, the live reading of every recorder with
// its alarms (a recorder with limits of its own judged by them), a double click that
// opens the recorder's history, "加入站点" of 查找设备 and the site entry dialog with its
// labels. On the steered clock.
#include "app/ui/ChartLimitsStore.h"
#include "app/ui/DiagPanel.h"
#include "app/ui/FindDeviceDialog.h"
#include "app/ui/HistoryPanel.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "app/ui/OverviewPanel.h"
#include "app/ui/SiteEntryDialog.h"
#include "app/ui/SiteOverviewModel.h"
#include "common/TestClock.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"
#include "site/SiteFile.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::ui;
using namespace qd::site;

Q_DECLARE_METATYPE(qd::site::VisitSummary)

class TestOverviewTab : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void downloadAllPollAndHistory();
    void entriesByHandAndFromFindDevice();

private:
    template <typename T> T *c(const QString &name) const { return m_window->findChild<T *>(name); }
    OverviewPanel *panel() const { return m_window->findChild<OverviewPanel *>(); }
    bool settled()
    {
        return QTest::qWaitFor([this] { return !panel()->busy(); }, 20000);
    }
    void openTab();

    std::unique_ptr<TestClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<sim::Recorder> m_two, m_seven;
    std::unique_ptr<MainWindow> m_window;
    QList<Message> m_messages;
    QString m_refused;
};

void TestOverviewTab::init()
{
    qRegisterMetaType<VisitSummary>();
    m_messages.clear();
    SetMessageHandler([this](const Message &m) {
        m_messages.append(m);
        return true;
    });
    m_clock = std::make_unique<TestClock>();
    m_clock->flowWhenIdle();
    m_dir = std::make_unique<QTemporaryDir>();
    const auto write = [this](const char *name, const QByteArray &bytes) {
        QFile f(m_dir->filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("comm.set", "1,9600\r\n");
    write("link.set", "1,0\r\n");
    QTcpServer server; // a port of 127.0.0.1 where nothing listens any more
    QVERIFY(server.listen(QHostAddress::LocalHost));
    m_refused = QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort());
    server.close();
    QString error;
    QVERIFY(WriteSiteFile(m_dir->path(),
                          {{"COM1", 2, QStringLiteral("北区")},
                           {"COM1", 9, QStringLiteral("已关机")},
                           {"COM1", 7, QStringLiteral("南区"), true, 1000},
                           {m_refused, 1, QStringLiteral("泵房")}},
                          &error));
    m_two = std::make_unique<sim::Recorder>();
    m_seven = std::make_unique<sim::Recorder>();
    for (auto *r : {m_two.get(), m_seven.get()})
        r->setRecording(false);
    m_two->setStation(2);
    m_two->loadDemoRecords(120);
    m_seven->setStation(7);
    m_seven->loadDemoRecords(30, m_seven->clock().addSecs(-5000));
    MainWindowOptions options;
    options.programDir = m_dir->path();
    options.timing = LinkTiming{true, 0};
    options.user = QStringLiteral("alice");
    options.makePort = [this](QObject *parent) {
        auto *port = new sim::SimulatedPort(m_two.get(), parent);
        port->addRecorder(m_seven.get());
        return port;
    };
    m_window = std::make_unique<MainWindow>(options);
    m_window->resize(1100, 700);
    QSignalSpy opened(m_window.get(), &MainWindow::archiveOpened);
    QVERIFY2(m_window->load(&error), qPrintable(error));
    QVERIFY(opened.wait(10000));
}

void TestOverviewTab::cleanup()
{
    m_window.reset();
    m_two.reset();
    m_seven.reset();
    m_dir.reset();
    m_clock.reset();
    SetMessageHandler({});
}

void TestOverviewTab::openTab()
{
    auto *tabs = c<QTabWidget>(QStringLiteral("SSTab1"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("站点总览"));
    tabs->setCurrentIndex(4);
    QVERIFY(settled());
}

void TestOverviewTab::downloadAllPollAndHistory()
{
    openTab();
    SiteOverviewModel *model = panel()->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->data(model->index(0, ColVisit), Qt::DisplayRole).toString(), QStringLiteral("从未下载"));

    QSignalSpy done(panel(), &OverviewPanel::downloadedAll);
    c<QPushButton>(QStringLiteral("cmdSiteDownloadAll"))->click();
    QVERIFY(!c<QPushButton>(QStringLiteral("cmdSiteDownloadAll"))->isEnabled());
    QVERIFY(done.wait(60000));
    QVERIFY(settled());
    // One summary at the end, a line per recorder.
    QCOMPARE(m_messages.size(), 1);
    const QString summary = m_messages.first().text;
    QVERIFY2(summary.contains(QStringLiteral("北区（COM1 / 2）：完成，新记录 120 条")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("已关机（COM1 / 9）：记录仪没有应答，已跳过")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("南区（COM1 / 7）：完成，新记录 30 条")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("泵房（%1 / 1）：连接未建立，已跳过").arg(m_refused)),
             qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("共 4 台，新记录 150 条，2 台未完成")), qPrintable(summary));

    // The rows that need a visit are red where they need it.
    const auto brush = [&](int row, int column) {
        return model->data(model->index(row, column), Qt::BackgroundRole).value<QBrush>().color();
    };
    QCOMPARE(model->rows().at(0).visit->user, QStringLiteral("alice"));
    QVERIFY(!model->data(model->index(0, ColVisit), Qt::BackgroundRole).isValid()); // nothing to do
    QCOMPARE(brush(1, ColVisit), QColor(0xf8, 0xcc, 0xcc));
    QCOMPARE(brush(3, ColName), QColor(0xf8, 0xcc, 0xcc));
    QVERIFY(model->data(model->index(1, ColVisit), Qt::ToolTipRole).toString().contains(QStringLiteral("没有应答")));
    QCOMPARE(model->rows().at(2).memory->records, 30);

    // The live reading of every recorder, with an upper limit the values are above.
    charts::Limits limits{};
    limits[0].upper = -100.0;
    QString error;
    QVERIFY(ChartLimitsStore::of(m_window->context())->set(limits, &error));
    QVERIFY(settled());
    c<QPushButton>(QStringLiteral("cmdSitePoll"))->click();
    QVERIFY(panel()->polling());
    auto *alarms = c<QListWidget>(QStringLiteral("lstSiteAlarms"));
    QVERIFY(m_clock->runUntil([&] { return alarms->count() >= 2; }, 10000));
    QVERIFY(alarms->item(0)->text().contains(QStringLiteral("高于上限")));
    QVERIFY(model->rows().at(0).live);
    QCOMPARE(model->rows().at(0).attention[ColAlarm], Attention::Act);
    // South is read every second, north every ten, for five seconds more.
    const int before = int(alarms->count());
    m_clock->run(5000);
    QVERIFY(panel()->polling());
    c<QPushButton>(QStringLiteral("cmdSitePollStop"))->click();
    QVERIFY(!panel()->polling());
    QCOMPARE(alarms->count(), before); // one alarm per recorder while it stays outside

    // North gets limits of its own its values are inside: polled again, only south (by
    // the limits for every recorder) raises alarms, and north's row is not in alarm.
    charts::Limits wide{};
    wide[0].upper = 1.0e6;
    QVERIFY2(ChartLimitsStore::of(m_window->context())->setForRecorder(model->rows().at(0).recorder(), wide, &error),
             qPrintable(error));
    QVERIFY(settled());
    alarms->clear();
    c<QPushButton>(QStringLiteral("cmdSitePoll"))->click();
    QVERIFY(m_clock->runUntil([&] { return alarms->count() >= 1 && model->rows().at(0).live; }, 15000));
    m_clock->run(2000);
    c<QPushButton>(QStringLiteral("cmdSitePollStop"))->click();
    for (int i = 0; i < alarms->count(); ++i)
        QVERIFY2(alarms->item(i)->text().startsWith(QStringLiteral("南区")), qPrintable(alarms->item(i)->text()));
    QCOMPARE(model->rows().at(0).alarm[0], charts::LimitSide::Inside);
    QCOMPARE(model->rows().at(0).attention[ColAlarm], Attention::None);
    QCOMPARE(model->rows().at(2).alarm[0], charts::LimitSide::Above);

    // A double click opens the recorder's history.
    auto *table = c<QTableView>(QStringLiteral("tblSite"));
    const qint64 south = model->rows().at(2).recorderId;
    QVERIFY(south > 0);
    emit table->doubleClicked(model->index(2, ColName));
    auto *history = c<QComboBox>(QStringLiteral("cboHistoryRecorder"));
    QVERIFY(QTest::qWaitFor([&] { return history->currentData().toLongLong() == south; }, 10000));
    QCOMPARE(c<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 3);
}

void TestOverviewTab::entriesByHandAndFromFindDevice()
{
    openTab();
    // The entry dialog: every box named by its label, its input checked.
    SiteEntryDialog dialog({"COM1", 1}, m_window.get());
    for (const char *box : {"txtSiteLink", "txtSiteStation", "txtSiteName", "chkSiteFetched", "txtSitePeriod"}) {
        QWidget *w = dialog.findChild<QWidget *>(QLatin1String(box));
        QVERIFY(w);
        bool labelled = false;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labelled = labelled || label->buddy() == w;
        QVERIFY2(labelled, box);
    }
    dialog.findChild<QLineEdit *>(QStringLiteral("txtSiteLink"))->setText(QStringLiteral("/etc/passwd"));
    QString problem;
    QVERIFY(!dialog.entry(&problem));
    QVERIFY(problem.contains(QStringLiteral("/etc/passwd")));
    dialog.findChild<QLineEdit *>(QStringLiteral("txtSiteLink"))->setText(QStringLiteral("tcp://10.0.0.5:4001"));
    dialog.findChild<QLineEdit *>(QStringLiteral("txtSiteName"))->setText(QStringLiteral("网关后"));
    const auto entry = dialog.entry(&problem);
    QVERIFY2(entry, qPrintable(problem));
    panel()->addEntry(*entry);
    QVERIFY(settled());
    QCOMPARE(panel()->entries().size(), 5);

    // 查找设备 finds both stations of the line; one click puts station 7 into the site.
    FindDeviceDialog *find = m_window->findChild<DiagPanel *>()->openFindDevice();
    find->findChild<QLineEdit *>(QStringLiteral("txtFindLast"))->setText(QStringLiteral("8"));
    QSignalSpy finished(&find->scan(), &diag::DeviceScan::finished);
    find->findChild<QPushButton *>(QStringLiteral("cmdFindStart"))->click();
    QVERIFY(m_clock->runUntil([&] { return !finished.isEmpty(); }, 60000));
    auto *found = find->findChild<QTableWidget *>(QStringLiteral("tblFound"));
    QCOMPARE(found->rowCount(), 2);
    // Station 7 is in the site already: it stays as it is, its name kept.
    found->selectRow(1);
    find->findChild<QPushButton *>(QStringLiteral("cmdFindAddToSite"))->click();
    QVERIFY(settled());
    QCOMPARE(panel()->entries().size(), 5);
    QCOMPARE(panel()->entries().at(2).name, QStringLiteral("南区"));
    // Off the list, the same click brings it back as found.
    SiteEntries without = panel()->entries();
    RemoveEntry(without, "COM1", 7);
    QVERIFY(WriteSiteFile(m_dir->path(), without));
    find->findChild<QPushButton *>(QStringLiteral("cmdFindAddToSite"))->click();
    QVERIFY(settled());
    const SiteRead file = ReadSiteFile(m_dir->path());
    QCOMPARE(file.entries.size(), 5);
    QCOMPARE(file.entries.last().place(), QStringLiteral("COM1 / 7"));
    QCOMPARE(file.entries.last().name, QString());
}

QTEST_MAIN(TestOverviewTab)
#include "tst_overview_tab.moc"
