#include "StoredSettings.h"

#include "app/core/SettingsLine.h"
#include "modbus/TextNumber.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace qd::cli {

namespace {
// The values of a settings file, or an empty list when it does not exist. A file that
// exists but does not hold `count` numbers adds a problem and gives an empty list.
QList<double> readNumbers(const QString &path, int count, QStringList &problems)
{
    if (!QFileInfo::exists(path))
        return {};
    QString error;
    const auto text = ReadSettingsText(path, &error);
    if (!text) {
        problems << QStringLiteral("无法读取 %1：%2，使用默认值").arg(QDir::toNativeSeparators(path), error);
        return {};
    }
    const QStringList values = ReadSettingsValues(*text);
    QList<double> numbers;
    for (int i = 0; i < count && i < values.size(); ++i) {
        const auto v = ReadNumber(values.at(i));
        if (!v)
            break;
        numbers << *v;
    }
    if (numbers.size() < count) {
        problems << QStringLiteral("%1 应含 %2 个数值，使用默认值").arg(QDir::toNativeSeparators(path)).arg(count);
        return {};
    }
    return numbers;
}
} // namespace

StoredSettings ReadStoredSettings(const QString &programDir)
{
    StoredSettings s;
    const QDir dir(programDir);
    const QList<double> comm = readNumbers(dir.filePath(QStringLiteral("comm.set")), 2, s.problems);
    if (!comm.isEmpty()) {
        s.portNumber = int(std::floor(comm.at(0)));
        s.baudRate = int(std::floor(comm.at(1)));
    }
    const QList<double> mod = readNumbers(dir.filePath(QStringLiteral("ModSet.set")), 3, s.problems);
    if (!mod.isEmpty()) {
        s.sensor1Type = std::floor(mod.at(0));
        s.sensor2Type = std::floor(mod.at(1));
        s.station = (long long)std::floor(mod.at(2));
    }
    return s;
}

} // namespace qd::cli
