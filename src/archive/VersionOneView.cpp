#include "VersionOneView.h"

#include "SqlRun.h"

#include <QStringList>

namespace qd::archive {

void ShowVersionOneAsCurrent(const QSqlDatabase &db, const SqlDialect &dialect)
{
    // A TEMP object hides the archive's table of the same name from every query of this
    // connection (SQLite looks in temp first, PostgreSQL in pg_temp); the views name the
    // archive's own tables in full. memory_run, download_block and record have the
    // columns already.
    const QString tables = dialect.engine == Engine::SQLite
                               ? QStringLiteral("main")
                               : RunValue(db, QStringLiteral("SELECT current_schema()")).toString();
    const QStringList statements{
        QStringLiteral("CREATE TEMP VIEW recorder AS SELECT id, name, CAST(NULL AS %2) AS settings,"
                       " CAST(NULL AS %2) AS first_record, CAST(NULL AS TEXT) AS fingerprint_at FROM %1.recorder"),
        // Where each download was made was its recorder's port and station; its time is
        // the local time, shown as it is.
        QStringLiteral("CREATE TEMP VIEW download AS SELECT d.id, d.recorder_id, d.run_id, d.started_at,"
                       " 0 AS utc_offset, d.user_name, r.port, CAST('' AS TEXT) AS device_path, r.station,"
                       " CAST('' AS TEXT) AS host_name, CAST('' AS TEXT) AS program_version,"
                       " CAST('' AS TEXT) AS identified_by, CAST(NULL AS BIGINT) AS clock_drift,"
                       " CAST(NULL AS INTEGER) AS record_interval, d.record_count, d.record_pointer, d.blocks_read,"
                       " d.blocks_planned, d.end_state, d.complete, d.new_only, d.records_stored,"
                       " d.records_duplicate FROM %1.download d JOIN %1.recorder r ON r.id = d.recorder_id"),
        // Each record row is its own place: no place read again.
        QStringLiteral("CREATE TEMP VIEW run_record AS SELECT run_id, mem_offset, id AS record_id, download_id"
                       " FROM %1.record WHERE 1 = 0"),
    };
    for (const QString &statement : statements)
        Run(db,
            QString(statement).replace(QStringLiteral("%1"), tables).replace(QStringLiteral("%2"), dialect.blobType()))
            .finish();
}

} // namespace qd::archive
