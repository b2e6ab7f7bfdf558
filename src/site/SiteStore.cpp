/*
 * Loads and saves the site's entries across the local settings file and the table of a shared
 * archive. LoadSite reads the file in every case, then lets an existing shared list take its
 * place, checking each row and rewriting the file when the two differ; without a readable shared
 * list it falls through to the file's entries. SaveSite writes the file first and the table
 * second.
 */
#include "SiteStore.h"

#include "SiteFile.h"
#include "archive/Archive.h"
#include "archive/SiteTable.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::site::SiteStore").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::site::SiteStore)
};
} // namespace

namespace qd::site {

namespace {

archive::SiteRow RowOf(const SiteEntry &e)
{
    return {e.link, e.station, e.name, e.fetched, e.livePeriodMs};
}

// The order matters: EntryOfValues takes the values by position. Numbers and the flag become text
// here so that a row can go through that check.
QStringList ValuesOf(const archive::SiteRow &r)
{
    return {r.link, QString::number(r.station), r.name, r.fetched ? QStringLiteral("1") : QStringLiteral("0"),
            QString::number(r.livePeriodMs)};
}

} // namespace

bool SharedArchive(const archive::Archive *archive)
{
    return archive && archive->isOpen() && archive->location().engine == archive::Engine::PostgreSQL;
}

SiteLoaded LoadSite(const QString &programDir, const archive::Archive *archive)
{
    SiteLoaded loaded;
    SiteRead file = ReadSiteFile(programDir);
    if (SharedArchive(archive)) {
        const archive::SiteRowsRead rows = archive::ReadSiteRows(*archive);
        if (!rows.ok) {
            loaded.problems << Tr::tr("%1；使用本机的 %2").arg(rows.error, SiteFileName());
        } else if (rows.exists) {
            loaded.shared = true;
            for (qsizetype i = 0; i < rows.rows.size(); ++i) {
                QString problem;
                const auto entry = EntryOfValues(ValuesOf(rows.rows.at(i)), &problem);
                // A bad row is reported, counted from 1, and skipped. A row that repeats a link
                // and station is dropped without a message, so the first one holds.
                if (!entry)
                    loaded.problems << Tr::tr("存档中的站点列表第 %1 项无法使用，已忽略：%2").arg(i + 1).arg(problem);
                else if (FindEntry(loaded.entries, entry->link, entry->station) < 0)
                    loaded.entries.append(*entry);
            }
            // The folder's copy follows the shared list.
            if (loaded.entries != file.entries || !file.problems.isEmpty()) {
                // A failed write is only reported, since the shared entries are complete by now
                // and are returned all the same.
                QString error;
                if (!WriteSiteFile(programDir, loaded.entries, &error))
                    loaded.problems << error;
            }
            return loaded;
        }
    }
    // An error from the shared list may already be in problems, so the file's own are added after
    // it.
    loaded.entries = std::move(file.entries);
    loaded.problems += file.problems;
    return loaded;
}

bool SaveSite(const QString &programDir, const archive::Archive *archive, const SiteEntries &entries, QString *error)
{
    // A failure here leaves the shared table untouched; a failure of the table further down leaves
    // the file already written.
    if (!WriteSiteFile(programDir, entries, error))
        return false;
    if (!SharedArchive(archive))
        return true;
    QVector<archive::SiteRow> rows;
    for (const SiteEntry &e : entries)
        rows.append(RowOf(e));
    return archive::WriteSiteRows(*archive, rows, error);
}

} // namespace qd::site
