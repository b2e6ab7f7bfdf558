// What knowing the recorder costs a visit: the fingerprint (both channel parameter blocks,
// the record start time, the recording interval, block 0 of the memory) and the clock,
// read from the simulated recorder at 9600 baud with its wire timing. Printed in requests
// and milliseconds, at the recorder's fixed waits and in fast mode, for a visit that reads
// new records only (everything is read first) and for one after a whole download (block
// 0 came with the download and is not read again). Beside them, the fixed waits alone and
// what one block of the page loop costs at the same waits.
#include "config/ConfigMap.h"
#include "device/RecorderDevice.h"
#include "modbus/Link.h"
#include "records/BlockReader.h"
#include "records/RecordMemory.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qd;

namespace {

constexpr int Baud = 9600;

struct Cost {
    int requests = 0;
    qint64 ms = 0;
    bool complete = false;
};

Cost Visit(const LinkTiming &timing, bool blockZeroKnown)
{
    sim::Recorder recorder;
    recorder.setRecording(false);
    recorder.setStation(1);
    recorder.loadDemoRecords(490);
    sim::SimulatedPort port(&recorder);
    port.setBaudRate(Baud);
    port.open();
    device::RecorderDevice device;
    device.setPort(&port);
    device.setTiming(timing);
    Cost c;
    QObject::connect(&device.link(), &Link::frameSent, [&c](const QByteArray &) { ++c.requests; });
    device::Fingerprint known;
    if (blockZeroKnown)
        known.firstBlock = recorder.memory().left(records::LoopBlockBytes);
    QElapsedTimer clock;
    clock.start();
    const device::Fingerprint f = device.fingerprint(known);
    const device::ClockDriftRead drift = device.readClockDrift();
    c.ms = clock.elapsed();
    c.complete = f.complete() && drift.drift.has_value();
    return c;
}

void Print(const char *what, const Cost &c, double waitsMs)
{
    std::printf("  %-58s %d requests %6lld ms   fixed waits %6.0f ms   target -   %s\n", what, c.requests,
                static_cast<long long>(c.ms), waitsMs, c.complete ? "read whole" : "NOT READ WHOLE");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Six reads of registers (parameters twice, start time, interval, clock) and block 0.
    const double registerReads = 5.0 * config::Waits::Read;
    const double block = records::BlockWaitMs(records::LoopBlockRegisters);
    const LinkTiming defaults;
    std::printf("The fingerprint and clock of a visit, at %d baud\n", Baud);
    Print("new records only: all read, at the recorder's waits", Visit(defaults, false), registerReads + block);
    Print("after a whole download (block 0 known), recorder's waits", Visit(defaults, true), registerReads);
    Print("new records only: all read, fast mode", Visit(LinkTiming{true, 0}, false), 0);
    Print("after a whole download (block 0 known), fast mode", Visit(LinkTiming{true, 0}, true), 0);
    std::printf("  (one block of the page loop at the recorder's waits: %.0f ms and a %d ms pause)\n", block,
                defaults.pagePauseMs);
    return 0;
}
