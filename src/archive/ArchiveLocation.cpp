/*
 * Decides which database the archive uses and puts it into words for messages and for the password
 * lookup. Without a settings file in the program's folder the result is the SQLite file there.
 * With one, its values are checked in turn, each failure ending in nullopt with a message naming
 * the settings file. The password is looked up last, under a key built from the values just
 * accepted.
 */
#include "ArchiveLocation.h"

#include "credentials/CredentialStore.h"
#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The texts of this file for the translations (context "qd::archive::ArchiveLocation").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::ArchiveLocation)
};
} // namespace

namespace qd::archive {

QString ArchiveLocation::describe() const
{
    if (engine == Engine::SQLite)
        return QDir::toNativeSeparators(path);
    // The first arg fills %1 and %2 together, so the port then takes %3 and the database %4.
    return QStringLiteral("PostgreSQL %1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

ArchiveLocation SqliteLocation(const QString &programDir)
{
    ArchiveLocation l;
    l.engine = Engine::SQLite;
    l.path = QDir(programDir).filePath(QString::fromUtf16(ArchiveFileName));
    return l;
}

QString PasswordKey(const ArchiveLocation &l)
{
    // Stored passwords are found by this exact text, so changing its format would leave those
    // already filed unfound. The SSL mode and certificate are not part of it.
    return QStringLiteral("%1@%2:%3/%4").arg(l.user, l.host).arg(l.port).arg(l.database);
}

// error must point to a string, as the failure paths write to it unchecked; store may be null.
std::optional<ArchiveLocation> ArchiveLocationFor(const QString &programDir, CredentialStore *store, QString *error)
{
    const QString setPath = QDir(programDir).filePath(QString::fromUtf16(ArchiveSettingsName));
    if (!QFileInfo::exists(setPath))
        return SqliteLocation(programDir);
    QString why;
    const auto values = ReadSettingsFile(setPath, &why);
    const QString shown = QDir::toNativeSeparators(setPath);
    if (!values) {
        *error = Tr::tr("无法读取 %1：%2").arg(shown, why);
        return std::nullopt;
    }
    // The port is parsed only when four values exist, which keeps at(1) in range.
    const auto port = values->size() >= 4 ? ReadNumber(values->at(1)) : std::nullopt;
    // The order matters: the size test guards each at(), !port guards *port, and the range test
    // comes before the cast to int. The cast then catches fractions: 5432.5 becomes 5432, which
    // differs, so it is refused.
    if (values->size() < 4 || values->size() > 6 || values->at(0).trimmed().isEmpty() || !port || *port < 1 ||
        *port > 65535 || *port != double(int(*port)) || values->at(2).trimmed().isEmpty() ||
        values->at(3).trimmed().isEmpty()) {
        *error =
            Tr::tr("%1 应为一行：\"服务器\",端口,\"数据库\",\"用户\"，可再加 \"sslmode\" 和 \"根证书\"").arg(shown);
        return std::nullopt;
    }
    ArchiveLocation l;
    l.engine = Engine::PostgreSQL;
    l.host = values->at(0).trimmed();
    l.port = int(*port);
    l.database = values->at(2).trimmed();
    l.user = values->at(3).trimmed();
    // value() gives an empty string when the optional entry is absent, so four values are enough.
    l.sslMode = values->value(4).trimmed();
    static const QStringList modes{QStringLiteral("disable"),   QStringLiteral("allow"),
                                   QStringLiteral("prefer"),    QStringLiteral("require"),
                                   QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    // The comparison is case-sensitive: "Require" is refused.
    if (!l.sslMode.isEmpty() && !modes.contains(l.sslMode)) {
        *error =
            Tr::tr("%1：sslmode \"%2\" 无效，应为 %3 之一").arg(shown, l.sslMode, modes.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    if (const QString cert = values->value(5).trimmed(); !cert.isEmpty()) {
        // A relative path is taken from the program's folder, not the working directory; an
        // absolute one stays as it is.
        l.rootCert = QDir(programDir).absoluteFilePath(cert);
        // The driver splits its options at ";": a path holding one cannot be passed.
        if (l.rootCert.contains(u';')) {
            *error = Tr::tr("%1：根证书的路径不能含有分号：%2").arg(shown, QDir::toNativeSeparators(l.rootCert));
            return std::nullopt;
        }
        if (!QFileInfo(l.rootCert).isFile()) {
            *error = Tr::tr("%1：找不到根证书文件 %2").arg(shown, QDir::toNativeSeparators(l.rootCert));
            return std::nullopt;
        }
    }
    // A password that is not found is no error here: it stays empty and the location is still
    // returned.
    if (store)
        l.password = store->readPassword(PasswordKey(l)).value_or(QString());
    return l;
}

} // namespace qd::archive
