// The same reads over a pseudo-terminal and over network links on loopback: qd4715-sim
// (beside this program) serves the recorder once on a pseudo-terminal, opened through
// TtyPort as a serial device, and once on 127.0.0.1 as a serial device server
// (tcp://) and as a Modbus TCP gateway (modbus-tcp://), opened through NetworkPort. Each
// run reads the same 100-register blocks of the record memory in fast mode at 19200
// baud, the runs taking turns so that the machine's load falls on all alike. Prints each
// total and the network's ratio to the pseudo-terminal beside the target.
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/LinkError.h"
#include "modbus/NetworkPort.h"
#include "modbus/TtyPort.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <memory>

using namespace qd;

namespace {

constexpr int Baud = 19200;
constexpr int Blocks = 24; // per round
constexpr int Rounds = 3;
constexpr int Registers = 100;

// qd4715-sim with the args; its first line is the device or address to open.
struct Sim {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString where;
    ~Sim()
    {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
    }
};

std::unique_ptr<Sim> StartSim(const QStringList &args)
{
    auto sim = std::make_unique<Sim>();
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qd4715-sim"));
    sim->process->start(program, QStringList{"--records", "1000", "--baud", QString::number(Baud)} + args);
    if (!sim->process->waitForStarted(5000))
        return nullptr;
    while (!sim->process->canReadLine() && sim->process->waitForReadyRead(5000)) {
    }
    sim->where = QString::fromLocal8Bit(sim->process->readLine()).trimmed();
    return sim->where.isEmpty() ? nullptr : std::move(sim);
}

// Reads the blocks once; the time in ms, or -1 when a reply was not complete and good.
double ReadBlocks(Link &link)
{
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < Blocks; ++k) {
        const QByteArray frame = BuildRead(1, Function::ReadInput, quint16(k * 2 * Registers), Registers);
        if (!link.startOperation() || ClassifyReply(frame, link.request(frame, 5 * Registers)) != LinkError::None)
            return -1;
    }
    return clock.nsecsElapsed() / 1e6;
}

struct Line {
    const char *name;
    std::unique_ptr<Sim> sim;
    std::unique_ptr<SerialPort> port;
    std::unique_ptr<Link> link;
    double totalMs = 0;
    bool ok = true;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Line lines[3];
    lines[0].name = "pty";
    lines[0].sim = StartSim({});
    lines[1].name = "tcp";
    lines[1].sim = StartSim({"--tcp", "127.0.0.1:0"});
    lines[2].name = "modbus-tcp";
    lines[2].sim = StartSim({"--tcp", "127.0.0.1:0", "--tcp-framing", "modbus-tcp"});
    for (Line &l : lines) {
        if (!l.sim) {
            std::fprintf(stderr, "bench_network: qd4715-sim did not start for %s (build the qd4715-sim target)\n",
                         l.name);
            return 1;
        }
        if (const auto address = ParseNetworkAddress(l.sim->where)) {
            l.port = std::make_unique<NetworkPort>(*address);
        } else {
            const QString device = l.sim->where;
            l.port = std::make_unique<TtyPort>([device](int) { return device; });
        }
        l.port->setBaudRate(Baud);
        if (!l.port->open()) {
            std::fprintf(stderr, "bench_network: cannot open %s: %s\n", qPrintable(l.sim->where),
                         qPrintable(l.port->errorString()));
            return 1;
        }
        l.link = std::make_unique<Link>();
        l.link->setPort(l.port.get());
        l.link->setTiming({true, 0});
        ReadBlocks(*l.link); // the first connection's and the sim's start-up costs
    }
    for (int round = 0; round < Rounds; ++round) {
        for (Line &l : lines) {
            const double ms = ReadBlocks(*l.link);
            l.ok = l.ok && ms >= 0;
            l.totalMs += qMax(0.0, ms);
        }
    }

    const double wireMs = Rounds * Blocks * 10.0 * (8 + 5 + 2 * Registers) * 1000.0 / Baud;
    std::printf("%d reads of %d registers at %d baud, fast mode (wire time %.0f ms)\n", Rounds * Blocks, Registers,
                Baud, wireMs);
    const double ptyMs = lines[0].totalMs;
    for (const Line &l : lines) {
        std::printf("%-11s total %7.1f ms  %s", l.name, l.totalMs, l.ok ? "replies good" : "REPLY FAILED");
        if (&l != &lines[0])
            std::printf("  ratio to pty %.3f (target <= 1.05)", l.totalMs / ptyMs);
        std::printf("\n");
    }
    for (const Line &l : lines)
        if (!l.ok)
            return 1;
    return 0;
}
