// The recorder search on simulated lines: several stations, a recorder at another rate
// than the saved one, a stop in the middle, and work of the window queued in between.
// On the steered clock: the tries and their time-outs pass in virtual time.
#include "common/TestClock.h"
#include "device/RecorderDevice.h"
#include "diag/DeviceScan.h"
#include "modbus/Frames.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

using namespace qd;
using namespace qd::diag;

class TestDeviceScan : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findsEveryStationOnTheLineAndNothingElse();
    void findsTheRecorderAtItsOwnRate_data();
    void findsTheRecorderAtItsOwnRate();
    void stopEndsWithinOneTry();
    void otherWorkNeverInterleaves();
    void triesFormatsOnlyWhenAsked();
    void everyPortOfThePlan();
    void baudOrderAndTimeout();
    void lateRecorderIsTriedAgainWithALongerWait();
    void givenTimeoutIsEveryTrysWait();
    void marginAdaptsToASlowRecorder();

private:
    sim::Recorder *addRecorder(int station);
    // Runs the plan to its end; the findings.
    QList<ScanFinding> run(const ScanPlan &plan);

    // Lets virtual time pass until the spy has caught the search's end.
    bool finishes(const QSignalSpy &finished, int maxMs)
    {
        return m_clock->runUntil([&] { return !finished.isEmpty(); }, maxMs);
    }

    std::unique_ptr<TestClock> m_clock;
    std::vector<std::unique_ptr<sim::Recorder>> m_recorders;
    std::unique_ptr<sim::SimulatedPort> m_port;
    std::unique_ptr<device::RecorderDevice> m_device;
    std::unique_ptr<DeviceScan> m_scan;
};

sim::Recorder *TestDeviceScan::addRecorder(int station)
{
    auto r = std::make_unique<sim::Recorder>();
    r->setRecording(false);
    r->setStation(quint8(station));
    r->loadDemoRecords(10 * station);
    m_recorders.push_back(std::move(r));
    if (!m_port) {
        m_port = std::make_unique<sim::SimulatedPort>(m_recorders.back().get());
        m_port->open();
        m_device = std::make_unique<device::RecorderDevice>();
        m_device->setPort(m_port.get());
        m_scan = std::make_unique<DeviceScan>(m_device.get());
    } else {
        m_port->addRecorder(m_recorders.back().get());
    }
    return m_recorders.back().get();
}

void TestDeviceScan::init()
{
    m_clock = std::make_unique<TestClock>();
}

void TestDeviceScan::cleanup()
{
    m_scan.reset();
    m_device.reset();
    m_port.reset();
    m_recorders.clear();
    m_clock.reset();
}

QList<ScanFinding> TestDeviceScan::run(const ScanPlan &plan)
{
    QSignalSpy finished(m_scan.get(), &DeviceScan::finished);
    if (!m_scan->start(plan))
        return {};
    if (!finishes(finished, 60000))
        return {};
    return m_scan->findings();
}

void TestDeviceScan::findsEveryStationOnTheLineAndNothingElse()
{
    addRecorder(2);
    addRecorder(7);
    m_port->setBaudRate(19200); // the port goes back to it afterwards
    ScanPlan plan;
    plan.bauds = {9600};
    plan.firstStation = 1;
    plan.lastStation = 12;
    QSignalSpy progress(m_scan.get(), &DeviceScan::progress);
    const QList<ScanFinding> found = run(plan);
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].station, 2);
    QCOMPARE(found[0].recordCount, 20); // each its own memory
    QCOMPARE(found[1].station, 7);
    QCOMPARE(found[1].recordCount, 70);
    for (const ScanFinding &f : found) {
        QCOMPARE(f.baud, 9600);
        QVERIFY(f.replyMs > 0 && f.replyMs < ScanTryTimeoutMs(9600));
    }
    QCOMPARE(m_scan->done(), 12);
    QCOMPARE(progress.last().at(0).toInt(), 12);
    QCOMPARE(progress.last().at(2).toLongLong(), 0LL);
    QCOMPARE(m_port->baudRate(), 19200);
    QVERIFY(m_port->isOpen());
}

void TestDeviceScan::findsTheRecorderAtItsOwnRate_data()
{
    QTest::addColumn<bool>("garbage");
    QTest::newRow("nothing at a wrong rate") << false;
    QTest::newRow("garbage at a wrong rate") << true;
}

