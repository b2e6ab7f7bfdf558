/*
 * Puts one port in front of whichever port the resolved name calls for. open() resolves the name,
 * lets route() keep or replace m_inner, and passes the settings on before opening it; reads,
 * writes and state queries then go to m_inner. The rate and line format are held here too, since
 * m_inner may be absent or replaced.
 */
#include "RoutedPort.h"

#include "NetworkAddress.h"
#include "NetworkPort.h"
#include "QtSerialPortAdapter.h"
#include "TtyPort.h"

namespace qd {

RoutedPort::RoutedPort(Resolver resolve, QObject *parent) : SerialPort(parent), m_resolve(std::move(resolve)) {}

RoutedPort::~RoutedPort() = default;

QString RoutedPort::deviceName() const
{
    return m_resolve ? m_resolve(portNumber()) : QString();
}

void RoutedPort::route(const QString &name)
{
    m_badName.clear();
    // An unusable address leaves m_inner null, so the same name is parsed again next time and
    // m_badName gets its reason back.
    if (m_inner && name == m_innerName)
        return;
    m_inner.reset();
    m_innerName = name;
    if (LooksLikeNetworkAddress(name)) {
        const auto address = ParseNetworkAddress(name, &m_badName);
        if (!address)
            return;
        m_inner = std::make_unique<NetworkPort>(*address);
    } else {
        // The serial port resolves by itself, so a missing device is told as it always was.
#ifdef Q_OS_UNIX
        m_inner = std::make_unique<TtyPort>(m_resolve);
#else
        m_inner = std::make_unique<QtSerialPortAdapter>(m_resolve);
#endif
    }
    connect(m_inner.get(), &SerialPort::readyRead, this, &SerialPort::readyRead);
}

bool RoutedPort::open()
{
    // Checked before routing, because route() may destroy m_inner and with it an open connection.
    if (isOpen())
        return true;
    route(deviceName());
    if (!m_inner)
        return false;
    // The serial port resolves its device from this number, so it must be set before the inner
    // open(). A new inner port also starts at its own default rate: 19200 set before the first
    // open reaches it here.
    m_inner->setPortNumber(portNumber());
    m_inner->setBaudRate(m_baud);
    m_inner->setLineFormat(lineFormat());
    return m_inner->open();
}

void RoutedPort::close()
{
    if (m_inner)
        m_inner->close();
}

bool RoutedPort::isOpen() const
{
    return m_inner && m_inner->isOpen();
}

PortOpenError RoutedPort::lastOpenError() const
{
    // A bad address leaves no inner port to ask, and None would read as no failure.
    if (!m_badName.isEmpty())
        return PortOpenError::Other;
    return m_inner ? m_inner->lastOpenError() : PortOpenError::None;
}

QString RoutedPort::errorString() const
{
    if (!m_badName.isEmpty())
        return m_badName;
    return m_inner ? m_inner->errorString() : QString();
}

ConnectionState RoutedPort::connectionState() const
{
    return m_inner ? m_inner->connectionState() : ConnectionState{};
}

bool RoutedPort::setBaudRate(qint32 baud)
{
    if (baud <= 0)
        return false;
    m_baud = baud;
    return m_inner ? m_inner->setBaudRate(baud) : true;
}

bool RoutedPort::setLineFormat(const LineFormat &format)
{
    if (format.stopBits != 1 && format.stopBits != 2)
        return false;
    // The inner port is asked first, so a format it refuses does not replace the one kept here.
    if (m_inner && !m_inner->setLineFormat(format))
        return false;
    SerialPort::setLineFormat(format);
    return true;
}

qint64 RoutedPort::write(const QByteArray &bytes)
{
    return isOpen() ? m_inner->write(bytes) : -1;
}

QByteArray RoutedPort::readAll()
{
    return isOpen() ? m_inner->readAll() : QByteArray();
}

void RoutedPort::discardInput()
{
    if (isOpen())
        m_inner->discardInput();
}

} // namespace qd
