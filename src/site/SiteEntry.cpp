/*
 * Keeps the site's list free of two entries for one place: adding and removing both look the place
 * up through FindEntry, which takes link and station together as the key.
 */
#include "SiteEntry.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::site::SiteEntry").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::site::SiteEntry)
};
} // namespace

namespace qd::site {

QString SiteEntry::shownName() const
{
    // A name of nothing but spaces counts as no name.
    const QString given = name.trimmed();
    return given.isEmpty() ? Tr::tr("%1 站号 %2").arg(link).arg(station) : given;
}

QString SiteEntry::place() const
{
    return QStringLiteral("%1 / %2").arg(link).arg(station);
}

qsizetype FindEntry(const SiteEntries &entries, const QString &link, int station)
{
    // Links are compared letter by letter, so they must be in the spelling CheckSiteLink() gives.
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries.at(i).link == link && entries.at(i).station == station)
            return i;
    return -1;
}

bool AddEntry(SiteEntries &entries, const SiteEntry &entry)
{
    const qsizetype at = FindEntry(entries, entry.link, entry.station);
    if (at >= 0) {
        // The whole entry is replaced, including name, fetched and period.
        entries[at] = entry;
        return false;
    }
    entries.append(entry);
    return true;
}

bool RemoveEntry(SiteEntries &entries, const QString &link, int station)
{
    const qsizetype at = FindEntry(entries, link, station);
    if (at < 0)
        return false;
    entries.remove(at);
    return true;
}

} // namespace qd::site
