// Downloads a record memory of 490 records (pointer 5,880 bytes: 50 blocks of 200 bytes)
// from the simulated recorder at 9600 baud with its wire timing, through the page-loop
// chain, once with the default timing and once in fast mode without the page pause.
// Prints each total beside its floor and the CPU time the program used.
#include "TimedDownload.h"
#include "device/RecorderDevice.h"
#include "records/BlockDownload.h"
#include "records/Counters.h"
#include "records/DownloadPlans.h"
#include "records/RecordMemory.h"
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

constexpr int Records = 490;
constexpr int Baud = 9600;

struct Figures {
    qint64 wallMs = 0;
    double cpuMs = 0;
    int blocks = 0;
    bool exact = false;
};

Figures Download(const LinkTiming &timing)
{
    sim::Recorder recorder;
    recorder.setRecording(false);
    recorder.setStation(2);
    recorder.loadDemoRecords(Records);
    sim::SimulatedPort port(&recorder);
    port.setBaudRate(Baud);
    port.open();
    device::RecorderDevice device;
    device.setPort(&port);
    device.setTiming(timing);

    const int pointer = recorder.pointer();
    const LoopPlan plan = PageLoopPlan(PagesFor(pointer, PageBytes(2)) - 1);
    DownloadSetup setup;
    setup.link = &device.link();
    setup.line = &device.line();
    setup.station = [] { return std::optional<int>(2); };
    setup.pauseMs = timing.pagePauseMs;
    setup.pointer = pointer;
    BlockDownload download(setup);
    QByteArray got;
    QObject::connect(&download, &BlockDownload::blockRead,
                     [&](int, BlockRange, const QByteArray &data) { got += data; });
    const bench::TimedDownload run = bench::RunTimed(download, plan.blocks);
    const DownloadResult &result = run.result;
    Figures f;
    f.wallMs = run.wallMs;
    f.cpuMs = run.cpuMs;
    f.blocks = result.blocksRead;
    f.exact = result.end == DownloadEnd::Completed && got == recorder.memory().left(got.size()) &&
              got.size() == plan.blocks.size() * LoopBlockBytes;
    return f;
}

void Print(const char *name, const Figures &f, double floorMs, const char *floorName, double limit)
{
    const double ratio = f.wallMs / floorMs;
    std::printf("%-8s %d blocks  total %7lld ms  floor (%s) %8.1f ms  ratio %.3f (target <= %.2f)  "
                "cpu %6.1f ms = %.1f%% of wall  %s\n",
                name, f.blocks, static_cast<long long>(f.wallMs), floorName, floorMs, ratio, limit, f.cpuMs,
                100.0 * f.cpuMs / double(std::max<qint64>(f.wallMs, 1)), f.exact ? "data exact" : "DATA WRONG");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "读记录信息" counts 120-byte pages; the loop reads that many 200-byte blocks.
    const int blocks = int(PagesFor(Records * RecordSize, PageBytes(ChannelCount)));
    const LinkTiming defaults;

    // Default: each block waits 5 ms per register, then the page pause (none after the last).
    const Figures slow = Download(defaults);
    const double waitsFloor = blocks * BlockWaitMs(LoopBlockRegisters) + (blocks - 1) * defaults.pagePauseMs;
    Print("default", slow, waitsFloor, "waits+pauses", 1.02);

    // Fast: a wait ends with the complete reply, so the floor is the line itself.
    const Figures fast = Download(LinkTiming{true, 0});
    const double bitsPerBlock = 10.0 * (8 + 5 + 2 * LoopBlockRegisters);
    const double wireFloor = blocks * bitsPerBlock * 1000.0 / Baud;
    Print("fast", fast, wireFloor, "wire time", 1.15);
    return slow.exact && fast.exact ? 0 : 1;
}
