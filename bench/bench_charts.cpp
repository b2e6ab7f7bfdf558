// The million-record chart: the per-column reduction to a 1920-pixel-wide chart, a full
// redraw after a zoom on the offscreen platform, and the memory the chart holds above the
// program's base. Each figure is printed beside its target.
#include "ProcessMemory.h"
#include "charts/ColumnReduction.h"
#include "charts/RecordSeries.h"
#include "chartview/ChartCanvas.h"
#include "chartview/ChartPicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

using namespace qd;
using namespace qd::charts;
using namespace qd::chartview;

namespace {

constexpr int kRecords = 1'000'000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The timestamp text of the listing, as the processing hands each record to the chart.
QString Timestamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy年MM月dd日HH时mm分ss秒"));
}

// A million records a minute apart (nearly two years), with a few hours switched off and
// a spike now and then; fed one listed record at a time as the window's processing does.
RecordSeries MillionRecords(double *feedMs)
{
    QElapsedTimer feed;
    qint64 feedNs = 0;
    QRandomGenerator rng(4715);
    RecordSeriesBuilder builder;
    builder.reserve(kRecords);
    QDateTime t(QDate(2025, 1, 1), QTime(0, 0));
    double walk1 = 20, walk2 = 60;
    for (int i = 0; i < kRecords; ++i) {
        walk1 += rng.bounded(0.2) - 0.1;
        walk2 += rng.bounded(0.4) - 0.2;
        const double spike = rng.bounded(20000) == 0 ? 40 : 0;
        const ListedRecord record{
            i + 1, Timestamp(t), {std::round((walk1 + spike) * 100) / 100, std::round(walk2 * 100) / 100}};
        feed.start();
        builder.add(record);
        feedNs += feed.nsecsElapsed();
        t = t.addSecs(i % 100000 == 99999 ? 6 * 3600 : 60);
    }
    feed.start();
    RecordSeries series = builder.take();
    *feedMs = double(feedNs + feed.nsecsElapsed()) / 1e6;
    return series;
}

double Median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

void Line(const char *what, double value, const char *unit, double target)
{
    std::printf("%-58s %9.2f %-3s (target < %.0f %s) %s\n", what, value, unit, target, unit,
                value < target ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The program's base: the application and an empty chart drawn once.
    {
        chartview::ChartCanvas warm;
        chartview::RenderChartImage(warm, QSize(kWidth, kHeight));
    }
    malloc_trim(0);
    const double base = qd::bench::MemoryMb("VmRSS:");

    double feedMs = 0;
    auto records = std::make_shared<RecordSeries>(MillionRecords(&feedMs));
    std::printf("%d listed records taken into the chart's series in %.0f ms (%zd kept)\n", kRecords, feedMs,
                size_t(records->size()));
    QElapsedTimer clock;

    // 1. The reduction of both channels over all records, 1920 columns.
    const qint64 gap = GapLimit(TypicalInterval(records->time));
    QVector<double> reduceMs;
    qsizetype points = 0;
    for (int run = 0; run < 15; ++run) {
        clock.restart();
        points = 0;
        for (int c = 0; c < kChartChannels; ++c)
            for (const Polyline &l : ReducePerColumn(records->time, records->value[std::size_t(c)],
                                                     {records->time.first(), records->time.last(), kWidth, gap}))
                points += l.size();
        reduceMs << double(clock.nsecsElapsed()) / 1e6;
    }
    std::printf("reduced to %zd points for both channels\n", size_t(points));
    Line("reduce 1 000 000 records x 2 channels to 1920 columns", Median(reduceMs), "ms", 20);

    // 2. The chart at 1920 x 1080 in a scene; each zoom recomputes and redraws all of it.
    QGraphicsScene scene;
    auto *chart = new chartview::ChartCanvas;
    scene.addItem(chart);
    chart->setChannels({chartview::ChartChannel{QStringLiteral("土壤水分"), QStringLiteral("%")},
                        chartview::ChartChannel{QStringLiteral("环境湿度"), QStringLiteral("%RH")}});
    chart->setLimits({ChannelLimits{15, 30}, ChannelLimits{std::nullopt, 80}});
    chart->setGeometry(QRectF(0, 0, kWidth, kHeight));
    chart->setRecords(records);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    auto draw = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        scene.render(&p, QRectF(0, 0, kWidth, kHeight), QRectF(0, 0, kWidth, kHeight));
    };
    draw();
    QVector<double> redrawMs;
    const auto [first, last] = chart->fullRange();
    for (int run = 0; run < 12; ++run) {
        // Alternately in to a third, a tenth, and out to everything again.
        const qint64 span = last - first;
        const qint64 from = first + span / 7 * (run % 5);
        const qint64 to = run % 3 == 2 ? last : from + span / (run % 3 == 0 ? 3 : 10);
        clock.restart();
        chart->showRange(from, to);
        draw();
        redrawMs << double(clock.nsecsElapsed()) / 1e6;
    }
    Line("redraw 1920 x 1080 after a zoom (reduce, replace, render)", Median(redrawMs), "ms", 50);
    std::printf("  slowest redraw %.2f ms\n", *std::max_element(redrawMs.cbegin(), redrawMs.cend()));

    // 3. Memory above the base while the million-record chart is shown.
    malloc_trim(0);
    Line("memory of the million-record chart above the base", qd::bench::MemoryMb("VmRSS:") - base, "MB", 150);
    std::printf("  peak while building it: %.1f MB above the base\n", qd::bench::MemoryMb("VmHWM:") - base);
    return 0;
}
