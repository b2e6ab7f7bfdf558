/*
 * Loads and saves the window's two startup files. Both loaders hand LoadFile a reader for their
 * values and a function that creates the file, and get back a problem text, where empty means
 * fine. The values read replace the defaults only when that text is empty, so a damaged file never
 * gives a mix of both.
 */
#include "StartupSettings.h"

#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <limits>

namespace {
// The texts of this file for the translations (context "qd::StartupSettings").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::StartupSettings)
};
} // namespace

namespace qd {

namespace {

QString PathOf(const QString &programDir, const char *file)
{
    return QDir(programDir).filePath(QString::fromLatin1(file));
}

// A whole number as the settings keep them: rounded, within the range of its type.
std::optional<long long> WholeIn(const QString &text, long long lowest, long long highest)
{
    // Rounds first and checks the range afterwards, so the later casts to narrower types cannot
    // overflow. As a qint16, 40000 is refused because the highest value is 32767.
    const auto v = ReadRoundedNumber(text);
    if (!v || *v < lowest || *v > highest)
        return std::nullopt;
    return v;
}

using Reader = std::function<QString(const QStringList &values)>; // problem text, empty when fine

// Reads the file into the values through read; creates it from the defaults when it is
// missing. The file is never touched when it exists.
QString LoadFile(const QString &programDir, const char *file, int needed, const Reader &read,
                 const std::function<bool(QString *)> &createDefault, const QString &defaults, bool createMissing)
{
    const QString path = PathOf(programDir, file);
    const QString name = QString::fromLatin1(file);
    // A missing file is a problem only when creating it fails. In the other cases the empty text
    // lets the caller go on with its defaults.
    if (!QFileInfo::exists(path)) {
        if (!createMissing)
            return {};
        QString error;
        if (createDefault(&error))
            return {};
        return Tr::tr("无法创建设置文件 %1：%2\n程序按默认设置 %3 启动。").arg(name, error, defaults);
    }
    QString error;
    const auto text = ReadSettingsText(path, &error);
    // Collects the reason the file cannot be used; it stays empty when all is well, the same
    // convention as Reader.
    QString what;
    if (!text) {
        what = Tr::tr("无法读取（%1）").arg(error);
    } else {
        const QStringList values = ReadSettingsValues(*text);
        // This check lets the readers index their values without testing the size. Values beyond
        // the needed ones are ignored.
        if (values.size() < needed)
            what = Tr::tr("只有 %1 个值，需要 %2 个").arg(values.size()).arg(needed);
        else
            what = read(values);
    }
    if (what.isEmpty())
        return {};
    // One arg() call fills all three places in a single pass, so a "%1" inside the file's own text
    // is not taken for a place marker.
    return Tr::tr("设置文件 %1 已损坏：%2。\n程序按默认设置 %3 启动；该文件保持原样，保存设置时才会重写。")
        .arg(name, what, defaults);
}

QString NotANumber(int position, const QString &value)
{
    // The value goes in last, so a percent sign in it cannot catch the position.
    return Tr::tr("第 %1 个值“%2”不是可用的数字").arg(position).arg(value);
}

} // namespace

Loaded<CommSettings> LoadCommSettings(const QString &programDir, bool createMissing)
{
    Loaded<CommSettings> loaded;
    // Filled only after both numbers have passed. When the file was missing it still holds the
    // defaults, which are then the right values.
    CommSettings read;
    loaded.problem = LoadFile(
        programDir, kCommFile, 2,
        [&](const QStringList &v) {
            const auto port = WholeIn(v[0], std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
            if (!port)
                return NotANumber(1, v[0]);
            const auto baud = WholeIn(v[1], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
            if (!baud)
                return NotANumber(2, v[1]);
            read = {int(*port), qint32(*baud)};
            // Spelled out as QString() because the return type of the lambda is deduced, and {}
            // would give it none.
            return QString();
        },
        [&](QString *error) { return SaveCommSettings(programDir, CommSettings{}, error); }, QStringLiteral("4,9600"),
        createMissing);
    if (loaded.problem.isEmpty())
        loaded.values = read;
    return loaded;
}

Loaded<SoftwareSettings> LoadSoftwareSettings(const QString &programDir, bool createMissing)
{
    Loaded<SoftwareSettings> loaded;
    SoftwareSettings read;
    // The bounds for the second sensor type and the address, both kept as 16-bit numbers in the
    // file.
    constexpr long long lo = std::numeric_limits<qint16>::min(), hi = std::numeric_limits<qint16>::max();
    loaded.problem = LoadFile(
        programDir, kSoftwareFile, 3,
        [&](const QStringList &v) {
            // Unlike the other two values, this one is neither rounded nor checked for a range
            // here; its field is a double.
            const auto sensor1 = ReadNumber(v[0]);
            if (!sensor1)
                return NotANumber(1, v[0]);
            const auto sensor2 = WholeIn(v[1], lo, hi);
            if (!sensor2)
                return NotANumber(2, v[1]);
            const auto address = WholeIn(v[2], lo, hi);
            if (!address)
                return NotANumber(3, v[2]);
            read = {*sensor1, int(*sensor2), int(*address)};
            return QString();
        },
        [&](QString *error) { return SaveSoftwareSettings(programDir, 3, 2, 1, error); }, QStringLiteral("3,2,1"),
        createMissing);
    // After a missing file was created, these are the defaults of SoftwareSettings and not values
    // read back. The 3, 2, 1 written above, the text in the message and the struct must therefore
    // agree.
    if (loaded.problem.isEmpty())
        loaded.values = read;
    return loaded;
}

bool SaveCommSettings(const QString &programDir, const CommSettings &s, QString *error)
{
    // The order must match the positions LoadCommSettings reads: port number, then baud rate.
    return WriteSettingsFile(PathOf(programDir, kCommFile), {{QVariant(s.portNumber), QVariant(s.baudRate)}}, error);
}

bool SaveSoftwareSettings(const QString &programDir, long long sensor1, long long sensor2, long long address,
                          QString *error)
{
    // Same order as in LoadSoftwareSettings. The first sensor type is whole here, though the
    // loader also accepts a fraction.
    return WriteSettingsFile(PathOf(programDir, kSoftwareFile),
                             {{QVariant(sensor1), QVariant(sensor2), QVariant(address)}}, error);
}

} // namespace qd
