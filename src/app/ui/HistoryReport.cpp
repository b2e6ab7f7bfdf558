#include "HistoryReport.h"

#include "Messages.h"
#include "WindowContext.h"
#include "archive/Archive.h"
#include "export/WorkbookExport.h"
#include "reports/render/ChartedReport.h"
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

void SaveHistoryReport(WindowContext &ctx, const archive::HistoryRange &range, const charts::Limits &limits)
{
    const auto info = ctx.archive ? ctx.archive->recorder(range.recorderId) : std::nullopt;
    if (!info || !range.from || !range.to) {
        ShowMessage(ctx.window, PromptTitle(), Tr::tr("请先查询要写入报告的记录。"));
        return;
    }
    const ReportRecorder recorder = ReportRecorderOf(*info);
    const ReportPeriod period = SecondsPeriod(*range.from, *range.to);
    const QString data = QDir(ctx.programDir).filePath(QStringLiteral("data"));
    CreateNewDirectory(data);
    const QString suggested =
        QDir(data).filePath(QStringLiteral("%1-%2-%3.pdf").arg(Tr::tr("报告"), recorder.fileKey(), PeriodKey(period)));
    QString path = QFileDialog::getSaveFileName(ctx.window, Tr::tr("保存报告"), suggested, Tr::tr("PDF 文档 (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().toLower() != QLatin1String("pdf"))
        path += QStringLiteral(".pdf");

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const ReportRequest request{
        recorder,
        period,
        {archive::ChannelLabelFor(ctx.state->sensor1Type, 0), archive::ChannelLabelFor(ctx.state->sensor2Type, 1)},
        limits};
    const auto charted = BuildChartedReport(*ctx.archive, request, &error);
    const bool written = charted && WritePdfReport({*charted}, path, QDateTime::currentDateTime(), &error);
    QApplication::restoreOverrideCursor();
    if (!written) {
        ShowMessage(ctx.window, PromptTitle(), Tr::tr("报告未能生成：%1").arg(error), QMessageBox::Warning);
        return;
    }
    ShowMessage(ctx.window, PromptTitle(), Tr::tr("报告已生成，文件所在位置为") + QDir::toNativeSeparators(path));
}

} // namespace qd::ui
