#pragma once
// The recorders behind a serial device server or a Modbus TCP gateway: a TCP port where
// each connection is a line to them. RTU over TCP carries the frames unchanged, framed
// and answered as on the pseudo-terminal, the reply bytes written as they come off the
// serial side at its rate. Modbus TCP takes MBAP units, hands each to the recorders as
// the RTU frame a gateway makes of it, and sends the whole reply back as a unit with the
// request's transaction id; a reply the gateway could not read (bad CRC, cut short) gets
// no answer. The disconnect fault closes the connection instead of a reply.
#include "modbus/LineFormat.h"
#include "modbus/NetworkAddress.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

namespace qd::sim {

class Recorder;

class TcpLine : public QObject {
    Q_OBJECT
public:
    // baud and format: the serial side of the server, where the recorders are.
    TcpLine(NetworkFraming framing, qint32 baud, const LineFormat &format = {}, QObject *parent = nullptr);
    ~TcpLine() override;

    void addRecorder(Recorder *recorder);
    // Listens on host (an IP address or "localhost") and port; port 0 takes a free one.
    // False with *error set when the system refuses.
    bool listen(const QString &host, quint16 port, QString *error);
    // What a program opens: "tcp://127.0.0.1:5020" with the port listened on.
    NetworkAddress address() const;
    // Connections open now.
    int connections() const;

signals:
    void connectionLost();

private:
    class Connection;
    void accept();

    NetworkFraming m_framing;
    qint32 m_baud;
    LineFormat m_format;
    QString m_host;
    QList<QPointer<Recorder>> m_recorders;
    QTcpServer m_server;
};

// "HOST:PORT" of qd4715-sim --tcp (HOST an IPv4 address or localhost, PORT 0 to 65535).
bool ParseListenAddress(const QString &text, QString *host, quint16 *port);

} // namespace qd::sim
