// The live panel and the hidden start monitor in the real main window, over a fake port
// that gives exact control of the reply bytes and their timing. The waits and Timer2's
// ticks run on a TestClock, so their times are checked exactly.
#include "app/ui/LivePanel.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "common/Bytes.h"
#include "common/FakePort.h"
#include "common/TestClock.h"
#include "common/WindowControl.h"
#include "modbus/Crc16.h"
#include "modbus/HexText.h"
#include "modbus/WaitMs.h"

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

// Station 2, function 3, address 0, two registers, then the CRC: what the initial boxes ask for
// once init has set the station to 2.
const QByteArray kInitialFrame = hex("02 03 00 00 00 02 C4 38");
// The registers are 2534 and 4000, which show as 25.34 and 40.00 with divisors of 100.
const QByteArray kGoodReply = withCrc("02 03 04 09 E6 0F A0");
} // namespace

// The port and ctx are borrowed pointers that init fills in, so they hold good until cleanup
// destroys the window. A test sets the port's responder to choose the reply; without one the
// device is silent.
class TestLivePanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void liveReads_data();
    void liveReads();
    void statusImages_data();
    void statusImages();
    void unusableBoxSendsNothing_data();
    void unusableBoxSendsNothing();
    void counterResetByCycleAndStop();
    void singleReadsDoNotWrapTheCounter();
    void tickWrapsTheCounter();
    void unusableIntervalRefusesTheCycle_data();
    void unusableIntervalRefusesTheCycle();
    void intervalZeroNeverTicks();
    void tickWithUnusableBoxStopsTheCycle();
    void tickSkippedWhileLineBusy();
    void closedPortDoesNotStopTheCycle();
    void shortIntervalNeverStacksReads();
    void stopLetsTheRunningReadFinish();
    void startMonitor_data();
    void startMonitor();

private:
    QLineEdit *box(const QString &name) const { return Control<QLineEdit>(ctx->window, name); }
    QLineEdit *value(int k) const { return Control<QLineEdit>(ctx->window, QStringLiteral("txtValue1"), k); }
    QLabel *counter() const { return Control<QLabel>(ctx->window, QStringLiteral("lblCounter")); }
    ClockTimer *timer2() const { return Control<ClockTimer>(ctx->window, QStringLiteral("Timer2")); }
    // The lamp is read as the name of the image in front, which the tests compare as text.
    QString front() const
    {
        return Control<QWidget>(ctx->window, QStringLiteral("Picture2"))->property("frontImage").toString();
    }
    void click(const char *name) const { Control<QPushButton>(ctx->window, QLatin1String(name))->click(); }
    LivePanel *panel() const { return window->findChild<LivePanel *>(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TestClock> clock;
    std::unique_ptr<MainWindow> window;
    WindowContext *ctx = nullptr;
    FakePort *port = nullptr;
    QList<Message> messages;
};

void TestLivePanel::init()
{
    messages.clear();
    SetMessageHandler([this](const Message &m) {
        messages << m;
        return false;
    });
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    clock = std::make_unique<TestClock>();
    MainWindowOptions options;
    options.programDir = dir->path();
    // The assignment inside the return keeps a pointer to the fake port when the window asks for
    // it. The port is given the parent it was asked for, so the test must not delete it.
    options.makePort = [this](QObject *parent) { return port = new FakePort(parent); };
    window = std::make_unique<MainWindow>(options);
    QVERIFY(window->load());
    ctx = &window->context();
    QVERIFY(panel());
    if (!port->isOpen())
        QVERIFY(port->open());
    box(QStringLiteral("txtStationID"))->setText(QStringLiteral("2"));
    // Forgets whatever was written or reported during loading and opening, so the tests can
    // compare the whole lists with their own frames and messages.
    port->written.clear();
    messages.clear();
}

void TestLivePanel::cleanup()
{
    // The timers and waits of the window run on the clock and its program directory is the
    // temporary folder, so both have to outlast it. The handler, which captures this, is taken out
    // at the end.
    window.reset();
    clock.reset();
    dir.reset();
    SetMessageHandler({});
}

void TestLivePanel::liveReads_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("divisor0");
    QTest::addColumn<int>("divisor1");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("box0");
    QTest::addColumn<QString>("box1");
    QTest::newRow("initial boxes") << "1"
                                   << "2" << 100 << 100 << kGoodReply << kInitialFrame << "25.34"
                                   << "40.00";
    QTest::newRow("start 10 asks for address 9")
        << "10"
        << "2" << 100 << 100 << kGoodReply << withCrc("02 03 00 09 00 02") << "25.34"
        << "40.00";
    QTest::newRow("FF FF and 9C 40") << "1"
                                     << "2" << 100 << 100 << withCrc("02 03 04 FF FF 9C 40") << kInitialFrame << "00.00"
                                     << "400.00";
    QTest::newRow("9C 41 and 00 05") << "1"
                                     << "2" << 100 << 100 << withCrc("02 03 04 9C 41 00 05") << kInitialFrame
                                     << "-255.35"
                                     << "00.05";
    QTest::newRow("divisors 1 and 1000") << "1"
                                         << "2" << 1 << 1000 << withCrc("02 03 04 01 F4 0C 80") << kInitialFrame
                                         << "500.00"
                                         << "03.20";
    // The data length goes into the request as well, hence 00 01 in the frame. Box 1 keeps its
    // initial 0, which is plain text and not the 00.00 of a decoded zero.
    QTest::newRow("data length 1 changes box 0 only")
        << "1"
        << "1" << 100 << 100 << withCrc("02 03 02 09 E6") << withCrc("02 03 00 00 00 01") << "25.34"
        << "0";
    // The reply carries a value for box 0, but with divisor 0 the box keeps its initial text,
    // while box 1 shows 4000 / 100 = 40.00.
    QTest::newRow("divisor 0 keeps the box") << "1"
                                             << "2" << 0 << 100 << kGoodReply << kInitialFrame << "0"
                                             << "40.00";
    // The exception reply is still shown in the state text and counted; just the two value boxes
    // stay as they were.
    QTest::newRow("exception reply keeps both") << "1"
                                                << "2" << 100 << 100 << withCrc("02 83 02") << kInitialFrame << "0"
                                                << "0";
}

