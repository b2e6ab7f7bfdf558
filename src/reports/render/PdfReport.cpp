/*
 * Writes the reports as one PDF, laid out twice: first without a painter to learn the number of
 * pages, then for real with that number in the footers. The document is made in memory, has its
 * text map corrected there, and is then written to the path in one go. Each step depends on the
 * one before it.
 */
#include "PdfReport.h"

#include "PdfPages.h"
#include "PdfTextMap.h"
#include "chartview/ChartPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
// The texts of this file for the translations (context "qd::reports::PdfReport").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::reports::PdfReport)
};
} // namespace

namespace qd::reports {

namespace {

// The chart's height on the page (its width is the page's content width), and how much
// larger it is laid out: its texts come out about the size of the tables'.
constexpr double ChartHeight = 300;
constexpr double ChartLayoutScale = 1.45;

// Both passes go through this function, so they make the same calls in the same order; a block
// laid out in one pass alone would make the page total wrong.
void LayOut(PdfPages &pages, const QVector<ChartedReport> &reports, bool drawCharts)
{
    for (const ChartedReport &charted : reports) {
        const PresentedReport p = PresentReport(charted.report);
        pages.startPart(QStringLiteral("%1 · %2").arg(charted.report.recorder.name, PeriodText(charted.report.period)));
        pages.title(p.title);
        pages.facts(p.header);
        // The chart is built inside the callback, which PdfPages runs only with a painter. The
        // counting pass takes up the same 300 points without building a chart.
        pages.drawing(ChartHeight, [&](QPainter &painter, const QRectF &box) {
            if (!drawCharts)
                return;
            const auto chart = ReportChart(charted);
            // A box of 511 by 300 points gives a layout of 741 by 435.
            chartview::PaintChart(*chart, painter, box, (box.size() * ChartLayoutScale).toSize());
        });
        for (const ReportTable &t : p.tables)
            pages.table(t);
    }
    pages.finish();
}

} // namespace

bool WritePdfReport(const QVector<ChartedReport> &reports, const QString &path, const QDateTime &generated,
                    QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and the writer before the buffer is read, so the bytes
        // taken below are the finished document.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72); // one unit is one point
        writer.setCreator(QStringLiteral("QD4715"));
        writer.setTitle(reports.size() == 1 ? PresentReport(reports.first().report).title : ReportTitle());
        const QString when = GeneratedText(generated.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // The 0 is not printed: without a painter no footer is drawn.
        PdfPages counting(writer, nullptr, when, 0);
        LayOut(counting, reports, false);
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(Tr::tr("无法写入 %1").arg(shown));
        PdfPages pages(writer, &painter, when, counting.pages());
        LayOut(pages, reports, true);
        painter.end();
    }
    QByteArray pdf = buffer.data();
    RestoreIdeographs(pdf);
    QSaveFile file(path);
    // The tests run in order and stop at the first failure, so a short write is not committed.
    // QSaveFile puts the new file in place at commit; until then a file already at the path stays
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return fail(Tr::tr("无法写入 %1：%2").arg(shown, file.errorString()));
    return true;
}

} // namespace qd::reports
