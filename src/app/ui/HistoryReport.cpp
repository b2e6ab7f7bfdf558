/*
 * Turns the history range on screen into a PDF in three steps that hand values on:
 * AskHistoryReport collects the request and the path from the operator, BuildHistoryReport reads
 * the archive without touching the window, and WriteHistoryReport draws the file and shows the
 * outcome. A failed build travels on as an error text beside an empty report, so the last step is
 * where it is told.
 */
#include "HistoryReport.h"

#include "Messages.h"
#include "WindowContext.h"
#include "export/WorkbookExport.h"
#include "reports/render/PdfReport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// The texts of this file for the translations (context "qd::ui::HistoryReport").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::HistoryReport)
};
} // namespace

namespace qd::ui {

using namespace qd::reports;

std::optional<HistoryReportJob> AskHistoryReport(WindowContext &ctx, const archive::RecorderInfo &info,
                                                 const archive::HistoryRange &range, const charts::Limits &limits)
{
    // Both ends are dereferenced below, so this test has to come first.
    if (!range.from || !range.to) {
        ShowMessage(ctx.window, PromptTitle(), Tr::tr("请先查询要写入报告的记录。"));
        return std::nullopt;
    }
    const ReportRecorder recorder = ReportRecorderOf(info);
    const ReportPeriod period = SecondsPeriod(*range.from, *range.to);
    const QString data = QDir(ctx.programDir).filePath(QStringLiteral("data"));
    CreateNewDirectory(data);
    const QString suggested =
        QDir(data).filePath(QStringLiteral("%1-%2-%3.pdf").arg(Tr::tr("报告"), recorder.fileKey(), PeriodKey(period)));
    QString path = QFileDialog::getSaveFileName(ctx.window, Tr::tr("保存报告"), suggested, Tr::tr("PDF 文档 (*.pdf)"));
    if (path.isEmpty())
        return std::nullopt;
    // A name ending in .PDF is kept as typed, while "may" becomes "may.pdf" and "may.txt" becomes
    // "may.txt.pdf".
    if (QFileInfo(path).suffix().toLower() != QLatin1String("pdf"))
        path += QStringLiteral(".pdf");
    HistoryReportJob job;
    // The channel labels are copied from the window's state now, so the build step needs nothing
    // but the request and the archive.
    job.request = {
        recorder,
        period,
        {archive::ChannelLabelFor(ctx.state->sensor1Type, 0), archive::ChannelLabelFor(ctx.state->sensor2Type, 1)},
        limits};
    job.path = path;
    return job;
}

BuiltReport BuildHistoryReport(const archive::Archive &archive, const ReportRequest &request)
{
    BuiltReport built;
    built.charted = BuildChartedReport(archive, request, &built.error);
    return built;
}

void WriteHistoryReport(WindowContext &ctx, const HistoryReportJob &job, BuiltReport built)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Starts with the build's error: when there is no report, && skips the drawing and this text
    // is the one shown.
    QString error = built.error;
    const bool written =
        built.charted && WritePdfReport({*built.charted}, job.path, QDateTime::currentDateTime(), &error);
    // Restored before either message box opens, so the operator does not meet the box under a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        ShowMessage(ctx.window, PromptTitle(), Tr::tr("报告未能生成：%1").arg(error), QMessageBox::Warning);
        return;
    }
    ShowMessage(ctx.window, PromptTitle(), Tr::tr("报告已生成，文件所在位置为") + QDir::toNativeSeparators(job.path));
}

} // namespace qd::ui
