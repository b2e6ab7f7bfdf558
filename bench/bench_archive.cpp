// The record archive's figures beside their targets, on SQLite and (where the server
// programs are installed) on a PostgreSQL server of its own in a temporary folder:
// - archiving: records per second in one download's transaction (target >= 200 000/s
//   on SQLite, >= 100 000/s on PostgreSQL), over downloads of a full 64 KiB memory; on
//   SQLite beside raw SQLite (its C interface, one prepared row at a time, a transaction
//   per memory) filling a table of the same shape (the record table's columns, keys and
//   indexes) with the same records, in the same run;
// - with N records of 10 recorders stored (default 5 000 000): one recorder's month
//   (about 45 000 records) read in order (target < 50 ms), and the history's first
//   screen with its count and first and last time (target < 100 ms);
// - a new-records-only visit that finds 10 new records in a memory of 5 000: blocks
//   read (target <= 3).
// Usage: bench_archive [--records N] [--pg-records N] [--no-pg] [--no-sqlite]
#include "ArchiveFill.h"
#include "archive/Archive.h"
#include "archive/History.h"
#include "archive/HistoryModel.h"
#include "archive/NewRecords.h"
#include "common/PgServer.h"

#ifdef QD_RAW_SQLITE
#include <sqlite3.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qd::archive;

