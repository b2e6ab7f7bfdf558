/*
 * Carries the link's RTU frames over a TCP socket in place of a serial device. With RTU over TCP
 * the bytes pass unchanged. With Modbus TCP, write() turns a frame into an ADU under a new
 * transaction id, and takeUnits() collects the answer in m_stream and moves whole units with the
 * current id to m_in as RTU frames. A lost connection leaves the port open: socketLost() only
 * counts it, and the next write() connects again.
 */
#include "NetworkPort.h"

#include "MbapFrames.h"
#include "ModbusLog.h"

namespace qd {

NetworkPort::NetworkPort(const NetworkAddress &address, QObject *parent) : SerialPort(parent), m_address(address)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &NetworkPort::socketReadable);
    connect(&m_socket, &QTcpSocket::disconnected, this, &NetworkPort::socketLost);
}

// Closed before the socket goes, so its last signal finds nothing lost.
NetworkPort::~NetworkPort()
{
    close();
}

namespace {
PortOpenError ErrorOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return PortOpenError::Refused;
    case QAbstractSocket::HostNotFoundError:
        return PortOpenError::HostUnknown;
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::NetworkError:
        return PortOpenError::NoConnection;
    case QAbstractSocket::SocketAccessError:
        return PortOpenError::AccessDenied;
    default:
        return PortOpenError::Other;
    }
}
} // namespace

void NetworkPort::closeSocket()
{
    // abort() can emit disconnected before it returns. The flag keeps socketLost() from counting a
    // deliberate close as a drop, also when m_open is still true, as in connectAgain().
    m_closing = true;
    m_socket.abort();
    m_closing = false;
    m_stream.clear();
    m_in.clear();
}

bool NetworkPort::connectNow(PortOpenError *error, QString *text)
{
    // Bytes left from an earlier connection must not run into the first reply of the new one.
    closeSocket();
    // Blocking, as opening a serial device is: no other work may reach the line half made.
    m_socket.connectToHost(m_address.host, m_address.port);
    if (m_socket.waitForConnected(kConnectTimeoutMs)) {
        // Frames are small and each waits for its answer: no waiting for more to send.
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }
    *error = ErrorOf(m_socket.error());
    *text = m_socket.error() == QAbstractSocket::SocketTimeoutError
                ? QStringLiteral("no connection within %1 s").arg(kConnectTimeoutMs / 1000)
                : m_socket.errorString();
    closeSocket();
    return false;
}

bool NetworkPort::open()
{
    if (m_open)
        return true;
    m_error = PortOpenError::None;
    m_errorText.clear();
    // Drops and reconnections count from this open(); close() leaves them readable.
    m_state = {};
    if (!connectNow(&m_error, &m_errorText)) {
        qCWarning(lcModbus).noquote() << "cannot connect to" << m_address.text() << m_errorText;
        return false;
    }
    m_open = true;
    qCInfo(lcModbus).noquote() << "connected to" << m_address.text();
    return true;
}

void NetworkPort::close()
{
    m_open = false;
    closeSocket();
}

ConnectionState NetworkPort::connectionState() const
{
    ConnectionState s = m_state;
    s.network = true;
    s.connected = m_socket.state() == QAbstractSocket::ConnectedState;
    return s;
}

bool NetworkPort::setBaudRate(qint32 baud)
{
    if (baud <= 0)
        return false;
    // Only remembered: nothing goes to the far end. A refused value leaves the earlier one in
    // place.
    m_baud = baud;
    return true;
}

void NetworkPort::socketLost()
{
    if (m_closing || !m_open)
        return;
    ++m_state.drops;
    qCInfo(lcModbus).noquote() << "the connection to" << m_address.text() << "was lost";
}

