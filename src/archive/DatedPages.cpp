/*
 * Reads one recorder's records of a half-open time range in pages and hands each row to the
 * callback while the query stands on it.
 */
#include "DatedPages.h"

#include "SqlRun.h"

#include <optional>
#include <utility>

namespace qd::archive {

void ForEachDated(const QSqlDatabase &db, const DatedPages &pages, const std::function<void(const QSqlQuery &)> &row)
{
    const QString head = QStringLiteral("SELECT r.id, r.recorded_at") + pages.columns +
                         QStringLiteral(" FROM record r WHERE r.recorder_id = ? AND r.recorded_at >= ? AND "
                                        "r.recorded_at < ?");
    // The condition goes in as text and gets no bound values, so a placeholder in it would shift
    // the ones after it.
    const QString tail = pages.condition + QStringLiteral(" ORDER BY r.recorded_at, r.id LIMIT ?");
    std::optional<std::pair<qlonglong, qlonglong>> after; // (recorded_at, id) of the page's last row
    for (;;) {
        QSqlQuery q = after ? Run(db, head + QStringLiteral(" AND (r.recorded_at, r.id) > (?, ?)") + tail,
                                  {pages.recorderId, pages.from, pages.to, after->first, after->second, pages.pageSize})
                            : Run(db, head + tail, {pages.recorderId, pages.from, pages.to, pages.pageSize});
        int rows = 0;
        while (q.next()) {
            ++rows;
            after = {q.value(1).toLongLong(), q.value(0).toLongLong()};
            row(q);
        }
        q.finish();
        // A short page is the last: 12000 rows at 5000 a page take three queries, and exactly
        // 10000 also take three, the third empty.
        if (rows < pages.pageSize)
            return;
    }
}

} // namespace qd::archive