void TestLivePanel::liveReads()
{
    QFETCH(QString, start);
    QFETCH(QString, count);
    QFETCH(int, divisor0);
    QFETCH(int, divisor1);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, frame);
    QFETCH(QString, box0);
    QFETCH(QString, box1);
    box(QStringLiteral("txtStartID"))->setText(start);
    box(QStringLiteral("txtDataLength"))->setText(count);
    ctx->state->titles.divisor = {divisor0, divisor1, 0};
    // The reply is captured by value because the responder stays in the port after this function
    // has returned.
    port->responder = [reply](const QByteArray &) { return reply; };
    // The click returns when the read is over: its waits move the test clock instead of going back
    // to the event loop. The checks can therefore follow directly.
    click("comDoOnce");
    QCOMPARE(port->written, QList<QByteArray>{frame});
    QCOMPARE(box(QStringLiteral("txtCommand"))->text(), RequestEcho(frame));
    QCOMPARE(Control<QPlainTextEdit>(ctx->window, QStringLiteral("txtState"))->toPlainText(), ShowHex(reply));
    QCOMPARE(value(0)->text(), box0);
    QCOMPARE(value(1)->text(), box1);
    QCOMPARE(counter()->text(), QStringLiteral("1"));
    // 100 ms, the green light, 100 ms more.
    QCOMPARE(clock->waits(), (QList<int>{100, 100}));
    QVERIFY(messages.isEmpty());
}

void TestLivePanel::statusImages_data()
{
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("box0");
    // A closed port ends the read before a frame is built up in the command box, before the waits
    // and before the count, so the lamp is the sole change.
    QTest::newRow("port closed") << false << false << "imgNotConnected"
                                 << "0"
                                 << "0";
    // An open port without an answer is still a completed read: it is counted and the lamp says
    // connected.
    QTest::newRow("silent device") << true << false << "imgConnected"
                                   << "1"
                                   << "0";
    QTest::newRow("good reply") << true << true << "imgConnected"
                                << "1"
                                << "25.34";
}

