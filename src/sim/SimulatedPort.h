#pragma once
// The simulated recorder behind the serial-port interface: requests go to a Recorder,
// replies come back after a short turnaround at the pace of the line's baud rate, with
// the recorder's faults applied. Opens on any COM number.
#include "modbus/SerialPort.h"

#include <QList>
#include <QPointer>

namespace qd::sim {

class Recorder;
class RequestFramer;
class WirePacer;

class SimulatedPort : public SerialPort {
    Q_OBJECT
public:
    // Time between the end of a request on the line and the first reply byte.
    static constexpr double kTurnaroundMs = 3.0;

    explicit SimulatedPort(Recorder *recorder, QObject *parent = nullptr);
    ~SimulatedPort() override;

    Recorder *recorder() const { return m_recorder; }
    // Another recorder on the same line (not owned), with a station of its own.
    void addRecorder(Recorder *recorder);
    QList<Recorder *> recorders() const;

    QString deviceName() const override;
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    PortOpenError lastOpenError() const override;
    QString errorString() const override;
    bool setBaudRate(qint32 baud) override;
    qint32 baudRate() const override { return m_baud; }
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    void discardInput() override;

private:
    void frameReceived(const QByteArray &frame);
    void bytesArrived(const QByteArray &chunk);

    QPointer<Recorder> m_recorder;
    QList<QPointer<Recorder>> m_recorders; // m_recorder first
    RequestFramer *m_framer;
    WirePacer *m_pacer;
    bool m_open = false;
    qint32 m_baud = 9600;
    QByteArray m_in;
};

} // namespace qd::sim