void TestDeviceScan::findsTheRecorderAtItsOwnRate()
{
    QFETCH(bool, garbage);
    sim::Recorder *r = addRecorder(3);
    r->setOwnBaud(19200);
    r->setWrongRateGarbage(garbage);
    ScanPlan plan;
    plan.bauds = ScanBaudOrder(9600); // the saved rate first
    plan.firstStation = 1;
    plan.lastStation = 4;
    int garbageReplies = 0;
    connect(&m_device->link(), &Link::replyTaken, this, [&](const QByteArray &reply) {
        if (!reply.isEmpty() && m_port->baudRate() != 19200)
            ++garbageReplies;
    });
    const QList<ScanFinding> found = run(plan);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].baud, 19200);
    QCOMPARE(found[0].station, 3);
    // 9600 was tried first; found at 19200, the rest of the rates are not tried and
    // leave the total (and the time left) at once.
    QCOMPARE(m_scan->total(), 8);
    QCOMPARE(m_scan->done(), 8);
    QCOMPARE(garbage, garbageReplies > 0);
    // The garbage is noted for its rate: bytes that form no frame at 9600.
    if (garbage) {
        QCOMPARE(m_scan->notes().size(), 1);
        const ScanNote &note = m_scan->notes().first();
        QCOMPARE(note.kind, ScanNote::Kind::Unreadable);
        QCOMPARE(note.baud, 9600);
        QCOMPARE(note.tries, garbageReplies);
    } else {
        QVERIFY(m_scan->notes().isEmpty());
    }
    // Both rates tried, 19200 up to the last station.
    QCOMPARE(m_scan->covered().size(), 2);
    QCOMPARE(m_scan->covered()[0].baud, 9600);
    QCOMPARE(m_scan->covered()[1].baud, 19200);
    QCOMPARE(m_scan->covered()[1].firstStation, 1);
    QCOMPARE(m_scan->covered()[1].lastStation, 4);
}

void TestDeviceScan::stopEndsWithinOneTry()
{
    addRecorder(5);
    ScanPlan plan;
    plan.bauds = {9600};
    QSignalSpy finished(m_scan.get(), &DeviceScan::finished);
    int sentAfterStop = 0;
    bool stopped = false;
    connect(&m_device->link(), &Link::frameSent, this, [&] {
        if (stopped)
            ++sentAfterStop;
    });
    connect(m_scan.get(), &DeviceScan::progress, this, [&](int done) {
        if (done == 3 && !stopped) {
            // Asked from inside the window's event loop, as the 停止 button does.
            QTimer::singleShot(0, this, [&] {
                stopped = true;
                m_scan->stop();
            });
        }
    });
    QVERIFY(m_scan->start(plan));
    QVERIFY(finishes(finished, 10000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    QVERIFY2(sentAfterStop <= 1, qPrintable(QString::number(sentAfterStop)));
    QVERIFY(m_scan->done() <= 4);
    QVERIFY(!m_scan->running());
    // What was tried before the stop: stations 1 up to the last try, at 9600.
    QCOMPARE(m_scan->covered().size(), 1);
    QCOMPARE(m_scan->covered()[0].baud, 9600);
    QCOMPARE(m_scan->covered()[0].firstStation, 1);
    QCOMPARE(m_scan->covered()[0].lastStation, m_scan->done());
}

void TestDeviceScan::otherWorkNeverInterleaves()
{
    addRecorder(1)->setOwnBaud(9600);
    ScanPlan plan;
    plan.bauds = {19200}; // the search tries a rate the recorder does not use
    plan.lastStation = 6;
    // A button's read queued while the search holds the line runs between two tries,
    // at the rate the operator set.
    bool inRequest = false;
    int overlaps = 0;
    connect(&m_device->link(), &Link::frameSent, this, [&] {
        if (inRequest)
            ++overlaps;
        inRequest = true;
    });
    connect(&m_device->link(), &Link::replyTaken, this, [&] { inRequest = false; });
    QByteArray buttonReply;
    connect(m_scan.get(), &DeviceScan::progress, this, [&](int done) {
        if (done == 2)
            qd::ClockSingleShot(1, this, [&] {
                m_device->line().submit(
                    [&] { buttonReply = m_device->link().request(BuildRead(1, Function::ReadHolding, 45, 1), 200); });
            });
    });
    run(plan);
    QCOMPARE(overlaps, 0);
    QCOMPARE(buttonReply.size(), 7);
}

void TestDeviceScan::triesFormatsOnlyWhenAsked()
{
    sim::Recorder *r = addRecorder(4);
    r->setOwnFormat({Parity::Even, 1});
    ScanPlan plan;
    plan.bauds = {9600};
    plan.firstStation = 3;
    plan.lastStation = 5;
    QVERIFY(run(plan).isEmpty());
    plan.formats = ScanFormats(true);
    const QList<ScanFinding> found = run(plan);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].format, (LineFormat{Parity::Even, 1}));
    QCOMPARE(m_port->lineFormat(), LineFormat{}); // restored
}

