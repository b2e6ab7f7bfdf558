#pragma once
// What the login window does, without the window: the load (account file, remembered
// login) and the login attempt against the account table.
#include "Accounts.h"

#include <QString>
#include <QStringList>

namespace qd {

class CredentialStore;

class LoginGate {
public:
    // store may be null (no credential storage).
    LoginGate(const QString &programDir, CredentialStore *store, const QString &exeDir = QString());

    struct Loaded {
        QString user;             // for the user name box
        QString password;         // for the password box
        bool noAccounts = false;  // neither login.set nor a default account exists
        QString accountFileError; // login.set exists but cannot be read: no login can match
        // The remembered password could not be asked for: why the credential storage did
        // not answer (the password box then stays empty).
        QString credentialProblem;
        QStringList problems; // files that could not be created or read (for the log)
    };
    // The load of the login window: creates login.set from the default account and
    // startlogin.set when missing, reads the remembered login and the account table.
    Loaded load();

    enum class Outcome {
        EmptyUser, // no user name given
        Refused,   // no account matched
        Matched,   // currentUser() is set
        Failed,    // matched, but remembering the login failed
    };
    struct Attempt {
        Outcome outcome = Outcome::Refused;
        bool passwordNotRemembered = false; // remember was asked, the credential store did not keep it
        QString error;
    };
    // The login attempt. Every matching entry counts (an account that stands twice is
    // remembered twice). A plain password field that matched is replaced by its hash.
    Attempt attempt(const QString &user, const QString &password, bool remember);

    QString currentUser() const { return m_currentUser; }
    const QList<Account> &table() const { return m_table; }

private:
    void migratePlainFields(const QString &user, const QString &password);

    QString m_programDir;
    QString m_exeDir;
    CredentialStore *m_store;
    QList<Account> m_fileAccounts; // every pair of login.set
    QList<Account> m_table;        // the first AccountTableSize of them
    QString m_currentUser;
};

} // namespace qd
