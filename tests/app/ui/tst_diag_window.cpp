// The window's link diagnostics against simulated recorders: "查找设备" finds the two
// stations of a line and takes one into the settings; the traffic monitor dock shows
// the frames, filters, saves, and listens only while it is open. On the steered clock.
#include "app/ui/DiagPanel.h"
#include "app/ui/FindDeviceDialog.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "app/ui/TrafficMonitorDock.h"
#include "app/ui/TrafficMonitorModel.h"
#include "common/TestClock.h"
#include "diag/LinkStats.h"
#include "diag/TrafficLog.h"
#include "modbus/Frames.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::ui;

// Runs the main window against two simulated recorders on one simulated port, and checks the
// device search and the traffic monitor through their widgets. init sets the port to 9600 through
// comm.set but lets stations 2 and 7 answer at 4800 only, so requests fail until a search result
// or the test itself changes the rate. Requests go through the line and link of the window's
// context, and searches are driven by stepping the test clock until the scan reports its end.
class TestDiagWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findDeviceListsBothStationsAndTakesOne();
    void findDeviceRefusesABadRange();
    void findDeviceTellsALateStationAndWhatItSearched();
    void monitorShowsFiltersAndSaves();
    void monitorConcludesWhenEveryExchangeFails();
    void everyBoxHasItsLabel();

private:
    // Finds a widget below the main window by type and object name; the result is null when either
    // does not fit. The search dialog and the dock are asked for their own children instead.
    template <typename T> T *c(const QString &name) const { return m_window->findChild<T *>(name); }
    DiagPanel *panel() const { return m_window->findChild<DiagPanel *>(); }

    std::unique_ptr<TestClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<sim::Recorder> m_two, m_seven;
    std::unique_ptr<MainWindow> m_window;
    // Not owned here: the makePort callback creates the port under the parent it is given. Treat
    // the pointer as dead once m_window is reset.
    sim::SimulatedPort *m_port = nullptr;
};

void TestDiagWindow::init()
{
    SetMessageHandler([](const Message &) { return false; });
    // Created before the recorders and the window and released after them, so the steered clock is
    // in place for their whole life.
    m_clock = std::make_unique<TestClock>();
    m_dir = std::make_unique<QTemporaryDir>();
    QFile comm(m_dir->filePath(QStringLiteral("comm.set")));
    QVERIFY(comm.open(QIODevice::WriteOnly));
    // Port 1 at 9600: the tests later find COM1 in the port list and 9600 as the rate to which a
    // search must return.
    comm.write("1,9600\r\n");
    comm.close();
    m_two = std::make_unique<sim::Recorder>();
    m_seven = std::make_unique<sim::Recorder>();
    // With recording off, the record counts loaded below stay at 12 and 70, the numbers the tests
    // read back.
    for (auto *r : {m_two.get(), m_seven.get()})
        r->setRecording(false);
    m_two->setStation(2);
    m_two->loadDemoRecords(12);
    m_seven->setStation(7);
    m_seven->loadDemoRecords(70);
    // Both answer at 4800 only, a rate the baud list does not offer.
    m_two->setOwnBaud(4800);
    m_seven->setOwnBaud(4800);
    MainWindowOptions options;
    options.programDir = m_dir->path();
    // Both recorders sit on the one port, like two stations on a shared line. The port is handed
    // raw pointers to them, so they must outlive it.
    options.makePort = [this](QObject *parent) {
        m_port = new sim::SimulatedPort(m_two.get(), parent);
        m_port->addRecorder(m_seven.get());
        return m_port;
    };
    m_window = std::make_unique<MainWindow>(options);
    QString error;
    QVERIFY2(m_window->load(&error), qPrintable(error));
    QVERIFY(m_port->isOpen());
}

void TestDiagWindow::cleanup()
{
    // The window is released before the recorders, because its port was given plain pointers to
    // them. The clock goes last, after everything that may still use it.
    m_window.reset();
    m_two.reset();
    m_seven.reset();
    m_dir.reset();
    m_clock.reset();
    SetMessageHandler({});
}

