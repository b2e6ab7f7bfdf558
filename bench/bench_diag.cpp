// Link diagnostics, measured against the simulated recorder with its wire timing:
// 1. a search of stations 1 to 247 at one baud rate where nothing answers, in fast mode,
//    against 1.2 x 247 x the per-try timeout;
// 2. a 50-block download in fast mode without the page pause, with the traffic monitor
//    (log, meanings and statistics) listening and without, against 2 % more time;
// 3. a search of stations 1 to 247 where station 7 answers 30 ms late: found, with the
//    adaptive margin against the same search with every try at the wait it suggests
//    (what an operator would give as --timeout), which it must not exceed.
#include "TimedDownload.h"
#include "device/RecorderDevice.h"
#include "diag/DeviceScan.h"
#include "diag/LinkStats.h"
#include "diag/TrafficLog.h"
#include "modbus/Link.h"
#include "records/BlockDownload.h"
#include "records/Counters.h"
#include "records/DownloadPlans.h"
#include "records/RecordMemory.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <ctime>

using namespace qd;
using namespace qd::records;

namespace {

constexpr int Baud = 9600;

bool BenchScan()
{
    sim::Recorder recorder;
    recorder.setRecording(false);
    recorder.setStation(250); // outside the search: nothing answers
    sim::SimulatedPort port(&recorder);
    port.setBaudRate(Baud);
    port.open();
    device::RecorderDevice device;
    device.setPort(&port);
    diag::DeviceScan scan(&device);
    diag::ScanPlan plan;
    plan.bauds = {Baud};
    QEventLoop loop;
    QObject::connect(&scan, &diag::DeviceScan::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    scan.start(plan);
    loop.exec();
    const qint64 wall = clock.elapsed();
    const int tryMs = diag::ScanTryTimeoutMs(Baud);
    const double target = 1.2 * 247 * tryMs;
    std::printf("scan     247 stations at %d baud, none answering: %lld ms  per try %.2f ms (timeout %d ms)  "
                "target <= %.0f ms (1.2 x 247 x %d)  ratio %.3f  %s\n",
                Baud, static_cast<long long>(wall), double(wall) / 247, tryMs, target, tryMs,
                double(wall) / (247.0 * tryMs), wall <= target && scan.done() == 247 ? "ok" : "OVER");
    return wall <= target && scan.findings().isEmpty();
}

struct ScanRun {
    qint64 wallMs = 0;
    bool found = false;
    int suggestedMs = 0;
};

ScanRun ScanWithLateRecorder(int tryTimeoutMs)
{
    sim::Recorder recorder;
    recorder.setRecording(false);
    recorder.setStation(7);
    recorder.setFaults(*sim::ParseFaults(QStringLiteral("slow:30")));
    sim::SimulatedPort port(&recorder);
    port.setBaudRate(Baud);
    port.open();
    device::RecorderDevice device;
    device.setPort(&port);
    diag::DeviceScan scan(&device);
    diag::ScanPlan plan;
    plan.bauds = {Baud};
    plan.tryTimeoutMs = tryTimeoutMs;
    QEventLoop loop;
    QObject::connect(&scan, &diag::DeviceScan::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    scan.start(plan);
    loop.exec();
    ScanRun r;
    r.wallMs = clock.elapsed();
    r.found = scan.findings().size() == 1 && scan.findings().first().station == 7;
    for (const diag::ScanNote &n : scan.notes())
        if (n.kind == diag::ScanNote::Kind::Late)
            r.suggestedMs = n.suggestedTimeoutMs;
    return r;
}

bool BenchLateScan()
{
    const ScanRun adaptive = ScanWithLateRecorder(0);
    const ScanRun given = ScanWithLateRecorder(adaptive.suggestedMs > 0 ? adaptive.suggestedMs : 100);
    const bool ok = adaptive.found && given.found && adaptive.wallMs <= given.wallMs;
    std::printf("late     247 stations at %d baud, station 7 30 ms late: adaptive margin %lld ms (%s), every try "
                "at the suggested %d ms %lld ms (%s)  target adaptive <= given  %s\n",
                Baud, static_cast<long long>(adaptive.wallMs), adaptive.found ? "found" : "NOT FOUND",
                adaptive.suggestedMs, static_cast<long long>(given.wallMs), given.found ? "found" : "NOT FOUND",
                ok ? "ok" : "OVER");
    return ok;
}

struct Figures {
    qint64 wallMs = 0;
    double cpuMs = 0;
    int blocks = 0;
    int entries = 0;
};

Figures Download(bool monitorOpen)
{
    sim::Recorder recorder;
    recorder.setRecording(false);
    recorder.setStation(2);
    recorder.loadDemoRecords(490); // 5,880 bytes: 50 blocks of 200 bytes
    sim::SimulatedPort port(&recorder);
    port.setBaudRate(Baud);
    port.open();
    device::RecorderDevice recorderDevice;
    recorderDevice.setPort(&port);
    recorderDevice.setTiming({true, 0});
    Link &link = recorderDevice.link();
    diag::TrafficLog log;
    diag::LinkStats stats;
    if (monitorOpen) {
        log.attach(&link);
        stats.attach(&link);
        // The window's view reads every new entry's text, as the table does.
        QObject::connect(&log, &diag::TrafficLog::entriesAdded, [&](int first, int count) {
            for (int k = first; k < first + count; ++k)
                (void)diag::EntryLine(log.entries().at(k)).size();
            (void)stats.summary();
        });
    }
    const int pointer = recorder.pointer();
    const LoopPlan plan = PageLoopPlan(PagesFor(pointer, PageBytes(2)) - 1);
    DownloadSetup setup;
    setup.link = &link;
    setup.line = &recorderDevice.line();
    setup.station = [] { return std::optional<int>(2); };
    setup.pauseMs = 0;
    setup.pointer = pointer;
    BlockDownload download(setup);
    const bench::TimedDownload run = bench::RunTimed(download, plan.blocks);
    const DownloadResult &result = run.result;
    Figures f;
    f.wallMs = run.wallMs;
    f.cpuMs = run.cpuMs;
    f.blocks = result.blocksRead;
    f.entries = int(log.entries().size());
    return f;
}

bool BenchMonitor()
{
    // Alternating runs, the better of two each, so a hiccup of the machine counts less.
    Figures closed = Download(false), open = Download(true);
    const Figures closed2 = Download(false), open2 = Download(true);
    if (closed2.wallMs < closed.wallMs)
        closed = closed2;
    if (open2.wallMs < open.wallMs)
        open = open2;
    const double added = 100.0 * double(open.wallMs - closed.wallMs) / double(closed.wallMs);
    std::printf("monitor  %d-block download, fast: closed %lld ms (cpu %.1f ms), open %lld ms (cpu %.1f ms, %d "
                "entries)  added %.2f%% of wall, %.2f ms cpu  target < 2%%  %s\n",
                closed.blocks, static_cast<long long>(closed.wallMs), closed.cpuMs, static_cast<long long>(open.wallMs),
                open.cpuMs, open.entries, added, open.cpuMs - closed.cpuMs, added < 2.0 ? "ok" : "OVER");
    return added < 2.0 && open.blocks == 50 && closed.blocks == 50;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool scanOk = BenchScan();
    const bool monitorOk = BenchMonitor();
    const bool lateOk = BenchLateScan();
    return scanOk && monitorOk && lateOk ? 0 : 1;
}
