#include "LoginCheck.h"

#include "ExitCode.h"
#include "Output.h"
#include "Terminal.h"
#include "app/core/KeychainCredentialStore.h"
#include "app/core/LoginGate.h"

#include <QCoreApplication>
#include <memory>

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
        out.message(QStringLiteral("没有可用的账户：程序文件夹中既没有 login.set 也没有 default-account.set。"
                                   "用 qd4715 --add-account USER 建立账户。"));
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
            out.message(QStringLiteral("用户名不能为空!"));
            return ExitLoginRefused;
        case LoginGate::Outcome::Refused:
            out.message(QStringLiteral("用户名或密码错误!"));
            return ExitLoginRefused;
        case LoginGate::Outcome::Failed:
            break;
        }
        out.message(QStringLiteral(" 登录失败，请检查您是否有此权限或与系统管理员联系！"));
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
    if (!MayAsk()) {
        // A script learns which login was refused and how to give one.
        const QString stale = loaded.user.isEmpty()
                                  ? QString()
                                  : QStringLiteral("记住的登录（用户 %1）与 login.set 不符。").arg(loaded.user);
        out.message(stale +
                    (Unattended()
                         ? QStringLiteral("无人值守运行（--unattended）不询问登录：请设置 QD4715_USER 和 "
                                          "QD4715_PASSWORD，或在窗口的登录框中勾选 \"Remember username and password\"")
                         : QStringLiteral("需要登录：请设置 QD4715_USER 和 QD4715_PASSWORD，或在终端上运行")));
        return ExitLoginRefused;
    }
    const auto typed = AskLine(loaded.user.isEmpty() ? QStringLiteral("User Name: ")
                                                     : QStringLiteral("User Name [%1]: ").arg(loaded.user));
    if (!typed)
        return tryLogin(QString(), QString());
    const QString name = typed->isEmpty() ? loaded.user : *typed;
    const auto password = AskLine(QStringLiteral("PassWord: "), true);
    return tryLogin(name, password.value_or(QString()));
}

} // namespace qd::cli
