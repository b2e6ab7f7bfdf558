// The cyclic live read of the main window against the simulated recorder: when the
// reads go out, what they show, and that "停止" ends them.
#include "app/ui/LivePanel.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::ui;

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
    QLineEdit *box(const QString &name) const { return ctx->control<QLineEdit>(name); }
    QLabel *counter() const { return ctx->control<QLabel>(QStringLiteral("lblCounter")); }
    void click(const char *name) const { ctx->control<QPushButton>(QLatin1String(name))->click(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<sim::Recorder> recorder;
    std::unique_ptr<MainWindow> window;
    WindowContext *ctx = nullptr;
    QList<Message> messages;
};

void TestLiveCycle::init()
{
    messages.clear();
    SetMessageHandler([this](const Message &m) {
        messages << m;
        return false;
    });
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    recorder = std::make_unique<sim::Recorder>();
    recorder->setRecording(false);
    recorder->setStation(2);
    recorder->setLiveValues(2534, -120);
    MainWindowOptions options;
    options.programDir = dir->path();
    options.makePort = [this](QObject *parent) { return new sim::SimulatedPort(recorder.get(), parent); };
    window = std::make_unique<MainWindow>(options);
    QVERIFY(window->load());
    ctx = &window->context();
    if (!ctx->link->portOpen())
        QVERIFY(ctx->link->port()->open());
    box(QStringLiteral("txtStationID"))->setText(QStringLiteral("2"));
    ctx->state->titles.divisor = {100, 100, 0};
    messages.clear();
}

void TestLiveCycle::cleanup()
{
    window.reset();
    recorder.reset();
    dir.reset();
    SetMessageHandler({});
}

void TestLiveCycle::firstReadOneIntervalAfterTheClick()
{
    QCOMPARE(box(QStringLiteral("txtTimerSet(0)"))->text(), QStringLiteral("1000"));
    // The signals come from inside the reads' waits, so the times are taken there.
    QElapsedTimer clock;
    QList<qint64> sentAt;
    connect(ctx->link, &Link::frameSent, this, [&] { sentAt << clock.elapsed(); });
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    clock.start();
    click("cmdOneM");
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 3000);
    QCOMPARE(sentAt.size(), 1);
    QVERIFY2(sentAt[0] >= 950 && sentAt[0] < 1300, qPrintable(QString::number(sentAt[0])));
    QCOMPARE(counter()->text(), QStringLiteral("1"));
    QCOMPARE(ctx->control<QLineEdit>(QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("25.34"));
    QCOMPARE(ctx->control<QLineEdit>(QStringLiteral("txtValue1"), 1)->text(), QStringLiteral("-01.20"));
    QCOMPARE(ctx->control<QWidget>(QStringLiteral("Picture2"))->property("frontImage").toString(),
             QStringLiteral("imgConnected"));

    recorder->setLiveValues(500, 4000);
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 2, 3000);
    const qint64 between = sentAt[1] - sentAt[0];
    QVERIFY2(between >= 900 && between < 1300, qPrintable(QString::number(between)));
    QCOMPARE(counter()->text(), QStringLiteral("2"));
    QCOMPARE(ctx->control<QLineEdit>(QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("05.00"));
    QCOMPARE(ctx->control<QLineEdit>(QStringLiteral("txtValue1"), 1)->text(), QStringLiteral("40.00"));
    click("cmdStopOnce");
    QVERIFY(messages.isEmpty());
}

void TestLiveCycle::noReadAfterStop()
{
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("250"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    click("cmdOneM");
    QTRY_VERIFY_WITH_TIMEOUT(replies.count() >= 2, 3000);
    click("cmdStopOnce");
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    const qint64 sentBefore = sent.count();
    QVERIFY(!sent.wait(1000));
    QCOMPARE(sent.count(), sentBefore);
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
    QTRY_VERIFY_WITH_TIMEOUT(replies.count() >= 2, 3000);
    click("cmdStopOnce");
    QCOMPARE(counter()->text(), QStringLiteral("0"));
    QVERIFY(replies.at(0).at(0).toByteArray().isEmpty());
    QCOMPARE(ctx->control<QLineEdit>(QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("0"));
    QCOMPARE(ctx->control<QWidget>(QStringLiteral("Picture2"))->property("frontImage").toString(),
             QStringLiteral("imgConnected"));
}

void TestLiveCycle::shortIntervalReadsOneAtATime()
{
    // Ticks every 20 ms against reads of 200 ms: the ticks inside a read are skipped.
    box(QStringLiteral("txtTimerSet(0)"))->setText(QStringLiteral("20"));
    QSignalSpy sent(ctx->link, &Link::frameSent);
    QSignalSpy replies(ctx->link, &Link::replyTaken);
    QElapsedTimer clock;
    click("cmdOneM");
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(replies.count() >= 4, 3000);
    click("cmdStopOnce");
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= 4 * 200, qPrintable(QString::number(took)));
    QCOMPARE(sent.count(), replies.count());
    for (const auto &r : replies)
        QCOMPARE(r.at(0).toByteArray().size(), 9); // each read took its own complete reply
    QCOMPARE(ctx->control<QLineEdit>(QStringLiteral("txtValue1"), 0)->text(), QStringLiteral("25.34"));
}

QTEST_MAIN(TestLiveCycle)
#include "tst_live_cycle.moc"