namespace {

constexpr int Recorders = 10;
constexpr int MemoryRecords = 65535 / qd::RecordSize; // a full record memory: 5461 records
// A download of a memory holding records first .. first + count - 1.
DownloadToArchive Download(int station, qint64 first, int count)
{
    return qd::bench::MinuteDownload(station, first, count);
}

double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Line(const char *what, double value, const char *unit, const char *target, bool met, int decimals = 1)
{
    std::printf("  %-58s %12.*f %-9s target %-12s %s\n", what, decimals, value, unit, target, met ? "met" : "NOT MET");
    std::fflush(stdout);
}

// Raw SQLite: the records of the fill into a table of the record table's shape, records
// per second; 0 when SQLite refuses (or its development files were not there to build it).
#ifndef QD_RAW_SQLITE
double RawSqliteRate(const QString &, qint64)
{
    return 0;
}
#else
double RawSqliteRate(const QString &path, qint64 total)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return 0;
    const auto exec = [db](const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    bool ok = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL") &&
              exec("PRAGMA cache_size=-32768") &&
              exec("CREATE TABLE record (id INTEGER PRIMARY KEY, recorder_id BIGINT NOT NULL, bytes BLOB NOT NULL,"
                   " time_read BIGINT NOT NULL, recorded_at BIGINT, raw1 INTEGER NOT NULL, raw2 INTEGER NOT NULL,"
                   " run_id BIGINT NOT NULL, mem_offset INTEGER NOT NULL, download_id BIGINT NOT NULL,"
                   " UNIQUE (bytes, recorder_id), UNIQUE (run_id, mem_offset))") &&
              exec("CREATE INDEX record_time ON record (recorder_id, recorded_at, id)");
    sqlite3_stmt *insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO record (recorder_id, bytes, time_read, recorded_at, raw1, raw2, run_id,"
                                  " mem_offset, download_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                  -1, &insert, nullptr) == SQLITE_OK;
    const qint64 perRecorder = total / Recorders;
    qint64 stored = 0, ns = 0, run = 0;
    QElapsedTimer clock;
    for (qint64 first = 0; ok && first < perRecorder; first += MemoryRecords) {
        const int count = int(std::min<qint64>(MemoryRecords, perRecorder - first));
        for (int r = 1; ok && r <= Recorders; ++r) {
            ++run;
            QVector<QByteArray> records;
            records.reserve(count);
            for (int i = 0; i < count; ++i)
                records.append(qd::bench::Record(first + i));
            clock.start();
            ok = exec("BEGIN");
            for (int i = 0; ok && i < count; ++i) {
                const RecordFields f = DecodeRecord(records[i]);
                sqlite3_bind_int64(insert, 1, r);
                sqlite3_bind_blob(insert, 2, records[i].constData(), int(records[i].size()), SQLITE_STATIC);
                sqlite3_bind_int64(insert, 3, f.timeRead);
                if (f.recordedAt)
                    sqlite3_bind_int64(insert, 4, *f.recordedAt);
                else
                    sqlite3_bind_null(insert, 4);
                sqlite3_bind_int(insert, 5, f.raw1);
                sqlite3_bind_int(insert, 6, f.raw2);
                sqlite3_bind_int64(insert, 7, run);
                sqlite3_bind_int(insert, 8, i * qd::RecordSize);
                sqlite3_bind_int64(insert, 9, run);
                ok = sqlite3_step(insert) == SQLITE_DONE;
                sqlite3_reset(insert);
            }
            ok = ok && exec("COMMIT");
            ns += clock.nsecsElapsed();
            stored += count;
        }
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok && ns > 0 ? stored / (double(ns) / 1e9) : 0;
}
#endif

bool Run(const char *engine, const ArchiveLocation &location, qint64 total, bool rateTarget)
{
    std::printf("%s (%s), %lld records of %d recorders\n", engine, qPrintable(location.describe()),
                static_cast<long long>(total), Recorders);
    Archive archive;
    if (!archive.open(location)) {
        std::printf("  cannot open: %s\n", qPrintable(archive.error()));
        return false;
    }

    // Fill: each download a full memory, the recorders in turn; each one is timed.
    const qint64 perRecorder = total / Recorders;
    qint64 stored = 0, storeNs = 0;
    std::vector<double> rates;
    QElapsedTimer clock;
    for (qint64 first = 0; first < perRecorder; first += MemoryRecords) {
        const int count = int(std::min<qint64>(MemoryRecords, perRecorder - first));
        for (int r = 1; r <= Recorders; ++r) {
            const DownloadToArchive d = Download(r, first, count);
            clock.start();
            const ArchiveResult result = archive.storeDownload(d);
            const qint64 ns = clock.nsecsElapsed();
            if (!result.ok || result.stored != count) {
                std::printf("  store failed: %s\n", qPrintable(result.error));
                return false;
            }
            stored += count;
            storeNs += ns;
            rates.push_back(count / (double(ns) / 1e9));
        }
    }
    const double rate = stored / (double(storeNs) / 1e9);
    const double target = rateTarget ? 200000 : 100000;
    const char *targetText = rateTarget ? ">= 200000" : ">= 100000";
    Line("archiving, records/s in one download (all downloads)", rate, "rec/s", targetText, rate >= target);
    Line("archiving, records/s, median download", Median(rates), "rec/s", targetText, Median(rates) >= target);
    if (location.engine == Engine::SQLite) {
        const double raw = RawSqliteRate(QFileInfo(location.path).dir().filePath(QStringLiteral("raw.db")), total);
        Line("raw SQLite, a table of the same shape, records/s", raw, "rec/s", "-", raw > 0);
        Line("archiving beside raw SQLite (archive / raw)", raw > 0 ? rate / raw : 0, "", "- (was 0.68-0.89)", raw > 0,
             2);
    }

    // A start of the program on this archive: opening it runs the start-up check.
    archive.close();
    clock.start();
    if (!archive.open(location)) {
        std::printf("  cannot open again: %s\n", qPrintable(archive.error()));
        return false;
    }
    Line("opening the filled archive (with its start-up check), ms", Ms(clock.nsecsElapsed()), "ms", "-", true);
    // A server's autovacuum brings the planner's statistics up to date a minute after such
    // a fill; the bench does it at once instead of waiting for it.
    if (location.engine == Engine::PostgreSQL)
        QSqlQuery(archive.database()).exec(QStringLiteral("ANALYZE"));

    // One recorder's month, read in time order.
    const auto recorder = archive.findRecorder({QStringLiteral("COM1"), 5});
    const QDateTime monthStart(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    const HistoryRange month{recorder->id, SecondsOf(monthStart), SecondsOf(monthStart.addDays(31))};
    std::vector<double> monthMs, screenMs;
    qint64 rows = 0;
    for (int repeat = 0; repeat < 7; ++repeat) {
        rows = 0;
        clock.start();
        HistoryQuery(archive, month).forEach([&](const HistoryRow &) { ++rows; });
        monthMs.push_back(Ms(clock.nsecsElapsed()));

        clock.start();
        HistoryModel model;
        const auto query = std::make_shared<HistoryQuery>(archive, month);
        model.setQuery(query, {ChannelLabelFor(3, 0), ChannelLabelFor(2, 1)});
        const auto summary = query->summary();
        volatile int shown = model.rowCount() + int(summary ? summary->count : 0);
        (void)shown;
        screenMs.push_back(Ms(clock.nsecsElapsed()));
    }
    std::printf("  (the month holds %lld records)\n", static_cast<long long>(rows));
    Line("one recorder's month read in order, ms (median of 7)", Median(monthMs), "ms", "< 50", Median(monthMs) < 50);
    Line("history first screen with count and first/last, ms", Median(screenMs), "ms", "< 100", Median(screenMs) < 100);

    // A visit of a recorder whose memory of 5000 holds 10 records not yet archived.
    const DownloadToArchive before = Download(99, 0, 4990);
    archive.storeDownload(before);
    const DownloadToArchive now = Download(99, 0, 5000);
    const NewRecordsPlan plan = PlanNewRecords(archive.knowledge(before.recorder), now.pointer);
    QVector<ArchiveBlock> reread;
    for (const auto &b : plan.verify)
        reread.append(now.blocks[b.start / 200]);
    const bool match = !plan.full && VerifyAgainstArchive(archive.knowledge(before.recorder), reread).match;
    Line("new-records-only visit, 10 new in 5000: blocks read", plan.full ? 9999 : plan.blockCount(), "blocks", "<= 3",
         match && plan.blockCount() <= 3);
    return true;
}

qint64 Option(const QStringList &args, const QString &name, qint64 fallback)
{
    const int at = int(args.indexOf(name));
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toLongLong() : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 records = Option(args, QStringLiteral("--records"), 5'000'000);
    const qint64 pgRecords = Option(args, QStringLiteral("--pg-records"), records);

    QTemporaryDir dir;
    if (!args.contains(QStringLiteral("--no-sqlite")))
        Run("SQLite", SqliteLocation(dir.path()), records, true);

    if (args.contains(QStringLiteral("--no-pg")))
        return 0;
    PgServer server;
    if (!server.start() || !server.createDatabase(QStringLiteral("bench"))) {
        std::printf("PostgreSQL: not measured (%s)\n", qPrintable(server.why()));
        return 0;
    }
    ArchiveLocation pg;
    pg.engine = Engine::PostgreSQL;
    pg.host = server.socketDir();
    pg.port = PgServer::Port;
    pg.database = QStringLiteral("bench");
    pg.user = server.user;
    pg.password = server.password;
    Run("PostgreSQL", pg, pgRecords, false);
    return 0;
}
