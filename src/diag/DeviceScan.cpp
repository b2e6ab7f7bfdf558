#include "DeviceScan.h"

#include "device/RecorderDevice.h"
#include "modbus/SerialPort.h"
#include "modbus/StationAddress.h"

#include <QTimer>
#include <cmath>

namespace qd::diag {

namespace {

// Time a recorder may take between the end of a request and its reply.
constexpr int kTurnaroundMs = 25;

} // namespace

QList<qint32> ScanBaudOrder(qint32 saved)
{
    QList<qint32> order;
    if (saved > 0)
        order << saved;
    for (qint32 b : {9600, 19200, 4800, 38400, 57600, 115200, 2400, 1200})
        if (!order.contains(b))
            order << b;
    return order;
}

QList<LineFormat> ScanFormats(bool all)
{
    if (!all)
        return {LineFormat{}};
    return {LineFormat{}, LineFormat{Parity::Even, 1}, LineFormat{Parity::Odd, 1}, LineFormat{Parity::None, 2}};
}

int ScanTryTimeoutMs(qint32 baud, const LineFormat &format)
{
    const double bits = (8 + 7) * format.bitsPerChar();
    return int(std::ceil(bits * 1000.0 / (baud > 0 ? baud : 9600))) + kTurnaroundMs;
}

DeviceScan::DeviceScan(device::RecorderDevice *device, QObject *parent) : QObject(parent), m_device(device) {}

int DeviceScan::ratesPerPort() const
{
    return int(m_plan.bauds.size() * m_plan.formats.size());
}

int DeviceScan::stationsPerRate() const
{
    return m_plan.lastStation - m_plan.firstStation + 1;
}

qint32 DeviceScan::baudOf(int rateIndex) const
{
    return m_plan.bauds.at(rateIndex / int(m_plan.formats.size()));
}

LineFormat DeviceScan::formatOf(int rateIndex) const
{
    return m_plan.formats.at(rateIndex % int(m_plan.formats.size()));
}

DeviceScan::Step DeviceScan::stepAt(int index) const
{
    const int perPort = ratesPerPort() * stationsPerRate();
    const int port = index / perPort;
    const int inPort = index % perPort;
    return {m_plan.ports.isEmpty() ? -1 : port, inPort / stationsPerRate(),
            m_plan.firstStation + inPort % stationsPerRate()};
}

bool DeviceScan::start(const ScanPlan &plan)
{
    if (m_running || !m_device || !m_device->port())
        return false;
    if (plan.bauds.isEmpty() || plan.formats.isEmpty() || !StationAddress::Unicast(plan.firstStation) ||
        !StationAddress::Unicast(plan.lastStation) || plan.firstStation > plan.lastStation)
        return false;
    m_plan = plan;
    m_running = true;
    m_stopping = false;
    m_done = 0;
    m_index = 0;
    m_openPortIndex = -2;
    m_foundAtRate = -1;
    m_foundPortIndex = -2;
    m_findings.clear();
    m_steps = int(qMax<qsizetype>(1, plan.ports.size())) * ratesPerPort() * stationsPerRate();
    m_total = m_steps;
    SerialPort *port = m_device->port();
    m_savedNumber = port->portNumber();
    m_savedBaud = port->baudRate();
    m_savedFormat = port->lineFormat();
    m_savedOpen = port->isOpen();
    emit progress(0, m_total, msLeft());
    next();
    return true;
}

void DeviceScan::stop()
{
    if (m_running)
        m_stopping = true;
}

bool DeviceScan::cut(const Step &step) const
{
    return m_plan.stopAtFirstRate && m_foundAtRate >= 0 && step.portIndex == m_foundPortIndex &&
           step.rateIndex != m_foundAtRate;
}

qint64 DeviceScan::msLeft() const
{
    qint64 ms = 0;
    const int perRate = stationsPerRate();
    for (int i = m_index; i < m_steps;) {
        const Step s = stepAt(i);
        const int n = qMin(perRate - (s.station - m_plan.firstStation), m_steps - i);
        if (!cut(s))
            ms += qint64(n) * ScanTryTimeoutMs(baudOf(s.rateIndex), formatOf(s.rateIndex));
        i += n;
    }
    return ms;
}

void DeviceScan::next()
{
    if (!m_running)
        return;
    if (m_stopping || m_index >= m_steps) {
        finish();
        return;
    }
    m_device->submit([this] { runTry(); });
}

bool DeviceScan::preparePort(int portIndex)
{
    if (portIndex == m_openPortIndex)
        return m_portUsable;
    m_openPortIndex = portIndex;
    if (portIndex != m_foundPortIndex)
        m_foundAtRate = -1;
    SerialPort *port = m_device->port();
    if (portIndex >= 0) {
        port->close();
        port->setPortNumber(m_plan.ports.at(portIndex));
    }
    m_portUsable = port->isOpen() || port->open();
    if (!m_portUsable)
        emit portFailed(port->portNumber());
    return m_portUsable;
}

void DeviceScan::skipRestOfPort(int portIndex)
{
    const int perPort = ratesPerPort() * stationsPerRate();
    const int end = (qMax(0, portIndex) + 1) * perPort;
    // Tries cut when stations answered are off the total already; the others count as done.
    for (; m_index < end; ++m_index)
        if (!cut(stepAt(m_index)))
            ++m_done;
}

void DeviceScan::runTry()
{
    if (!m_running || m_stopping || m_index >= m_steps) {
        QTimer::singleShot(0, this, &DeviceScan::next);
        return;
    }
    const Step step = stepAt(m_index);
    if (!preparePort(step.portIndex)) {
        skipRestOfPort(step.portIndex);
        emit progress(m_done, m_total, msLeft());
        QTimer::singleShot(0, this, &DeviceScan::next);
        return;
    }
    if (cut(step)) {
        skipRestOfPort(step.portIndex);
        emit progress(m_done, m_total, msLeft());
        QTimer::singleShot(0, this, &DeviceScan::next);
        return;
    }
    SerialPort *port = m_device->port();
    if (!port->isOpen()) {
        // The port went away under the search (an adapter pulled out): its tries end here.
        m_openPortIndex = -2;
        emit portFailed(port->portNumber());
        skipRestOfPort(step.portIndex);
        emit progress(m_done, m_total, msLeft());
        QTimer::singleShot(0, this, &DeviceScan::next);
        return;
    }
    const qint32 baud = baudOf(step.rateIndex);
    const LineFormat format = formatOf(step.rateIndex);
    if (port->baudRate() != baud)
        port->setBaudRate(baud);
    if (!(port->lineFormat() == format))
        port->setLineFormat(format);

    const device::ProbeResult probe = m_device->probe(step.station, ScanTryTimeoutMs(baud, format));
    giveBackBetweenTries();
    ++m_index;
    ++m_done;
    if (probe.recordCount) {
        ScanFinding f;
        f.comNumber = port->portNumber();
        f.device = port->deviceName();
        f.baud = baud;
        f.format = format;
        f.station = step.station;
        f.recordCount = *probe.recordCount;
        f.replyMs = probe.replyMs;
        m_findings << f;
        if (m_foundAtRate < 0 || m_foundPortIndex != step.portIndex) {
            // Recorders on one line share its rate: the port's other rates are not tried.
            m_foundAtRate = step.rateIndex;
            m_foundPortIndex = step.portIndex;
            for (int i = m_index; i < m_steps && stepAt(i).portIndex == step.portIndex; ++i)
                if (cut(stepAt(i)))
                    --m_total;
        }
        emit found(f);
    }
    emit progress(m_done, m_total, msLeft());
    // The next try starts from the event loop, not inside this unit.
    QTimer::singleShot(0, this, &DeviceScan::next);
}

// Work of the window that runs between two tries (a button's read, a timer tick) finds
// the line as the operator set it: the rate and format go back after every try, and the
// port too when work is waiting for the line.
void DeviceScan::giveBackBetweenTries()
{
    SerialPort *port = m_device->port();
    if (!port)
        return;
    if (port->baudRate() != m_savedBaud)
        port->setBaudRate(m_savedBaud);
    if (!(port->lineFormat() == m_savedFormat))
        port->setLineFormat(m_savedFormat);
    if (m_device->line().queued() > 0 && !m_plan.ports.isEmpty() && port->portNumber() != m_savedNumber) {
        port->close();
        port->setPortNumber(m_savedNumber);
        if (m_savedOpen)
            port->open();
        m_openPortIndex = -2; // the next try opens its port again
    }
}

void DeviceScan::finish()
{
    // The port goes back to what it was, through the line like every change of it.
    const bool stopped = m_stopping;
    m_running = false;
    m_stopping = false;
    m_device->submit([this, stopped] {
        SerialPort *port = m_device->port();
        if (port) {
            if (!m_plan.ports.isEmpty() && port->portNumber() != m_savedNumber) {
                port->close();
                port->setPortNumber(m_savedNumber);
            }
            port->setBaudRate(m_savedBaud);
            port->setLineFormat(m_savedFormat);
            if (m_savedOpen && !port->isOpen())
                port->open();
            else if (!m_savedOpen && port->isOpen())
                port->close();
        }
        emit finished(stopped);
    });
}

} // namespace qd::diag
