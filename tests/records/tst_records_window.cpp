// The record frames of the real main window against the simulated recorder: counters,
// the downloads, the record timer, 停止, the processing and export buttons. The window
// runs on a TestClock: the reply waits, the simulated line and Timer3 (on from the
// start, 300 ms) pass in virtual time, so what a tick does and when is exact. One
// download runs on the real clock.
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "app/ui/ProcessingPanel.h"
#include "app/ui/RecordsPanel.h"
#include "app/ui/StationBox.h"
#include "common/DumpLines.h"
#include "common/TestClock.h"
#include "modbus/HexText.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::ui;

namespace {
// Buttons that must go off together while a download runs and come back on when it ends.
// cmdStopGet is left out because it has to stay usable during the run.
const char *const Guarded[] = {"cmdReadOneRec", "cmdRedall",     "Command2", "CmdReadByPage", "cmdReadAllpage",
                               "Command3",      "cmdDoWithData", "Command4", "cmdClearShow"};
// Two records of 12 bytes: the marker 5B 5D, six BCD bytes of date and time, then two signed
// big-endian words in hundredths. In the first, 09 C4 is 2500, so 25.00, and 17 70 is 6000, so
// 60.00. In the second, FF 38 is -200, which shows the sign is kept.
const QString TwoRecords = QStringLiteral(" 5B 5D 12 05 03 14 30 00 09 C4 17 70 5B 5D 12 05 03 14 40 00 FF 38 00 05");
// The text that processing must make of TwoRecords. Values are padded to two digits before the
// point, so -2 becomes -02.00 and 5 hundredths become 00.05; the number after @ counts records
// from 1.
const QString TwoLines = QStringLiteral("2012年05月03日14时30分00秒 25.00 60.00 @1\n"
                                        "2012年05月03日14时40分00秒 -02.00 00.05 @2\n");
// Lets virtual time pass until the condition holds (at most ms), and fails when it does not.
#define RUN_UNTIL(cond, ms) QVERIFY2(clock->runUntil([&] { return bool(cond); }, ms), #cond)
// The same for a value: runs until it is the expected one, then compares.
#define RUN_UNTIL_COMPARE(actual, expected, ms)                                                                        \
    do {                                                                                                               \
        clock->runUntil([&] { return (actual) == (expected); }, ms);                                                   \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)

// Counts CRLF pairs, so a last line without one is not counted. A file that cannot be opened gives
// -1, which keeps a missing file apart from an empty one.
int FileLineCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(f.readAll().count("\r\n"));
}
} // namespace

// Qt Test runs the private slots in the order declared and takes the rows of a test from the slot
// of the same name ending in _data. The members below are the fixture that the tests share.
class TestRecordsWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and, for a test with data, before each row, so no row sees boxes,
    // messages or recorder state left by another.
    void init();
    void cleanup();

    void readRecordInfo();
    void exceptionReplyIsNoCount();
    void clearsAskFirst_data();
    void clearsAskFirst();
    void stationReadWhenFrameIsBuilt_data();
    void stationReadWhenFrameIsBuilt();
    void stopEndsSingleRecordRetries();
    void singlePageTwice();
    void recordTimerThreeRecords();
    void singleRecordTwice();
    void oneClickReadsAndProcesses();
    void stopDuringThirdBlock();
    void oneClickProcessesAfterStop();
    void failedBlockIsTold();
    void zeroPagesReadsNothing();
    void singleReadFailureKeepsNumber_data();
    void singleReadFailureKeepsNumber();
    void badBoxesSendNothing_data();
    void badBoxesSendNothing();
    void processingTwoRecords();
    void clearButtons();
    void exportTwoRecords();
    void exportRefusals_data();
    void exportRefusals();

private:
    // The lookups go by object name and give null for an unknown name or a widget of another type.
    // The tests use the result unchecked, so renaming a widget in the window means changing the
    // names here too.
    QLineEdit *edit(const char *name) { return window->findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) { return window->findChild<QPushButton *>(QLatin1String(name)); }
    QPlainTextEdit *area(const char *name) { return window->findChild<QPlainTextEdit *>(QLatin1String(name)); }
    QWidget *progressPanel() { return window->findChild<QWidget *>(QStringLiteral("PicCounter")); }
    bool guardedEnabled(bool enabled);
    QStringList messageTexts() const;

    std::unique_ptr<TestClock> clock;
    // dir, recorder and window are owned by the fixture: init() makes them and cleanup() deletes
    // them in a fixed order.
    QTemporaryDir *dir = nullptr;
    sim::Recorder *recorder = nullptr;
    MainWindow *window = nullptr;
    // What the window told or asked, in order, collected by the handler that init() installs.
    QList<Message> messages;
    // The reply given to each message. A test sets it to false before the click that leads to the
    // question.
    bool answer = true;
};

