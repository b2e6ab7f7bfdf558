#pragma once
// Which device a port number of the port list ("COM1".."COM25") means.
#include <QString>
#include <QStringList>

namespace qd {

// Windows: "COMn". Linux/macOS: a `ports.set` line n,"/dev/..." in the program folder
// wins; else the n-th serial device present (ttyUSB*, ttyACM*, then ttyS*; on macOS
// cu.*), each group in name order. Empty when there is none. On every system a ports.set
// line may name a network address instead (n,"tcp://10.0.0.5:4001", "modbus-tcp://...").
QString ResolvePort(int comNumber, const QString &programDir);

// The same with the device folder given (tests use a folder of their own).
QString ResolvePort(int comNumber, const QString &programDir, const QString &deviceDir);

// The serial devices of deviceDir in the order ResolvePort counts them (full paths).
QStringList SerialDevicesPresent(const QString &deviceDir = QStringLiteral("/dev"));

// The COM numbers the program can name a device for, in order: each serial device
// present and each ports.set line (Windows: COM1 to COM25).
QList<int> KnownPortNumbers(const QString &programDir);

// The device or network address ports.set maps n to, empty when the file has no line for n.
QString MappedPort(int comNumber, const QString &programDir);

} // namespace qd
