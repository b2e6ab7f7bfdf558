#pragma once
// The serial port on Linux and macOS: the device opened and set up directly (raw
// termios), so every reason it cannot be used is known by itself: no such device, not a
// serial port (a file, a folder, /dev/null), no permission, or busy: another program holds
// it exclusively (TIOCEXCL), holds a flock on it (as terminal programs such as picocom
// do) or owns its live UUCP lock file (minicom). While open the port holds it the same
// two ways, exclusive and with a flock, both of which end with the process however it
// ends: no lock file is left behind for another user to trip over.
#include "SerialPort.h"

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace qd {

class TtyPort : public SerialPort {
    Q_OBJECT
public:
    using Resolver = std::function<QString(int comNumber)>;
    explicit TtyPort(Resolver resolve, QObject *parent = nullptr);
    ~TtyPort() override;

    QString deviceName() const override;
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_fd >= 0; }
    PortOpenError lastOpenError() const override { return m_error; }
    QString errorString() const override { return m_errorText; }
    bool setBaudRate(qint32 baud) override;
    qint32 baudRate() const override { return m_baud; }
    bool setLineFormat(const LineFormat &format) override;
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    void discardInput() override;
    // The device went away under the open port (a USB adapter pulled out, the far end of
    // a pseudo-terminal closed): reads hang up or fail with EIO, ENXIO or ENODEV.
    bool deviceGone() const override { return m_gone; }

private:
    bool fail(PortOpenError error, const QString &text, int fd = -1);
    // The device's checks after it opened: a terminal, and held by no other program.
    bool claim(int fd, const QString &device);
    // Raw 8-bit bytes at the rate and format set; false with errno set.
    bool applyLineSettings();
    // Takes what the driver holds into m_in; true when anything came.
    bool readPending();
    void readAvailable();

    Resolver m_resolve;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_in;
    qint32 m_baud = 9600;
    PortOpenError m_error = PortOpenError::None;
    QString m_errorText;
    bool m_gone = false;
};

} // namespace qd
