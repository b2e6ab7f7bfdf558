#pragma once
// The archive's tables, created and brought up to date by the program. The version
// lives in the table schema_version; an archive of a newer version is left untouched.
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QTimeZone>

namespace qd::archive {

// The newest version this program knows.
// 1: recorders keyed by port and station, each record once per memory run.
// 2: recorders known by their fingerprint, each record once per recorder (with the run
//    and place it was first read at; run_record holds the places where it was read
//    again), downloads with where they were made (UTC times).
inline constexpr int SchemaVersion = 2;

struct SchemaOptions {
    // SQLite: the database file, so an archive is copied beside it before it is upgraded.
    QString filePath;
    // The version to bring an archive to (tests make older archives with it).
    int upTo = SchemaVersion;
    // The zone the times of a version 1 archive were written in (this computer's).
    QTimeZone zone = QTimeZone::systemTimeZone();
};

// Creates the tables of an empty archive or upgrades an older one, in one transaction;
// an archive that held data is copied aside first (SQLite: a file beside it, named with
// the date; PostgreSQL: a schema of its own in the same database), and *notice tells
// where. False with *error (the operator's words) when the archive is newer than this
// program, the copy cannot be made or a statement failed; nothing is changed then.
bool PrepareSchema(const QSqlDatabase &db, const SqlDialect &dialect, QString *error, bool *busy = nullptr,
                   const SchemaOptions &options = {}, QString *notice = nullptr);

// The version an archive holds: 0 for an empty database, -1 when it cannot be read.
int StoredSchemaVersion(const QSqlDatabase &db, QSqlError *error = nullptr);

// Version 1 to 2 inside the caller's transaction (SchemaMigration.cpp): recorders split
// and merged where their memory runs prove one device, every record once per recorder at
// its first place, the places where it was read again in a link table, the times in UTC.
// Throws SqlFailure.
void MigrateOneToTwo(const QSqlDatabase &db, const SqlDialect &dialect, const QTimeZone &zone);

} // namespace qd::archive