void TestLivePanel::statusImages()
{
    QFETCH(bool, portOpen);
    QFETCH(bool, answers);
    QFETCH(QString, image);
    QFETCH(QString, count);
    QFETCH(QString, box0);
    if (!portOpen)
        port->close();
    if (answers)
        port->responder = [](const QByteArray &) { return kGoodReply; };
    // Raised by another operation before: the live read must change it.
    window->raiseLight(portOpen ? StatusLight::Red : StatusLight::Green);
    QString whenSent;
    // Reads the lamp at the moment the frame goes out, since by the end of the click it has
    // changed again. With a closed port the signal does not come and the text stays empty, which
    // is what the comparison below expects.
    connect(ctx->link, &Link::frameSent, this, [&] { whenSent = front(); });
    click("comDoOnce");
    QCOMPARE(front(), image);
    QCOMPARE(whenSent, portOpen ? QStringLiteral("ImgYellow") : QString());
    QCOMPARE(counter()->text(), count);
    QCOMPARE(value(0)->text(), box0);
    QCOMPARE(box(QStringLiteral("txtCommand"))->text(), portOpen ? RequestEcho(kInitialFrame) : QString());
    if (!answers)
        QCOMPARE(Control<QPlainTextEdit>(ctx->window, QStringLiteral("txtState"))->toPlainText(), QString());
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(clock->waits(), (portOpen ? QList<int>{100, 100} : QList<int>{}));
    QVERIFY(messages.isEmpty());
}

void TestLivePanel::unusableBoxSendsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("station empty") << "txtStationID"
                                   << ""
                                   << "设备地址";
    QTest::newRow("station 256") << "txtStationID"
                                 << "256"
                                 << "设备地址";
    QTest::newRow("start 0") << "txtStartID"
                             << "0"
                             << "起始地址";
    QTest::newRow("start 257") << "txtStartID"
                               << "257"
                               << "起始地址";
    QTest::newRow("function not a number") << "txtFunID"
                                           << "three"
                                           << "功能号";
    QTest::newRow("count 256") << "txtDataLength"
                               << "256"
                               << "数据长度";
    QTest::newRow("count negative") << "txtDataLength"
                                    << "-1"
                                    << "数据长度";
}

void TestLivePanel::unusableBoxSendsNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // One box is spoilt at a time; init has left the others usable and the port open, so the
    // refusal can come from this box alone.
    box(name)->setText(text);
    click("comDoOnce");
    QVERIFY(port->written.isEmpty());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains(caption), qPrintable(messages[0].text));
    // A refused request is not a read, so the counter stays where it was.
    QCOMPARE(counter()->text(), QStringLiteral("0"));
}

void TestLivePanel::counterResetByCycleAndStop()
{
    // The counter gets a value other than 0 before each click, so that the 0 afterwards proves a
    // reset by that click. The clock is not run in this test, so no tick can change the counter in
    // between.
    counter()->setText(QStringLiteral("17"));
    click("cmdOneM");
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    QVERIFY(timer2()->isActive());
    QCOMPARE(timer2()->interval(), 1000);
    QVERIFY(port->written.isEmpty()); // no read at the click
    counter()->setText(QStringLiteral("9"));
    click("cmdStopOnce");
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    QVERIFY(!timer2()->isActive());
    QVERIFY(!panel()->cycling());
}

// The limit is looked at by the tick of the cycle, not by the read itself, so a single read goes
// on counting from 65536 to 65537.
void TestLivePanel::singleReadsDoNotWrapTheCounter()
{
    counter()->setText(QStringLiteral("65536"));
    click("comDoOnce");
    QCOMPARE(counter()->text(), QStringLiteral("65537"));
}

void TestLivePanel::tickWrapsTheCounter()
{
    // 300 ms is longer than the 200 ms of a read, so no tick is skipped and each run below holds
    // exactly one read.
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("300"));
    click("cmdOneM");
    // This has to come after the click, because starting the cycle sets the counter to 0.
    counter()->setText(QStringLiteral("65535"));
    clock->run(300);
    QCOMPARE(counter()->text(), QStringLiteral("65536"));
    // The first tick found 65535, which is within the limit, and counted to 65536. This one finds
    // the counter over the limit, starts again from 0 and counts its own read, hence 1.
    clock->run(300);
    QCOMPARE(counter()->text(), QStringLiteral("1"));
    click("cmdStopOnce");
}

void TestLivePanel::unusableIntervalRefusesTheCycle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("text") << "fast";
    QTest::newRow("negative") << "-5";
    QTest::newRow("65536") << "65536";
    // A fraction is refused and not rounded, in contrast to the request boxes.
    QTest::newRow("fraction") << "500.5";
}

