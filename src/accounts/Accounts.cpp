/*
 * Reads and writes the account file and finds the default account that can seed it. The settings
 * reader hands over one flat list of texts, which is paired into accounts here; writing goes the
 * other way, one line per account. SetAccount ties these together: it reads the existing file or
 * else takes the default account, changes the list in memory and writes the whole file once at the
 * end, so a failed read or hash leaves the file as it was.
 */
#include "Accounts.h"

#include "AccountsLog.h"
#include "PasswordHash.h"
#include "settings/ProgramFolder.h"
#include "text/SettingsLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
// The texts of this file for the translations (context "qd::Accounts").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::Accounts)
};
} // namespace

namespace qd {

QString LoginFilePath(const QString &programDir)
{
    return QDir(programDir).filePath(QStringLiteral("login.set"));
}

QString DefaultAccountFileName()
{
    return QStringLiteral("default-account.set");
}

std::optional<QList<Account>> ReadAccountFile(const QString &path, QString *error)
{
    const auto values = ReadSettingsFile(path, error);
    if (!values)
        return std::nullopt;
    QList<Account> accounts;
    // Five values give three accounts: i runs 0, 2, 4, and value(5) lies past the end and yields
    // an empty password.
    for (qsizetype i = 0; i < values->size(); i += 2)
        accounts.append({values->at(i), values->value(i + 1)});
    return accounts;
}

bool WriteAccountFile(const QString &path, const QList<Account> &accounts, QString *error)
{
    QList<SettingsValues> lines;
    lines.reserve(accounts.size());
    for (const Account &a : accounts)
        lines.append({a.user, a.password});
    // Password hashes: for their owner's eyes only.
    return WriteSettingsFile(path, lines, error, FileAccess::OwnerOnly);
}

QList<Account> AccountTable(const QList<Account> &accounts)
{
    // Three accounts become three entries plus 98 empty ones; of 150 only the first 101 stay.
    // LoginGate::attempt refuses an empty user name first, so the padding cannot match.
    QList<Account> table = accounts.mid(0, AccountTableSize);
    table.resize(AccountTableSize);
    return table;
}

std::optional<Account> ReadDefaultAccount(const QString &programDir, const QString &exeDir, QString *error)
{
    QStringList folders{programDir};
    const QString exe = !exeDir.isEmpty()
                            ? exeDir
                            : (QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
    // The absolute paths are compared so that one folder is not searched, and its damaged file not
    // reported, twice.
    if (InstalledCopy(exe))
        folders << InstallationSettingsFolder(exe);
    else if (!exe.isEmpty() && QDir(exe).absolutePath() != QDir(programDir).absolutePath())
        folders << exe;
    // The first usable file wins. A damaged one does not end the search, so error can be set
    // although an account from the next folder is returned.
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(DefaultAccountFileName());
        if (!QFile::exists(path))
            continue;
        QString readError;
        const auto values = ReadSettingsFile(path, &readError);
        if (!values) {
            qCWarning(lcAccounts).noquote() << readError;
            if (error)
                *error = readError;
            continue;
        }
        if (values->size() < 2 || values->at(0).isEmpty()) {
            const QString why =
                QStringLiteral("%1 does not hold a user name and a password").arg(QDir::toNativeSeparators(path));
            qCWarning(lcAccounts).noquote() << why;
            if (error)
                *error = why;
            continue;
        }
        return Account{values->at(0), values->at(1)};
    }
    return std::nullopt;
}

std::optional<Account> HashedAccount(const Account &account)
{
    // A field that is already a hash passes unchanged: hashing it again would make the hash text
    // itself the password.
    if (IsPasswordHash(account.password))
        return account;
    const QString hash = HashPassword(account.password);
    if (hash.isEmpty())
        return std::nullopt;
    return Account{account.user, hash};
}

QString AccountTextProblem(const QString &user, const QString &password)
{
    Q_UNUSED(password); // stored as its hash, which any text has
    if (user.isEmpty())
        return Tr::tr("The user name is empty.");
    if (user.contains(u'"') || user.contains(u'\r') || user.contains(u'\n'))
        return Tr::tr("A user name cannot hold a double quote or a line break.");
    return {};
}

bool SetAccount(const QString &programDir, const QString &user, const QString &password, QString *error,
                const QString &exeDir)
{
    const QString problem = AccountTextProblem(user, password);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    const QString path = LoginFilePath(programDir);
    QList<Account> accounts;
    if (QFile::exists(path)) {
        const auto read = ReadAccountFile(path, error);
        if (!read)
            return false; // an unreadable file is not replaced: its accounts would be lost
        accounts = *read;
    } else if (const auto def = ReadDefaultAccount(programDir, exeDir)) {
        // The default account is written along with the new one, because LoginGate::load no longer
        // looks for a default once login.set exists.
        const auto hashed = HashedAccount(*def);
        if (!hashed) {
            if (error)
                *error = Tr::tr("The password could not be hashed.");
            return false;
        }
        accounts.append(*hashed);
    }
    const QString hash = HashPassword(password);
    if (hash.isEmpty()) {
        if (error)
            *error = Tr::tr("The password could not be hashed.");
        return false;
    }
    bool found = false;
    // No break after a hit: a user who stands on several lines gets the new hash on each, so none
    // keeps the old password.
    for (Account &a : accounts) {
        if (a.user == user) {
            a.password = hash;
            found = true;
        }
    }
    if (!found)
        accounts.append({user, hash});
    return WriteAccountFile(path, accounts, error);
}

} // namespace qd
