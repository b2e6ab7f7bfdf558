/*
 * Serves the simulated recorders over TCP, with one Connection object for each accepted socket.
 * Received bytes become RTU frames, either through the framer or by unpacking MBAP units, and
 * AnswerOnLine() answers them for both framings. The reply goes through the connection's pacer,
 * then to the socket chunk by chunk for RTU over TCP, or gathered into a whole unit for Modbus
 * TCP. The connections share the line's recorders, rate and format, but each has its own buffers
 * and pacing.
 */
#include "TcpLine.h"

#include "Recorder.h"
#include "RequestFramer.h"
#include "SharedLine.h"
#include "SimLog.h"
#include "SimulatedPort.h"
#include "WirePacer.h"
#include "modbus/Crc16.h"
#include "modbus/HexText.h"
#include "modbus/MbapFrames.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <deque>

namespace qd::sim {

// One client's line: its framing of requests, and the replies paced on their way back.
class TcpLine::Connection : public QObject {
public:
    Connection(TcpLine *line, QTcpSocket *socket)
        : QObject(line), m_line(line), m_socket(socket), m_framer(new RequestFramer(this)), m_pacer(new WirePacer(this))
    {
        // The server owns a pending socket at first; taking it over makes it live exactly as long
        // as this connection.
        socket->setParent(this);
        // Without this the system could hold back small writes and merge them, which would spoil
        // the paced timing.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_framer->setBaudRate(line->m_baud);
        m_pacer->setBaudRate(line->m_baud);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::readRequests);
        // Deletion is deferred because the signal can come from a call made inside this object,
        // such as the abort() in readRequests().
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            m_pacer->cancel();
            emit m_line->connectionLost();
            deleteLater();
        });
        // RTU frames carry no transaction id, so 0 merely fills the parameter.
        connect(m_framer, &RequestFramer::frameReceived, this, [this](const QByteArray &frame) { answer(frame, 0); });
        connect(m_pacer, &WirePacer::bytesArrived, this, &Connection::replyBytes);
    }

    bool open() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

private:
    // Remembers which request a reply belongs to and how long it is, since the pacer passes on
    // bare bytes without reply boundaries.
    struct Pending {
        quint16 transaction;
        qsizetype length;
    };

    void readRequests()
    {
        const QByteArray bytes = m_socket->readAll();
        if (m_line->m_framing == NetworkFraming::RtuOverTcp) {
            m_framer->feed(bytes);
            return;
        }
        // TCP keeps no message boundaries: one read may bring part of a unit or several, so the
        // rest stays in m_stream for the next read.
        m_stream += bytes;
        for (;;) {
            MbapFrame unit;
            const MbapTake take = TakeMbapFrame(m_stream, &unit);
            if (take == MbapTake::NeedMore)
                return;
            if (take == MbapTake::Broken) {
                qCWarning(lcSim) << "bytes that are no Modbus TCP: closing the connection";
                m_socket->abort();
                return;
            }
            answer(MbapToRtu(unit), unit.transaction);
        }
    }

    void answer(const QByteArray &frame, quint16 transaction)
    {
        const ShapedReply reply = AnswerOnLine(m_line->m_recorders, frame, m_line->m_baud, m_line->m_format);
        qCDebug(lcSim).noquote() << "->" << RequestEcho(frame) << "<-" << RequestEcho(reply.bytes)
                                 << (reply.hangUp ? "and hangs up" : "");
        // Tested before the empty reply, because a hang-up may come without bytes. Replies still
        // queued in the pacer are dropped too.
        if (reply.hangUp) {
            m_pacer->cancel();
            m_socket->disconnectFromHost();
            return;
        }
        if (reply.bytes.isEmpty())
            return;
        // Queued before send(), which may start pumping at once, so the entry is in place before
        // any byte of the reply arrives.
        m_pending.push_back({transaction, reply.bytes.size()});
        m_pacer->send(reply.bytes,
                      WireMs(int(frame.size()), m_line->m_baud) + SimulatedPort::kTurnaroundMs + reply.delayMs);
    }

    void replyBytes(const QByteArray &chunk)
    {
        // Chunks that come due while the socket is closing are dropped.
        if (!open())
            return;
        if (m_line->m_framing == NetworkFraming::RtuOverTcp) {
            m_socket->write(chunk);
            m_socket->flush();
            return;
        }
        // The gateway has the reply once its last byte is in, and sends it only when it reads.
        m_reply += chunk;
        // Replies come out in the order they were queued. With lengths 9 and 7 pending and 10
        // bytes gathered, the first 9 are taken and 1 byte waits for the other 6.
        while (!m_pending.empty() && m_reply.size() >= m_pending.front().length) {
            const Pending p = m_pending.front();
            m_pending.pop_front();
            const QByteArray rtu = m_reply.left(p.length);
            m_reply.remove(0, p.length);
            // The entry is already removed along with its bytes, so skipping a bad reply leaves
            // the later ones matched to their own transactions.
            if (rtu.size() < 4 || !ReplyCrcOk(rtu))
                continue;
            // Drops the address in front and the two CRC bytes behind: of a 9-byte reply, mid(1,
            // 6) is the part after the address.
            m_socket->write(MbapBytes({p.transaction, quint8(rtu[0]), rtu.mid(1, rtu.size() - 3)}));
            m_socket->flush();
        }
    }

    TcpLine *m_line;
    QTcpSocket *m_socket;
    RequestFramer *m_framer;
    WirePacer *m_pacer;
    QByteArray m_stream;
    QByteArray m_reply;
    std::deque<Pending> m_pending;
};

