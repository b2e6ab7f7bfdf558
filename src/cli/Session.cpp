#include "Session.h"

#include "ExitCode.h"
#include "Output.h"
#include "PortLock.h"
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
    if (options.station)
        m_station = *options.station;
    else if (m_settings.station >= 0 && m_settings.station <= 255)
        m_station = int(m_settings.station);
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

QString Session::givenPort() const
{
    if (m_options.simulate)
        return QStringLiteral("simulated recorder");
    if (m_options.port)
        return *m_options.port;
    return QStringLiteral("COM%1").arg(m_settings.portNumber);
}

int Session::lockPort(const QString &device, const QString &shown, const Output &out)
{
    m_lock = std::make_unique<PortLock>(device);
    const int waitMs = m_options.waitSeconds * 1000;
    const bool held = m_lock->acquire(waitMs, [&](qint64 holder) {
        out.message(QStringLiteral("串口 %1 正由另一个 qd4715-cli（进程 %2）使用，最多等待 %3 秒……")
                        .arg(shown)
                        .arg(holder)
                        .arg(m_options.waitSeconds));
    });
    if (held)
        return ExitDone;
    if (m_lock->failed()) {
        // No folder for locks must not stop the recorder work; the port's own lock
        // still keeps a second program from opening it.
        out.message(QStringLiteral("无法建立串口 %1 的锁文件 %2，继续运行而不加锁")
                        .arg(shown, QDir::toNativeSeparators(m_lock->path())));
        m_lock.reset();
        return ExitDone;
    }
    const qint64 holder = m_lock->holder();
    const QString who = holder > 0 ? QStringLiteral("（进程 %1）").arg(holder) : QString();
    const QString waited = waitMs > 0 ? QStringLiteral("，等待 %1 秒后仍未释放").arg(m_options.waitSeconds) : QString();
    out.message(QStringLiteral("串口 %1 正由另一个 qd4715-cli%2使用%3；未发送。用 --wait SECONDS 等它结束（锁文件 %4）")
                    .arg(shown, who, waited, QDir::toNativeSeparators(m_lock->path())));
    m_lock.reset();
    return ExitPortBusy;
}

int Session::open(const Output &out)
{
    for (const QString &problem : m_settings.problems)
        out.message(problem);
    if (!m_options.station && (m_settings.station < 0 || m_settings.station > 255)) {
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
    // Locked by the device it reaches, so COM7 and its device path are one port.
    const QString target = device.isEmpty() ? resolve(number) : device;
    if (!target.isEmpty()) {
        if (const int locked = lockPort(target, m_options.port.value_or(QStringLiteral("COM%1").arg(number)), out);
            locked != ExitDone)
            return locked;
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
        // A port another program holds (the window, a terminal program) is busy, as is one
        // another run of qd4715-cli holds.
        if (port->lastOpenError() == PortOpenError::Busy)
            return ExitPortBusy;
        return port->lastOpenError() == PortOpenError::NotFound ? ExitUsage : ExitDevice;
    }
    return ExitDone;
}

} // namespace qd::cli