// Builds a fresh window on a recorder that is station 2 and holds 25 records. At 12 bytes a record
// the pointer stands at 25 * 12 = 300, which the expected addresses and page counts rest on.
void TestRecordsWindow::init()
{
    clock = std::make_unique<TestClock>(); // before the window: its timers start on it
    dir = new QTemporaryDir;
    recorder = new sim::Recorder;
    recorder->setRecording(false);
    recorder->setStation(2);
    recorder->loadDemoRecords(25); // pointer 300
    messages.clear();
    answer = true;
    // Installed before the window is made, so a message raised during its construction is
    // collected too. The lambda holds this, which is why cleanup() puts an empty handler in its
    // place.
    SetMessageHandler([this](const Message &m) {
        messages.append(m);
        return answer;
    });
    MainWindowOptions options;
    options.programDir = dir->path();
    options.timing = LinkTiming{true, 0};
    // A local copy of the pointer lets the lambda capture the model by value instead of the
    // fixture. The simulated port keeps talking to this recorder, so the recorder must outlive the
    // window.
    sim::Recorder *model = recorder;
    options.makePort = [model](QObject *parent) -> SerialPort * { return new sim::SimulatedPort(model, parent); };
    window = new MainWindow(options, nullptr);
    QVERIFY(window->context().link->port()->open());
    // Must match the station set on the recorder above, since the address byte of the frames comes
    // from this box.
    edit("txtStationID")->setText(QStringLiteral("2"));
}

// The window goes first, because its port works with the recorder and its timers run on the clock.
// The clock goes last, when nothing is left that could still use it.
void TestRecordsWindow::cleanup()
{
    delete window;
    delete recorder;
    SetMessageHandler({});
    delete dir;
    clock.reset();
}

// True when the whole group is in the state asked for. With some buttons on and some off it is
// false for both arguments, so guardedEnabled(false) says more than !guardedEnabled(true).
bool TestRecordsWindow::guardedEnabled(bool enabled)
{
    for (const char *name : Guarded)
        if (button(name)->isEnabled() != enabled)
            return false;
    return true;
}

QStringList TestRecordsWindow::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts << m.text;
    return texts;
}

// No virtual time is run after the click, so the exchange must be complete when click() returns.
void TestRecordsWindow::readRecordInfo()
{
    // A stale value, so that the 3 found below proves the box was written.
    edit("txtRecPages")->setText(QStringLiteral("9"));
    button("cmdPoint")->click();
    QCOMPARE(edit("txtRecord")->text(), QStringLiteral("25"));
    QCOMPARE(edit("txtRecPoint")->text(), QStringLiteral("300"));
    // Pages are the whole part of pointer / 120, plus one: 300 / 120 gives 2, so 3. A pointer on
    // an exact page boundary also gets the extra page, as oneClickProcessesAfterStop() shows with
    // 4800 and 41.
    QCOMPARE(edit("txtRecPages")->text(), QStringLiteral("3"));
    // Two reads with function 03: one register at 0x26, then two at 0x27. Each frame ends in its
    // CRC, low byte first.
    QCOMPARE(edit("txtCommand")->text(), QStringLiteral("02 03 00 26 00 01 65 F2 02 03 00 27 00 02 74 33 "));
}

// A refused read must not be taken for a number: the count and pointer boxes stay empty and the
// old page number is not replaced by one worked out from nothing.
void TestRecordsWindow::exceptionReplyIsNoCount()
{
    sim::Faults f;
    f.exception = true;
    recorder->setFaults(f);
    edit("txtRecPages")->setText(QStringLiteral("9"));
    button("cmdPoint")->click();
    QCOMPARE(edit("txtRecord")->text(), QString());
    QCOMPARE(edit("txtRecPoint")->text(), QString());
    QCOMPARE(edit("txtRecPages")->text(), QStringLiteral("9"));
}

