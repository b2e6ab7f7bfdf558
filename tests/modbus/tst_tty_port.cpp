// The serial port on a real pseudo-terminal: the line settings it sets are the device's
// (rate and stop bits, raw bytes, a rate outside the usual ones), bytes go both
// ways, and while open it holds the device exclusively and with a flock, both let go
// when it closes.
#include "modbus/TtyPort.h"

#include <QSignalSpy>
#include <QTest>
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace qd;

namespace {

// A pseudo-terminal whose far end the test holds.
struct Pty {
    Pty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            device = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
    }
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    // The device's settings as the kernel keeps them (the rate as a number).
    termios2 settings() const
    {
        termios2 t{};
        ::ioctl(master, TCGETS2, &t);
        return t;
    }
    // What the far end received, waiting up to a second for count bytes.
    QByteArray read(qsizetype count) const
    {
        QByteArray got;
        for (int i = 0; i < 100 && got.size() < count; ++i) {
            char buffer[256];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
            else
                QTest::qWait(10);
        }
        return got;
    }

    int master = -1;
    QString device;
};

// Whether another open of the device may take a flock, and finds it held exclusively.
bool FlockFree(const QString &device)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0)
        ::close(fd);
    return free;
}

int Exclusive(const QString &device)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    int exclusive = -1;
    if (fd >= 0) {
        ::ioctl(fd, TIOCGEXCL, &exclusive);
        ::close(fd);
    }
    return exclusive;
}

} // namespace

class TestTtyPort : public QObject {
    Q_OBJECT
private slots:
    void lineSettingsAreTheDevicesOwn();
    void bytesBothWays();
    void heldWhileOpenAndFreeAfter();
};

void TestTtyPort::lineSettingsAreTheDevicesOwn()
{
    Pty pty;
    QVERIFY(!pty.device.isEmpty());
    TtyPort port([&](int) { return pty.device; });
    QVERIFY(port.setBaudRate(19200));
    // A pseudo-terminal carries no parity (its driver clears it): the stop bits stand for the format.
    QVERIFY(port.setLineFormat({Parity::None, 2}));
    QVERIFY2(port.open(), qPrintable(port.errorString()));

    termios2 t = pty.settings();
    QCOMPARE(t.c_ospeed, speed_t(19200));
    QCOMPARE(t.c_cflag & (CSIZE | CSTOPB), tcflag_t(CS8 | CSTOPB));
    QVERIFY(t.c_cflag & CLOCAL);
    // Raw bytes: no echo, no line editing, nothing changed on the way out or in.
    QCOMPARE(t.c_lflag & (ECHO | ICANON | ISIG), tcflag_t(0));
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(t.c_iflag & (ICRNL | IXON | IXOFF), tcflag_t(0));

    // Changed while open, and a rate outside the usual ones.
    QVERIFY(port.setLineFormat({Parity::None, 1}));
    QVERIFY(port.setBaudRate(14400));
    t = pty.settings();
    QCOMPARE(t.c_ospeed, speed_t(14400));
    QCOMPARE(t.c_cflag & CSTOPB, tcflag_t(0));
}

void TestTtyPort::bytesBothWays()
{
    Pty pty;
    TtyPort port([&](int) { return pty.device; });
    QVERIFY(port.open());
    const QByteArray frame = QByteArray::fromHex("01030026000165C1");
    QCOMPARE(port.write(frame), qint64(frame.size()));
    QCOMPARE(pty.read(frame.size()), frame);

    // Each piece of a reply is told as it comes, the second as the first.
    QSignalSpy ready(&port, &SerialPort::readyRead);
    QCOMPARE(::write(pty.master, "\x01\x03\x02", 3), ssize_t(3));
    QVERIFY(ready.wait(2000));
    QCOMPARE(port.readAll(), QByteArray("\x01\x03\x02", 3));
    QCOMPARE(port.readAll(), QByteArray());
    QCOMPARE(::write(pty.master, "\x00\x3c", 2), ssize_t(2));
    QVERIFY(ready.wait(2000));
    QCOMPARE(port.readAll(), QByteArray("\x00\x3c", 2));

    // Stale bytes are dropped before a request.
    QCOMPARE(::write(pty.master, "\x7f\x7f", 2), ssize_t(2));
    QTest::qWait(50);
    port.discardInput();
    QCOMPARE(port.readAll(), QByteArray());
}

void TestTtyPort::heldWhileOpenAndFreeAfter()
{
    Pty pty;
    TtyPort first([&](int) { return pty.device; });
    QVERIFY(first.open());
    QVERIFY(!FlockFree(pty.device));
    QCOMPARE(Exclusive(pty.device), 1);
    // A second port on the same device is busy, whoever opens it (root as well).
    TtyPort second([&](int) { return pty.device; });
    QVERIFY(!second.open());
    QCOMPARE(second.lastOpenError(), PortOpenError::Busy);

    first.close();
    QVERIFY(FlockFree(pty.device));
    QCOMPARE(Exclusive(pty.device), 0);
    QVERIFY2(second.open(), qPrintable(second.errorString()));
}

QTEST_GUILESS_MAIN(TestTtyPort)
#include "tst_tty_port.moc"
