#pragma once
// site.set in the program folder: the site's recorders, one settings line each, in the
// order they are visited:
//   "COM3",2,"北区温室",1,10000
// link, station, name, fetched by "download all" (1) or not (0), the live reading's
// period in milliseconds. A missing file is an empty site.
#include "SiteEntry.h"

#include <QStringList>

namespace qd::site {

inline QString SiteFileName()
{
    return QStringLiteral("site.set");
}

// One line's values checked: the link (CheckSiteLink), a station from 1 to 247, a name
// without control characters, 0 or 1, a period in range. nullopt and *problem for a
// line that cannot be used.
std::optional<SiteEntry> EntryOfValues(const QStringList &values, QString *problem);

struct SiteRead {
    SiteEntries entries;
    QStringList problems; // lines that could not be used (left out), in the operator's words
    bool exists = false;  // the file was there
};

SiteRead ReadSiteFile(const QString &programDir);
// Written for output (atomically); false with *error.
bool WriteSiteFile(const QString &programDir, const SiteEntries &entries, QString *error = nullptr);

} // namespace qd::site
