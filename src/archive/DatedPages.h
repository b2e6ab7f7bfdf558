#pragma once
// One recorder's dated records of a time range, read in keyset pages along the index
// (recorder_id, recorded_at, id): each page starts after the last row of the one before,
// so no page reads what an earlier one read and memory stays one page deep.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>

namespace qd::archive {

struct DatedPages {
    QString columns;   // what each row reads after r.id and r.recorded_at (", r.raw1, r.raw2")
    QString condition; // more of the WHERE clause, or empty (" AND ...")
    qlonglong recorderId = 0;
    qlonglong from = 0; // recorded_at >= from
    qlonglong to = 0;   // recorded_at < to
    int pageSize = 5000;
};

// Calls row for every record in time order, with the query on it: value 0 is r.id,
// 1 r.recorded_at, then the columns asked for. Throws SqlFailure.
void ForEachDated(const QSqlDatabase &db, const DatedPages &pages, const std::function<void(const QSqlQuery &)> &row);

} // namespace qd::archive
