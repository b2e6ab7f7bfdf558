#pragma once
// The archive's tables, created and brought up to date by the program. The version
// lives in the table schema_version; an archive of a newer version is left untouched.
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QString>

namespace qd::archive {

// The newest version this program knows.
inline constexpr int SchemaVersion = 1;

// Creates the tables of an empty archive or migrates an older one, in one transaction.
// False with *error (the operator's words) when the archive is newer than this program
// or a statement failed; nothing is changed then.
bool PrepareSchema(const QSqlDatabase &db, const SqlDialect &dialect, QString *error, bool *busy = nullptr);

// The version an archive holds: 0 for an empty database, -1 when it cannot be read.
int StoredSchemaVersion(const QSqlDatabase &db, QSqlError *error = nullptr);

} // namespace qd::archive
