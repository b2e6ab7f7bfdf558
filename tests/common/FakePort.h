#pragma once
// A serial port whose replies the test scripts byte for byte: a responder gives the
// reply to each frame, delivered after a set delay in one piece (on the clock in force:
// virtual time under a TestClock).
#include "modbus/SerialPort.h"
#include "modbus/WaitClock.h"

#include <QByteArray>
#include <QList>
#include <functional>

class FakePort : public qd::SerialPort {
public:
    using Responder = std::function<QByteArray(const QByteArray &frame)>;

    explicit FakePort(QObject *parent = nullptr) : qd::SerialPort(parent) {}

    QString deviceName() const override { return QStringLiteral("fake"); }
    bool open() override { return m_open = m_openable; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool setBaudRate(qint32 baud) override
    {
        m_baud = baud;
        return true;
    }
    qint32 baudRate() const override { return m_baud; }
    qint64 write(const QByteArray &bytes) override
    {
        written.append(bytes);
        if (responder) {
            const QByteArray reply = responder(bytes);
            if (!reply.isEmpty())
                qd::ClockSingleShot(replyDelayMs, this, [this, reply] {
                    m_in += reply;
                    emit readyRead();
                });
        }
        return bytes.size();
    }
    QByteArray readAll() override { return std::exchange(m_in, {}); }
    void discardInput() override { m_in.clear(); }

    void setOpenable(bool openable) { m_openable = openable; }
    // Bytes that arrive on the line now, asked for or not.
    void inject(const QByteArray &bytes)
    {
        m_in += bytes;
        emit readyRead();
    }

    Responder responder;
    int replyDelayMs = 5;
    QList<QByteArray> written;

private:
    bool m_open = false;
    bool m_openable = true;
    qint32 m_baud = 9600;
    QByteArray m_in;
};
