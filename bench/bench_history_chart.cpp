// The history's chart and alarm-limit filter on a large archive, figures beside targets
// (SQLite in a temporary folder, one recorder, N records one a minute, default 1 000 000):
// - the chart's records of the whole range read from the archive (target < 2000 ms);
// - the chart drawn from them: records handed over and reduced for the plot's width
//   (target < 300 ms);
// - the count of the records outside the alarm limits, about 1 in 120 (target < 500 ms);
// - the table's first screen of only those records with their count (target < 500 ms).
// Usage: bench_history_chart [--records N]
#include "ArchiveFill.h"
#include "app/ui/ChartRecordView.h"
#include "archive/Archive.h"
#include "archive/History.h"
#include "archive/HistoryModel.h"
#include "chartview/HistoryChart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace qd;
using namespace qd::archive;

namespace {

constexpr int MemoryRecords = 65535 / qd::RecordSize;
// A full memory of records first.. one a minute; channel 1 climbs to 119.99 and starts
// again, so 1 record in 120 lies above 119.00.
DownloadToArchive Download(qint64 first, int count)
{
    return qd::bench::MinuteDownload(1, first, count);
}

void Line(const char *what, double value, const char *unit, const char *target, bool met)
{
    std::printf("  %-58s %10.1f %-4s target %-8s %s\n", what, value, unit, target, met ? "met" : "NOT MET");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--records")));
    const qint64 total = at >= 0 && at + 1 < args.size() ? args[at + 1].toLongLong() : 1'000'000;

    QTemporaryDir dir;
    Archive archive;
    if (!archive.open(SqliteLocation(dir.path()))) {
        std::printf("cannot open the archive: %s\n", qPrintable(archive.error()));
        return 1;
    }
    for (qint64 first = 0; first < total; first += MemoryRecords)
        if (!archive.storeDownload(Download(first, int(std::min<qint64>(MemoryRecords, total - first)))).ok) {
            std::printf("cannot store\n");
            return 1;
        }
    const qint64 recorder = archive.recorders().first().id;
    std::printf("SQLite, one recorder, %lld records\n", static_cast<long long>(total));

    QElapsedTimer clock;
    QString error;
    clock.start();
    auto series = chartview::HistorySeries(HistoryQuery(archive, HistoryRange{recorder}), &error);
    const double readMs = clock.nsecsElapsed() / 1e6;
    if (!series) {
        std::printf("cannot read: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("  (%lld records in the chart)\n", static_cast<long long>(series->size()));
    Line("chart records of the whole range read from the archive", readMs, "ms", "< 2000", readMs < 2000);

    ui::ChartRecordView view;
    view.resize(1200, 700);
    view.show();
    clock.start();
    view.setRecords(std::make_shared<charts::RecordSeries>(std::move(*series)), chartview::HistoryChartChannels(3, 2));
    view.canvas()->refresh();
    const double drawMs = clock.nsecsElapsed() / 1e6;
    Line("chart handed the records and reduced for its width", drawMs, "ms", "< 300", drawMs < 300);

    HistoryRange outside{recorder};
    outside.outsideOf = ChannelValueLimits{{{std::nullopt, 119.0}, {}}};
    clock.start();
    const auto s = HistoryQuery(archive, outside).summary(&error);
    const double countMs = clock.nsecsElapsed() / 1e6;
    std::printf("  (%lld records outside)\n", static_cast<long long>(s ? s->count : -1));
    Line("count of the records outside the limits", countMs, "ms", "< 500", s && countMs < 500);

    clock.start();
    HistoryModel model;
    const auto query = std::make_shared<HistoryQuery>(archive, outside);
    model.setQuery(query, {ChannelLabelFor(3, 0), ChannelLabelFor(2, 1)});
    const auto screen = query->summary();
    const double screenMs = clock.nsecsElapsed() / 1e6;
    Line("first screen of only those records, with their count", screenMs, "ms", "< 500",
         screen && model.rowCount() > 0 && screenMs < 500);
    return 0;
}
