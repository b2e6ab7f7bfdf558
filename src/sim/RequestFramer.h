#pragma once
// Cuts the bytes a master sends into request frames, as an RTU slave does: a frame of
// a known function ends at its known length, anything else at the first silence of
// 3.5 characters on the line.
#include "modbus/WaitClock.h"

#include <QByteArray>
#include <QObject>

namespace qd::sim {

// Length of the request that starts the buffer, 0 while it cannot be told (too few
// bytes, or a function of no known layout).
int KnownRequestLength(const QByteArray &buffer);

class RequestFramer : public QObject {
    Q_OBJECT
public:
    explicit RequestFramer(QObject *parent = nullptr);

    void setBaudRate(qint32 baud);
    void feed(const QByteArray &bytes);
    void reset();

signals:
    void frameReceived(const QByteArray &frame);

private:
    void silence();

    QByteArray m_buffer;
    ClockTimer m_silence;
};

} // namespace qd::sim
