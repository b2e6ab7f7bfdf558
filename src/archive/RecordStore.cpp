/*
 * Stores a download's records in batches, so that a recorder's identical bytes are kept once in
 * record and their further places go to run_record. write() cuts the list, writeBatch() decodes
 * and binds each batch, and mayHoldAny() decides whether the insert needs its conflict clause.
 * Statements are prepared once and kept for later batches. The record insert has to run before the
 * place insert, which finds record ids by joining on the bytes, and the bound values must follow
 * the order of the question marks in the statement texts.
 */
#include "RecordStore.h"

#include "SqlRun.h"

#include <QSet>
#include <algorithm>
#include <optional>

namespace qd::archive {
namespace {

// A NULL that still carries the integer type, bound in place of a missing recordedAt.
QVariant NullInt()
{
    return QVariant(QMetaType::fromType<qlonglong>());
}

// SQLite: the values common to the batch are bound once; the VALUES list names its
// columns column1, column2, ...; its first row's casts give the types.
QString SqliteRecordInsert(int rows, bool mayConflict)
{
    // Takes three common values and then six per row, so two rows need 15 values in all.
    QString text = QStringLiteral("INSERT INTO record (recorder_id, run_id, download_id, mem_offset, bytes, time_read,"
                                  " recorded_at, raw1, raw2)"
                                  " SELECT CAST(? AS BIGINT), CAST(? AS BIGINT), CAST(? AS BIGINT), column1, column2,"
                                  " column3, column4, column5, column6 FROM (VALUES"
                                  " (CAST(? AS INTEGER), CAST(? AS BLOB), CAST(? AS BIGINT), CAST(? AS BIGINT),"
                                  " CAST(? AS INTEGER), CAST(? AS INTEGER))");
    for (int r = 1; r < rows; ++r)
        text += QStringLiteral(",(?,?,?,?,?,?)");
    // "WHERE true" keeps SQLite from reading ON CONFLICT as a join's ON.
    return text + (mayConflict ? QStringLiteral(") AS v WHERE true ON CONFLICT (bytes, recorder_id) DO NOTHING")
                               : QStringLiteral(") AS v"));
}

// The places of records the recorder held already (or that the batch holds twice): each
// found through the unique index on its bytes; a record's own first place is no new place.
QString SqlitePlaceInsert(int rows)
{
    // Takes the run and download, then two values per row, then the recorder and the run again:
    // three rows need 10 values.
    QString text = QStringLiteral("INSERT INTO run_record (run_id, mem_offset, record_id, download_id)"
                                  " SELECT CAST(? AS BIGINT), v.column1, r.id, CAST(? AS BIGINT) FROM (VALUES"
                                  " (CAST(? AS INTEGER), CAST(? AS BLOB))");
    for (int r = 1; r < rows; ++r)
        text += QStringLiteral(",(?,?)");
    // If run 7 brings new bytes at offset 0 and again at 24, record keeps (7, 0) and the WHERE
    // drops that place, while (7, 24) is added to run_record.
    return text + QStringLiteral(") AS v JOIN record r ON r.bytes = v.column2 AND r.recorder_id = CAST(? AS BIGINT)"
                                 " WHERE NOT (r.run_id = CAST(? AS BIGINT) AND r.mem_offset = v.column1)"
                                 " ON CONFLICT (run_id, mem_offset) DO NOTHING");
}

// PostgreSQL: one array per column, whatever the number of rows.
QString PostgresRecordInsert(bool mayConflict)
{
    // The text has nine placeholders for any batch size, so one prepared statement serves full and
    // short batches alike.
    return QStringLiteral("INSERT INTO record (recorder_id, run_id, download_id, mem_offset, bytes, time_read,"
                          " recorded_at, raw1, raw2)"
                          " SELECT CAST(? AS BIGINT), CAST(? AS BIGINT), CAST(? AS BIGINT), u.o, decode(u.h, 'hex'),"
                          " u.t, u.a, u.r1, u.r2 FROM unnest(CAST(? AS INTEGER[]), CAST(? AS TEXT[]),"
                          " CAST(? AS BIGINT[]), CAST(? AS BIGINT[]), CAST(? AS INTEGER[]), CAST(? AS INTEGER[]))"
                          " AS u (o, h, t, a, r1, r2)") +
           (mayConflict ? QStringLiteral(" ON CONFLICT (bytes, recorder_id) DO NOTHING") : QString());
}

// Each row looks its record up by itself (LATERAL): the unique index, whatever the
// planner guesses of the arrays' length.
const QString PostgresPlaceInsert =
    QStringLiteral("INSERT INTO run_record (run_id, mem_offset, record_id, download_id)"
                   " SELECT CAST(? AS BIGINT), u.o, r.id, CAST(? AS BIGINT)"
                   " FROM unnest(CAST(? AS INTEGER[]), CAST(? AS TEXT[])) AS u (o, h)"
                   " CROSS JOIN LATERAL (SELECT x.id, x.run_id, x.mem_offset FROM record x"
                   " WHERE x.bytes = decode(u.h, 'hex') AND x.recorder_id = CAST(? AS BIGINT)) r"
                   " WHERE NOT (r.run_id = CAST(? AS BIGINT) AND r.mem_offset = u.o)"
                   " ON CONFLICT (run_id, mem_offset) DO NOTHING");

// An array literal of numbers ("{1,2,NULL}") or of hex texts.
class ArrayText {
public:
    explicit ArrayText(int rows) { m_text.reserve(rows * 14 + 2); }
    void add(qint64 v) { next().append(QString::number(v)); }
    void addNull() { next().append(QLatin1String("NULL")); }
    void addHex(const QByteArray &bytes) { next().append(QLatin1String(bytes.toHex())); }
    // Only the closing brace is added here; the opening one comes with the first value, so at
    // least one value must have been added.
    QString text() const { return m_text + u'}'; }

private:
    QString &next()
    {
        // The first value is preceded by the brace and later ones by a comma: 5 and then a NULL
        // give "{5,NULL}".
        m_text += m_text.isEmpty() ? u'{' : u',';
        return m_text;
    }
    QString m_text;
};

QSqlQuery &Prepared(std::unique_ptr<QSqlQuery> &query, const QSqlDatabase &db, const QString &text)
{
    // The text counts only while the slot is empty. A slot that is to serve another text must be
    // reset first, or the old statement is returned.
    if (!query) {
        query = std::make_unique<QSqlQuery>(db);
        if (!query->prepare(text))
            throw SqlFailure{query->lastError()};
    }
    return *query;
}

} // namespace

RecordStore::RecordStore(const QSqlDatabase &db, const SqlDialect &dialect)
    : m_db(db), m_dialect(dialect), m_batch(dialect.recordBatch())
{
}

RecordStore::~RecordStore() = default;

int RecordStore::write(qlonglong recorderId, qlonglong runId, qlonglong downloadId,
                       const QVector<MemoryRecord> &records)
{
    int stored = 0;
    // With a batch of 500, 1200 records are written as 500, 500 and 200; an empty list runs no
    // statement and returns 0.
    for (qsizetype from = 0; from < records.size(); from += m_batch) {
        const int rows = int(std::min<qsizetype>(m_batch, records.size() - from));
        stored += writeBatch(recorderId, runId, downloadId, records.constData() + from, rows);
    }
    return stored;
}

QSqlQuery &RecordStore::recordInsert(int rows, bool mayConflict)
{
    // The two forms of the insert differ in their text, so each has a slot of its own.
    auto &whole = mayConflict ? m_records : m_freshRecords;
    if (m_dialect.engine == Engine::PostgreSQL)
        return Prepared(whole, m_db, PostgresRecordInsert(mayConflict));
    if (rows == m_batch)
        return Prepared(whole, m_db, SqliteRecordInsert(rows, mayConflict));
    // On SQLite the text depends on the row count, so the statements of a short batch are kept
    // only while that count stays the same. All three slots are cleared together because
    // placeInsert() does not check the count itself.
    if (m_lastRows != rows) {
        m_lastRecords.reset();
        m_lastFreshRecords.reset();
        m_lastPlaces.reset();
        m_lastRows = rows;
    }
    return Prepared(mayConflict ? m_lastRecords : m_lastFreshRecords, m_db, SqliteRecordInsert(rows, mayConflict));
}

bool RecordStore::mayHoldAny(qlonglong recorderId, const MemoryRecord *records, int rows,
                             const QVector<RecordFields> &fields)
{
    // The answer may err only towards true. A needless true costs the conflict clause and nothing
    // else, but a wrong false would let a duplicate hit the unique index and fail the insert.
    // Equal bytes decode to equal times, so a record held already must lie between the batch's
    // first and last time.
    std::optional<qint64> first, last;
    QSet<QByteArray> seen;
    seen.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        const auto at = fields[r].recordedAt;
        // Such a record is stored with a NULL time, which the range query below cannot find.
        if (!at)
            return true; // a record without a valid time: looked up by its bytes
        first = first ? std::min(*first, *at) : *at;
        last = last ? std::max(*last, *at) : *at;
        const qsizetype before = seen.size();
        seen.insert(records[r].bytes);
        // A set that did not grow held these bytes already.
        if (seen.size() == before)
            return true; // twice in the batch
    }
    // Only an empty batch gets here without a first time.
    if (!first)
        return false;
    auto &probe =
        Prepared(m_heldProbe, m_db,
                 QStringLiteral("SELECT 1 FROM record WHERE recorder_id = ? AND recorded_at >= ? AND recorded_at <= ?"
                                " LIMIT 1"));
    // A hit shows merely that the recorder has some record in this span, not that the bytes are
    // equal; the conflict clause settles that row by row.
    Run(probe, {recorderId, qlonglong(*first), qlonglong(*last)});
    const bool held = probe.next();
    // Ends the read after its one row, leaving the kept statement ready for the next batch.
    probe.finish();
    return held;
}

