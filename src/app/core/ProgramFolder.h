#pragma once
// The folder every file of the program lives in.
#include <QString>
#include <QStringList>

namespace qd {

// `--data-dir DIR` (or `--data-dir=DIR`) wins; else the executable's folder when it is
// writable (a portable install); else the per-user data folder ("qd4715" in the
// platform's generic data folder, e.g. ~/.local/share/qd4715). The folder is created
// when missing.
QString ProgramFolder(const QStringList &args);

// The same; error says why the folder could not be created (the path is still returned).
QString ProgramFolder(const QStringList &args, QString *error);

// The folder named by `--data-dir`, empty when the args name none.
QString DataDirArgument(const QStringList &args);

} // namespace qd