void TestRecordsWindow::clearsAskFirst_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("yes");
    QTest::newRow("清条数 no") << "cmdClearRecCount" << false;
    QTest::newRow("清条数 yes") << "cmdClearRecCount" << true;
    QTest::newRow("清指针 no") << "cmdWriteREC" << false;
    QTest::newRow("清指针 yes") << "cmdWriteREC" << true;
}

// Each clear asks first and acts on the recorder only after a yes. The row's flag is both the
// answer given and the expected result.
void TestRecordsWindow::clearsAskFirst()
{
    QFETCH(QString, buttonName);
    QFETCH(bool, yes);
    // Fills the record box with 25, so the last check can tell that the clear left it as it was.
    button("cmdPoint")->click();
    answer = yes;
    messages.clear();
    window->findChild<QPushButton *>(buttonName)->click();
    // QTRY_COMPARE waits in real time while events are handled. Running the test clock would not
    // do, as it does not drive another thread.
    QTRY_COMPARE(messages.size(), 1); // after the archive's thread said what is not archived
    QVERIFY(messages[0].question);
    QVERIFY2(messages[0].text.contains(QStringLiteral("25")), qPrintable(messages[0].text));
    const bool countGone = recorder->recordCount() == 0;
    const bool pointerGone = recorder->pointer() == 0;
    if (buttonName == QLatin1String("cmdClearRecCount"))
        QCOMPARE(countGone, yes);
    else
        QCOMPARE(pointerGone, yes);
    QCOMPARE(edit("txtRecord")->text(), QStringLiteral("25")); // the boxes are not changed
}

// The frames column counts what is sent after the download's own frame. The rows with "x" expect
// none, and a message in their place.
void TestRecordsWindow::stationReadWhenFrameIsBuilt_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("newStation");
    QTest::addColumn<int>("frames"); // sent by the queued work
    QTest::newRow("读记录信息") << "cmdPoint"
                                << "3" << 2;
    QTest::newRow("读指针") << "cmdReadAddress"
                            << "3" << 1;
    QTest::newRow("清指针") << "cmdWriteREC"
                            << "3" << 1;
    QTest::newRow("清条数") << "cmdClearRecCount"
                            << "3" << 2;
    QTest::newRow("手动记录") << "Command1"
                              << "3" << 1;
    QTest::newRow("读记录信息, box no longer a number") << "cmdPoint"
                                                        << "x" << 0;
    QTest::newRow("清条数, box no longer a number") << "cmdClearRecCount"
                                                    << "x" << 0;
}

// Work queued behind a download takes the address the box holds when its frames are
// built, not the one it held at the click.
void TestRecordsWindow::stationReadWhenFrameIsBuilt()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, newStation);
    QFETCH(int, frames);
    // One page makes the download a single frame, so whatever follows the first frame comes from
    // the queued work.
    edit("txtRecPages")->setText(QStringLiteral("1"));
    QList<QByteArray> sent;
    connect(window->context().link, &Link::frameSent, this, [&](const QByteArray &frame) {
        sent.append(frame);
        // The size test makes this happen once; without it each later frame would click again. The
        // click comes before the box is changed, so an address taken at the click would be 2 and
        // one taken when the frame is built is the new one.
        if (sent.size() == 1) { // the block is on the line: the click is queued behind it
            window->findChild<QPushButton *>(buttonName)->click();
            edit("txtStationID")->setText(newStation);
        }
    });
    button("CmdReadByPage")->click();
    // The buttons coming back mark the end of the download, not of the work queued behind it. The
    // line must also be idle with an empty queue before the frames are counted.
    RUN_UNTIL(guardedEnabled(true) && !window->context().line->busy() && window->context().line->queued() == 0, 10000);
    if (frames == 0)
        RUN_UNTIL_COMPARE(messageTexts().filter(StationBoxMessage()).size(), 1, 5000);
    QCOMPARE(sent.size(), 1 + frames);
    // The first byte of a Modbus RTU frame is the station address: the download still went to 2,
    // the queued frames go to 3.
    QCOMPARE(quint8(sent[0][0]), quint8(2));
    for (int i = 1; i < sent.size(); ++i)
        QCOMPARE(quint8(sent[i][0]), quint8(3));
}

