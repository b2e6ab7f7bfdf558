#include "Session.h"

#include "ExitCode.h"
#include "Output.h"
#include "PortLock.h"
#include "modbus/NetworkAddress.h"
#include "modbus/RoutedPort.h"
#include "modbus/StationAddress.h"
#include "ports/PortMap.h"
#include "ports/PortOpenMessage.h"
#include "settings/LinkSettings.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SharedLine.h"
#include "sim/SimulatedPort.h"
#include "sim/SimulatorState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The texts of this file for the translations (context "qd::cli::Session").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::Session)
};
} // namespace

namespace qd::cli {

Session::Session(const GlobalOptions &options, const QString &programDir, QObject *parent)
    : QObject(parent), m_options(options), m_programDir(programDir), m_device(this)
{
    m_settings = ReadStoredSettings(programDir);
    ShowChannelTitles(m_settings.sensor1Type, m_settings.sensor2Type, m_titles);
    LinkTiming timing = ReadLinkSettings(programDir);
    if (options.fast)
        timing.fast = true;
    m_device.setTiming(timing);
    if (options.station)
        m_station = *options.station;
    else if (StationAddress::OnWire(m_settings.station))
        m_station = int(m_settings.station);
    m_device.setStation(m_station);
}

Session::~Session()
{
    if (m_port)
        m_port->close();
    m_keeper.reset(); // the simulated recorders' states written, while they still exist
}

QString Session::portName() const
{
    return m_port ? m_port->deviceName() : QString();
}

QString Session::givenPort() const
{
    if (m_options.simulate)
        return QStringLiteral("simulated recorder");
    if (m_options.port)
        return *m_options.port;
    return QStringLiteral("COM%1").arg(m_settings.portNumber);
}

QString Session::devicePath() const
{
    if (m_target.isEmpty())
        return {};
    const QString canonical = QFileInfo(m_target).canonicalFilePath();
    return canonical.isEmpty() ? m_target : canonical;
}

int Session::lockPort(const QString &device, const QString &shown, const Output &out)
{
    m_lock = std::make_unique<PortLock>(device);
    const int waitMs = m_options.waitSeconds * 1000;
    const bool held = m_lock->acquire(waitMs, [&](qint64 holder) {
        out.message(Tr::tr("serial port %1 is in use by another qd4715-cli (process %2), waiting up to %3 seconds...")
                        .arg(shown)
                        .arg(holder)
                        .arg(m_options.waitSeconds));
    });
    if (held)
        return ExitDone;
    if (m_lock->failed()) {
        // No folder for locks must not stop the recorder work; the port's own lock
        // still keeps a second program from opening it.
        out.message(Tr::tr("cannot make the lock file %2 of serial port %1, running on without a lock")
                        .arg(shown, QDir::toNativeSeparators(m_lock->path())));
        m_lock.reset();
        return ExitDone;
    }
    const qint64 holder = m_lock->holder();
    const QString who = holder > 0 ? Tr::tr(" (process %1)").arg(holder) : QString();
    const QString waited =
        waitMs > 0 ? Tr::tr(", still held after %1 seconds of waiting").arg(m_options.waitSeconds) : QString();
    out.message(
        Tr::tr("serial port %1 is in use by another qd4715-cli%2%3; nothing sent. --wait SECONDS waits for it to end "
               "(lock file %4)")
            .arg(shown, who, waited, QDir::toNativeSeparators(m_lock->path())));
    m_lock.reset();
    return ExitPortBusy;
}

int Session::open(const Output &out)
{
    for (const QString &problem : m_settings.problems)
        out.message(problem);
    if (!m_options.station && !StationAddress::OnWire(m_settings.station)) {
        out.message(Tr::tr("the device address %1 of ModSet.set is not from 0 to 255: give it with --station")
                        .arg(m_settings.station));
        return ExitUsage;
    }
    const int status = m_options.simulate ? openSimulated(out) : openSerial(out);
    if (status != ExitDone)
        return status;
    m_device.setPort(m_port);
    return ExitDone;
}

int Session::openSimulated(const Output &out)
{
    auto *recorder = new sim::Recorder(this);
    if (!m_options.simMemory.isEmpty()) {
        QFile file(m_options.simMemory);
        if (!file.open(QIODevice::ReadOnly)) {
            out.message(Tr::tr("cannot read the file %1: %2").arg(m_options.simMemory, file.errorString()));
            return ExitUsage;
        }
        // A memory image: its whole records are the stored ones.
        const QByteArray bytes = file.readAll();
        const int stored = int(qMin<qsizetype>(bytes.size(), sim::kMemorySize)) / qd::RecordSize;
        recorder->setRecording(false);
        recorder->setMemory(bytes);
        recorder->setPointer(stored * qd::RecordSize);
        recorder->setRecordCount(stored);
    }
    if (!m_options.simFault.isEmpty()) {
        QString error;
        const auto faults = sim::ParseFaults(m_options.simFault, &error);
        if (!faults) {
            out.message(Tr::tr("--sim-fault: %1").arg(error));
            return ExitUsage;
        }
        recorder->setFaults(*faults);
    }
    QList<int> stations{m_station};
    if (!m_options.simStations.isEmpty()) {
        const auto list = sim::ParseStations(m_options.simStations);
        if (!list) {
            out.message(Tr::tr("--sim-stations needs station addresses from 1 to 247, comma separated"));
            return ExitUsage;
        }
        stations = *list;
    }
    // The simulated recorder answers at the station the run talks to, unless the line
    // has several; each has its own memory.
    recorder->setStation(quint8(stations.first()));
    recorder->setOwnBaud(m_options.simBaud.value_or(0));
    m_recorder = recorder;
    auto *port = new sim::SimulatedPort(recorder, this);
    for (qsizetype k = 1; k < stations.size(); ++k) {
        auto *other = new sim::Recorder(this);
        other->setStation(quint8(stations.at(k)));
        other->setOwnBaud(m_options.simBaud.value_or(0));
        other->setFaults(recorder->faults());
        port->addRecorder(other);
    }
    // The recorders remember their memory, clock and settings between runs, as a recorder
    // does; a memory file given starts that run from the file instead.
    m_keeper = std::make_unique<sim::SimulatorKeeper>(sim::SimulatorStatePath(m_programDir), port->recorders());
    QString kept;
    if (m_options.simMemory.isEmpty() && !m_keeper->restore(&kept))
        out.message(Tr::tr("the simulated recorder's memory %1 cannot be read (%2): it starts with the demo memory")
                        .arg(QDir::toNativeSeparators(sim::SimulatorStatePath(m_programDir)), kept));
    m_port = port;
    m_port->setBaudRate(m_options.baud.value_or(m_settings.baudRate));
    m_port->setLineFormat(ReadLineFormat(m_programDir));
    m_port->open();
    return ExitDone;
}

int Session::openSerial(const Output &out)
{
    int number = m_settings.portNumber;
    QString device;
    if (m_options.port) {
        static const QRegularExpression com(QStringLiteral("^[Cc][Oo][Mm]([0-9]+)$"));
        const auto match = com.match(*m_options.port);
        if (match.hasMatch())
            number = match.captured(1).toInt();
        else
            device = *m_options.port;
    }
    // A network address is read before anything else is done with it.
    if (QString why; LooksLikeNetworkAddress(device) && !ParseNetworkAddress(device, &why)) {
        out.message(why);
        return ExitUsage;
    }
    const QString dir = m_programDir;
    RoutedPort::Resolver resolve;
    if (device.isEmpty()) {
        resolve = [dir](int n) { return ResolvePort(n, dir); };
        if (!m_portMayStayClosed && (number < 1 || resolve(number).isEmpty())) {
            PortOpenFacts facts;
            facts.comNumber = number;
            facts.error = PortOpenError::NotFound;
            out.message(DescribePortOpen(facts).text() + Tr::tr("\nThe device can also be given with --port."));
            return ExitPortMissing;
        }
    } else {
        resolve = [device](int) { return device; };
    }
    // Locked by the device or address it reaches, so COM7 and its device path are one port.
    const QString target = device.isEmpty() ? resolve(number) : device;
    m_target = target;
    if (!target.isEmpty()) {
        if (const int locked = lockPort(target, m_options.port.value_or(QStringLiteral("COM%1").arg(number)), out);
            locked != ExitDone)
            return locked;
    }
    auto *port = new RoutedPort(resolve, this);
    port->setPortNumber(qMax(1, number));
    port->setBaudRate(m_options.baud.value_or(m_settings.baudRate));
    m_port = port;
    port->setLineFormat(ReadLineFormat(m_programDir));
    if (!port->open()) {
        if (m_portMayStayClosed)
            return ExitDone;
        // The same words as the window's notice; a port given as a device or address has no
        // COM number.
        PortOpenFacts facts = PortOpenFactsOf(*port);
        if (!device.isEmpty())
            facts.comNumber = 0;
        out.message(DescribePortOpen(facts).text());
        // Each reason its own status: a port another program holds (the window, a terminal
        // program) is busy as one another run of qd4715-cli holds is.
        return ExitCodeOf(facts.error);
    }
    return ExitDone;
}

} // namespace qd::cli
