// The record archive's figures beside their targets, on SQLite and (where the server
// programs are installed) on a PostgreSQL server of its own in a temporary folder:
// - archiving: records per second in one download's transaction (target >= 200 000/s
//   on SQLite), over downloads of a full 64 KiB memory;
// - with N records of 10 recorders stored (default 5 000 000): one recorder's month
//   (about 45 000 records) read in order (target < 50 ms), and the history's first
//   screen with its count and first and last time (target < 100 ms);
// - a new-records-only visit that finds 10 new records in a memory of 5 000: blocks
//   read (target <= 3).
// Usage: bench_archive [--records N] [--pg-records N] [--no-pg]
#include "ArchiveFill.h"
#include "archive/Archive.h"
#include "archive/History.h"
#include "archive/HistoryModel.h"
#include "archive/NewRecords.h"
#include "common/PgServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

void Line(const char *what, double value, const char *unit, const char *target, bool met)
{
    std::printf("  %-58s %12.1f %-9s target %-12s %s\n", what, value, unit, target, met ? "met" : "NOT MET");
    std::fflush(stdout);
}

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
    Line("archiving, records/s in one download (all downloads)", rate, "rec/s", rateTarget ? ">= 200000" : "-",
         !rateTarget || rate >= 200000);
    Line("archiving, records/s, median download", Median(rates), "rec/s", rateTarget ? ">= 200000" : "-",
         !rateTarget || Median(rates) >= 200000);

    // A start of the program on this archive: opening it runs the start-up check.
    archive.close();
    clock.start();
    if (!archive.open(location)) {
        std::printf("  cannot open again: %s\n", qPrintable(archive.error()));
        return false;
    }
    Line("opening the filled archive (with its start-up check), ms", Ms(clock.nsecsElapsed()), "ms", "-", true);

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