// Left alone, a failing single read sends three frames, as singleReadFailureKeepsNumber() shows. A
// stop during the first wait must leave it at one, keep the record number and raise no message.
void TestRecordsWindow::stopEndsSingleRecordRetries()
{
    edit("txtRecord")->setText(QStringLiteral("25"));
    edit("txtRecPoint")->setText(QStringLiteral("300"));
    edit("txtRecCount")->setText(QStringLiteral("2"));
    sim::Faults f;
    f.silent = true;
    recorder->setFaults(f);
    QSignalSpy frames(window->context().link, &Link::frameSent);
    // Connected to each frame, so a retry would show up in the count whether or not a further stop
    // was pressed. The 20 ms are virtual and fall inside the wait for the reply.
    connect(window->context().link, &Link::frameSent, this,
            [this] { ClockSingleShot(20, this, [this] { button("cmdStopGet")->click(); }); });
    button("cmdReadOneRec")->click();
    RUN_UNTIL(guardedEnabled(true), 10000);
    QCOMPARE(frames.size(), 1); // no retry after 停止
    QCOMPARE(edit("txtRecCount")->text(), QStringLiteral("2"));
    QVERIFY2(messages.isEmpty(), qPrintable(messageTexts().join(u'|')));
}

// Timer3 is on from the start (300 ms); its first tick finds no record to read and stops
// it, so the two pages read afterwards are the only frames, then and later.
void TestRecordsWindow::singlePageTwice()
{
    auto *timer3 = window->findChild<ClockTimer *>(QStringLiteral("Timer3"));
    QVERIFY(timer3->isActive());
    QCOMPARE(timer3->interval(), 300);
    const double begin = clock->elapsedMs(); // the window was made at this moment
    QList<int> ticks;
    // Times are counted from the window's start and rounded, so they can be compared as whole
    // milliseconds.
    connect(timer3, &ClockTimer::timeout, this, [&] { ticks.append(qRound(clock->elapsedMs() - begin)); });
    QList<QByteArray> sent;
    QList<int> sentAt;
    connect(window->context().link, &Link::frameSent, this, [&](const QByteArray &frame) {
        sent.append(frame);
        sentAt.append(qRound(clock->elapsedMs() - begin));
    });
    // Runs exactly up to the first tick, which is due at 300 and must be handled within this call.
    clock->run(300);
    QCOMPARE(ticks, QList<int>{300});
    QVERIFY(sent.isEmpty());
    QVERIFY(!timer3->isActive());

    edit("txtRecord")->setText(QStringLiteral("25"));
    edit("txtRecCount")->setText(QStringLiteral("1"));
    area("txtReceive")->clear();
    button("Command2")->click();
    RUN_UNTIL_COMPARE(edit("txtRecCount")->text(), QStringLiteral("2"), 5000);
    // The page number can move on before the buttons are back. click() does nothing on a disabled
    // button, so the second press has to wait for both.
    RUN_UNTIL(guardedEnabled(true), 5000);
    button("Command2")->click();
    RUN_UNTIL_COMPARE(edit("txtRecCount")->text(), QStringLiteral("3"), 5000);
    RUN_UNTIL(guardedEnabled(true), 5000);
    QCOMPARE(sent.size(), 2); // the two pages only
    // 3C is 60 registers, so 120 bytes or ten records. The address field is 0 for page 1.
    QCOMPARE(sent[0].toHex(' ').toUpper(), QByteArray("02 04 00 00 00 3C F0 28"));
    // Virtual time stood at 300 at the click, so the first frame went out without any delay.
    QCOMPARE(sentAt[0], 300);
    // Two pages of 120 bytes, joined with no gap or repeat between them.
    const QString expected = ShowHex(recorder->memory().left(240)).mid(1); // no leading space
    QCOMPARE(area("txtReceive")->toPlainText(), expected);
    // The start address of the page read last: (2 - 1) * 120.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblSearchAdd"))->text(), QStringLiteral("120"));
    QVERIFY(messages.isEmpty());

    // Timer3 stopped on its first tick: nothing more is read however long one waits.
    clock->run(3000);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(ticks.size(), 1);
}

