// The cyclic live read of the main window against the simulated recorder: when the
// reads go out, what they show, and that "停止" ends them. Timer2, the waits and the
// simulated line run on a TestClock, so the read times are checked exactly.
#include "app/ui/LivePanel.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "common/TestClock.h"
#include "common/WindowControl.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::ui;

// QTest calls init before and cleanup after each test slot, so a test starts with its own window,
// recorder and clock. The window is declared after the things it uses and so is destroyed before
// them; ctx points into it and is good just between init and cleanup.
class TestLiveCycle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstReadOneIntervalAfterTheClick();
    void noReadAfterStop();
    void silentRecorderStillCounts();
    void shortIntervalReadsOneAtATime();

private:
    QLineEdit *box(const QString &name) const { return Control<QLineEdit>(ctx->window, name); }
    QLabel *counter() const { return Control<QLabel>(ctx->window, QStringLiteral("lblCounter")); }
    void click(const char *name) const { Control<QPushButton>(ctx->window, QLatin1String(name))->click(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TestClock> clock;
    std::unique_ptr<sim::Recorder> recorder;
    std::unique_ptr<MainWindow> window;
    WindowContext *ctx = nullptr;
    QList<Message> messages;
};

void TestLiveCycle::init()
{
    messages.clear();
    // The handler captures this and stays installed after init returns, which is why cleanup puts
    // an empty one in its place.
    SetMessageHandler([this](const Message &m) {
        messages << m;
        return false;
    });
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    clock = std::make_unique<TestClock>();
    recorder = std::make_unique<sim::Recorder>();
    recorder->setRecording(false);
    recorder->setStation(2);
    // With the divisors of 100 set below, 2534 shows as 25.34 and -120 as -01.20.
    recorder->setLiveValues(2534, -120);
    MainWindowOptions options;
    options.programDir = dir->path();
    // The port works against the recorder through a plain pointer, so the recorder is made before
    // the window and destroyed after it.
    options.makePort = [this](QObject *parent) { return new sim::SimulatedPort(recorder.get(), parent); };
    window = std::make_unique<MainWindow>(options);
    QVERIFY(window->load());
    ctx = &window->context();
    // Opens the port when load() has left it closed, so the tests start on an open line either
    // way. The station box then gets the same 2 that the recorder was given.
    if (!ctx->link->portOpen())
        QVERIFY(ctx->link->port()->open());
    box(QStringLiteral("txtStationID"))->setText(QStringLiteral("2"));
    ctx->state->titles.divisor = {100, 100, 0};
    messages.clear();
}

void TestLiveCycle::cleanup()
{
    // The window goes first: its port points at the recorder, its timers and waits run on the
    // clock, and its program directory is the temporary folder.
    window.reset();
    recorder.reset();
    clock.reset();
    dir.reset();
    SetMessageHandler({});
}

void TestLiveCycle::firstReadOneIntervalAfterTheClick()
{
    QCOMPARE(box(QStringLiteral("txtTimerSet(0)"))->text(), QStringLiteral("1000"));
    // The signals come from inside the reads' waits, so the times are taken there.
    QList<double> sentAt;
    const double start = clock->elapsedMs();
    // The slot writes to locals by reference and the connection is not undone here, so no frame
    // may go out once this function has returned. The stop click at the end keeps to that.
    connect(ctx->link, &Link::frameSent, this, [&] { sentAt << clock->elapsedMs() - start; });
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    click("cmdOneM");
    // The tick at 1000 ms starts the read, whose two waits of 100 ms move the same clock on to
    // 1200, so the reply is in when run returns.
    clock->run(1000);
    QCOMPARE(replies.count(), 1);
    QCOMPARE(sentAt, QList<double>{1000});
    QCOMPARE(clock->waits(), (QList<int>{100, 100}));
    QCOMPARE(counter()->text(), QStringLiteral("1"));
    QCOMPARE(Control<QLineEdit>(ctx->window, QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("25.34"));
    QCOMPARE(Control<QLineEdit>(ctx->window, QStringLiteral("txtValue1"), 1)->text(), QStringLiteral("-01.20"));
    QCOMPARE(Control<QWidget>(ctx->window, QStringLiteral("Picture2"))->property("frontImage").toString(),
             QStringLiteral("imgConnected"));

    recorder->setLiveValues(500, 4000);
    // From 1200 ms, 800 more lead to the tick at 2000: ticks are spaced from the click, not from
    // the end of the previous read.
    clock->run(800);
    QCOMPARE(replies.count(), 2);
    QCOMPARE(sentAt, (QList<double>{1000, 2000}));
    QCOMPARE(counter()->text(), QStringLiteral("2"));
    QCOMPARE(Control<QLineEdit>(ctx->window, QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("05.00"));
    QCOMPARE(Control<QLineEdit>(ctx->window, QStringLiteral("txtValue1"), 1)->text(), QStringLiteral("40.00"));
    click("cmdStopOnce");
    QVERIFY(messages.isEmpty());
}

void TestLiveCycle::noReadAfterStop()
{
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("250"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    click("cmdOneM");
    // Ticks at 250 and 500 ms give two reads, the second ending at 700, so none is under way at
    // the stop. The 1000 ms run afterwards would have held four more ticks.
    clock->run(500);
    QCOMPARE(replies.count(), 2);
    click("cmdStopOnce");
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    clock->run(1000);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(counter()->text(), QStringLiteral("0"));
}

void TestLiveCycle::silentRecorderStillCounts()
{
    sim::Faults faults;
    faults.silent = true;
    recorder->setFaults(faults);
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("250"));
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    click("cmdOneM");
    clock->run(500);
    // A read without an answer still ends in replyTaken, with empty bytes. The value box then
    // keeps its initial 0, and the lamp shows connected as it does after a good reply.
    QCOMPARE(replies.count(), 2);
    click("cmdStopOnce");
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    QVERIFY(replies.at(0).at(0).toByteArray().isEmpty());
    QCOMPARE(Control<QLineEdit>(ctx->window, QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("0"));
    QCOMPARE(Control<QWidget>(ctx->window, QStringLiteral("Picture2"))->property("frontImage").toString(),
             QStringLiteral("imgConnected"));
}

void TestLiveCycle::shortIntervalReadsOneAtATime()
{
    // Ticks every 20 ms against reads of 200 ms: the ticks inside a read are skipped.
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("20"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    QList<double> sentAt;
    const double start = clock->elapsedMs();
    connect(ctx->link, &Link::frameSent, this, [&] { sentAt << clock->elapsedMs() - start; });
    click("cmdOneM");
    // The read sent at 20 ends at 220, and the tick due at that same moment starts nothing, so the
    // next goes out at 240: one read per 220 ms. The fourth, sent at 680, runs on to 880 inside
    // run, so its reply is counted too.
    clock->run(700);
    click("cmdStopOnce");
    QCOMPARE(replies.count(), 4);
    // Each read takes 200 ms; the next one waits for the first tick after it.
    QCOMPARE(sentAt, (QList<double>{20, 240, 460, 680}));
    QCOMPARE(sent.count(), replies.count());
    for (const auto &r : replies)
        QCOMPARE(r.at(0).toByteArray().size(), 9); // each read took its own complete reply
    QCOMPARE(Control<QLineEdit>(ctx->window, QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("25.34"));
}

QTEST_MAIN(TestLiveCycle)
#include "tst_live_cycle.moc"
