// The site's figures beside their targets:
// - download all of 10 recorders with 10 new records each (the simulated recorders, each
//   on a line of its own at 9600 baud with its wire timing, fast mode, the archive a
//   SQLite file on its own thread): the whole run against the sum of the same visits made
//   one at a time (target <= 1.1 x);
// - the overview of 100 recorders with 5 000 000 archived records: the table's rows and
//   every cell's text (target < 200 ms).
// Usage: bench_site [--records N] (the archived records of the overview, default 5 000 000)
#include "ArchiveFill.h"
#include "archive/Archive.h"
#include "archive/ArchiveWorker.h"
#include "common/LaterRecords.h"
#include "download/ArchiveAccess.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"
#include "site/DownloadAll.h"
#include "site/OverviewText.h"
#include "site/SiteLines.h"
#include "site/SiteOverview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace qd;
using namespace qd::site;

namespace {

constexpr int Recorders = 10;
constexpr int NewRecords = 10;
constexpr int OverviewRecorders = 100;

void Line(const char *what, double value, const char *unit, const char *target, bool met)
{
    // The target is only printed; the caller decides whether it was met. The flush shows each
    // figure at once, even when the output goes to a pipe.
    std::printf("  %-64s %10.2f %-4s target %-10s %s\n", what, value, unit, target, met ? "met" : "NOT MET");
    std::fflush(stdout);
}

// One run of download all over the entries; its wall time in ms, and whether each
// recorder brought exactly its new records.
double RunAll(const SiteEntries &entries, SiteLines &lines, download::ArchiveAccess &archive, int expected, bool *exact)
{
    // The setup holds plain pointers to the lines and the archive, so both must outlive the run.
    AllSetup setup;
    setup.entries = entries;
    setup.lines = &lines;
    setup.archive = &archive;
    setup.newOnly = true;
    setup.user = QStringLiteral("bench");
    DownloadAll all(setup);
    QEventLoop loop;
    VisitSummary summary;
    // Connected before start() so that the end of the run cannot be missed. The summary is copied
    // out because it is examined after the loop has ended.
    QObject::connect(&all, &DownloadAll::finished, &loop, [&](const VisitSummary &s) {
        summary = s;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    // The signal has to come from the event loop, after start() has returned: a quit() made before
    // exec() has no effect.
    all.start();
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The flag is only ever turned from true to false, so one variable, set to true by the caller,
    // can gather the result of several runs.
    for (const Visit &v : summary.visits)
        *exact = *exact && v.outcome == VisitOutcome::Done && v.newRecords == expected;
    return ms;
}

// Reads the whole memories once, then times the same amount of work twice: ten new records per
// recorder fetched by one visit after another, and ten more fetched by a single run over all
// recorders. Returns whether the target was met with exact record counts.
bool DownloadAllFigure()
{
    std::printf("download all: %d recorders, %d new records each, 9600 baud, fast mode\n", Recorders, NewRecords);
    QTemporaryDir dir;
    // Each port keeps a raw pointer to its recorder, so the recorders are declared first and
    // destroyed after the ports. Holding them through unique_ptr keeps their addresses fixed while
    // the vectors grow.
    std::vector<std::unique_ptr<sim::Recorder>> recorders;
    std::vector<std::unique_ptr<sim::SimulatedPort>> ports;
    SiteEntries entries;
    for (int i = 0; i < Recorders; ++i) {
        auto r = std::make_unique<sim::Recorder>();
        // Recording is off because RunAll checks for an exact number of new records.
        r->setRecording(false);
        r->setStation(quint8(i + 1));
        // Each recorder's time lies 7919 s further back than the one before; the tenth is 71271 s
        // back, or 19 h 47 min 51 s.
        r->loadDemoRecords(100, r->clock().addSecs(-7919LL * i));
        auto p = std::make_unique<sim::SimulatedPort>(r.get());
        p->setBaudRate(9600);
        // The COM number and the station are both i + 1. The line opener below relies on this when
        // it turns the COM number back into an index.
        entries.append(SiteEntry{QStringLiteral("COM%1").arg(i + 1), i + 1});
        recorders.push_back(std::move(r));
        ports.push_back(std::move(p));
    }
    archive::ArchiveWorker worker;
    if (!worker.call([at = archive::SqliteLocation(dir.path())](archive::Archive &a) { return a.open(at); })) {
        std::printf("  cannot open the archive\n");
        return false;
    }
    download::WorkerArchive access(worker);
    LineSettings settings;
    settings.programDir = dir.path();
    settings.timing = LinkTiming{true, 0};
    SiteLines lines(settings, [&](const CheckedLink &link, const QString &, QObject *) {
        // COM1 is ports[0]. The vector stays the owner of the port, and at() throws if a number
        // has no port.
        SerialPort *port = ports.at(std::size_t(link.comNumber - 1)).get();
        port->open();
        return OpenedLine{port, {}};
    });

    bool exact = true;
    // This run puts the 100 demo records into the archive. Without it the first single visits
    // would have to fetch those as well, and the comparison would be lopsided.
    RunAll(entries, lines, access, 100, &exact); // everything, once
    for (auto &r : recorders)
        StoreLaterRecords(*r, NewRecords);
    double single = 0;
    // Each run has one entry, so no two recorders are read at the same time and the sum is the
    // strictly sequential cost.
    for (const SiteEntry &e : entries)
        single += RunAll({e}, lines, access, NewRecords, &exact);
    // The single visits have already fetched the previous ten, so the combined run needs a fresh
    // ten to do equal work.
    for (auto &r : recorders)
        StoreLaterRecords(*r, NewRecords);
    const double all = RunAll(entries, lines, access, NewRecords, &exact);
    std::printf("  single visits one after another: %.0f ms in all; download all: %.0f ms%s\n", single, all,
                exact ? "" : " (NOT every recorder read exactly its new records)");
    Line("download all / sum of the single visits", all / single, "x", "<= 1.10", all <= 1.1 * single && exact);
    // If the single visits add up to 5000 ms, the combined run may take 5500 ms. A wrong record
    // count fails the figure whatever the time.
    return all <= 1.1 * single && exact;
}

bool OverviewFigure(qint64 total)
{
    std::printf("overview: %d recorders, %lld archived records (SQLite)\n", OverviewRecorders,
                static_cast<long long>(total));
    QTemporaryDir dir;
    archive::Archive store;
    if (!store.open(archive::SqliteLocation(dir.path()))) {
        std::printf("  cannot open the archive: %s\n", qPrintable(store.error()));
        return false;
    }
    // The most whole records that fit in 65535 bytes; with records of 12 bytes that is 5461.
    constexpr int MemoryRecords = 65535 / RecordSize;
    // The division drops any remainder: 5,000,000 records give 50,000 for each recorder.
    const qint64 perRecorder = total / OverviewRecorders;
    QElapsedTimer fill;
    fill.start();
    // The outer loop moves through time and the inner one through the recorders, so their
    // downloads are stored interleaved. The last block is shorter: 50,000 records make nine blocks
    // of 5461 and one of 851.
    for (qint64 first = 0; first < perRecorder; first += MemoryRecords)
        for (int r = 1; r <= OverviewRecorders; ++r) {
            archive::DownloadToArchive d =
                bench::MinuteDownload(r, first, int(std::min<qint64>(MemoryRecords, perRecorder - first)));
            // Drifts run from -3 to 3, so the rows differ: recorder 1 gets -2, recorder 3 gets 0
            // and recorder 7 gets -3.
            d.clockDrift = r % 7 - 3;
            // Matches the one-a-minute spacing of the generated records.
            d.interval = 60;
            if (!store.storeDownload(d).ok) {
                std::printf("  cannot store\n");
                return false;
            }
        }
    std::printf("  filled in %.1f s\n", fill.elapsed() / 1000.0);

    OverviewInput in;
    // All entries share COM1 and differ by station, which is the number the downloads above were
    // stored under.
    for (int r = 1; r <= OverviewRecorders; ++r)
        in.entries.append(SiteEntry{QStringLiteral("COM1"), r, QStringLiteral("记录仪 %1").arg(r)});
    in.labels = {archive::ChannelLabelFor(3, 0), archive::ChannelLabelFor(2, 1)};
    // Channel 1 of the generated records climbs to 119.99, so part of them lie above this limit.
    in.limits.all[0].upper = 100.0;
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer clock;
        clock.start();
        QString error;
        const auto rows = BuildOverview(&store, in, &error);
        if (!rows || rows->size() != OverviewRecorders) {
            std::printf("  overview failed: %s\n", qPrintable(error));
            return false;
        }
        // Adding up the text lengths makes use of every cell's text, and a sum of zero shows that
        // no text was produced.
        qsizetype characters = 0;
        for (const OverviewRow &row : *rows)
            for (int c = 0; c < OverviewColumns; ++c)
                characters += OverviewCell(row, OverviewColumn(c), in.labels).size();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (characters == 0)
            return false;
    }
    std::sort(times.begin(), times.end());
    // The fourth of the seven sorted times, so a slow first run with cold caches does not shift
    // the figure.
    const double median = times[times.size() / 2];
    Line("overview of 100 recorders: rows and cell texts (median of 7)", median, "ms", "< 200", median < 200);
    return median < 200;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Set before any simulator exists, so that logging neither clutters the figures nor adds to
    // the measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("qd4715.*=false")); // the simulators' own lines
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--records"));
    const qint64 total = at >= 0 && at + 1 < args.size() ? args.at(at + 1).toLongLong() : 5'000'000;
    // Both results are stored before they are combined, so the overview is still measured when the
    // download figure misses its target.
    const bool downloads = DownloadAllFigure();
    const bool overview = OverviewFigure(total);
    return downloads && overview ? 0 : 1;
}
