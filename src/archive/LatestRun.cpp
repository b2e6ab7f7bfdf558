/*
 * Picks the highest run id that has a download with a non-empty port; MAX over no matching run
 * still returns one row, holding NULL.
 */
#include "LatestRun.h"

#include "SqlRun.h"

namespace qd::archive {

QVariant LatestDeviceRun(const QSqlDatabase &db, qlonglong recorderId)
{
    return RunValue(db,
                    QStringLiteral("SELECT MAX(m.id) FROM memory_run m WHERE m.recorder_id = ? AND EXISTS"
                                   " (SELECT 1 FROM download d WHERE d.run_id = m.id AND d.port <> '')"),
                    {recorderId});
}

} // namespace qd::archive
