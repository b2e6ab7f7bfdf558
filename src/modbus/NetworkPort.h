#pragma once
// SerialPort over a TCP connection: to a serial device server that passes the RTU
// frames through unchanged (tcp://), or to a Modbus TCP gateway (modbus-tcp://), for
// which each RTU request goes out as an MBAP unit and each unit that answers it comes
// back as an RTU reply with a CRC computed afresh. The transaction cycle above sees RTU
// either way. A connection lost while the port is open is made again by the next
// frame sent, so a download's retry of the block resumes it.
#include "NetworkAddress.h"
#include "SerialPort.h"

#include <QTcpSocket>

namespace qd {

class NetworkPort : public SerialPort {
    Q_OBJECT
public:
    // Longest wait for a connection (at open, and when a lost one is made again).
    static constexpr int kConnectTimeoutMs = 3000;

    explicit NetworkPort(const NetworkAddress &address, QObject *parent = nullptr);
    ~NetworkPort() override;

    const NetworkAddress &address() const { return m_address; }

    QString deviceName() const override { return m_address.text(); }
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    PortOpenError lastOpenError() const override { return m_error; }
    // Why the last connection failed: at open, or when it was to be made again.
    QString errorString() const override
    {
        return m_state.lastErrorText.isEmpty() ? m_errorText : m_state.lastErrorText;
    }
    ConnectionState connectionState() const override;
    // A rate and line format mean nothing on TCP; they are kept, and the silence before
    // a frame follows the rate as on the serial line.
    bool setBaudRate(qint32 baud) override;
    qint32 baudRate() const override { return m_baud; }
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    void discardInput() override;

private:
    bool connectNow(PortOpenError *error, QString *text);
    bool connectAgain();
    void closeSocket();
    void socketReadable();
    void socketLost();
    // Modbus TCP: the whole units that came in, as RTU replies (m_in).
    void takeUnits();

    NetworkAddress m_address;
    QTcpSocket m_socket;
    bool m_open = false;
    bool m_closing = false; // the socket is closed on purpose: no lost connection
    qint32 m_baud = 9600;
    PortOpenError m_error = PortOpenError::None;
    QString m_errorText;
    ConnectionState m_state;
    QByteArray m_stream;       // Modbus TCP bytes not yet a whole unit
    QByteArray m_in;           // Modbus TCP: replies made RTU, not yet taken
    quint16 m_transaction = 0; // of the last request sent
};

} // namespace qd
