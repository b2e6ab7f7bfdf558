/*
 * Joins a pseudo-terminal to the simulated recorders, so that a program can talk to them as over a
 * serial device. Requests travel from readRequests through the framer to frameReceived, which gets
 * the answer from AnswerOnLine and queues it on the pacer; the pacer hands it back in chunks to
 * sendChunk. The speed and format are read from the slave end before each piece of input is
 * framed, and the framer, the pacer and the answer all depend on them. open has to succeed before
 * canCarry can say yes or a request can arrive.
 */
#include "PtyLine.h"

#include "../Recorder.h"
#include "../RequestFramer.h"
#include "../SharedLine.h"
#include "../SimLog.h"
#include "../SimulatedPort.h"
#include "../WirePacer.h"
#include "modbus/HexText.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace qd::sim {

namespace {
QString systemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(errno)));
}
} // namespace

// The given baud is only a starting value: once a request arrives, followLineSettings replaces it
// with the device's speed, if SpeedOf knows that one.
PtyLine::PtyLine(Recorder *recorder, qint32 baud, QObject *parent)
    : QObject(parent), m_recorders{recorder}, m_framer(new RequestFramer(this)), m_pacer(new WirePacer(this)),
      m_baud(baud)
{
    m_framer->setBaudRate(baud);
    m_pacer->setBaudRate(baud);
    connect(m_framer, &RequestFramer::frameReceived, this, &PtyLine::frameReceived);
    connect(m_pacer, &WirePacer::bytesArrived, this, &PtyLine::sendChunk);
}

// Null and repeated pointers are ignored, so a caller may add its whole list, including the
// recorder already given to the constructor.
void PtyLine::addRecorder(Recorder *recorder)
{
    if (recorder && !m_recorders.contains(recorder))
        m_recorders << recorder;
}

namespace {
// The B constants are codes that need not equal the rate, hence the table. A speed outside it,
// such as B300, gives 0, which followLineSettings takes as "keep the rate in use".
qint32 SpeedOf(speed_t s)
{
    switch (s) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    case B230400:
        return 230400;
    default:
        return 0;
    }
}
} // namespace

// Reads the settings through the slave end the tool holds open. When they cannot be read, the last
// known speed and format stay in force.
void PtyLine::followLineSettings()
{
    termios tio{};
    if (m_slave < 0 || ::tcgetattr(m_slave, &tio) != 0)
        return;
    const qint32 baud = SpeedOf(::cfgetospeed(&tio));
    // Framer and pacer are told only of a real change, and both together, so request timing and
    // reply pace stay on the same rate.
    if (baud > 0 && baud != m_baud) {
        qCInfo(lcSim) << "the program set the line to" << baud << "baud";
        m_baud = baud;
        m_framer->setBaudRate(baud);
        m_pacer->setBaudRate(baud);
    }
    // Built afresh each time, so a parity set earlier does not linger once PARENB is gone.
    LineFormat f;
    if (tio.c_cflag & PARENB)
        f.parity = (tio.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    f.stopBits = (tio.c_cflag & CSTOPB) ? 2 : 1;
    m_format = f;
}

// Sets the format on the device, reads it back and compares. For 8E1 the trial carries PARENB; if
// the system drops that bit, the two masks differ and the answer is false. The settings found
// before the trial are put back either way.
bool PtyLine::canCarry(const LineFormat &format) const
{
    termios before{};
    if (m_slave < 0 || ::tcgetattr(m_slave, &before) != 0)
        return false;
    constexpr tcflag_t kFormatBits = PARENB | PARODD | CSTOPB;
    termios trial = before;
    trial.c_cflag &= ~kFormatBits;
    if (format.parity != Parity::None)
        trial.c_cflag |= PARENB | (format.parity == Parity::Odd ? PARODD : 0);
    if (format.stopBits == 2)
        trial.c_cflag |= CSTOPB;
    termios after{};
    // The second tcgetattr is needed because tcsetattr reports success when it could carry out any
    // part of the request, so its result alone does not prove that the bits were kept.
    const bool kept = ::tcsetattr(m_slave, TCSANOW, &trial) == 0 && ::tcgetattr(m_slave, &after) == 0 &&
                      (after.c_cflag & kFormatBits) == (trial.c_cflag & kFormatBits);
    ::tcsetattr(m_slave, TCSANOW, &before);
    return kept;
}

PtyLine::~PtyLine()
{
    // The notifier goes before the descriptor it watches is closed; it has no parent, so nothing
    // else deletes it.
    delete m_notifier;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

// The slave can be opened only after grantpt and unlockpt. On a failure the descriptors opened so
// far stay in the members, and the destructor closes them.
bool PtyLine::open(QString *error)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) {
        *error = systemError(tr("cannot open a pseudo-terminal"));
        return false;
    }
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        *error = systemError(tr("cannot unlock the pseudo-terminal"));
        return false;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        *error = systemError(tr("the pseudo-terminal has no device name"));
        return false;
    }
    m_path = QString::fromLocal8Bit(name);
    // O_NOCTTY keeps the device from becoming the tool's own controlling terminal.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        *error = systemError(tr("cannot open the pseudo-terminal device"));
        return false;
    }
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // The master is non-blocking by now, which readRequests relies on: its loop ends when a read
    // finds nothing left.
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyLine::readRequests);
    return true;
}

void PtyLine::readRequests()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            // Before the bytes are framed, so that they are timed and answered at the settings the
            // program has just chosen.
            followLineSettings();
            m_framer->feed(QByteArray(buffer, int(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN only means that the input is drained; other errors are logged, and both cases
        // wait for the next activation.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            qCWarning(lcSim).noquote() << systemError(QStringLiteral("reading the pseudo-terminal failed"));
        return;
    }
}

void PtyLine::frameReceived(const QByteArray &frame)
{
    const ShapedReply reply = AnswerOnLine(m_recorders, frame, m_baud, m_format);
    qCDebug(lcSim).noquote() << "->" << RequestEcho(frame) << "<-" << RequestEcho(reply.bytes);
    if (reply.bytes.isEmpty())
        return;
    // A pseudo-terminal delivers the request without line time, so that time is added here: 8
    // bytes at 9600 baud and 10 bits a byte are about 8.3 ms. The turnaround and any delay of the
    // reply itself come on top.
    m_pacer->send(reply.bytes, WireMs(int(frame.size()), m_baud) + SimulatedPort::kTurnaroundMs + reply.delayMs);
}

void PtyLine::sendChunk(const QByteArray &chunk)
{
    qsizetype done = 0;
    while (done < chunk.size()) {
        // A write may take only part of the chunk, so done moves on by what was accepted and the
        // loop offers the rest.
        const ssize_t n = ::write(m_master, chunk.constData() + done, size_t(chunk.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // The other side does not read: the rest of the reply is lost, as on a line.
            qCWarning(lcSim).noquote() << systemError(QStringLiteral("writing the pseudo-terminal failed"));
            return;
        }
    }
}

} // namespace qd::sim
