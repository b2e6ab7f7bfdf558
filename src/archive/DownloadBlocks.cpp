/*
 * Stores a download's blocks as rows numbered by their place in the vector, by a single array
 * statement on PostgreSQL and row by row otherwise. A failed statement surfaces as SqlFailure.
 */
#include "DownloadBlocks.h"

#include "SqlRun.h"

#include <QStringList>

namespace qd::archive {

void WriteDownloadBlocks(const QSqlDatabase &db, const SqlDialect &dialect, qlonglong downloadId,
                         const QVector<ArchiveBlock> &blocks)
{
    if (blocks.isEmpty())
        return;
    if (dialect.engine == Engine::PostgreSQL) {
        QStringList seq, start, hex;
        for (int i = 0; i < blocks.size(); ++i) {
            seq << QString::number(i);
            start << QString::number(blocks[i].start);
            hex << QString::fromLatin1(blocks[i].bytes.toHex());
        }
        // Items need no quoting, being only decimal or hex digits: three blocks give {0,1,2} as
        // seq. unnest pairs the arrays by position, so all three must be filled in step.
        const auto array = [](const QStringList &items) { return u'{' + items.join(u',') + u'}'; };
        Run(db,
            QStringLiteral(
                "INSERT INTO download_block (download_id, seq, start_offset, data)"
                " SELECT CAST(? AS BIGINT), u.s, u.o, decode(u.h, 'hex')"
                " FROM unnest(CAST(? AS INTEGER[]), CAST(? AS INTEGER[]), CAST(? AS TEXT[])) AS u (s, o, h)"),
            {downloadId, array(seq), array(start), array(hex)})
            .finish();
        return;
    }
    QSqlQuery q(db);
    if (!q.prepare(
            QStringLiteral("INSERT INTO download_block (download_id, seq, start_offset, data) VALUES (?, ?, ?, ?)")))
        throw SqlFailure{q.lastError()};
    // The statement is prepared once and only its values change per block.
    for (int i = 0; i < blocks.size(); ++i)
        Run(q, {downloadId, i, blocks[i].start, blocks[i].bytes});
}

} // namespace qd::archive
