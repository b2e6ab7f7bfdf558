#pragma once
// Where the site's list is kept: site.set in the program folder and, when the record
// archive is shared (a PostgreSQL server), the archive's site table as well, so every
// computer of the site works from one list. With a shared archive its list is the one
// in force (site.set follows it, for the days the server cannot be reached); before the
// shared list is first written, and whenever the server cannot be asked, site.set is.
// Every entry read from either place is checked like one typed by hand.
#include "SiteEntry.h"

#include <QStringList>

namespace qd::archive {
class Archive;
}

namespace qd::site {

struct SiteLoaded {
    SiteEntries entries;
    QStringList problems; // entries left out, a list that could not be read
    bool shared = false;  // the list came from the shared archive
};

// True for an open archive on a PostgreSQL server.
bool SharedArchive(const archive::Archive *archive);

// archive may be null or closed: site.set alone.
SiteLoaded LoadSite(const QString &programDir, const archive::Archive *archive);
// Writes site.set, and the shared archive's list when there is one; false with *error
// when either could not be written.
bool SaveSite(const QString &programDir, const archive::Archive *archive, const SiteEntries &entries,
              QString *error = nullptr);

} // namespace qd::site
