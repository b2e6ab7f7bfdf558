#pragma once
// The credential store over QtKeychain (Secret Service / KWallet on Linux, the Keychain
// on macOS, the Credential Manager on Windows). The plain-file fallback of QtKeychain
// is never used: without a real storage nothing is kept.
#include "CredentialStore.h"

namespace qd {

class KeychainCredentialStore : public CredentialStore {
public:
    // service: the name the entries are filed under; timeoutMs bounds each call (a
    // storage that does not answer counts as unavailable).
    explicit KeychainCredentialStore(const QString &service = QStringLiteral("qd4715"), int timeoutMs = 5000);

    bool available() override;
    std::optional<QString> readPassword(const QString &user) override;
    bool writePassword(const QString &user, const QString &password) override;
    QString problem() const override { return m_problem; }
    // Removes the entry of user (true when none is left).
    bool deletePassword(const QString &user);

private:
    QString m_service;
    int m_timeoutMs;
    std::optional<bool> m_available; // found out at the first call
    QString m_problem;
};

} // namespace qd
