#pragma once
// The recorder on a pseudo-terminal: requests read from the master end are framed and
// answered by the Recorder, replies written back at the pace of the baud rate. The
// tool keeps the slave end open itself, so reading the master does not fail with EIO
// while no program has the device open. The line's speed and format are the ones the
// program set on the device (a pseudo-terminal keeps them); each recorder answers only
// at its own (SharedLine).
#include "modbus/LineFormat.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QSocketNotifier;

namespace qd::sim {

class Recorder;
class RequestFramer;
class WirePacer;

class PtyLine : public QObject {
    Q_OBJECT
public:
    PtyLine(Recorder *recorder, qint32 baud, QObject *parent = nullptr);
    ~PtyLine() override;

    void addRecorder(Recorder *recorder);
    // The speed and format the program last set on the device.
    qint32 lineBaud() const { return m_baud; }
    // Opens the pseudo-terminal; false with *error set when the system refuses.
    bool open(QString *error);
    // The device a program opens, e.g. "/dev/pts/3".
    QString devicePath() const { return m_path; }
    // True when the open pseudo-terminal keeps the format a program would set on it.
    // Linux's drops parity (PARENB), so a recorder of 8E1 could never be reached.
    bool canCarry(const LineFormat &format) const;

private:
    void readRequests();
    void sendChunk(const QByteArray &chunk);
    void frameReceived(const QByteArray &frame);
    void followLineSettings();

    QList<QPointer<Recorder>> m_recorders;
    LineFormat m_format;
    RequestFramer *m_framer;
    WirePacer *m_pacer;
    qint32 m_baud;
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace qd::sim
