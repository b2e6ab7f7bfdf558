/*
 * Decides whether a user name and password may log in, and prepares what the login window shows at
 * its start. load() must run first: it creates missing files, fetches the remembered login and
 * fills m_table, which attempt() compares against. attempt() goes through the whole table,
 * remembers the login if asked and then has matching plain passwords replaced by hashes on disk
 * and in memory. m_fileAccounts keeps all pairs read, while m_table is the fixed-size part used
 * for logins.
 */
#include "LoginGate.h"

#include "AccountsLog.h"
#include "PasswordHash.h"
#include "StartLogin.h"
#include "credentials/CredentialStore.h"

#include <QFile>

namespace qd {

// The table starts with empty entries only, so no login can match before load(). store is kept as
// a bare pointer and not deleted here, so it must outlive this object.
LoginGate::LoginGate(const QString &programDir, CredentialStore *store, const QString &exeDir)
    : m_programDir(programDir), m_exeDir(exeDir), m_store(store), m_table(AccountTable({}))
{
}

LoginGate::Loaded LoginGate::load()
{
    Loaded loaded;
    const QString loginPath = LoginFilePath(m_programDir);
    m_fileAccounts.clear();
    bool haveFile = QFile::exists(loginPath);
    if (!haveFile) {
        QString defaultError;
        const auto def = ReadDefaultAccount(m_programDir, m_exeDir, &defaultError);
        // Reported even when def holds an account: the first folder's file may be damaged and the
        // second one's usable.
        if (!defaultError.isEmpty())
            loaded.problems << defaultError;
        if (!def) {
            loaded.noAccounts = true;
        } else if (const auto hashed = HashedAccount(*def)) {
            QString error;
            if (WriteAccountFile(loginPath, {*hashed}, &error)) {
                haveFile = true;
            } else {
                // The default account still logs in for this run.
                loaded.problems << error;
                qCWarning(lcAccounts).noquote() << error;
                m_fileAccounts = {*hashed};
            }
        } else {
            loaded.problems << QStringLiteral("The default account's password could not be hashed.");
        }
    }

    const QString startPath = StartLoginFilePath(m_programDir);
    QString error;
    if (!EnsureStartLoginFile(startPath, &error)) {
        loaded.problems << error;
        qCWarning(lcAccounts).noquote() << error;
    } else if (const auto last = ReadLastRememberedLogin(startPath, &error)) {
        loaded.user = last->user;
        // A password in the file wins; the store is asked only when that field is empty and a user
        // name is known.
        if (!last->password.isEmpty())
            loaded.password = last->password; // an older file kept it in the clear
        else if (!last->user.isEmpty() && m_store) {
            const auto kept = m_store->readPassword(last->user);
            loaded.password = kept.value_or(QString());
            if (!kept) {
                // The system's words, to stand inside a sentence of ours.
                loaded.credentialProblem = m_store->problem().trimmed();
                // "Access denied." becomes "Access denied"; several dots at the end go as well.
                while (loaded.credentialProblem.endsWith(QLatin1Char('.')))
                    loaded.credentialProblem.chop(1);
            }
        }
    }

    // Skipped when login.set does not exist, so a default account held only in memory stays in
    // place. A file that cannot be read leaves the table without accounts, and no login matches.
    if (haveFile) {
        QString readError;
        if (const auto accounts = ReadAccountFile(loginPath, &readError)) {
            m_fileAccounts = *accounts;
        } else {
            loaded.accountFileError = readError;
            loaded.problems << readError;
            qCWarning(lcAccounts).noquote() << readError;
        }
    }
    m_table = AccountTable(m_fileAccounts);
    return loaded;
}

LoginGate::Attempt LoginGate::attempt(const QString &user, const QString &password, bool remember)
{
    Attempt result;
    // Cleared first, so currentUser() is empty after any outcome but Matched.
    m_currentUser.clear();
    if (user.isEmpty()) {
        result.outcome = Outcome::EmptyUser;
        return result;
    }
    QString matchedUser;
    bool plainMatch = false;
    bool rememberFailed = false;
    for (qsizetype i = 0; i < m_table.size(); ++i) {
        const Account &entry = m_table.at(i);
        if (entry.user != user || !PasswordMatches(entry.password, password))
            continue;
        matchedUser = entry.user;
        if (!IsPasswordHash(entry.password))
            plainMatch = true;
        if (remember) {
            QString error;
            if (!AppendRememberedLogin(StartLoginFilePath(m_programDir), entry.user, &error)) {
                rememberFailed = true;
                result.error = error;
                qCWarning(lcAccounts).noquote() << error;
            }
            // A store that is missing or fails only sets a flag and the login goes on, unlike a
            // failed append above, which turns the outcome into Failed.
            if (!m_store || !m_store->writePassword(entry.user, password))
                result.passwordNotRemembered = true;
        }
    }
    if (matchedUser.isEmpty()) {
        result.outcome = Outcome::Refused;
        return result;
    }
    // Done after the loop, because the migration replaces m_table while entry refers into it.
    if (plainMatch)
        migratePlainFields(user, password);
    if (rememberFailed) {
        result.outcome = Outcome::Failed;
        return result;
    }
    m_currentUser = matchedUser;
    result.outcome = Outcome::Matched;
    return result;
}

void LoginGate::migratePlainFields(const QString &user, const QString &password)
{
    const QString path = LoginFilePath(m_programDir);
    // The file as it stands now, so a change made since the load is not undone.
    QList<Account> updated = m_fileAccounts;
    if (QFile::exists(path)) {
        const auto current = ReadAccountFile(path);
        if (!current)
            return;
        updated = *current;
    }
    const QString hash = HashPassword(password);
    if (hash.isEmpty())
        return;
    bool changed = false;
    for (Account &a : updated) {
        // The password is compared too, so another line of the same user with a different plain
        // password is left alone.
        if (a.user == user && !IsPasswordHash(a.password) && a.password == password) {
            a.password = hash;
            changed = true;
        }
    }
    if (!changed)
        return;
    QString error;
    // A failed rewrite keeps the plain field; the login goes on.
    if (!WriteAccountFile(path, updated, &error)) {
        qCWarning(lcAccounts).noquote() << "login.set keeps a plain password:" << error;
        return;
    }
    // Memory follows only after the file was written, so a failed write leaves the old accounts in
    // use.
    m_fileAccounts = updated;
    m_table = AccountTable(m_fileAccounts);
}

} // namespace qd