// cmdRedall reads one record per timer tick from the number in txtRecCount up to the count in
// txtRecord, then the timer stops itself.
void TestRecordsWindow::recordTimerThreeRecords()
{
    QSignalSpy frames(window->context().link, &Link::frameSent);
    auto *timer = window->findChild<ClockTimer *>(QStringLiteral("Timer3"));
    edit("txtRecord")->setText(QStringLiteral("3"));
    edit("txtRecCount")->setText(QStringLiteral("1"));
    button("cmdRedall")->click();
    // The same timer ticked at 300 ms from the start; the button changes its interval.
    QCOMPARE(timer->interval(), 500);
    QVERIFY(timer->isActive());
    QVERIFY(!progressPanel()->isHidden());
    QVERIFY(guardedEnabled(false));
    QVERIFY(button("cmdStopGet")->isEnabled());
    RUN_UNTIL(!timer->isActive(), 10000);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].at(0).toByteArray().toHex(' ').toUpper(), QByteArray("02 04 00 00 00 06 70 3B"));
    // Record 2 starts at byte (2 - 1) * 12 = 0x0C. The address counts bytes, while the length
    // field counts registers: 6 registers are the 12 bytes of one record.
    QCOMPARE(frames[1].at(0).toByteArray().toHex(' ').toUpper(), QByteArray("02 04 00 0C 00 06 B0 38"));
    // One past the last record read, since the number moves on after each good read.
    QCOMPARE(edit("txtRecCount")->text(), QStringLiteral("4"));
    // Start of the third record, (3 - 1) * 12.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblSearchAdd"))->text(), QStringLiteral("24"));
    QCOMPARE(TextBytes(area("txtReceive")->toPlainText()), recorder->memory().left(36));
    const QStringList lines = area("txtHaveDone")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // Each line begins with the century of its year and ends with its own record number, so a
    // repeated or skipped record would fail here.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(lines[i].startsWith(u"20") && lines[i].endsWith(QStringLiteral("@%1").arg(i + 1)),
                 qPrintable(lines[i]));
    QCOMPARE(FileLineCount(QDir(dir->path()).filePath(QStringLiteral("data.txt"))), 3 + 3 * 2); // growing copies
    QVERIFY(guardedEnabled(true));
    QVERIFY(progressPanel()->isHidden());
}

void TestRecordsWindow::singleRecordTwice()
{
    // Two records written out by hand so that the text can be checked in full. In the first, 00 FA
    // is 250, shown as 02.50, and 01 2C is 300, shown as 03.00.
    recorder->setMemory(QByteArray::fromHex("5B5D14030809101100FA012C5B5D14030809101200FB012D"));
    // The end of the two records, 2 * 12 bytes, to agree with the memory set above.
    recorder->setPointer(24);
    edit("txtRecord")->setText(QStringLiteral("2"));
    edit("txtRecCount")->setText(QStringLiteral("1"));
    area("txtReceive")->clear();
    // Each press reads the record named in txtRecCount and moves the number on, so after press 1
    // the box holds 2. The second press must add to both texts and not replace them.
    for (int press = 1; press <= 2; ++press) {
        button("cmdReadOneRec")->click();
        RUN_UNTIL_COMPARE(edit("txtRecCount")->text(), QString::number(press + 1), 5000);
        RUN_UNTIL(guardedEnabled(true), 5000);
    }
    QCOMPARE(area("txtReceive")->toPlainText(),
             QStringLiteral("5B 5D 14 03 08 09 10 11 00 FA 01 2C 5B 5D 14 03 08 09 10 12 00 FB 01 2D"));
    QCOMPARE(area("txtHaveDone")->toPlainText(), QStringLiteral("2014年03月08日09时10分11秒 02.50 03.00 @1\n"
                                                                "2014年03月08日09时10分12秒 02.51 03.01 @2\n"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblSearchAdd"))->text(), QStringLiteral("12"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblCountIC"))->text(), QStringLiteral("2"));
    QVERIFY(messages.isEmpty());
}

