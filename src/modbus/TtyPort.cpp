/*
 * Runs a terminal device through a non-blocking descriptor. open() checks the path, opens it,
 * claims it against other programs, applies the line settings, and only then starts the notifier.
 * Input reaches m_in through readPending(), called by the notifier or by readAll(), so bytes can
 * be fetched without waiting for the event loop. A hang-up or device error seen while reading or
 * writing sets m_gone but leaves the descriptor open; close() must come before open() can start
 * afresh.
 */
#include "TtyPort.h"

#ifdef Q_OS_UNIX

#include "DeviceUsers.h"
#include "ModbusLog.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace qd {

namespace {

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Returns 0 for a rate without a constant, which applyLineSettings() takes as the sign to try
// another way: 9600 gives B9600, 14400 gives 0.
speed_t SpeedConstant(qint32 baud)
{
    switch (baud) {
    case 300:
        return B300;
    case 600:
        return B600;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
#ifdef B460800
    case 460800:
        return B460800;
    case 921600:
        return B921600;
#endif
    default:
        return 0;
    }
}

#ifdef Q_OS_LINUX
// The kernel's termios2, which carries any rate (BOTHER); glibc's termios has none.
struct KernelTermios2 {
    // The ioctl numbers below encode the size of this struct, usually 16 + 1 + 19 + 8 = 44 bytes,
    // so fields and order must match the kernel's.
    tcflag_t c_iflag, c_oflag, c_cflag, c_lflag;
    cc_t c_line;
    cc_t c_cc[19];
    speed_t c_ispeed, c_ospeed;
};
constexpr unsigned long kGetTermios2 = _IOR('T', 0x2A, KernelTermios2);
constexpr unsigned long kSetTermios2 = _IOW('T', 0x2B, KernelTermios2);
// In octal, the mask covers the four low bits and bit 12, and kOtherRate is bit 12 alone. Clearing
// the mask first removes any fixed rate code.
constexpr tcflag_t kBaudBits = 0010017;  // CBAUD
constexpr tcflag_t kOtherRate = 0010000; // BOTHER

// Reads the settings back before changing the rate, so the parity, stop bits and raw mode already
// on the device survive.
bool SetOtherRate(int fd, qint32 baud)
{
    KernelTermios2 t{};
    if (::ioctl(fd, kGetTermios2, &t) != 0)
        return false;
    t.c_cflag = (t.c_cflag & ~kBaudBits) | kOtherRate;
    t.c_ispeed = t.c_ospeed = speed_t(baud);
    return ::ioctl(fd, kSetTermios2, &t) == 0;
}
#endif

} // namespace

TtyPort::TtyPort(Resolver resolve, QObject *parent) : SerialPort(parent), m_resolve(std::move(resolve)) {}

TtyPort::~TtyPort()
{
    close();
}

QString TtyPort::deviceName() const
{
    return m_resolve ? m_resolve(portNumber()) : QString();
}

// Records the failure and closes fd if one is given. Callers build the text from errno before the
// call, so the close here cannot change it.
bool TtyPort::fail(PortOpenError error, const QString &text, int fd)
{
    if (fd >= 0)
        ::close(fd);
    m_error = error;
    m_errorText = text;
    qCWarning(lcModbus).noquote() << "cannot open" << deviceName() << text;
    return false;
}

bool TtyPort::open()
{
    if (isOpen())
        return true;
    m_error = PortOpenError::None;
    m_gone = false;
    m_errorText.clear();
    const QString device = deviceName();
    if (device.isEmpty())
        return fail(PortOpenError::NotFound, QStringLiteral("COM%1 has no serial device").arg(portNumber()));
    const QByteArray path = QFile::encodeName(device);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // Copied at once, because later calls may overwrite errno.
        const int e = errno;
        const PortOpenError error = e == EACCES                   ? PortOpenError::AccessDenied
                                    : e == ENOENT || e == ENOTDIR ? PortOpenError::NotFound
                                                                  : PortOpenError::Other;
        return fail(error, SystemText(e));
    }
    // /dev/null is a character device and passes here; the tcgetattr in claim() turns it away.
    if (!S_ISCHR(st.st_mode))
        return fail(PortOpenError::NotSerial, S_ISDIR(st.st_mode) ? SystemText(EISDIR) : SystemText(ENOTTY));
    // O_NONBLOCK keeps the open from waiting for a carrier and lets reads end when nothing is
    // there; O_NOCTTY keeps the device from becoming the controlling terminal, and O_CLOEXEC keeps
    // it from programs started later.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        switch (e) {
        case EACCES:
        case EPERM:
        case EROFS:
            return fail(PortOpenError::AccessDenied, SystemText(e));
        case EBUSY:
            return fail(PortOpenError::Busy, SystemText(e));
        case ENOENT:
        case ENXIO:
        case ENODEV:
        case EIO: // a device node without its hardware (ttyS3 on a computer with one port)
            return fail(PortOpenError::NotFound, SystemText(e));
        default:
            return fail(PortOpenError::Other, SystemText(e));
        }
    }
    // On failure claim() has already closed fd through fail(), so it must not be closed again.
    // m_fd takes it over only after success.
    if (!claim(fd, device))
        return false;
    m_fd = fd;
    if (!applyLineSettings()) {
        // Saved before close(), whose own system calls may change errno.
        const int e = errno;
        close();
        return fail(PortOpenError::Other, SystemText(e));
    }
    ::tcflush(m_fd, TCIOFLUSH);
    // Made after the flush, so bytes left from before the open are not announced as a reply.
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TtyPort::readAvailable);
    qCInfo(lcModbus) << "opened" << device << m_baud;
    return true;
}

