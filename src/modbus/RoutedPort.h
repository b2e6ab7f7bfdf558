#pragma once
// The port of a COM number or a name, whatever it stands for: a serial device through
// TtyPort (QtSerialPortAdapter on Windows), or a network address (tcp://, modbus-tcp://) through NetworkPort.
// The resolver is asked at every open, so a COM number may be a device on one open and a
// network link on the next (ports.set changed); the rate and line format carry over.
#include "SerialPort.h"

#include <functional>
#include <memory>

namespace qd {

class RoutedPort : public SerialPort {
    Q_OBJECT
public:
    using Resolver = std::function<QString(int comNumber)>;
    explicit RoutedPort(Resolver resolve, QObject *parent = nullptr);
    ~RoutedPort() override;

    // The port open now or last opened; nullptr before the first open.
    SerialPort *inner() const { return m_inner.get(); }

    QString deviceName() const override;
    bool open() override;
    void close() override;
    bool isOpen() const override;
    PortOpenError lastOpenError() const override;
    QString errorString() const override;
    ConnectionState connectionState() const override;
    bool setBaudRate(qint32 baud) override;
    qint32 baudRate() const override { return m_baud; }
    bool setLineFormat(const LineFormat &format) override;
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    void discardInput() override;

private:
    // The port for the name, made anew when the name names another port than the last.
    void route(const QString &name);

    Resolver m_resolve;
    std::unique_ptr<SerialPort> m_inner;
    QString m_innerName;
    qint32 m_baud = 9600;
    // A name that is neither a device nor a usable address.
    QString m_badName;
};

} // namespace qd
