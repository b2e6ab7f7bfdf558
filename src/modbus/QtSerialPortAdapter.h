#pragma once
// SerialPort over QSerialPort: the serial port on Windows (Linux and macOS use TtyPort).
// A COM number is turned into a device by a resolver.
#include "SerialPort.h"

#include <QSerialPort>
#include <functional>

namespace qd {

class QtSerialPortAdapter : public SerialPort {
    Q_OBJECT
public:
    using Resolver = std::function<QString(int comNumber)>;
    explicit QtSerialPortAdapter(Resolver resolve, QObject *parent = nullptr);

    QString deviceName() const override;
    bool open() override;
    void close() override;
    bool isOpen() const override;
    PortOpenError lastOpenError() const override { return m_error; }
    QString errorString() const override { return m_errorText; }
    bool deviceGone() const override { return m_gone; }
    bool setBaudRate(qint32 baud) override;
    qint32 baudRate() const override { return m_baud; }
    bool setLineFormat(const LineFormat &format) override;
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    void discardInput() override;

private:
    void applyLineFormat();

    Resolver m_resolve;
    QSerialPort m_port;
    qint32 m_baud = 9600;
    PortOpenError m_error = PortOpenError::None;
    QString m_errorText;
    bool m_gone = false; // the device vanished while open
};

} // namespace qd
