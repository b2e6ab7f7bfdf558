#pragma once
// Where a remembered login password is kept: the platform's protected credential
// storage for the current user, filed under the user name. Behind this interface so
// tests use an in-memory store.
#include <QHash>
#include <QString>
#include <optional>

namespace qd {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // False when the platform has no usable storage (reads then give nothing).
    virtual bool available() = 0;
    // The password kept for user; nullopt when none is kept or the storage cannot be
    // asked (no error is raised for that).
    virtual std::optional<QString> readPassword(const QString &user) = 0;
    // Keeps password for user, replacing one kept before. False when it was not kept.
    virtual bool writePassword(const QString &user, const QString &password) = 0;
    // Why the last call could not use the storage (not there, locked, no D-Bus), in the
    // system's words; empty when it answered (also with "nothing kept").
    virtual QString problem() const = 0;
};

// A store in memory, for tests: it can be switched to unavailable or to refuse writes.
class InMemoryCredentialStore : public CredentialStore {
public:
    bool available() override { return m_available; }
    std::optional<QString> readPassword(const QString &user) override
    {
        if (!m_available || !m_passwords.contains(user))
            return std::nullopt;
        return m_passwords.value(user);
    }
    bool writePassword(const QString &user, const QString &password) override
    {
        if (!m_available || m_refuseWrites)
            return false;
        m_passwords.insert(user, password);
        return true;
    }
    QString problem() const override { return m_available ? QString() : QStringLiteral("no storage in this test"); }

    void setAvailable(bool available) { m_available = available; }
    void setRefuseWrites(bool refuse) { m_refuseWrites = refuse; }
    const QHash<QString, QString> &passwords() const { return m_passwords; }

private:
    QHash<QString, QString> m_passwords;
    bool m_available = true;
    bool m_refuseWrites = false;
};

} // namespace qd
