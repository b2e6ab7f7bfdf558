#pragma once
// The small serial-port interface the transaction cycle talks to. The real port
// (TtyPort; QtSerialPortAdapter on Windows), a network link to a serial device server or Modbus TCP gateway
// (NetworkPort), the built-in simulated recorder and test fakes implement it.
#include "LineFormat.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace qd {

enum class PortOpenError {
    None,
    NotFound,     // no such device (or the COM number stands for none)
    Busy,         // another program holds it (exclusive open, flock, a live UUCP lock file)
    AccessDenied, // the user may not read and write it
    NotSerial,    // it exists but is no serial port: a file, a folder, /dev/null
    Other,
    // A network link only:
    Refused,      // nothing listens at the address
    HostUnknown,  // the host name does not resolve
    NoConnection, // no connection within the time (unreachable, a firewall)
};

// What a network link knows of its connection; a serial port has none (network false).
struct ConnectionState {
    bool network = false;
    bool connected = false;
    int drops = 0;         // connections lost while the port was open
    int remade = 0;        // connections made again after a loss
    bool answered = false; // anything came back since the last frame went out
    // The last attempt to connect again, when it failed (None once one succeeds).
    PortOpenError lastError = PortOpenError::None;
    QString lastErrorText;
};

class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // COM number, 1 = COM1. Set before opening; what it means is up to the implementation.
    virtual void setPortNumber(int number) { m_number = number; }
    virtual int portNumber() const { return m_number; }
    // The device a COM number stands for ("/dev/ttyUSB0", "COM3", "simulated recorder").
    virtual QString deviceName() const = 0;

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual PortOpenError lastOpenError() const { return PortOpenError::None; }
    virtual QString errorString() const { return {}; }
    virtual ConnectionState connectionState() const { return {}; }
    // The device went away while the port was open (a USB adapter pulled out): nothing
    // sent arrives and nothing comes back until it is opened again.
    virtual bool deviceGone() const { return false; }

    // Line settings: the baud rate, and 8 data bits with the parity and stop bits of the
    // line format (8N1 unless link.set says otherwise).
    virtual bool setBaudRate(qint32 baud) = 0;
    virtual qint32 baudRate() const = 0;
    virtual bool setLineFormat(const LineFormat &format)
    {
        m_format = format;
        return true;
    }
    LineFormat lineFormat() const { return m_format; }

    virtual qint64 write(const QByteArray &bytes) = 0;
    // Takes every byte received so far.
    virtual QByteArray readAll() = 0;
    // Drops received bytes not yet taken.
    virtual void discardInput() = 0;

signals:
    void readyRead();

private:
    int m_number = 1;
    LineFormat m_format;
};

} // namespace qd
