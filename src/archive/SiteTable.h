#pragma once
// The site's list of recorders kept in the archive's database, so every computer that
// shares a PostgreSQL archive sees the same site. The list is the site's own table
// (site_recorder), made when it is first written; the records' tables and the schema's
// version are not touched. What it holds is data: the site checks every link before it
// uses one.
#include "Archive.h"

#include <QString>
#include <QVector>

namespace qd::archive {

struct SiteRow {
    QString link;
    int station = 1;
    QString name;
    bool fetched = true;
    int livePeriodMs = 0;
};

struct SiteRowsRead {
    bool ok = false;
    bool exists = false;   // the table has been written (an empty list is a list)
    QVector<SiteRow> rows; // in the site's order
    QString error;         // when !ok, in the operator's words
};

SiteRowsRead ReadSiteRows(const Archive &archive);
// Replaces the whole list in one transaction; false with *error (nothing changed then).
bool WriteSiteRows(const Archive &archive, const QVector<SiteRow> &rows, QString *error = nullptr);

} // namespace qd::archive
