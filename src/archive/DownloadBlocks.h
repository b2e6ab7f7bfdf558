#pragma once
// A download's raw blocks into download_block, in reading order. SQLite takes them one
// prepared row at a time (in the process, that costs nothing); PostgreSQL takes them all
// in one statement of arrays, since each statement is a round trip to the server.
#include "MemoryImage.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QVector>

namespace qd::archive {

// Throws SqlFailure.
void WriteDownloadBlocks(const QSqlDatabase &db, const SqlDialect &dialect, qlonglong downloadId,
                         const QVector<ArchiveBlock> &blocks);

} // namespace qd::archive