// One click reads the counters, downloads the pages and processes the result, with nothing entered
// in the boxes beforehand except the station.
void TestRecordsWindow::oneClickReadsAndProcesses()
{
    bool sawDisabled = false;
    // Looks at the buttons while frames are being sent, since they are on again by the time the
    // test could check. The flag stays set once the group has been seen off.
    connect(window->context().link, &Link::frameSent, this,
            [&] { sawDisabled = sawDisabled || guardedEnabled(false); });
    button("cmdReadAllpage")->click();
    RUN_UNTIL(guardedEnabled(true), 20000);
    QVERIFY(sawDisabled);
    QCOMPARE(edit("txtRecPages")->text(), QStringLiteral("3"));
    const QByteArray raw = TextBytes(area("txtReceive")->toPlainText());
    // Three blocks reach up to 600 bytes, past the 300 that the 25 records fill. Processing must
    // still give 25 lines.
    QCOMPARE(raw, recorder->memory().left(600));
    const QStringList lines = area("txtHaveDone")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 25);
    QVERIFY(lines.last().endsWith(QStringLiteral("@25")));
    QCOMPARE(FileLineCount(QDir(dir->path()).filePath(QStringLiteral("page.txt"))), 3);
    QVERIFY(messages.isEmpty());
}

// A stop lets the block already on the line finish and keeps it, then sends no further one. It is
// not a failure, so there is no message.
void TestRecordsWindow::stopDuringThirdBlock()
{
    recorder->loadDemoRecords(400);
    edit("txtRecPoint")->setText(QString::number(recorder->pointer()));
    edit("txtRecPages")->setText(QStringLiteral("10"));
    int sent = 0;
    connect(window->context().link, &Link::frameSent, this, [&] {
        if (++sent == 3)
            ClockSingleShot(30, this, [this] { button("cmdStopGet")->click(); });
    });
    button("CmdReadByPage")->click();
    RUN_UNTIL(guardedEnabled(true), 20000);
    QCOMPARE(sent, 3);
    // Three blocks make 600 bytes, 200 each. That is 16 records and 8 bytes, so the record at byte
    // 192 runs over into the next block and can be processed only after the blocks are joined.
    QCOMPARE(TextBytes(area("txtReceive")->toPlainText()), recorder->memory().left(600));
    QVERIFY(progressPanel()->isHidden());
    QVERIFY(messages.isEmpty());
}

// A stop ends the reading but not the one-click run: what was received by then is still processed.
void TestRecordsWindow::oneClickProcessesAfterStop()
{
    recorder->loadDemoRecords(400); // pointer 4800: 41 pages
    int sent = 0;
    connect(window->context().link, &Link::frameSent, this, [&] {
        if (++sent == 5) // the two counter reads, then the third block
            ClockSingleShot(30, this, [this] { button("cmdStopGet")->click(); });
    });
    button("cmdReadAllpage")->click();
    RUN_UNTIL(guardedEnabled(true), 20000);
    QCOMPARE(sent, 5);
    // 4800 / 120 is exactly 40, and one is added. The box keeps the full number although the
    // download was cut short.
    QCOMPARE(edit("txtRecPages")->text(), QStringLiteral("41"));
    QCOMPARE(TextBytes(area("txtReceive")->toPlainText()), recorder->memory().left(600));
    const QStringList lines = area("txtHaveDone")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 50); // the three blocks hold 50 records
    QVERIFY(messages.isEmpty());
}

// With each reply damaged, the first block fails for good and ends the download: one message for
// three pages, naming the address where it stopped, and nothing added to the raw text.
void TestRecordsWindow::failedBlockIsTold()
{
    edit("txtRecPoint")->setText(QStringLiteral("300"));
    edit("txtRecPages")->setText(QStringLiteral("3"));
    sim::Faults f;
    f.badCrc = true;
    recorder->setFaults(f);
    button("CmdReadByPage")->click();
    RUN_UNTIL(guardedEnabled(true), 20000);
    QCOMPARE(area("txtReceive")->toPlainText(), QString());
    // Waited for apart from the buttons, so the test does not depend on which of the two comes
    // first.
    RUN_UNTIL_COMPARE(messages.size(), 1, 5000);
    QVERIFY2(messages[0].text.contains(QStringLiteral("起始地址为 0")), qPrintable(messages[0].text));
}

void TestRecordsWindow::zeroPagesReadsNothing()
{
    // Both areas are filled first, so finding them empty shows that a download clears them even
    // when it has no page to read.
    area("txtReceive")->setPlainText(TwoRecords);
    area("txtHaveDone")->setPlainText(TwoLines);
    edit("txtRecPages")->setText(QStringLiteral("0"));
    QSignalSpy frames(window->context().link, &Link::frameSent);
    button("CmdReadByPage")->click();
    RUN_UNTIL(guardedEnabled(true), 5000);
    QCOMPARE(frames.size(), 0);
    QCOMPARE(area("txtReceive")->toPlainText(), QString());
    QCOMPARE(area("txtHaveDone")->toPlainText(), QString());
    QVERIFY(messages.isEmpty());
}