void TestDiagWindow::findDeviceListsBothStationsAndTakesOne()
{
    QVERIFY(c<QPushButton>(QStringLiteral("cmdFindDevice")));
    FindDeviceDialog *dialog = panel()->openFindDevice();
    // Ends the range just past station 7, so both stations fall inside it and the search stays
    // short.
    dialog->findChild<QLineEdit *>(QStringLiteral("txtFindLast"))->setText(QStringLiteral("8"));
    // The spy must exist before the click, or an end reported early would be missed and the wait
    // below would run to its limit.
    QSignalSpy finished(&dialog->scan(), &diag::DeviceScan::finished);
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFindStart"))->click();
    QVERIFY(m_clock->runUntil([&] { return !finished.isEmpty(); }, 30000));
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tblFound"));
    // Column 1 is the baud rate, 3 the station and 4 the number of stored records. The rows must
    // read 4800, 2, 12 and then 7 with 70, in order of station.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("4800"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("2"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("12"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("7"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("70"));
    QCOMPARE(m_port->baudRate(), 9600); // back as it was
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblFindStatus"))->text().contains(QStringLiteral("找到 2 台")));

    // One click takes station 7 into the settings: port, baud (a new entry) and station.
    table->selectRow(1);
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFindUse"))->click();
    // Polled, since the new settings need not have reached the port when the click returns.
    QTRY_COMPARE(m_port->baudRate(), 4800);
    QCOMPARE(c<QComboBox>(QStringLiteral("Combo2"))->currentText(), QStringLiteral("4800"));
    QCOMPARE(c<QComboBox>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("COM1"));
    QCOMPARE(c<QLineEdit>(QStringLiteral("txtStationID"))->text(), QStringLiteral("7"));
    QVERIFY(m_port->isOpen());
    // The next read goes to the found recorder and gets its answer.
    QByteArray reply;
    // The reply is captured by reference and read right after submit, so the job must have run by
    // the time submit returns. Register 38 holds the number of records.
    m_window->context().line->submit(
        [&] { reply = m_window->context().link->request(BuildRead(7, Function::ReadHolding, 38, 1), 200); });
    // Station, function and byte count take one byte each, the register two and the CRC two, which
    // makes 7. The register's high byte comes first, so index 4 is its low byte: 70 for station 7.
    QCOMPARE(reply.size(), 7);
    QCOMPARE(int(quint8(reply[4])), 70);
}

void TestDiagWindow::findDeviceRefusesABadRange()
{
    FindDeviceDialog *dialog = panel()->openFindDevice();
    // 300 lies above 247, the highest station allowed. The refusal must come before the scan
    // starts, so the spy on the link has to stay empty.
    dialog->findChild<QLineEdit *>(QStringLiteral("txtFindFirst"))->setText(QStringLiteral("300"));
    QSignalSpy sent(m_window->context().link, &Link::frameSent);
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFindStart"))->click();
    QVERIFY(!dialog->scan().running());
    QCOMPARE(sent.size(), 0);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblFindStatus"))->text().contains(QStringLiteral("1 到 247")));
}

