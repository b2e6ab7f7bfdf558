/*
 * Hashes passwords with libsodium and checks them against stored fields, which may be hashes or
 * plain text. IsPasswordHash tells the two apart by their prefix, and SodiumReady starts the
 * library once before it is used.
 */
#include "PasswordHash.h"

#include "AccountsLog.h"

#include <QByteArray>
#include <mutex>
#include <sodium.h>

namespace qd {

namespace {

bool SodiumReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        // sodium_init returns 1 when the library was already started, so 0 is not the only
        // success.
        ready = sodium_init() >= 0;
        if (!ready)
            qCCritical(lcAccounts) << "libsodium cannot start";
    });
    return ready;
}

} // namespace

bool IsPasswordHash(const QString &field)
{
    return field.startsWith(QLatin1String("$argon2id$")) || field.startsWith(QLatin1String("$argon2i$"));
}

QString HashPassword(const QString &password)
{
    if (!SodiumReady())
        return {};
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Each call takes a new random salt, so the same password gives different texts; compare with
    // PasswordMatches, not with ==.
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        qCWarning(lcAccounts) << "hashing a password failed (out of memory)";
        return {};
    }
    return QString::fromLatin1(out);
}

bool PasswordMatches(const QString &field, const QString &password)
{
    if (!IsPasswordHash(field))
        return field == password;
    if (!SodiumReady())
        return false;
    const QByteArray hash = field.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

} // namespace qd