void TestRecordsWindow::singleReadFailureKeepsNumber_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("named");
    QTest::newRow("单条") << "cmdReadOneRec"
                          << "第 2 条记录";
    // The page message names the start address instead of the number: page 2 starts at (2 - 1) *
    // 120.
    QTest::newRow("单页") << "Command2"
                          << "起始地址为 120";
}

// After a failed read the number and the raw text must be as before, so pressing the button again
// reads the same record or page and leaves no hole.
void TestRecordsWindow::singleReadFailureKeepsNumber()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, named);
    edit("txtRecord")->setText(QStringLiteral("25"));
    edit("txtRecPoint")->setText(QStringLiteral("300"));
    edit("txtRecCount")->setText(QStringLiteral("2"));
    // Existing text that a partial reply would visibly add to or replace.
    area("txtReceive")->setPlainText(QStringLiteral(" AA"));
    sim::Faults f;
    f.shortReply = true;
    recorder->setFaults(f);
    QSignalSpy frames(window->context().link, &Link::frameSent);
    window->findChild<QPushButton *>(buttonName)->click();
    RUN_UNTIL_COMPARE(messages.size(), 1, 10000);
    QVERIFY2(messages[0].text.contains(named), qPrintable(messages[0].text));
    QCOMPARE(frames.size(), 3); // read again twice
    QCOMPARE(edit("txtRecCount")->text(), QStringLiteral("2"));
    QCOMPARE(area("txtReceive")->toPlainText(), QStringLiteral(" AA"));
    RUN_UNTIL(guardedEnabled(true), 5000);
}

// told says whether a message is due. Text that is not a number is reported; a record count of 0
// is a valid number with nothing to read, so the click passes in silence.
void TestRecordsWindow::badBoxesSendNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("told");
    QTest::newRow("pages not a number") << "txtRecPages"
                                        << "abc"
                                        << "CmdReadByPage" << true;
    QTest::newRow("pages empty") << "txtRecPages"
                                 << ""
                                 << "CmdReadByPage" << true;
    QTest::newRow("record count empty, 单条") << "txtRecord"
                                              << ""
                                              << "cmdReadOneRec" << true;
    QTest::newRow("record count empty, 单页") << "txtRecord"
                                              << ""
                                              << "Command2" << true;
    QTest::newRow("page number not a number") << "txtRecCount"
                                              << "x"
                                              << "Command2" << true;
    QTest::newRow("record number not a number") << "txtRecCount"
                                                << "x"
                                                << "cmdRedall" << true;
    QTest::newRow("record count 0, 单条") << "txtRecord"
                                          << "0"
                                          << "cmdReadOneRec" << false;
}

void TestRecordsWindow::badBoxesSendNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, buttonName);
    QFETCH(bool, told);
    // A good count for the rows that spoil another box, so that only the box under test can stop
    // the read. Rows for txtRecord overwrite it on the next line.
    edit("txtRecord")->setText(QStringLiteral("5"));
    window->findChild<QLineEdit *>(box)->setText(text);
    QSignalSpy frames(window->context().link, &Link::frameSent);
    window->findChild<QPushButton *>(buttonName)->click();
    // Long enough for a frame to show, yet short of Timer3's first tick at 300 ms, so the tick has
    // no part in the result.
    clock->run(50);
    QCOMPARE(frames.size(), 0);
    QCOMPARE(messages.size(), told ? 1 : 0);
    QVERIFY(guardedEnabled(true));
}