bool NetworkPort::connectAgain()
{
    // The result goes to m_state, so m_error and m_errorText keep what open() left. After a
    // failure m_open stays true, and the next write() tries again, blocking for up to
    // kConnectTimeoutMs.
    PortOpenError error = PortOpenError::None;
    QString text;
    if (!connectNow(&error, &text)) {
        m_state.lastError = error;
        m_state.lastErrorText = text;
        qCWarning(lcModbus).noquote() << "cannot connect to" << m_address.text() << "again:" << text;
        return false;
    }
    ++m_state.remade;
    m_state.lastError = PortOpenError::None;
    m_state.lastErrorText.clear();
    qCInfo(lcModbus).noquote() << "connected to" << m_address.text() << "again";
    return true;
}

qint64 NetworkPort::write(const QByteArray &bytes)
{
    if (!m_open)
        return -1;
    if (m_socket.state() != QAbstractSocket::ConnectedState && !connectAgain())
        return -1;
    QByteArray out = bytes;
    if (m_address.framing == NetworkFraming::ModbusTcp) {
        out = RtuToMbap(bytes, quint16(m_transaction + 1));
        if (out.isEmpty())
            return -1;
        // The id moves on only after the frame has converted, so one that is too short uses none
        // up.
        ++m_transaction;
    }
    m_state.answered = false;
    const qint64 n = m_socket.write(out);
    m_socket.flush();
    // Success is told in the caller's bytes: an 8-byte RTU request goes out as a 12-byte ADU, yet
    // 8 is returned, which Link::request() compares with its frame.
    return n == out.size() ? bytes.size() : -1;
}

void NetworkPort::takeUnits()
{
    if (m_socket.isOpen())
        m_stream += m_socket.readAll();
    // One read may bring several units or part of one, so the loop runs until the rest is
    // incomplete or broken.
    for (;;) {
        MbapFrame unit;
        switch (TakeMbapFrame(m_stream, &unit)) {
        case MbapTake::Frame:
            // A unit of an earlier request came after its wait: stale, as a late reply on the line.
            if (unit.transaction == m_transaction)
                m_in += MbapToRtu(unit);
            else
                qCInfo(lcModbus) << "dropped a late Modbus TCP reply, transaction" << unit.transaction;
            continue;
        case MbapTake::NeedMore:
            return;
        case MbapTake::Broken:
            // Out of step, the stream cannot be read on: the next frame starts a new connection.
            qCWarning(lcModbus).noquote() << m_address.text() << "sent bytes that are no Modbus TCP; reconnecting";
            m_stream.clear();
            // m_closing is not set here, so an open port counts this as a drop. Units already
            // moved to m_in stay readable.
            m_socket.abort();
            return;
        }
    }
}

void NetworkPort::socketReadable()
{
    if (m_address.framing == NetworkFraming::RtuOverTcp) {
        if (m_socket.bytesAvailable() > 0)
            m_state.answered = true;
        emit readyRead();
        return;
    }
    const qsizetype before = m_in.size();
    // Looked at before takeUnits() empties the socket. Part of a unit or a late one also counts as
    // an answer.
    if (m_socket.bytesAvailable() > 0)
        m_state.answered = true;
    takeUnits();
    // An incomplete or late unit adds nothing to m_in and is not announced, so the link does not
    // take it for line activity.
    if (m_in.size() > before)
        emit readyRead();
}

QByteArray NetworkPort::readAll()
{
    if (m_address.framing == NetworkFraming::RtuOverTcp)
        return m_socket.isOpen() ? m_socket.readAll() : QByteArray();
    takeUnits();
    return std::exchange(m_in, {});
}

void NetworkPort::discardInput()
{
    if (m_address.framing == NetworkFraming::RtuOverTcp) {
        if (m_socket.isOpen())
            m_socket.readAll();
        return;
    }
    // A unit still arriving stays in the stream, to be recognised as stale by its id.
    takeUnits();
    // Until the next write() the previous request's id is still current, so its late reply lands
    // in m_in and is dropped here.
    m_in.clear();
}

} // namespace qd