QSqlQuery &RecordStore::placeInsert(int rows)
{
    if (m_dialect.engine == Engine::PostgreSQL)
        return Prepared(m_places, m_db, PostgresPlaceInsert);
    if (rows == m_batch)
        return Prepared(m_places, m_db, SqlitePlaceInsert(rows));
    // Relies on recordInsert() having been called with the same rows just before: that call drops
    // a statement made for another count.
    return Prepared(m_lastPlaces, m_db, SqlitePlaceInsert(rows));
}

int RecordStore::writeBatch(qlonglong recorderId, qlonglong runId, qlonglong downloadId, const MemoryRecord *records,
                            int rows)
{
    // Decoded once here, for both the duplicate check and the values bound below.
    QVector<RecordFields> fields;
    fields.reserve(rows);
    for (int r = 0; r < rows; ++r)
        fields.append(DecodeRecord(records[r].bytes));
    const bool mayConflict = mayHoldAny(recorderId, records, rows, fields);
    QVector<QVariant> recordValues{recorderId, runId, downloadId};
    QVector<QVariant> placeValues{runId, downloadId};
    if (m_dialect.engine == Engine::PostgreSQL) {
        // Element r of each array belongs to the same row, as unnest pairs the arrays by position.
        ArrayText offsets(rows), hex(rows), times(rows), at(rows), raw1(rows), raw2(rows);
        for (int r = 0; r < rows; ++r) {
            const MemoryRecord &m = records[r];
            const RecordFields &f = fields[r];
            offsets.add(m.offset);
            hex.addHex(m.bytes);
            times.add(f.timeRead);
            // A missing time has to be added as NULL; leaving it out would move every later time
            // to the wrong record.
            if (f.recordedAt)
                at.add(*f.recordedAt);
            else
                at.addNull();
            raw1.add(f.raw1);
            raw2.add(f.raw2);
        }
        recordValues << offsets.text() << hex.text() << times.text() << at.text() << raw1.text() << raw2.text();
        // The place insert reuses the same offsets and hex texts, followed by the two ids its join
        // and WHERE need.
        placeValues << offsets.text() << hex.text() << recorderId << runId;
    } else {
        recordValues.reserve(3 + rows * 6);
        placeValues.reserve(4 + rows * 2);
        for (int r = 0; r < rows; ++r) {
            const MemoryRecord &m = records[r];
            const RecordFields &f = fields[r];
            recordValues << m.offset << m.bytes << qlonglong(f.timeRead)
                         << (f.recordedAt ? QVariant(qlonglong(*f.recordedAt)) : NullInt()) << int(f.raw1)
                         << int(f.raw2);
            placeValues << m.offset << m.bytes;
        }
        // These two close the list because their question marks come after the VALUES rows.
        placeValues << recorderId << runId;
    }
    QSqlQuery &insert = recordInsert(rows, mayConflict);
    Run(insert, recordValues);
    // Rows dropped by the conflict clause are not counted, so this is the number of new records
    // and what write() adds up.
    const int stored = insert.numRowsAffected();
    // Every record new: each took its place with it, nothing more to write.
    if (stored < rows) {
        // All rows are passed again, not just the rejected ones: if 7 of 10 were new, the
        // statement's WHERE drops the 7 own places and the other 3 are looked up by their bytes.
        QSqlQuery &places = placeInsert(rows);
        Run(places, placeValues);
    }
    return stored;
}

} // namespace qd::archive
