#pragma once
// An archive of version 1 that is not to be upgraded (a SQLite file in a read-only
// place, or an archive only looked at) read as it is: views of this connection's own
// (TEMP: never written to the archive) give its tables the columns of the present
// version, so every query of the program reads it. Its recorders stay as version 1 made
// them (one per port and station), its records as many times as its memory runs hold
// them, its times the computer's local times.
#include "SqlDialect.h"

#include <QSqlDatabase>

namespace qd::archive {

// Throws SqlFailure.
void ShowVersionOneAsCurrent(const QSqlDatabase &db, const SqlDialect &dialect);

} // namespace qd::archive
