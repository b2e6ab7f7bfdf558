#pragma once
// Where the archive lives: by default the SQLite file archive.db in the program's folder;
// with archive.set (one settings line: "host",port,"database","user", optionally then
// "sslmode" and "root certificate") a PostgreSQL server that several computers share.
// That server's password is kept in the system's credential storage, never in a file.
#include <QString>
#include <optional>

namespace qd {
class CredentialStore;
}

namespace qd::archive {

enum class Engine { SQLite, PostgreSQL };

struct ArchiveLocation {
    Engine engine = Engine::SQLite;
    QString path; // SQLite: the database file
    // PostgreSQL: host name or the folder of a Unix socket, port, database and user.
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password; // from the credential storage; never written anywhere
    // How the connection is encrypted (libpq's sslmode: disable, allow, prefer, require,
    // verify-ca, verify-full; empty: libpq's default) and the root certificate a site
    // server's certificate is checked against (empty: libpq's default).
    QString sslMode;
    QString rootCert;

    // "archive.db in FOLDER" or "PostgreSQL user@host:port/database", for messages.
    QString describe() const;
};

inline constexpr char16_t ArchiveFileName[] = u"archive.db";
inline constexpr char16_t ArchiveSettingsName[] = u"archive.set";
// The service the server passwords are filed under in the credential storage.
inline constexpr char16_t ArchiveCredentialService[] = u"qd4715-archive";

// The SQLite archive of a folder.
ArchiveLocation SqliteLocation(const QString &programDir);

// The name a server password is filed under: "user@host:port/database".
QString PasswordKey(const ArchiveLocation &location);

// The location of the program folder's archive: archive.set when it exists (read, and
// its password looked up in store when store is given), else archive.db. nullopt with
// *error when archive.set cannot be read or does not hold the four values.
std::optional<ArchiveLocation> ArchiveLocationFor(const QString &programDir, CredentialStore *store, QString *error);

} // namespace qd::archive
