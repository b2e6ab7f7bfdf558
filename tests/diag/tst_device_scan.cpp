// The recorder search on simulated lines: several stations, a recorder at another rate
// than the saved one, a stop in the middle, and work of the window queued in between.
// On the steered clock: the tries and their time-outs pass in virtual time.
#include "common/TestClock.h"
#include "device/RecorderDevice.h"
#include "diag/DeviceScan.h"
#include "modbus/Frames.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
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

QTEST_GUILESS_MAIN(TestDeviceScan)
#include "tst_device_scan.moc"
