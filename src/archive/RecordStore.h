#pragma once
// A download's records into the archive, many per statement: each record kept once per
// recorder (the same 12 bytes already there is a duplicate), and its place in the
// memory run it was read from. SQLite takes rows of VALUES; PostgreSQL takes one array
// per column, a thousand records in six values.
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

    // Keeps the records the recorder does not hold yet and the places of all of them in
    // the run (a place the run holds already keeps its record). Returns how many records
    // were new. Throws SqlFailure.
    int write(qlonglong recorderId, qlonglong runId, qlonglong downloadId, const QVector<MemoryRecord> &records);

private:
    int writeBatch(qlonglong recorderId, qlonglong runId, qlonglong downloadId, const MemoryRecord *records, int rows);
    QSqlQuery &recordInsert(int rows);
    QSqlQuery &placeInsert(int rows);

    QSqlDatabase m_db;
    SqlDialect m_dialect;
    int m_batch;
    // Prepared statements for a whole batch (the last, shorter one is prepared apart).
    std::unique_ptr<QSqlQuery> m_records, m_places, m_lastRecords, m_lastPlaces;
    int m_lastRows = 0;
};

} // namespace qd::archive
