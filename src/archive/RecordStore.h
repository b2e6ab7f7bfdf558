#pragma once
// A download's records into the archive, many per statement: each record kept once per
// recorder (the same 12 bytes already there is a duplicate) with the run and place it was
// first read at; a record the recorder holds already gets its place in this memory run
// in run_record. SQLite takes rows of VALUES; PostgreSQL takes one array per column, a
// whole memory in six values. A batch of records all new is one statement.
#include "MemoryImage.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVector>
#include <memory>

namespace qd::archive {

class RecordStore {
public:
    RecordStore(const QSqlDatabase &db, const SqlDialect &dialect);
    ~RecordStore();

    // Keeps the records the recorder does not hold yet at their places, and the places
    // in the run of those it holds (a place the run holds already keeps its record; the
    // caller leaves those out). Returns how many records were new. Throws SqlFailure.
    int write(qlonglong recorderId, qlonglong runId, qlonglong downloadId, const QVector<MemoryRecord> &records);

private:
    int writeBatch(qlonglong recorderId, qlonglong runId, qlonglong downloadId, const MemoryRecord *records, int rows);
    // mayConflict false: a plain insert (no record of the batch can be there already).
    QSqlQuery &recordInsert(int rows, bool mayConflict);
    QSqlQuery &placeInsert(int rows);
    // Whether the recorder may hold a record of the batch already, or the batch one twice:
    // a record of the recorder lies within the batch's times (one index probe), one of the
    // batch has no valid time, or two are the same. When not, the records go in without
    // looking for conflicts: the recorder's row is locked, so nobody adds one meanwhile.
    bool mayHoldAny(qlonglong recorderId, const MemoryRecord *records, int rows, const QVector<RecordFields> &fields);

    QSqlDatabase m_db;
    SqlDialect m_dialect;
    int m_batch;
    // Prepared statements for a whole batch (the last, shorter one is prepared apart).
    std::unique_ptr<QSqlQuery> m_records, m_freshRecords, m_places, m_lastRecords, m_lastFreshRecords, m_lastPlaces,
        m_heldProbe;
    int m_lastRows = 0;
};

} // namespace qd::archive
