#pragma once
// A serial port for the window tests: it opens or fails the way the test says (busy,
// missing, access denied), and keeps every frame written to it. It never answers.
#include "modbus/SerialPort.h"

#include <QByteArray>
#include <QList>

class TestPort : public qd::SerialPort {
    Q_OBJECT
public:
    using qd::SerialPort::SerialPort;

    QString deviceName() const override { return QStringLiteral("/dev/ttyTEST%1").arg(portNumber()); }
    bool open() override
    {
        ++opens;
        m_open = failWith == qd::PortOpenError::None;
        return m_open;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    qd::PortOpenError lastOpenError() const override { return m_open ? qd::PortOpenError::None : failWith; }
    QString errorString() const override { return m_open ? QString() : QStringLiteral("test failure"); }
    bool setBaudRate(qint32 baud) override
    {
        m_baud = baud;
        return true;
    }
    qint32 baudRate() const override { return m_baud; }
    qint64 write(const QByteArray &bytes) override
    {
        written.append(bytes);
        return bytes.size();
    }
    QByteArray readAll() override { return {}; }
    void discardInput() override {}

    qd::PortOpenError failWith = qd::PortOpenError::None;
    QList<QByteArray> written;
    int opens = 0;

private:
    bool m_open = false;
    qint32 m_baud = 9600;
};