void TestDiagWindow::findDeviceTellsALateStationAndWhatItSearched()
{
    // Station 7 answers 60 ms late: found with a longer wait, and told with the wait to set.
    m_seven->setFaults(*sim::ParseFaults(QStringLiteral("slow:60")));
    FindDeviceDialog *dialog = panel()->openFindDevice();
    const auto box = [&](const char *name) { return dialog->findChild<QLineEdit *>(QString::fromLatin1(name)); };
    auto *notes = dialog->findChild<QLabel *>(QStringLiteral("lblFindNotes"));
    auto *status = dialog->findChild<QLabel *>(QStringLiteral("lblFindStatus"));
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tblFound"));
    // The range 5 to 9 leaves station 2 out, so one row is expected although both recorders are on
    // the line.
    box("txtFindFirst")->setText(QStringLiteral("5"));
    box("txtFindLast")->setText(QStringLiteral("9"));
    QSignalSpy finished(&dialog->scan(), &diag::DeviceScan::finished);
    const auto search = [&] {
        // The same spy serves three searches. Without clearing it, the end of the previous one
        // would satisfy the wait at once and the old table would be checked.
        finished.clear();
        dialog->findChild<QPushButton *>(QStringLiteral("cmdFindStart"))->click();
        return m_clock->runUntil([&] { return !finished.isEmpty(); }, 60000);
    };
    QVERIFY(search());
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("7"));
    QVERIFY2(table->item(0, 5)->text().endsWith(QStringLiteral("（迟）")), qPrintable(table->item(0, 5)->text()));
    QVERIFY(!notes->isHidden());
    QVERIFY2(notes->text().startsWith(QStringLiteral("4800 时，站 7 在 ")) &&
                 notes->text().contains(QStringLiteral(" ms 后才应答：请把“每次等待”设为 ")),
             qPrintable(notes->text()));

    // With that wait given, every try waits it and station 7 is in time.
    const QString suggested = notes->text().section(QStringLiteral("设为 "), 1).section(u' ', 0, 0);
    // The suggestion is cut out of the note itself: the text after "设为 " up to the next space.
    // This proves that the number shown to the user works when typed in as it stands.
    box("txtFindTimeout")->setText(suggested);
    // Throws away the waits recorded during the first search, so that the list taken below covers
    // the second one only.
    m_clock->takeWaits();
    QVERIFY(search());
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 5)->text().endsWith(QStringLiteral("（迟）")), false);
    QVERIFY(notes->isHidden());
    const QList<int> waits = m_clock->takeWaits();
    // An empty list would equal the empty list built in the next check, so it is ruled out first.
    // That check then compares against as many copies of the suggested wait as there were waits.
    QVERIFY(!waits.isEmpty());
    QCOMPARE(waits, QList<int>(waits.size(), suggested.toInt()));

    // Nothing found: what was searched, rate by rate.
    m_seven->setFaults(*sim::ParseFaults(QStringLiteral("silent")));
    // An emptied wait box is accepted, unlike a number out of range: the search below still runs
    // to its end.
    box("txtFindTimeout")->clear();
    QVERIFY(search());
    QCOMPARE(table->rowCount(), 0);
    QVERIFY2(status->text().contains(QStringLiteral("没有找到记录仪")) &&
                 status->text().contains(
                     QStringLiteral("已查找 COM1（simulated recorder）：9600 8N1 站 5–9，19200 8N1 站 5–9，")),
             qPrintable(status->text()));

    // A wait outside 10 ms to 5 s is refused before anything is sent.
    box("txtFindTimeout")->setText(QStringLiteral("5"));
    QSignalSpy sent(m_window->context().link, &Link::frameSent);
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFindStart"))->click();
    QVERIFY(!dialog->scan().running());
    QCOMPARE(sent.size(), 0);
    QVERIFY2(status->text().contains(QStringLiteral("10 到 5000")), qPrintable(status->text()));
}

