#pragma once
// Password fields of the account files: Argon2id hash strings (libsodium), with plain
// fields of older or hand-written files still accepted.
#include <QString>

namespace qd {

// True when the field is an Argon2 hash string ("$argon2id$..." or "$argon2i$...").
bool IsPasswordHash(const QString &field);

// The Argon2id hash string of password (interactive limits); empty when hashing failed
// (out of memory).
QString HashPassword(const QString &password);

// True when password matches the field: by the hash, or for a plain field by exact,
// case-sensitive comparison.
bool PasswordMatches(const QString &field, const QString &password);

} // namespace qd