void TestLivePanel::unusableIntervalRefusesTheCycle()
{
    QFETCH(QString, text);
    box(QStringLiteral("txtTimerSet(0)"))->setText(text);
    click("cmdOneM");
    QCOMPARE(messages.size(), 1);
    // The message carries the caption of the interval box, and neither the timer nor the cycle
    // state has been switched on by the refused click.
    QVERIFY2(messages[0].text.contains(QStringLiteral("定时(ms)")), qPrintable(messages[0].text));
    QVERIFY(!timer2()->isActive());
    QVERIFY(!panel()->cycling());
}

void TestLivePanel::intervalZeroNeverTicks()
{
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("0"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    click("cmdOneM");
    // An interval of 0 is accepted, so the panel counts as cycling although Timer2 stands still.
    // The two states are not the same, and code that asks whether a cycle runs has to ask the
    // panel.
    QVERIFY(panel()->cycling());
    QVERIFY(!timer2()->isActive());
    clock->run(400);
    QCOMPARE(sent.count(), 0);
    click("cmdStopOnce");
    QVERIFY(!panel()->cycling());
}

void TestLivePanel::tickWithUnusableBoxStopsTheCycle()
{
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("20"));
    box(QStringLiteral("txtFunID"))->setText(QStringLiteral("x"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    // The click checks the interval but not the request boxes, so the cycle starts in spite of the
    // unusable function. It is the first tick that finds it.
    click("cmdOneM");
    clock->run(20);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].text.contains(QStringLiteral("功能号")));
    QVERIFY(!timer2()->isActive());
    QVERIFY(!panel()->cycling());
    // Ten more intervals pass without a second message. If the cycle went on, the user would get
    // the same message every 20 ms.
    clock->run(200);
    QCOMPARE(sent.count(), 0);
    QCOMPARE(messages.size(), 1);
}

void TestLivePanel::tickSkippedWhileLineBusy()
{
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("20"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    click("cmdOneM");
    // Another operation holds the line for 300 ms; the ticks inside it send nothing.
    int sentWhileBusy = -1, queuedWhileBusy = -1;
    // The line is free, so submit runs the job before it returns, and capturing locals by
    // reference is sound. The wait of 300 ms lets the ticks fire inside the job. The counts start
    // at -1, so a job that had not run would fail the checks for 0.
    ctx->line->submit([&] {
        WaitMs(300);
        sentWhileBusy = int(sent.count());
        queuedWhileBusy = ctx->line->queued();
    });
    QCOMPARE(sentWhileBusy, 0);
    QCOMPARE(queuedWhileBusy, 0); // skipped, not queued for later
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    // The busy time ended at 300 ms, so 20 more reach the tick at 320, which finds the line free.
    clock->run(20); // the cycle goes on with the next tick once the line is free
    QCOMPARE(sent.count(), 1);
    click("cmdStopOnce");
}

void TestLivePanel::closedPortDoesNotStopTheCycle()
{
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("50"));
    // The cycle is started on a closed port on purpose: the click does not look at the port, and a
    // tick that finds it closed raises the lamp without a message.
    port->close();
    click("cmdOneM");
    clock->run(50);
    QCOMPARE(front(), QStringLiteral("imgNotConnected"));
    // Puts another image in front, so that the next check can tell a lamp raised anew from one
    // left over from the first tick.
    window->raiseLight(StatusLight::Yellow);
    clock->run(50);
    QCOMPARE(front(), QStringLiteral("imgNotConnected")); // the next tick raises it again
    QVERIFY(timer2()->isActive());
    QVERIFY(port->written.isEmpty());
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    QVERIFY(messages.isEmpty());
    click("cmdStopOnce");
}

void TestLivePanel::shortIntervalNeverStacksReads()
{
    port->responder = [](const QByteArray &) { return kGoodReply; };
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("30"));
    QStringList events;
    QList<double> sentAt;
    // One list takes both signals, so their order is kept: a second frame sent before the first
    // reply would put two sent entries side by side.
    connect(ctx->link, &Link::frameSent, this, [&] {
        events << QStringLiteral("sent");
        sentAt << clock->elapsedMs();
    });
    connect(ctx->link, &Link::replyTaken, this, [&] { events << QStringLiteral("reply"); });
    const double start = clock->elapsedMs();
    click("cmdOneM");
    // The fifth read goes out at 30 + 4 * 210 = 870 and ends at 1070, still inside run, so its
    // reply makes the tenth event. The tick that would start a sixth lies beyond 1000.
    clock->run(1000);
    click("cmdStopOnce");
    QCOMPARE(events.size(), 10);
    // The events are taken in pairs of frame and reply; the size is checked first, so a list that
    // is too short cannot pass.
    for (int i = 0; i + 1 < events.size(); i += 2) {
        QCOMPARE(events[i], QStringLiteral("sent"));
        QCOMPARE(events[i + 1], QStringLiteral("reply"));
    }
    // A read takes 200 ms; the ticks inside it are skipped, so the next read waits for
    // the first tick after it: one read every 210 ms.
    for (double &at : sentAt)
        at -= start;
    QCOMPARE(sentAt, (QList<double>{30, 240, 450, 660, 870}));
}