void TestDiagWindow::monitorShowsFiltersAndSaves()
{
    // Set on the port directly, past the settings, so the recorders can hear the requests without
    // a search first.
    m_port->setBaudRate(4800); // the recorders' rate
    Link *link = m_window->context().link;
    // Sends one request for the record count and ignores the result, since the test looks at what
    // the monitor made of it. The wait is 200, which station 9 lets run out.
    auto read = [&](quint8 station) {
        m_window->context().line->submit([&] { link->request(BuildRead(station, Function::ReadHolding, 38, 1), 200); });
    };
    m_window->show();
    // Closed: nothing recorded.
    TrafficMonitorDock *dock = panel()->monitor();
    // This exchange must leave no entry in the log, yet it counts in the footer's statistics
    // further down.
    read(2);
    QCOMPARE(dock->log().entries().size(), 0);

    const int height = m_window->height();
    c<QPushButton>(QStringLiteral("cmdTrafficMonitor"))->click();
    QVERIFY(dock->isVisible());
    // Beside the tabs or floating, never below them: the window keeps its height.
    QCOMPARE(m_window->height(), height);
    QCOMPARE(dock->parentWidget(), c<QMainWindow>(QStringLiteral("dockHost")));
    read(2);
    read(9); // nobody there
    TrafficMonitorModel &model = dock->model();
    // Two rows per exchange: request and reply for station 2, then request and missing reply for
    // station 9. Row 1 is therefore station 2's answer with its 12 records.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(1, TrafficMonitorModel::Meaning), Qt::DisplayRole).toString(),
             QStringLiteral("站 2 读保持寄存器应答 值 12"));
    dock->findChild<QCheckBox *>(QStringLiteral("chkMonitorErrors"))->setChecked(true);
    // The failed exchange with its request.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, TrafficMonitorModel::Meaning), Qt::DisplayRole).toString(),
             QStringLiteral("站 9 读保持寄存器 地址 38 数量 1"));
    QCOMPARE(model.data(model.index(1, TrafficMonitorModel::Meaning), Qt::DisplayRole).toString(),
             QStringLiteral("无应答"));

    dock->findChild<QPushButton *>(QStringLiteral("cmdMonitorPause"))->click();
    read(2);
    // While paused, the log keeps the 4 entries it had, although the request still goes out. The
    // log also holds all 4 while the errors filter shows 2 rows.
    QCOMPARE(dock->log().entries().size(), 4);
    dock->findChild<QPushButton *>(QStringLiteral("cmdMonitorPause"))->click();

    // The footer: the session's statistics, counted also while the monitor was closed.
    dock->updateFooter();
    // Four requests: one with the monitor closed, two with it open and one while paused. The three
    // to station 2 succeed and the one to station 9 times out, so neither closing nor pausing
    // stops the count.
    const QString footer = dock->findChild<QLabel *>(QStringLiteral("lblMonitorStats"))->text();
    QVERIFY2(footer.startsWith(QStringLiteral("请求 4 · 正确 3 · 超时 1")), qPrintable(footer));
    // Per station and function; no diagnosis while exchanges succeed.
    QCOMPARE(dock->findChild<QLabel *>(QStringLiteral("lblMonitorBreakdown"))->text(),
             QStringLiteral("站 2 读保持寄存器：请求 3，正确 3；站 9 读保持寄存器：请求 1，正确 0，无应答 1"));
    QVERIFY(dock->findChild<QLabel *>(QStringLiteral("lblMonitorDiagnosis"))->isHidden());

    QString error;
    const QString csv = m_dir->filePath(QStringLiteral("errors.csv"));
    // The errors filter is still on, so the file gets the two filtered rows and not all four
    // entries.
    QVERIFY(dock->saveTo(csv, &error));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().count('\n'), 3); // header, the unanswered request and its missing reply

    dock->findChild<QPushButton *>(QStringLiteral("cmdMonitorClear"))->click();
    QCOMPARE(model.rowCount(), 0);
    // The same button closes the dock again. Closing must also detach the log from the link, or it
    // would go on collecting frames unseen.
    c<QPushButton>(QStringLiteral("cmdTrafficMonitor"))->click();
    QVERIFY(!dock->isVisible());
    QVERIFY(!dock->log().attached());
    QCOMPARE(m_window->height(), height);
}

void TestDiagWindow::monitorConcludesWhenEveryExchangeFails()
{
    // At 9600 neither recorder hears a thing: the footer says what that points at.
    m_window->show();
    c<QPushButton>(QStringLiteral("cmdTrafficMonitor"))->click();
    TrafficMonitorDock *dock = panel()->monitor();
    // Three unanswered requests and no successful one are enough for a diagnosis. In the test
    // above, a single timeout among successes gives none.
    for (int k = 0; k < 3; ++k)
        m_window->context().line->submit(
            [&] { m_window->context().link->request(BuildRead(2, Function::ReadHolding, 38, 1), 200); });
    // Called directly, so the check does not depend on when the footer next refreshes by itself.
    dock->updateFooter();
    auto *diagnosis = dock->findChild<QLabel *>(QStringLiteral("lblMonitorDiagnosis"));
    QVERIFY(!diagnosis->isHidden());
    QCOMPARE(diagnosis->text(), QStringLiteral("诊断：完全没有应答：请检查接线、供电、站号和波特率"));
}

void TestDiagWindow::everyBoxHasItsLabel()
{
    FindDeviceDialog *dialog = panel()->openFindDevice();
    // The boxes are looked up as plain QWidget, so the loop works for whatever kind of input each
    // one is. On failure the message gives the name of the box without a label.
    for (const char *box : {"cboFindPorts", "txtFindFirst", "txtFindLast", "txtFindTimeout"}) {
        QWidget *w = dialog->findChild<QWidget *>(QString::fromLatin1(box));
        QVERIFY(w);
        bool labelled = false;
        // One label with this box as its buddy is enough. The buddy is what lets a label's
        // shortcut move the focus to its box.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            labelled = labelled || label->buddy() == w;
        QVERIFY2(labelled, box);
    }
}

QTEST_MAIN(TestDiagWindow)
#include "tst_diag_window.moc"
