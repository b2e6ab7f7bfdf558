#pragma once
// The memory run a recorder's memory is taken to hold now: its latest run that a
// download from the recorder read. A file imported later (made nowhere: no port) may
// bring the records of an earlier memory; its run never stands for the memory now, so the
// next new-records-only download still continues the run it read last.
#include <QSqlDatabase>
#include <QVariant>

namespace qd::archive {

// The run's id, NULL when the recorder has none. Throws SqlFailure.
QVariant LatestDeviceRun(const QSqlDatabase &db, qlonglong recorderId);

} // namespace qd::archive
