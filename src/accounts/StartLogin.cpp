/*
 * Creates the file of remembered logins, appends user names to it and reads back its last pair.
 */
#include "StartLogin.h"

#include "text/SettingsLine.h"

#include <QDir>
#include <QFile>

namespace qd {

QString StartLoginFilePath(const QString &programDir)
{
    return QDir(programDir).filePath(QStringLiteral("startlogin.set"));
}

bool EnsureStartLoginFile(const QString &path, QString *error)
{
    // An existing file is left as it is, whatever it holds.
    if (QFile::exists(path))
        return true;
    return WriteSettingsFile(path, {{QString(), QString()}}, error, FileAccess::OwnerOnly);
}

std::optional<RememberedLogin> ReadLastRememberedLogin(const QString &path, QString *error)
{
    const auto values = ReadSettingsFile(path, error);
    if (!values)
        return std::nullopt;
    // The division drops a last value without its pair: five values make two pairs, i becomes 2,
    // and the values at 2 and 3 are returned.
    const qsizetype pairs = values->size() / 2;
    if (pairs == 0)
        return std::nullopt;
    const qsizetype i = (pairs - 1) * 2;
    return RememberedLogin{values->at(i), values->at(i + 1)};
}

bool AppendRememberedLogin(const QString &path, const QString &user, QString *error)
{
    // Who logs in on this computer is the owner's business (an older file may also hold a
    // password).
    return AppendSettingsLine(path, {user, QString()}, error, FileAccess::OwnerOnly);
}

} // namespace qd
