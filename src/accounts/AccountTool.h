#pragma once
// The command-line account tools of the program:
//   qd4715 --hash-password        prints the Argon2id hash of a password (for an
//                                 installer's default-account.set)
//   qd4715 --add-account USER     adds USER to login.set or changes its password
// The password is read from the terminal without echo, or from standard input.
#include <QString>
#include <QStringList>
#include <optional>

namespace qd {

// The exit code when args ask for a tool (0 done, 1 failed, 2 usage error); nullopt
// when they ask for neither (the program starts normally).
std::optional<int> MaybeRunAccountTool(const QStringList &args, const QString &programDir);

// Reads one password: from the terminal without echo (prompt on stderr, asked twice
// when confirm), or one line of standard input. nullopt on end of input or mismatch.
std::optional<QString> ReadPasswordInput(bool confirm, QString *error = nullptr);

} // namespace qd