// The number in txtRecord limits how many records are processed: 0 means no limit, 1 gives the
// first record alone, and text is refused with a message.
void TestRecordsWindow::processingTwoRecords()
{
    area("txtReceive")->setPlainText(TwoRecords);
    edit("txtRecord")->setText(QStringLiteral("0"));
    button("Command3")->click();
    QCOMPARE(area("txtHaveDone")->toPlainText(), TwoLines);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label4(3)"))->text(), QStringLiteral("共2条"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label5(0)"))->text(), QStringLiteral("正在处理"));
    QVERIFY(progressPanel()->isHidden());

    edit("txtRecord")->setText(QStringLiteral("1"));
    button("Command3")->click();
    // section() drops the line break, which the output has after its last line too.
    QCOMPARE(area("txtHaveDone")->toPlainText(), TwoLines.section(u'\n', 0, 0) + u'\n');

    edit("txtRecord")->setText(QStringLiteral("abc"));
    button("Command3")->click();
    QCOMPARE(messageTexts(), QStringList{ProcessingPanel::RecordLimitMessage()});
    QVERIFY(progressPanel()->isHidden());

    messages.clear();
    // txtRecord still holds "abc", yet the one message is about the empty source: that check comes
    // before the one on the limit.
    area("txtReceive")->clear();
    button("Command3")->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("数据源为空，请先读取记录仪数据!"));
    QCOMPARE(messages[0].title, QStringLiteral("系统提示"));
}

// Command4 empties the raw text alone, cmdClearShow both areas. The raw text is filled again in
// between, or the second click would have nothing to clear there.
void TestRecordsWindow::clearButtons()
{
    area("txtReceive")->setPlainText(TwoRecords);
    area("txtHaveDone")->setPlainText(TwoLines);
    button("Command4")->click();
    QCOMPARE(area("txtReceive")->toPlainText(), QString());
    QCOMPARE(area("txtHaveDone")->toPlainText(), TwoLines);
    area("txtReceive")->setPlainText(TwoRecords);
    button("cmdClearShow")->click();
    QCOMPARE(area("txtReceive")->toPlainText(), QString());
    QCOMPARE(area("txtHaveDone")->toPlainText(), QString());
}

// Export processes the raw text itself: txtHaveDone is filled without Command3 having been
// pressed.
void TestRecordsWindow::exportTwoRecords()
{
    area("txtReceive")->setPlainText(TwoRecords);
    edit("txtRecord")->setText(QStringLiteral("0"));
    answer = false; // do not open the folder
    button("cmdDoWithData")->click();
    QCOMPARE(area("txtHaveDone")->toPlainText(), TwoLines);
    QCOMPARE(messages.size(), 1);
    const QString prefix = QStringLiteral("EXCEL数据表已成功生成，文件所在位置为");
    QVERIFY2(messages[0].text.startsWith(prefix), qPrintable(messages[0].text));
    // The message carries the path between the fixed prefix and the first line break; what follows
    // is cut off.
    const QString path = messages[0].text.mid(prefix.size()).section(u'\n', 0, 0);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(dir->path()).filePath(QStringLiteral("data")));
    QVERIFY(path.endsWith(QStringLiteral(".xls")));
    QVERIFY(progressPanel()->isHidden());
    QVERIFY(guardedEnabled(true));
}

// Each row spoils one condition and leaves the others good, so the message can be tied to its
// cause.
void TestRecordsWindow::exportRefusals_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty source") << QString() << "0" << false << "数据源为空，请先读取记录仪数据!";
    QTest::newRow("lock marker") << TwoRecords << "0" << true << "EXCEL已打开";
    QTest::newRow("record count not a number") << TwoRecords << "x" << false << ProcessingPanel::RecordLimitMessage();
}

void TestRecordsWindow::exportRefusals()
{
    QFETCH(QString, raw);
    QFETCH(QString, limit);
    QFETCH(bool, lock);
    QFETCH(QString, message);
    // The file's presence is enough: nothing is written to it, and it is closed at the end of this
    // block, before the click.
    if (lock) {
        QFile marker(QDir(dir->path()).filePath(QStringLiteral("excel.bz")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }
    area("txtReceive")->setPlainText(raw);
    edit("txtRecord")->setText(limit);
    button("cmdDoWithData")->click();
    QCOMPARE(messageTexts(), QStringList{message});
    QCOMPARE(messages[0].title, QStringLiteral("系统提示"));
    // entryList() is also empty for a folder that does not exist, so this holds whether or not the
    // refused export made the folder.
    const QStringList books = QDir(QDir(dir->path()).filePath(QStringLiteral("data"))).entryList(QDir::Files);
    QVERIFY2(books.isEmpty(), qPrintable(books.join(u',')));
    QVERIFY(progressPanel()->isHidden());
    QVERIFY(guardedEnabled(true));
}

// Makes the application object that widgets need, then runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TestRecordsWindow)
#include "tst_records_window.moc"