namespace {
// The simulated line behind COM numbers of which one has no device.
class PortsWithAGap : public sim::SimulatedPort {
public:
    using sim::SimulatedPort::SimulatedPort;
    bool open() override { return portNumber() != 2 && sim::SimulatedPort::open(); }
    PortOpenError lastOpenError() const override { return isOpen() ? PortOpenError::None : PortOpenError::NotFound; }
};
} // namespace

void TestDeviceScan::everyPortOfThePlan()
{
    sim::Recorder recorder;
    recorder.setRecording(false);
    recorder.setStation(5);
    PortsWithAGap port(&recorder);
    port.setPortNumber(3);
    QVERIFY(port.open());
    device::RecorderDevice device;
    device.setPort(&port);
    DeviceScan scan(&device);
    ScanPlan plan;
    plan.ports = {1, 2, 4};
    plan.bauds = {9600};
    plan.firstStation = 4;
    plan.lastStation = 6;
    QSignalSpy failed(&scan, &DeviceScan::portFailed);
    QSignalSpy finished(&scan, &DeviceScan::finished);
    QVERIFY(scan.start(plan));
    QVERIFY(finishes(finished, 10000));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), 2);
    QCOMPARE(scan.findings().size(), 2);
    QCOMPARE(scan.findings()[0].comNumber, 1);
    QCOMPARE(scan.findings()[1].comNumber, 4);
    QCOMPARE(scan.done(), scan.total());
    QCOMPARE(port.portNumber(), 3); // the operator's port again, open
    QVERIFY(port.isOpen());
    // The ports that opened were searched; the one that did not is none of them.
    QCOMPARE(scan.covered().size(), 2);
    QCOMPARE(scan.covered()[0].comNumber, 1);
    QCOMPARE(scan.covered()[1].comNumber, 4);
    QCOMPARE(scan.covered()[1].lastStation, 6);

    // A port that goes away during the search ends its tries at once.
    plan.ports.clear();
    plan.firstStation = 1;
    plan.lastStation = 30;
    connect(&scan, &DeviceScan::progress, &port, [&](int done) {
        if (done == 2)
            port.close();
    });
    QSignalSpy sent(&device.link(), &Link::frameSent);
    failed.clear();
    finished.clear();
    QVERIFY(scan.start(plan));
    QVERIFY(finishes(finished, 10000));
    QCOMPARE(sent.size(), 2);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(scan.done(), 30);
}

void TestDeviceScan::baudOrderAndTimeout()
{
    QCOMPARE(ScanBaudOrder(9600), (QList<qint32>{9600, 19200, 4800, 38400, 57600, 115200, 2400, 1200}));
    QCOMPARE(ScanBaudOrder(38400), (QList<qint32>{38400, 9600, 19200, 4800, 57600, 115200, 2400, 1200}));
    QCOMPARE(ScanBaudOrder(14400).first(), 14400);
    // Request and reply on the wire plus the turnaround: shorter at higher rates, always
    // far below the 200 ms of a read.
    QVERIFY(ScanTryTimeoutMs(1200) > ScanTryTimeoutMs(9600));
    QVERIFY(ScanTryTimeoutMs(9600) > ScanTryTimeoutMs(115200));
    QVERIFY(ScanTryTimeoutMs(9600) < 200);
    QVERIFY(ScanTryTimeoutMs(1200) > 125); // 15 bytes take 125 ms at 1200 baud
}

