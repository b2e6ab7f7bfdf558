#include "RecordStore.h"

#include "SqlRun.h"

#include <algorithm>

namespace qd::archive {
namespace {

QVariant NullInt()
{
    return QVariant(QMetaType::fromType<qlonglong>());
}

// SQLite: the values common to the batch are bound once; the VALUES list names its
// columns column1, column2, ...; its first row's casts give the types.
QString SqliteRecordInsert(int rows)
{
    QString text = QStringLiteral("INSERT INTO record (recorder_id, run_id, download_id, mem_offset, bytes, time_read,"
                                  " recorded_at, raw1, raw2)"
                                  " SELECT CAST(? AS BIGINT), CAST(? AS BIGINT), CAST(? AS BIGINT), column1, column2,"
                                  " column3, column4, column5, column6 FROM (VALUES"
                                  " (CAST(? AS INTEGER), CAST(? AS BLOB), CAST(? AS BIGINT), CAST(? AS BIGINT),"
                                  " CAST(? AS INTEGER), CAST(? AS INTEGER))");
    for (int r = 1; r < rows; ++r)
        text += QStringLiteral(",(?,?,?,?,?,?)");
    // "WHERE true" keeps SQLite from reading ON CONFLICT as a join's ON.
    return text + QStringLiteral(") AS v WHERE true ON CONFLICT (bytes, recorder_id) DO NOTHING");
}

QString SqlitePlaceInsert(int rows)
{
    QString text = QStringLiteral("INSERT INTO run_record (run_id, mem_offset, record_id, download_id)"
                                  " SELECT CAST(? AS BIGINT), v.column1, r.id, CAST(? AS BIGINT) FROM (VALUES"
                                  " (CAST(? AS INTEGER), CAST(? AS BLOB))");
    for (int r = 1; r < rows; ++r)
        text += QStringLiteral(",(?,?)");
    return text + QStringLiteral(") AS v JOIN record r ON r.bytes = v.column2 AND r.recorder_id = CAST(? AS BIGINT)"
                                 " WHERE true ON CONFLICT (run_id, mem_offset) DO NOTHING");
}

// PostgreSQL: one array per column, whatever the number of rows.
const QString PostgresRecordInsert = QStringLiteral(
    "INSERT INTO record (recorder_id, run_id, download_id, mem_offset, bytes, time_read, recorded_at, raw1, raw2)"
    " SELECT CAST(? AS BIGINT), CAST(? AS BIGINT), CAST(? AS BIGINT), u.o, decode(u.h, 'hex'), u.t, u.a, u.r1, u.r2"
    " FROM unnest(CAST(? AS INTEGER[]), CAST(? AS TEXT[]), CAST(? AS BIGINT[]), CAST(? AS BIGINT[]),"
    " CAST(? AS INTEGER[]), CAST(? AS INTEGER[])) AS u (o, h, t, a, r1, r2)"
    " ON CONFLICT (bytes, recorder_id) DO NOTHING");

const QString PostgresPlaceInsert =
    QStringLiteral("INSERT INTO run_record (run_id, mem_offset, record_id, download_id)"
                   " SELECT CAST(? AS BIGINT), u.o, r.id, CAST(? AS BIGINT)"
                   " FROM unnest(CAST(? AS INTEGER[]), CAST(? AS TEXT[])) AS u (o, h)"
                   " JOIN record r ON r.bytes = decode(u.h, 'hex') AND r.recorder_id = CAST(? AS BIGINT)"
                   " ON CONFLICT (run_id, mem_offset) DO NOTHING");

// An array literal of numbers ("{1,2,NULL}") or of hex texts.
class ArrayText {
public:
    explicit ArrayText(int rows) { m_text.reserve(rows * 14 + 2); }
    void add(qint64 v) { next().append(QString::number(v)); }
    void addNull() { next().append(QLatin1String("NULL")); }
    void addHex(const QByteArray &bytes) { next().append(QLatin1String(bytes.toHex())); }
    QString text() const { return m_text + u'}'; }

private:
    QString &next()
    {
        m_text += m_text.isEmpty() ? u'{' : u',';
        return m_text;
    }
    QString m_text;
};

QSqlQuery &Prepared(std::unique_ptr<QSqlQuery> &query, const QSqlDatabase &db, const QString &text)
{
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
    for (qsizetype from = 0; from < records.size(); from += m_batch) {
        const int rows = int(std::min<qsizetype>(m_batch, records.size() - from));
        stored += writeBatch(recorderId, runId, downloadId, records.constData() + from, rows);
    }
    return stored;
}

QSqlQuery &RecordStore::recordInsert(int rows)
{
    if (m_dialect.engine == Engine::PostgreSQL)
        return Prepared(m_records, m_db, PostgresRecordInsert);
    if (rows == m_batch)
        return Prepared(m_records, m_db, SqliteRecordInsert(rows));
    if (m_lastRows != rows) {
        m_lastRecords.reset();
        m_lastPlaces.reset();
        m_lastRows = rows;
    }
    return Prepared(m_lastRecords, m_db, SqliteRecordInsert(rows));
}

QSqlQuery &RecordStore::placeInsert(int rows)
{
    if (m_dialect.engine == Engine::PostgreSQL)
        return Prepared(m_places, m_db, PostgresPlaceInsert);
    if (rows == m_batch)
        return Prepared(m_places, m_db, SqlitePlaceInsert(rows));
    return Prepared(m_lastPlaces, m_db, SqlitePlaceInsert(rows));
}

int RecordStore::writeBatch(qlonglong recorderId, qlonglong runId, qlonglong downloadId, const MemoryRecord *records,
                            int rows)
{
    QVector<QVariant> recordValues{recorderId, runId, downloadId};
    QVector<QVariant> placeValues{runId, downloadId};
    if (m_dialect.engine == Engine::PostgreSQL) {
        ArrayText offsets(rows), hex(rows), times(rows), at(rows), raw1(rows), raw2(rows);
        for (int r = 0; r < rows; ++r) {
            const MemoryRecord &m = records[r];
            const RecordFields f = DecodeRecord(m.bytes);
            offsets.add(m.offset);
            hex.addHex(m.bytes);
            times.add(f.timeRead);
            if (f.recordedAt)
                at.add(*f.recordedAt);
            else
                at.addNull();
            raw1.add(f.raw1);
            raw2.add(f.raw2);
        }
        recordValues << offsets.text() << hex.text() << times.text() << at.text() << raw1.text() << raw2.text();
        placeValues << offsets.text() << hex.text() << recorderId;
    } else {
        recordValues.reserve(3 + rows * 6);
        placeValues.reserve(3 + rows * 2);
        for (int r = 0; r < rows; ++r) {
            const MemoryRecord &m = records[r];
            const RecordFields f = DecodeRecord(m.bytes);
            recordValues << m.offset << m.bytes << qlonglong(f.timeRead)
                         << (f.recordedAt ? QVariant(qlonglong(*f.recordedAt)) : NullInt()) << int(f.raw1)
                         << int(f.raw2);
            placeValues << m.offset << m.bytes;
        }
        placeValues << recorderId;
    }
    QSqlQuery &insert = recordInsert(rows);
    Run(insert, recordValues);
    const int stored = insert.numRowsAffected();
    QSqlQuery &places = placeInsert(rows);
    Run(places, placeValues);
    return stored;
}

} // namespace qd::archive
