#pragma once
// The few places where SQLite and PostgreSQL want different SQL. Everything else (the
// schema's tables, every query) is one text for both engines.
#include "ArchiveLocation.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace qd::archive {

struct SqlDialect {
    Engine engine = Engine::SQLite;

    // The Qt driver: QSQLITE or QPSQL.
    QString driver() const;
    // Column type of a generated 64-bit row id that is the primary key.
    QString idColumn() const;
    // Column type of raw bytes.
    QString blobType() const;
    // Starts a write transaction that holds the writer's lock from its first statement,
    // so two programs on one archive take turns instead of failing half-way.
    QString beginWrite() const;
    // Statements run once on each new connection (journal, timeouts, foreign keys).
    QStringList sessionSetup() const;
    // Records per INSERT: the Qt SQLite driver looks each bound value up by its place,
    // so it likes short statements; PostgreSQL likes few round trips (a whole memory of
    // 5461 records is one statement of arrays).
    int recordBatch() const;
    // Locks the recorder's row for the rest of the transaction (one writer per recorder).
    QString lockRecorder() const;
    // Makes the writer the only one that picks or makes a recorder by its place until the
    // transaction ends (SQLite: BEGIN IMMEDIATE did); empty when nothing is needed.
    QString lockRecorderChoice() const;
    // Appended to CREATE TABLE of a table whose primary key is all it is looked up by.
    QString withoutRowid() const;
    // The reference clause of a column of the record tables (record, run_record), which
    // take a thousand rows a statement: " REFERENCES table (id)" on SQLite, where it is
    // cheap; nothing on PostgreSQL, where each row's reference costs a query of its own
    // (five times the row) and archive check looks at the references instead. The program
    // writes the rows referred to in the same transaction and never deletes them.
    QString recordReference(const QString &table) const;
    // After rows were copied with their ids: the next generated id follows them.
    QStringList afterExplicitIds(const QString &table) const;

    // A failure another program's lock caused, worth trying the transaction again.
    bool busy(const QSqlError &error) const;
    // The database file is damaged or is no database at all (SQLite only).
    bool damaged(const QSqlError &error) const;
    // The operator's words for the cause of a failure: disk full, locked, damaged, ...
    QString cause(const QSqlError &error) const;
};

SqlDialect DialectOf(Engine engine);

} // namespace qd::archive