// The terminal check comes first, so a device that is no terminal is called NotSerial and is never
// locked. A flock that fails for a reason other than EWOULDBLOCK does not stop the open. Our own
// exclusive mark is set last: set earlier, the TIOCGEXCL test would find it. While the mark
// stands, another open by an ordinary user fails with EBUSY.
bool TtyPort::claim(int fd, const QString &device)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return fail(PortOpenError::NotSerial, SystemText(errno), fd);
    // A flock as terminal programs take it; it binds root as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return fail(PortOpenError::Busy, QStringLiteral("another program holds a flock on it"), fd);
#ifdef TIOCGEXCL
    // Root may open a device another program holds exclusively; it must not use it. A
    // pseudo-terminal keeps the mark of a client that was killed, so it counts only while
    // some other process has the device open.
    int exclusive = 0;
    if (::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive && !ProcessesWithDeviceOpen(device).isEmpty())
        return fail(PortOpenError::Busy, QStringLiteral("another program holds it exclusively"), fd);
#endif
    if (UucpLockOwner(device).pid > 0)
        return fail(PortOpenError::Busy, QStringLiteral("its lock file names a running program"), fd);
#ifdef TIOCEXCL
    ::ioctl(fd, TIOCEXCL);
#endif
    return true;
}

// Starts from the device's present settings and makes them raw, with 8 data bits and no flow
// control, since a frame may hold any byte value, XON and XOFF included. CLOCAL ignores the modem
// lines and CREAD turns the receiver on. Needs m_fd set; on failure errno tells the caller why.
bool TtyPort::applyLineSettings()
{
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
#ifdef CRTSCTS
    tio.c_cflag &= ~CRTSCTS;
#endif
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    const LineFormat f = lineFormat();
    if (f.parity != Parity::None) {
        tio.c_cflag |= PARENB | (f.parity == Parity::Odd ? PARODD : 0);
        tio.c_iflag |= INPCK;
    }
    if (f.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    // With at least one byte to wait for, a read that finds nothing says so (EAGAIN) and
    // one that returns 0 means the line hung up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = SpeedConstant(m_baud);
    if (speed != 0) {
        ::cfsetispeed(&tio, speed);
        ::cfsetospeed(&tio, speed);
        return ::tcsetattr(m_fd, TCSANOW, &tio) == 0;
    }
#ifdef Q_OS_LINUX
    // The order matters: tcsetattr writes the old rate code along with the format, so done second
    // it would undo the rate SetOtherRate() sets.
    return ::tcsetattr(m_fd, TCSANOW, &tio) == 0 && SetOtherRate(m_fd, m_baud);
#else
    errno = EINVAL;
    return false;
#endif
}

void TtyPort::close()
{
    if (m_fd < 0)
        return;
    m_gone = false;
    // Removed before the descriptor is closed, or it would watch a number the system may give to
    // another file.
    m_notifier.reset();
#ifdef TIOCNXCL
    ::ioctl(m_fd, TIOCNXCL);
#endif
    ::close(m_fd); // the flock ends with it
    m_fd = -1;
    m_in.clear();
}

bool TtyPort::setBaudRate(qint32 baud)
{
    if (baud <= 0)
        return false;
    m_baud = baud;
    return isOpen() ? applyLineSettings() : true;
}

bool TtyPort::setLineFormat(const LineFormat &format)
{
    if (format.stopBits != 1 && format.stopBits != 2)
        return false;
    SerialPort::setLineFormat(format);
    return isOpen() ? applyLineSettings() : true;
}

// Writes until the whole frame is with the driver, and returns fewer bytes when it stops early: if
// 5 of 8 bytes are taken and no room comes within a second, it returns 5. It returns -1 when
// nothing of a non-empty frame was taken.
qint64 TtyPort::write(const QByteArray &bytes)
{
    if (m_fd < 0)
        return -1;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            // The driver's buffer is full: a frame is short, so wait for room briefly.
            pollfd p{m_fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0)
                break;
        } else {
            if (n < 0 && (errno == EIO || errno == ENXIO || errno == ENODEV))
                m_gone = true;
            break;
        }
    }
    return done > 0 || bytes.isEmpty() ? done : -1;
}

// Moves everything the driver holds into m_in, up to 512 bytes a read, until EAGAIN says it is
// empty. True means m_in grew, even if the line hung up right after those bytes.
bool TtyPort::readPending()
{
    const qsizetype before = m_in.size();
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_in.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // An error outside the list below also silences the notifier, but does not mark the device
        // as gone.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            // Hung up (a pseudo-terminal whose other end closed, an adapter pulled out):
            // nothing more will come, and the notifier would fire without end.
            if (n == 0 || errno == EIO || errno == ENXIO || errno == ENODEV)
                m_gone = true;
            if (m_notifier)
                m_notifier->setEnabled(false);
        }
        break;
    }
    return m_in.size() > before;
}

void TtyPort::readAvailable()
{
    if (m_fd >= 0 && readPending())
        emit readyRead();
}

QByteArray TtyPort::readAll()
{
    if (m_fd < 0)
        return {};
    // Fetches what arrived since the notifier last fired, so a caller that polls misses nothing.
    readPending();
    return std::exchange(m_in, QByteArray());
}

void TtyPort::discardInput()
{
    if (m_fd < 0)
        return;
    ::tcflush(m_fd, TCIFLUSH);
    char buffer[512];
    // The descriptor is non-blocking, so this ends as soon as nothing is left. m_in is cleared as
    // well, or bytes read earlier would pass for the next reply.
    while (::read(m_fd, buffer, sizeof buffer) > 0) {
    }
    m_in.clear();
}

} // namespace qd

#endif
