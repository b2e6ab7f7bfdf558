#pragma once
// The account file login.set (one account per line: user name, password field, both
// texts) and the installation's default account (default-account.set).
#include <QList>
#include <QString>
#include <optional>

namespace qd {

// Entries of the account table the login compares against.
inline constexpr int AccountTableSize = 101;

struct Account {
    QString user;
    QString password; // an Argon2id hash string, or a plain password of an older file
};

QString LoginFilePath(const QString &programDir);
QString DefaultAccountFileName();

// Every pair of login.set in file order (more than the table holds are kept so a
// rewrite loses none). A last value without its pair gets an empty password field.
std::optional<QList<Account>> ReadAccountFile(const QString &path, QString *error = nullptr);

// Writes login.set anew, atomically, readable by its owner only (mode 0600).
bool WriteAccountFile(const QString &path, const QList<Account> &accounts, QString *error = nullptr);

// The table of AccountTableSize entries from the file's accounts; entries beyond
// those read are empty.
QList<Account> AccountTable(const QList<Account> &accounts);

// The default account of the installation: default-account.set in the program folder,
// else beside the executable (exeDir; empty: the running program's folder), or for an
// installed copy in the installation's settings folder (/etc/qd4715). nullopt
// when neither holds a usable one (error says why when a file exists but is damaged).
std::optional<Account> ReadDefaultAccount(const QString &programDir, const QString &exeDir = QString(),
                                          QString *error = nullptr);

// The account as login.set keeps it: the password field hashed unless it is a hash.
// nullopt when hashing failed.
std::optional<Account> HashedAccount(const Account &account);

// Adds user with password to login.set, or changes the password of every line of that
// user; creates login.set when missing (seeded with the default account when the
// installation has one, as the login window would). The file is rewritten atomically.
bool SetAccount(const QString &programDir, const QString &user, const QString &password, QString *error = nullptr,
                const QString &exeDir = QString());

// What stops a user name or password from being stored; empty when it can be.
QString AccountTextProblem(const QString &user, const QString &password);

} // namespace qd
