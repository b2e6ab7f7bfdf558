#include "ArchiveAccess.h"

#include "app/core/KeychainCredentialStore.h"
#include "archive/Archive.h"

#include <QProcessEnvironment>

namespace qd::cli {

std::optional<QString> ArchivePasswordFromEnvironment()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString name = QStringLiteral("QD4715_ARCHIVE_PASSWORD");
    if (!env.contains(name))
        return std::nullopt;
    return env.value(name);
}

bool OpenCliArchive(archive::Archive &archive, const QString &programDir, const Output &out)
{
    using namespace qd::archive;
    QString error;
    KeychainCredentialStore store{QString::fromUtf16(ArchiveCredentialService)};
    auto location = ArchiveLocationFor(programDir, &store, &error);
    if (!location) {
        out.message(error);
        return false;
    }
    if (const auto pw = ArchivePasswordFromEnvironment(); pw && location->engine == Engine::PostgreSQL)
        location->password = *pw;
    if (!archive.open(*location)) {
        out.message(archive.error());
        return false;
    }
    if (!archive.notice().isEmpty())
        out.message(archive.notice());
    return true;
}

} // namespace qd::cli
