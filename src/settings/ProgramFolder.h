#pragma once
// The folder every file of the program lives in.
#include <QString>
#include <QStringList>

namespace qd {

// `--data-dir DIR` (or `--data-dir=DIR`) wins; else the executable's folder when it is
// writable and not an installed copy (a portable install, or the build folder); else
// the per-user data folder ("qd4715" in the platform's generic data folder, e.g.
// ~/.local/share/qd4715). The folder is created when missing.
QString ProgramFolder(const QStringList &args);

// The same; error says why the folder could not be created (the path is still returned).
QString ProgramFolder(const QStringList &args, QString *error);

// The same folder, not created: for reading language.set before a run that may write
// nothing (--help, --version) or has not yet decided to.
QString FindProgramFolder(const QStringList &args);

// True when the executable's folder belongs to an installed copy (`cmake --install`, the
// .deb): its install marker (share/qd4715/installed beside bin/) is there. Such a copy
// never keeps files beside its executable, even when an administrator could write there.
bool InstalledCopy(const QString &exeDir);

// The settings folder of an installed copy, where an administrator puts what every user
// starts from (default-account.set): /etc/qd4715 for programs in /usr/bin, else
// PREFIX/etc/qd4715 (/usr/local/etc/qd4715, /opt/qd4715/etc/qd4715).
QString InstallationSettingsFolder(const QString &exeDir);

// The folder named by `--data-dir`, empty when the args name none.
QString DataDirArgument(const QStringList &args);

} // namespace qd
