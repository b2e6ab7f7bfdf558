#include "ProgramFolder.h"

#include "SettingsLog.h"
#include "appinfo/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
// The texts of this file for the translations (context "qd::ProgramFolder").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ProgramFolder)
};
} // namespace

namespace qd {

namespace {

QString ExecutableFolder(const QStringList &args)
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    if (!args.isEmpty() && !args.first().isEmpty())
        return QFileInfo(args.first()).absolutePath();
    return {};
}

// Writable in fact, not by the permission bits (an administrator passes those).
bool FolderWritable(const QString &dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".qd4715-write-probe-XXXXXX")));
    return probe.open();
}

// The per-user folder, named here rather than after the application and organisation
// names, so the window and the command-line tools (which may set those differently)
// find the same files.
QString UserDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("qd4715"));
}

} // namespace

bool InstalledCopy(const QString &exeDir)
{
    return !exeDir.isEmpty() && QFileInfo::exists(QDir(exeDir).filePath(QLatin1String(InstalledMarker)));
}

QString InstallationSettingsFolder(const QString &exeDir)
{
    // The prefix is as many levels up from the executables as the marker's path climbs.
    QString up = QStringLiteral(".");
    for (QLatin1StringView rest(InstalledMarker); rest.startsWith(QLatin1String("../")); rest = rest.mid(3))
        up += QStringLiteral("/..");
    const QString prefix = QDir::cleanPath(QDir(exeDir).absoluteFilePath(up));
    const QString etc = prefix == QLatin1String("/usr") ? QStringLiteral("/etc") : prefix + QStringLiteral("/etc");
    return etc + QStringLiteral("/qd4715");
}

QString DataDirArgument(const QStringList &args)
{
    static const QString flag = QStringLiteral("--data-dir");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == flag && i + 1 < args.size())
            return args[i + 1];
        if (args[i].startsWith(flag + QLatin1Char('=')))
            return args[i].mid(flag.size() + 1);
    }
    return {};
}

QString FindProgramFolder(const QStringList &args)
{
    QString dir = DataDirArgument(args);
    if (dir.isEmpty()) {
        const QString exe = ExecutableFolder(args);
        if (!InstalledCopy(exe) && FolderWritable(exe))
            dir = exe;
        else
            dir = UserDataFolder();
        if (dir.isEmpty())
            dir = QDir::home().filePath(QStringLiteral(".qd4715"));
    }
    return QDir(dir).absolutePath();
}

QString ProgramFolder(const QStringList &args, QString *error)
{
    const QString dir = FindProgramFolder(args);
    if (!QDir().mkpath(dir)) {
        qCWarning(lcSettings) << "cannot create the program folder" << dir;
        if (error)
            *error = Tr::tr("无法创建文件夹 %1。").arg(QDir::toNativeSeparators(dir));
    }
    return dir;
}

QString ProgramFolder(const QStringList &args)
{
    return ProgramFolder(args, nullptr);
}

} // namespace qd
