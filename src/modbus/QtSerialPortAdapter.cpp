/*
 * Drives a QSerialPort for the transaction cycle: open() asks the resolver for the device, hands
 * over the rate and format, and sorts a failure into a PortOpenError. Rate and format may be set
 * while closed; they are kept and take effect at the next open. Received bytes stay in QSerialPort
 * until readAll() or discardInput() takes them, and its readyRead is passed straight on. Once the
 * error handler or write() has set m_gone, open() no longer takes the open port for a working one:
 * it closes it and starts anew.
 */
#include "QtSerialPortAdapter.h"

#include "ModbusLog.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace qd {

QtSerialPortAdapter::QtSerialPortAdapter(Resolver resolve, QObject *parent)
    : SerialPort(parent), m_resolve(std::move(resolve))
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    // A device pulled out while open reports a resource error (Qt's word for it).
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // The isOpen() test leaves out errors raised while opening, which open() sorts itself. A
        // lost device can report more than once, so m_gone keeps the log to one warning.
        if (error == QSerialPort::ResourceError && m_port.isOpen()) {
            if (!m_gone)
                qCWarning(lcModbus) << "device gone:" << m_port.portName() << m_port.errorString();
            m_gone = true;
        }
    });
}

QString QtSerialPortAdapter::deviceName() const
{
    return m_resolve ? m_resolve(portNumber()) : QString();
}

bool QtSerialPortAdapter::open()
{
    m_error = PortOpenError::None;
    m_errorText.clear();
    if (m_port.isOpen() && !m_gone)
        return true;
    if (m_port.isOpen())
        m_port.close(); // the device that went away: opened anew
    m_gone = false;
    const QString device = deviceName();
    if (device.isEmpty()) {
        m_error = PortOpenError::NotFound;
        m_errorText = QStringLiteral("COM%1 has no serial device").arg(portNumber());
        return false;
    }
    // QSerialPort keeps settings made while it is closed and puts them on the device as it opens.
    m_port.setPortName(device);
    m_port.setBaudRate(m_baud);
    m_port.setDataBits(QSerialPort::Data8);
    applyLineFormat();
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (m_port.open(QIODevice::ReadWrite)) {
        qCInfo(lcModbus) << "opened" << device << m_baud;
        return true;
    }
    m_errorText = m_port.errorString();
    switch (m_port.error()) {
    case QSerialPort::DeviceNotFoundError:
        m_error = PortOpenError::NotFound;
        break;
    case QSerialPort::PermissionError: {
        // QSerialPort reports "in use" and "no access" alike; the file's access bits tell them apart.
        m_error = PortOpenError::Busy;
#ifdef Q_OS_UNIX
        // A bare name is looked up under /dev: ttyUSB0 becomes /dev/ttyUSB0.
        const QString path = device.startsWith(QLatin1Char('/')) ? device : QStringLiteral("/dev/") + device;
        if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0 && errno == EACCES)
            m_error = PortOpenError::AccessDenied;
#endif
        break;
    }
    default:
        // A missing path such as /dev/ttyUSB9 is NotFound; a name such as COM3 cannot be looked up
        // as a file, so it becomes Other.
        m_error = QFileInfo::exists(device) || !device.startsWith(QLatin1Char('/')) ? PortOpenError::Other
                                                                                    : PortOpenError::NotFound;
        break;
    }
    qCWarning(lcModbus) << "cannot open" << device << m_errorText;
    return false;
}

void QtSerialPortAdapter::close()
{
    if (m_port.isOpen())
        m_port.close();
    m_gone = false;
}

bool QtSerialPortAdapter::isOpen() const
{
    return m_port.isOpen();
}

namespace {
QSerialPort::Parity QtParity(Parity parity)
{
    switch (parity) {
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}
} // namespace

void QtSerialPortAdapter::applyLineFormat()
{
    const LineFormat f = lineFormat();
    m_port.setParity(QtParity(f.parity));
    m_port.setStopBits(f.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
}

bool QtSerialPortAdapter::setLineFormat(const LineFormat &format)
{
    if (format.stopBits != 1 && format.stopBits != 2)
        return false;
    // Stored first, because applyLineFormat() reads the format back through lineFormat().
    SerialPort::setLineFormat(format);
    if (m_port.isOpen())
        applyLineFormat();
    return true;
}

bool QtSerialPortAdapter::setBaudRate(qint32 baud)
{
    if (baud <= 0)
        return false;
    m_baud = baud;
    return m_port.isOpen() ? m_port.setBaudRate(baud) : true;
}

qint64 QtSerialPortAdapter::write(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return -1;
    // The count is what QSerialPort took into its buffer, not what has left the line; flush()
    // pushes it towards the driver without waiting for the event loop.
    const qint64 n = m_port.write(bytes);
    m_port.flush();
    if (m_port.error() == QSerialPort::ResourceError)
        m_gone = true;
    return n;
}

QByteArray QtSerialPortAdapter::readAll()
{
    if (!m_port.isOpen())
        return {};
    return m_port.readAll();
}

void QtSerialPortAdapter::discardInput()
{
    if (!m_port.isOpen())
        return;
    m_port.readAll();
    // Reaches the bytes the driver still holds, which readAll() has not fetched.
    m_port.clear(QSerialPort::Input);
}

} // namespace qd
