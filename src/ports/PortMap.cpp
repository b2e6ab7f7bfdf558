/*
 * Turns a COM number into a device path or network address. An entry in ports.set is looked up
 * first; outside Windows the fallback is the position among the serial devices found in the device
 * folder. Both sources are read afresh on each call, so a number can change its meaning when
 * adapters are plugged in or removed.
 */
#include "PortMap.h"

#include "modbus/NetworkAddress.h"
#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <QDir>
#include <algorithm>

namespace qd {

namespace {

// Device names in name order with their numbers compared as numbers (ttyS2 before
// ttyS10), whatever the locale's collation.
bool DeviceNameLess(const QString &a, const QString &b)
{
    // Splits off the trailing digits: "ttyS10" becomes "ttyS" and "10", and a name without digits
    // gets an empty number.
    auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair{name.left(digits), name.mid(digits)};
    };
    const auto [stemA, numA] = split(a);
    const auto [stemB, numB] = split(b);
    if (stemA != stemB)
        return stemA < stemB;
    // Fewer digits means a smaller number, so "2" precedes "10" without a conversion that could
    // overflow.
    if (numA.size() != numB.size())
        return numA.size() < numB.size();
    return numA < numB;
}

} // namespace

QString MappedPort(int comNumber, const QString &programDir)
{
    const auto values = ReadSettingsFile(QDir(programDir).filePath(QStringLiteral("ports.set")));
    if (!values)
        return {};
    // Values are taken in pairs, number then device; a leftover last value is ignored.
    for (qsizetype i = 0; i + 1 < values->size(); i += 2) {
        const auto n = ReadWholeNumber(values->at(i));
        // The first usable entry wins. One with an empty device is passed over and the search goes
        // on.
        if (n && *n == comNumber && !values->at(i + 1).isEmpty())
            return values->at(i + 1);
    }
    return {};
}

QStringList SerialDevicesPresent(const QString &deviceDir)
{
#if defined(Q_OS_MACOS)
    const QStringList groups{QStringLiteral("cu.*")};
#else
    const QStringList groups{QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*"), QStringLiteral("ttyS*")};
#endif
    const QDir dir(deviceDir);
    QStringList devices;
    for (const QString &pattern : groups) {
        // QDir::System is needed because Qt lists Unix device nodes as system files.
        QStringList names =
            dir.entryList({pattern}, QDir::System | QDir::Files | QDir::AllEntries | QDir::NoDotAndDotDot);
        std::sort(names.begin(), names.end(), DeviceNameLess);
        for (const QString &name : names)
            devices << dir.filePath(name);
    }
    return devices;
}

QString ResolvePort(int comNumber, const QString &programDir, const QString &deviceDir)
{
    // Numbers start at 1, which also keeps the index comNumber - 1 below from going negative.
    if (comNumber < 1)
        return {};
    const QString mapped = MappedPort(comNumber, programDir);
#if defined(Q_OS_WIN)
    Q_UNUSED(deviceDir);
    // The COM numbers are the system's own; ports.set can only add network links.
    return LooksLikeNetworkAddress(mapped) ? mapped : QStringLiteral("COM%1").arg(comNumber);
#else
    if (!mapped.isEmpty())
        return mapped;
    const QStringList devices = SerialDevicesPresent(deviceDir);
    // Mapped numbers do not shift the count: with ttyUSB0 and ttyUSB1 present and COM1 mapped
    // elsewhere, COM2 is still ttyUSB1.
    return comNumber <= devices.size() ? devices.at(comNumber - 1) : QString();
#endif
}

QList<int> KnownPortNumbers(const QString &programDir)
{
    QList<int> ports;
#if defined(Q_OS_WIN)
    Q_UNUSED(programDir);
    for (int n = 1; n <= 25; ++n)
        ports << n;
#else
    const int present = int(SerialDevicesPresent().size());
    for (int n = 1; n <= 25; ++n)
        if (n <= present || !MappedPort(n, programDir).isEmpty())
            ports << n;
#endif
    return ports;
}

QString ResolvePort(int comNumber, const QString &programDir)
{
    return ResolvePort(comNumber, programDir, QStringLiteral("/dev"));
}

} // namespace qd
