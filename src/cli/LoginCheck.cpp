#include "LoginCheck.h"

#include "ExitCode.h"
#include "Output.h"
#include "Terminal.h"
#include "accounts/LoginGate.h"
#include "credentials/KeychainCredentialStore.h"

#include <QCoreApplication>
#include <memory>

namespace {
// The texts of this file for the translations (context "qd::cli::LoginCheck").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::LoginCheck)
};
} // namespace

namespace qd::cli {

namespace {
const char *const kUserVariable = "QD4715_USER";
const char *const kPasswordVariable = "QD4715_PASSWORD";
} // namespace

int CheckLogin(const QString &programDir, const Output &out, QString *user)
{
    const bool fromEnvironment = qEnvironmentVariableIsSet(kUserVariable);
    // A script that names its login needs no credential storage (nor waits for one).
    std::unique_ptr<CredentialStore> store;
    if (!fromEnvironment)
        store = std::make_unique<KeychainCredentialStore>();
    LoginGate gate(programDir, store.get(), QCoreApplication::applicationDirPath());
    const LoginGate::Loaded loaded = gate.load();
    if (loaded.noAccounts) {
        out.message(Tr::tr("no account: the program folder has neither login.set nor default-account.set. "
                           "Make one with qd4715 --add-account USER."));
        return ExitUsage;
    }

    const auto tryLogin = [&](const QString &name, const QString &password) -> int {
        const LoginGate::Attempt attempt = gate.attempt(name, password, false);
        switch (attempt.outcome) {
        case LoginGate::Outcome::Matched:
            if (user)
                *user = name;
            return ExitDone;
        case LoginGate::Outcome::EmptyUser:
            out.message(Tr::tr("The user name must not be empty!"));
            return ExitLoginRefused;
        case LoginGate::Outcome::Refused:
            out.message(Tr::tr("Wrong user name or password!"));
            return ExitLoginRefused;
        case LoginGate::Outcome::Failed:
            break;
        }
        out.message(Tr::tr("Login failed: check that you have this right, or ask the system administrator!"));
        return ExitLoginRefused;
    };

    if (fromEnvironment)
        return tryLogin(qEnvironmentVariable(kUserVariable), qEnvironmentVariable(kPasswordVariable));
    if (!loaded.user.isEmpty()) {
        const LoginGate::Attempt remembered = gate.attempt(loaded.user, loaded.password, false);
        if (remembered.outcome == LoginGate::Outcome::Matched) {
            if (user)
                *user = loaded.user;
            return ExitDone;
        }
    }
    // The remembered password was never read: say why, not that it does not match.
    const QString storage =
        loaded.credentialProblem.isEmpty()
            ? QString()
            : Tr::tr("The remembered password of user %1 cannot be read: the system's credential storage is not "
                     "available: %2. ")
                  .arg(loaded.user, loaded.credentialProblem);
    if (!storage.isEmpty() && MayAsk())
        out.message(storage.trimmed());
    if (!MayAsk()) {
        // A script learns which login was refused and how to give one.
        const QString stale =
            !storage.isEmpty() || loaded.user.isEmpty()
                ? storage
                : Tr::tr("The remembered login (user %1) does not match login.set. ").arg(loaded.user);
        out.message(stale + (Unattended()
                                 ? Tr::tr("An unattended run (--unattended) asks for no login: set QD4715_USER "
                                          "and QD4715_PASSWORD, or tick \"Remember username and password\" "
                                          "in the window's login")
                                 : Tr::tr("A login is needed: set QD4715_USER and QD4715_PASSWORD, or run on "
                                          "a terminal")));
        return ExitLoginRefused;
    }
    const auto typed =
        AskLine(loaded.user.isEmpty() ? Tr::tr("User Name: ") : Tr::tr("User Name [%1]: ").arg(loaded.user));
    if (!typed)
        return tryLogin(QString(), QString());
    const QString name = typed->isEmpty() ? loaded.user : *typed;
    const auto password = AskLine(Tr::tr("PassWord: "), true);
    return tryLogin(name, password.value_or(QString()));
}

} // namespace qd::cli
