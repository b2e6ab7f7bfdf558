/*
 * Finds and opens the program folder's archive for the command line, and picks the recorder a
 * command works on. The location is settled first, with its password from the environment or the
 * credential storage; then the archive is opened directly or through a worker, and the outcome
 * goes back in an error or a notice. The variant that takes an Output wraps the quiet one and
 * turns those two texts into messages.
 */
#include "ArchiveAccess.h"

#include "archive/Archive.h"
#include "archive/ArchiveWorker.h"
#include "credentials/KeychainCredentialStore.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <memory>

namespace {
// The texts of this file for the translations (context "qd::cli::ArchiveCommands", where
// they were before).
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ArchiveCommands)
};
} // namespace

namespace qd::cli {

std::optional<QString> ArchivePasswordFromEnvironment()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString name = QStringLiteral("QD4715_ARCHIVE_PASSWORD");
    // A variable that is set but blank still counts as set, so the credential storage is not asked
    // in that case either.
    if (!env.contains(name))
        return std::nullopt;
    return env.value(name);
}

std::optional<archive::RecorderInfo> PickArchiveRecorder(const archive::Archive &archive, const ParsedArgs &args,
                                                         const Output &out)
{
    QString error;
    const QVector<archive::RecorderInfo> all = archive.recorders(&error);
    if (!error.isEmpty()) {
        out.message(error);
        return std::nullopt;
    }
    if (!args.has(QStringLiteral("recorder"))) {
        if (all.size() == 1)
            return all.first();
        out.message(all.isEmpty() ? Tr::tr("the archive holds no recorder yet")
                                  : Tr::tr("--recorder R is needed: the number or name from "
                                           "\"archive recorders\""));
        return std::nullopt;
    }
    const QString wanted = args.value(QStringLiteral("recorder")).trimmed();
    bool number = false;
    // id is 0 when the text is no number, which is why the loop tests number before it compares
    // ids. A numeric text is compared with the names as well, and the first recorder in the list
    // that fits either way is taken.
    const qint64 id = wanted.toLongLong(&number);
    for (const archive::RecorderInfo &r : all)
        if ((number && r.id == id) || r.name == wanted)
            return r;
    out.message(Tr::tr("the archive has no recorder \"%1\" (see \"archive recorders\")").arg(wanted));
    return std::nullopt;
}

std::optional<archive::ArchiveLocation> CliArchiveLocation(const QString &programDir, QString *error)
{
    using namespace qd::archive;
    // A password in the environment needs no credential storage (nor waits for one).
    const auto fromEnvironment = ArchivePasswordFromEnvironment();
    std::unique_ptr<KeychainCredentialStore> store;
    if (!fromEnvironment)
        store = std::make_unique<KeychainCredentialStore>(QString::fromUtf16(ArchiveCredentialService));
    // With the variable set a null store goes in here, and the password is filled in afterwards,
    // for a PostgreSQL archive only.
    auto location = ArchiveLocationFor(programDir, store.get(), error);
    if (location && fromEnvironment && location->engine == Engine::PostgreSQL)
        location->password = *fromEnvironment;
    return location;
}

bool OpenCliArchive(archive::Archive &archive, const QString &programDir, QString *error, QString *notice,
                    const archive::OpenOptions &options)
{
    // error and notice must both point to a string: they are written without a null check, notice
    // only once the archive is open.
    const auto location = CliArchiveLocation(programDir, error);
    if (!location)
        return false;
    if (!archive.open(*location, options)) {
        *error = archive.error();
        return false;
    }
    *notice = archive.notice();
    return true;
}

bool OpenCliArchive(archive::ArchiveWorker &worker, const QString &programDir, QString *error, QString *notice)
{
    const auto location = CliArchiveLocation(programDir, error);
    if (!location)
        return false;
    // call() hands back the lambda's result, so the locals it captures by reference are still
    // alive while it runs.
    return worker.call([&](archive::Archive &a) {
        if (!a.open(*location)) {
            *error = a.error();
            return false;
        }
        *notice = a.notice();
        return true;
    });
}

bool OpenCliArchive(archive::Archive &archive, const QString &programDir, const Output &out,
                    const archive::OpenOptions &options)
{
    QString error, notice;
    if (!OpenCliArchive(archive, programDir, &error, &notice, options)) {
        out.message(error);
        return false;
    }
    if (!notice.isEmpty())
        out.message(notice);
    return true;
}

} // namespace qd::cli