TcpLine::TcpLine(NetworkFraming framing, qint32 baud, const LineFormat &format, QObject *parent)
    : QObject(parent), m_framing(framing), m_baud(baud > 0 ? baud : 9600), m_format(format)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TcpLine::accept);
}

TcpLine::~TcpLine() = default;

void TcpLine::addRecorder(Recorder *recorder)
{
    if (recorder && !m_recorders.contains(recorder))
        m_recorders << recorder;
}

bool TcpLine::listen(const QString &host, quint16 port, QString *error)
{
    // QHostAddress parses numeric addresses and looks up no names, so localhost needs its own
    // case.
    const QHostAddress address = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                                     ? QHostAddress(QHostAddress::LocalHost)
                                     : QHostAddress(host);
    if (address.isNull()) {
        *error = QStringLiteral("\"%1\" is not an IP address").arg(host);
        return false;
    }
    if (!m_server.listen(address, port)) {
        *error = QStringLiteral("cannot listen on %1:%2: %3").arg(host).arg(port).arg(m_server.errorString());
        return false;
    }
    // Taken from the server rather than from host, so address() gives a numeric address even for
    // localhost.
    m_host = m_server.serverAddress().toString();
    return true;
}

NetworkAddress TcpLine::address() const
{
    return {m_framing, m_host, m_server.serverPort()};
}

int TcpLine::connections() const
{
    int n = 0;
    // Connection has no Q_OBJECT macro, so qobject_cast cannot pick it out. A closed connection
    // stays a child until its deferred deletion, hence the open() test.
    for (const QObject *child : children())
        if (const auto *c = dynamic_cast<const Connection *>(child); c && c->open())
            ++n;
    return n;
}

void TcpLine::accept()
{
    // One newConnection signal may stand for several waiting clients.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        qCInfo(lcSim).noquote() << "connection from" << socket->peerAddress().toString() << "on" << address().text();
        new Connection(this, socket);
    }
}

bool ParseListenAddress(const QString &text, QString *host, quint16 *port)
{
    static const QRegularExpression form(QStringLiteral("^([0-9.]+|localhost):([0-9]{1,5})$"));
    const auto m = form.match(text.trimmed());
    // Five digits cannot overflow toInt(), but 65536 to 99999 still need refusing. The host is
    // checked only for its characters; listen() refuses one such as 999.1.1.1.
    if (!m.hasMatch() || m.captured(2).toInt() > 65535)
        return false;
    *host = m.captured(1);
    *port = quint16(m.captured(2).toInt());
    return true;
}

} // namespace qd::sim
