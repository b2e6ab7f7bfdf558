#pragma once
// One set of words for a serial port that did not open, for the window's notice and the
// command line's error alike: the reason, and what the operator can do about it (pick a
// device that is present, pick a serial port rather than a file, join the device's group,
// close the program that holds it). A network link that did not connect is told the same
// way, by its address.
#include "modbus/DeviceUsers.h"
#include "modbus/SerialPort.h"

#include <QString>
#include <QStringList>

namespace qd {

// What is known about a failed open.
struct PortOpenFacts {
    int comNumber = 0; // 0: the port was given as a device path or network address
    QString device;    // empty: the COM number stands for no device; "tcp://..." a network link
    PortOpenError error = PortOpenError::Other;
    QString systemText;        // the serial library's own words
    QList<DeviceUser> holders; // busy: the programs that hold the device, where the system shows them
};

struct PortOpenMessage {
    PortOpenError error = PortOpenError::None;
    bool network = false; // the port is a network address
    QString port;         // "COM4（/dev/ttyUSB0）"
    QString reason;       // short: "设备不存在", "已被其他程序占用", ...
    QString advice;       // what to do, may span lines
    QStringList present;  // missing or not a serial port: the serial devices present, USB adapters first
    // Permission denied: the device's owner, group and mode ("crw-rw----"), and whether
    // joining the group is the way in.
    QString owner;
    QString group;
    QString mode;
    bool joinGroup = false;
    QList<DeviceUser> holders; // busy

    // "串口 COM4（/dev/ttyUSB0）未打开：设备不存在"; a network link: "网络连接 tcp://... 未建立：..."
    QString line() const;
    // line() and the advice below it.
    QString text() const;
};

// deviceDir is where the serial devices are looked for (tests give a folder of their own).
PortOpenMessage DescribePortOpen(const PortOpenFacts &facts, const QString &deviceDir = QStringLiteral("/dev"));
// The facts of the port's last failed open (for a busy device also who holds it). An
// open port gives error None.
PortOpenFacts PortOpenFactsOf(const SerialPort &port);
PortOpenMessage DescribePortOpen(const SerialPort &port, const QString &deviceDir = QStringLiteral("/dev"));

} // namespace qd