void TestDeviceScan::lateRecorderIsTriedAgainWithALongerWait()
{
    // Station 7 answers 30 ms late: its reply comes in during station 8's try. It is known
    // by its station, 7 is tried again with a wait long enough, and 8 once more; the
    // margin has grown for 7's turnaround, so 8 and 9 wait longer too.
    addRecorder(7)->setFaults(*sim::ParseFaults(QStringLiteral("slow:30")));
    ScanPlan plan;
    plan.bauds = {9600};
    plan.firstStation = 5;
    plan.lastStation = 9;
    QStringList sent;
    connect(&m_device->link(), &Link::frameSent, this,
            [&](const QByteArray &frame) { sent << QString::number(quint8(frame[0])); });
    QSignalSpy progress(m_scan.get(), &DeviceScan::progress);
    const QList<ScanFinding> found = run(plan);
    QCOMPARE(sent, (QStringList{"5", "6", "7", "8", "7", "8", "9"}));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].station, 7);
    QVERIFY(found[0].late);
    // Request and reply on the wire (15 bytes, 15.6 ms), the turnaround and the 30 ms.
    QVERIFY2(found[0].replyMs > 45 && found[0].replyMs < 52, qPrintable(QString::number(found[0].replyMs)));
    QCOMPARE(m_scan->notes().size(), 2);
    const ScanNote &note = m_scan->notes().first();
    QCOMPARE(note.kind, ScanNote::Kind::Late);
    QCOMPARE(note.station, 7);
    QCOMPARE(note.baud, 9600);
    QVERIFY2(note.lateMs > 45 && note.lateMs < 52, qPrintable(QString::number(note.lateMs)));
    QCOMPARE(note.suggestedTimeoutMs, 100);
    const int t = ScanTryTimeoutMs(9600);
    const int wider = ScanTryTimeoutMs(9600, {}, AdaptedMarginMs(note.lateMs, 9600));
    QVERIFY2(wider > t && wider < 100, qPrintable(QString::number(wider)));
    QCOMPARE(m_clock->takeWaits(), (QList<int>{t, t, t, t, 100, wider, wider}));
    const ScanNote &widened = m_scan->notes().last();
    QCOMPARE(widened.kind, ScanNote::Kind::Widened);
    QCOMPARE(widened.fromStation, 8);
    QCOMPARE(widened.timeoutMs, wider);
    QCOMPARE(m_scan->done(), 7);
    QCOMPARE(m_scan->total(), 7);
    QCOMPARE(progress.last().at(0).toInt(), 7);
    QCOMPARE(progress.last().at(1).toInt(), 7);
    QCOMPARE(m_scan->covered().size(), 1);
    QCOMPARE(m_scan->covered()[0].firstStation, 5);
    QCOMPARE(m_scan->covered()[0].lastStation, 9);
    QCOMPARE(SuggestedTryTimeoutMs(48.6), 100);
    QCOMPARE(SuggestedTryTimeoutMs(1), kMinTryTimeoutMs);
    QCOMPARE(SuggestedTryTimeoutMs(60000), kMaxTryTimeoutMs);
}

void TestDeviceScan::givenTimeoutIsEveryTrysWait()
{
    addRecorder(7)->setFaults(*sim::ParseFaults(QStringLiteral("slow:30")));
    ScanPlan plan;
    plan.bauds = {9600};
    plan.firstStation = 6;
    plan.lastStation = 8;
    plan.tryTimeoutMs = kMinTryTimeoutMs - 1;
    QVERIFY(!m_scan->start(plan));
    plan.tryTimeoutMs = kMaxTryTimeoutMs + 1;
    QVERIFY(!m_scan->start(plan));
    plan.tryTimeoutMs = 100;
    const QList<ScanFinding> found = run(plan);
    QCOMPARE(found.size(), 1);
    QVERIFY(!found[0].late); // in time for a wait of 100 ms
    QVERIFY(m_scan->notes().isEmpty());
    QCOMPARE(m_clock->takeWaits(), (QList<int>{100, 100, 100}));
}

void TestDeviceScan::marginAdaptsToASlowRecorder()
{
    // Station 5 answers only just in time; 7, slower still, would be late for the usual
    // wait. The search waits longer after 5's reply, and longer again after 7's, so both
    // are found at once and nothing is tried twice.
    addRecorder(5)->setFaults(*sim::ParseFaults(QStringLiteral("slow:16")));
    addRecorder(7)->setFaults(*sim::ParseFaults(QStringLiteral("slow:30")));
    ScanPlan plan;
    plan.bauds = {9600};
    plan.firstStation = 5;
    plan.lastStation = 9;
    const QList<ScanFinding> found = run(plan);
    QCOMPARE(found.size(), 2);
    for (const ScanFinding &f : found)
        QVERIFY(!f.late);
    const QList<int> waits = m_clock->takeWaits();
    QCOMPARE(waits.size(), 5);
    QCOMPARE(waits.first(), ScanTryTimeoutMs(9600));
    QVERIFY2(waits[1] > waits[0] && waits[3] > waits[2] && waits[4] == waits[3],
             qPrintable(QString::number(waits[1]) + u' ' + QString::number(waits[3])));
    QCOMPARE(m_scan->notes().size(), 2);
    for (const ScanNote &n : m_scan->notes())
        QCOMPARE(n.kind, ScanNote::Kind::Widened);
    QCOMPARE(m_scan->notes()[0].fromStation, 6);
    QCOMPARE(m_scan->notes()[1].fromStation, 8);
    QCOMPARE(m_scan->notes()[1].timeoutMs, waits[4]);

    // The margin: the turnaround past the wire time and half as much again, plus 10 ms.
    QCOMPARE(AdaptedMarginMs(15.625 + 20, 9600), 40);
    QCOMPARE(AdaptedMarginMs(10, 9600), kScanMarginMs);
    QCOMPARE(ScanTryTimeoutMs(9600, {}, 100000), kMaxTryTimeoutMs);
}

QTEST_GUILESS_MAIN(TestDeviceScan)
#include "tst_device_scan.moc"
