#pragma once
// startlogin.set: the remembered logins, one line per remembered login (user name,
// password field). The last line is the one filled in at the next start. The program
// writes the password field empty; the password itself goes to the credential store.
// The file is readable by its owner only (mode 0600), like login.set.
#include <QString>
#include <optional>

namespace qd {

QString StartLoginFilePath(const QString &programDir);

struct RememberedLogin {
    QString user;
    QString password; // the file's field: empty as the program writes it; older files may hold one
};

// Creates the file with one line of two empty texts when it is missing. False when it
// is missing and cannot be created.
bool EnsureStartLoginFile(const QString &path, QString *error = nullptr);

// The last pair of the file; nullopt when the file cannot be read or holds no pair.
std::optional<RememberedLogin> ReadLastRememberedLogin(const QString &path, QString *error = nullptr);

// Adds one line: the user name and an empty password field.
bool AppendRememberedLogin(const QString &path, const QString &user, QString *error = nullptr);

} // namespace qd
