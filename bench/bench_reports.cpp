// The reports' figures beside their targets (SQLite in a temporary folder; records one a
// minute from 1 January 2024, bench/ArchiveFill.h):
// - one recorder's month (44 640 records) as a PDF: the pass over its records, the chart
//   and the pages (target < 1 s);
// - the web site of 10 recorders x 12 months from 5 000 000 archived records (target
//   < 30 s), and the same again when nothing changed (no file written);
// - the peak memory of each above the program's base before it (target < 200 MB).
// Usage: bench_reports [--records N]
#include "ArchiveFill.h"
#include "ProcessMemory.h"
#include "archive/Archive.h"
#include "archive/History.h"
#include "reports/render/ChartedReport.h"
#include "reports/render/PdfReport.h"
#include "reports/render/SiteWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qd;
using namespace qd::reports;
using qd::bench::MemoryMb;
using qd::bench::ResetPeak;

namespace {

constexpr int Recorders = 10;
constexpr int MemoryRecords = 65535 / 12;

void Line(const char *what, double value, const char *unit, const char *target, bool met)
{
    std::printf("  %-62s %10.1f %-4s target %-8s %s\n", what, value, unit, target, met ? "met" : "NOT MET");
    std::fflush(stdout);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--records")));
    const qint64 total = at >= 0 && at + 1 < args.size() ? args[at + 1].toLongLong() : 5'000'000;

    QTemporaryDir dir;
    archive::Archive store;
    if (!store.open(archive::SqliteLocation(dir.path()))) {
        std::printf("cannot open the archive: %s\n", qPrintable(store.error()));
        return 1;
    }
    const qint64 perRecorder = total / Recorders;
    QElapsedTimer clock;
    clock.start();
    for (qint64 first = 0; first < perRecorder; first += MemoryRecords)
        for (int r = 1; r <= Recorders; ++r)
            if (!store
                     .storeDownload(
                         qd::bench::MinuteDownload(r, first, int(std::min<qint64>(MemoryRecords, perRecorder - first))))
                     .ok) {
                std::printf("cannot store\n");
                return 1;
            }
    std::printf("SQLite, %d recorders, %lld records (filled in %.1f s)\n", Recorders, static_cast<long long>(total),
                clock.elapsed() / 1000.0);

    const auto recorders = ArchiveRecorders(store);
    const std::array<archive::ChannelLabel, 2> labels{archive::ChannelLabelFor(3, 0), archive::ChannelLabelFor(2, 1)};
    charts::Limits limits{};
    limits[0].upper = 110.0; // channel 1 climbs to 119.99: an excursion every 12 000 minutes
    const ReportRecorder month = recorders->at(4);

    // One month as a PDF.
    std::vector<double> pdfMs;
    double pdfPeak = 0;
    qint64 monthRecords = 0;
    for (int repeat = 0; repeat < 5; ++repeat) {
        const double base = ResetPeak();
        clock.start();
        QString error;
        const auto charted = BuildChartedReport(
            store, {month, PeriodFrom(PeriodKind::Month, QDate(2024, 3, 1)), labels, limits}, &error);
        if (!charted || !WritePdfReport({*charted}, dir.filePath(QStringLiteral("month.pdf")),
                                        QDateTime::currentDateTime(), &error)) {
            std::printf("cannot write the PDF: %s\n", qPrintable(error));
            return 1;
        }
        pdfMs.push_back(clock.nsecsElapsed() / 1e6);
        pdfPeak = std::max(pdfPeak, MemoryMb("VmHWM:") - base);
        monthRecords = charted->report.records;
    }
    std::printf("  (the month holds %lld records)\n", static_cast<long long>(monthRecords));
    Line("one recorder's month as a PDF, ms (median of 5)", Median(pdfMs), "ms", "< 1000", Median(pdfMs) < 1000);
    Line("peak memory of the PDF above the base, MB", pdfPeak, "MB", "< 200", pdfPeak < 200);

    // The web site, then the same again.
    SiteRequest request;
    request.folder = dir.filePath(QStringLiteral("site"));
    request.recorders = *recorders;
    request.labels = labels;
    request.limits = limits;
    for (const char *what : {"the web site, every recorder and month, s", "the same again, nothing changed, s"}) {
        const double base = ResetPeak();
        clock.start();
        const SiteResult done = WriteSite(store, request);
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (!done.ok) {
            std::printf("cannot write the site: %s\n", qPrintable(done.error));
            return 1;
        }
        std::printf("  (%d report pages, %d files written, %d unchanged)\n", done.reports, done.written,
                    done.unchanged);
        Line(what, seconds, "s", "< 30", seconds < 30);
        const double peak = MemoryMb("VmHWM:") - base;
        Line("peak memory of the site above the base, MB", peak, "MB", "< 200", peak < 200);
    }
    return 0;
}