void TestLivePanel::stopLetsTheRunningReadFinish()
{
    port->responder = [](const QByteArray &) { return kGoodReply; };
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("100"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    // 停止 pressed 50 ms into the first read's wait.
    connect(
        ctx->link, &Link::frameSent, this, [this] { ClockSingleShot(50, this, [this] { click("cmdStopOnce"); }); },
        Qt::SingleShotConnection);
    click("cmdOneM");
    clock->run(100); // the first tick; its read ends 200 ms later
    QCOMPARE(replies.count(), 1);
    // The stop ends the timer and the cycle state at once but leaves the running read alone, so
    // its value still arrives in the box.
    QVERIFY(!panel()->cycling());
    QCOMPARE(value(0)->text(), QStringLiteral("25.34"));
    QCOMPARE(counter()->text(), QStringLiteral("1")); // counted after the stop, as the read ended
    // Four more intervals of 100 ms pass, and the one frame sent before the stop remains the only
    // one.
    clock->run(400);
    QCOMPARE(sent.count(), 1);
}

void TestLivePanel::startMonitor_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("startCount");
    QTest::addColumn<QString>("minuterCount");
    // Bytes 00 3C and 00 0A give 60 and 10, shown as plain numbers: the divisors and the two
    // decimals of the live values play no part here.
    QTest::newRow("60 s to the start, interval 10 s") << withCrc("02 03 04 00 3C 00 0A") << "60"
                                                      << "10";
    QTest::newRow("01 00 is 256") << withCrc("02 03 04 01 00 00 05") << "256"
                                  << "5";
    QTest::newRow("FF FF is 65535") << withCrc("02 03 04 FF FF FF FF") << "65535"
                                    << "65535";
    // The expected 7 and 8 are the texts the test itself puts into the labels, so an exception
    // reply leaves both as they were.
    QTest::newRow("exception reply") << withCrc("02 83 02") << "7"
                                     << "8";
    QTest::newRow("no reply") << QByteArray() << "7"
                              << "8";
}

void TestLivePanel::startMonitor()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, startCount);
    QFETCH(QString, minuterCount);
    auto *start = Control<QLabel>(ctx->window, QStringLiteral("lblStartCount"));
    auto *minuter = Control<QLabel>(ctx->window, QStringLiteral("lblMinuterCount"));
    // The labels get two different texts of their own, so an untouched label can be told from one
    // that was written, and the two cannot be mixed up.
    start->setText(QStringLiteral("7"));
    minuter->setText(QStringLiteral("8"));
    port->responder = [reply](const QByteArray &) { return reply; };
    click("cmdStartMonitor");
    // The address 00 29 is 41 and the count is 2, so the request covers registers 41 and 42: the
    // start count and the minuter count.
    QCOMPARE(port->written, QList<QByteArray>{hex("02 03 00 29 00 02 15 F0")});
    QCOMPARE(start->text(), startCount);
    QCOMPARE(minuter->text(), minuterCount);
    // In contrast to a live read, the yellow lamp stays in front after the reply and the read
    // counter does not move.
    QCOMPARE(front(), QStringLiteral("ImgYellow"));
    QCOMPARE(Control<QPlainTextEdit>(ctx->window, QStringLiteral("txtState"))->toPlainText(), ShowHex(reply));
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    // One wait of 200 ms, where a live read makes two of 100 with the lamp changing in between.
    // The braces make a list with the single element 200.
    QCOMPARE(clock->waits(), QList<int>{200});
}

// The tests build real widgets, so they need the full application object that this main creates.
// The include after it brings in the meta-object code for a Q_OBJECT class defined in a source
// file.
QTEST_MAIN(TestLivePanel)
#include "tst_live_panel.moc"
