#include "Session.h"

#include "ExitCode.h"
#include "Output.h"
#include "app/core/LinkSettings.h"
#include "app/core/PortMap.h"
#include "app/core/PortOpenMessage.h"
#include "modbus/QtSerialPortAdapter.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/SharedLine.h"
#include "sim/SimulatedPort.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace qd::cli {

Session::Session(const GlobalOptions &options, const QString &programDir, QObject *parent)
    : QObject(parent), m_options(options), m_programDir(programDir), m_link(this), m_line(this)
{
    m_settings = ReadStoredSettings(programDir);
    ShowChannelTitles(m_settings.sensor1Type, m_settings.sensor2Type, m_titles);
    LinkTiming timing = ReadLinkSettings(programDir);
    if (options.fast)
        timing.fast = true;
    m_link.setTiming(timing);
}

Session::~Session()
{
    if (m_port)
        m_port->close();
}

QString Session::portName() const
{
    return m_port ? m_port->deviceName() : QString();
}

int Session::open(const Output &out)
{
    for (const QString &problem : m_settings.problems)
        out.message(problem);
    if (m_options.station) {
        m_station = *m_options.station;
    } else if (m_settings.station >= 0 && m_settings.station <= 255) {
        m_station = int(m_settings.station);
    } else {
        out.message(QStringLiteral("ModSet.set 中的设备地址 %1 不在 0 到 255 之间，请用 --station 指定")
                        .arg(m_settings.station));
        return ExitUsage;
    }
    const int status = m_options.simulate ? openSimulated(out) : openSerial(out);
    if (status != ExitDone)
        return status;
    m_link.setPort(m_port);
    return ExitDone;
}

int Session::openSimulated(const Output &out)
{
    auto *recorder = new sim::Recorder(this);
    if (!m_options.simMemory.isEmpty()) {
        QFile file(m_options.simMemory);
        if (!file.open(QIODevice::ReadOnly)) {
            out.message(QStringLiteral("无法读取 %1：%2").arg(m_options.simMemory, file.errorString()));
            return ExitUsage;
        }
        // A memory image: its whole records are the stored ones.
        const QByteArray bytes = file.readAll();
        const int stored = int(qMin<qsizetype>(bytes.size(), sim::kMemorySize)) / sim::kRecordSize;
        recorder->setRecording(false);
        recorder->setMemory(bytes);
        recorder->setPointer(stored * sim::kRecordSize);
        recorder->setRecordCount(stored);
    }
    if (!m_options.simFault.isEmpty()) {
        QString error;
        const auto faults = sim::ParseFaults(m_options.simFault, &error);
        if (!faults) {
            out.message(QStringLiteral("--sim-fault: %1").arg(error));
            return ExitUsage;
        }
        recorder->setFaults(*faults);
    }
    QList<int> stations{m_station};
    if (!m_options.simStations.isEmpty()) {
        const auto list = sim::ParseStations(m_options.simStations);
        if (!list) {
            out.message(QStringLiteral("--sim-stations needs station addresses from 1 to 247, comma separated"));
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
    const QString dir = m_programDir;
    QtSerialPortAdapter::Resolver resolve;
    if (device.isEmpty()) {
        resolve = [dir](int n) { return ResolvePort(n, dir); };
        if (!m_portMayStayClosed && (number < 1 || resolve(number).isEmpty())) {
            PortOpenFacts facts;
            facts.comNumber = number;
            facts.error = PortOpenError::NotFound;
            out.message(DescribePortOpen(facts).text() + QStringLiteral("\n也可以用 --port 指定设备。"));
            return ExitUsage;
        }
    } else {
        resolve = [device](int) { return device; };
    }
    auto *port = new QtSerialPortAdapter(resolve, this);
    port->setPortNumber(qMax(1, number));
    port->setBaudRate(m_options.baud.value_or(m_settings.baudRate));
    m_port = port;
    port->setLineFormat(ReadLineFormat(m_programDir));
    if (!port->open()) {
        if (m_portMayStayClosed)
            return ExitDone;
        // The same words as the window's notice; a port given as a device has no COM number.
        PortOpenFacts facts = PortOpenFactsOf(*port);
        if (!device.isEmpty())
            facts.comNumber = 0;
        out.message(DescribePortOpen(facts).text());
        return port->lastOpenError() == PortOpenError::NotFound ? ExitUsage : ExitDevice;
    }
    return ExitDone;
}

} // namespace qd::cli
