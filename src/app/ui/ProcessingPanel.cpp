/*
 * Decodes the raw record text of one box into listing lines in another and, on request, into a
 * workbook, while a progress panel counts along. Both ways in take the same path: beginRun clears
 * the listing and announces the run, listRecords decodes record by record, endRun hides the panel
 * and announces the end. Lines gather in a ListingBatch and reach the box in pieces, with events
 * processed in between so the window can repaint. The controls can therefore change during a run:
 * the record limit is read again, while the raw text is taken once at the start.
 */
#include "ProcessingPanel.h"

#include "ChartLimitsStore.h"
#include "DownloadProgress.h"
#include "Messages.h"
#include "OutsideValueDelegate.h"
#include "RecordsPanelGuard.h"
#include "WindowContext.h"
#include "export/RecordDecoder.h"
#include "export/WorkbookExport.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>

namespace {
// The texts of this file for the translations (context "qd::ui::ProcessingPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ProcessingPanel)
};
} // namespace

namespace qd::ui {

namespace {
// The listing is appended in batches; the window repaints between them.
constexpr int RepaintEveryMs = 40;

// Listing lines ready for the box (one line end each), with the places of the values
// outside their alarm limits.
struct ListingBatch {
    QString text;
    QVector<std::pair<int, int>> outside; // start in text, length
};

// The places of the values are counted, not searched for, so this depends on ListingLine writing
// the timestamp, one separator, then the values as FormatListingValue gives them with one
// character between them. In an empty batch, a timestamp of 19 characters and values of 4 and 5
// characters give starts of 20 and 25.
void AddLine(ListingBatch &batch, const ListedRecord &record, const charts::Limits &limits)
{
    int at = int(batch.text.size() + record.timestamp.size()) + 1;
    QString line = ListingLine(record);
    // A line end takes one position in the text document; two characters here would shift the
    // marks of the batch's later lines.
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    batch.text += line;
    for (int c = 0; c < record.values.size(); ++c) {
        const int length = int(FormatListingValue(record.values[c]).size());
        // The channel test comes first so that limits is not read past its end; values of further
        // channels are listed but never marked.
        if (c < charts::kChartChannels &&
            charts::CheckLimits(limits[std::size_t(c)], record.values[c]) != charts::LimitSide::Inside)
            batch.outside.append({at, length});
        at += length + 1;
    }
}

void AppendListing(QPlainTextEdit *box, ListingBatch batch)
{
    if (batch.text.isEmpty())
        return;
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    // Turns places in the batch into places in the document: a value at 20 in a batch inserted at
    // 300 is marked from 320.
    const int base = cursor.position();
    // The plain format is given explicitly so that new text does not take over the red of a marked
    // value before it.
    cursor.insertText(batch.text, QTextCharFormat());
    // Values outside their limits stand out, as in the history's table.
    QTextCharFormat red;
    red.setForeground(OutsideValueDelegate::textColour());
    red.setBackground(OutsideValueDelegate::groundColour());
    red.setFontWeight(QFont::Bold);
    for (const auto &[start, length] : batch.outside) {
        cursor.setPosition(base + start);
        cursor.setPosition(base + start + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(red);
    }
}
} // namespace

QString ProcessingPanel::RecordLimitMessage()
{
    return Tr::tr("“条数”中不是数字，处理已停止。请在“条数”中填入记录条数（0 表示全部处理）。");
}

ProcessingPanel::ProcessingPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_receive(ctx.ui.records.txtReceive), m_listing(ctx.ui.records.txtHaveDone),
      m_panel(ctx.ui.records.PicCounter), m_counter(ctx.ui.records.lblCountIC), m_total(ctx.ui.records.Label4_3),
      m_caption(ctx.ui.records.Label5_0)
{
    setObjectName(QStringLiteral("processingPanel"));
    connect(ctx.ui.records.Command3, &QPushButton::clicked, this, [this] { processRecords(); });
    connect(ctx.ui.records.Command4, &QPushButton::clicked, this, [this] { m_receive->clear(); });
    connect(ctx.ui.records.cmdClearShow, &QPushButton::clicked, this, [this] {
        m_receive->clear();
        m_listing->clear();
    });
    connect(ctx.ui.records.cmdDoWithData, &QPushButton::clicked, this, &ProcessingPanel::exportWorkbook);
}

// Returns the decoder's total, which is negative for an empty source. The panel is shown and
// runStarted sent even then, so the caller must still reach endRun. A total of 0 goes on as a
// normal run that lists nothing.
int ProcessingPanel::beginRun(const RecordDecoder &decoder)
{
    m_listing->clear();
    m_panel->show();
    m_caption->setText(Tr::tr("正在处理"));
    const int n = decoder.total();
    m_total->setText(Tr::tr("共%1条").arg(n));
    m_counter->setText(QStringLiteral("1"));
    DownloadProgress::of(m_ctx.window)->begin(std::max(n, 0));
    emit runStarted();
    return n;
}

// May be called again for a run that has ended: the panel's hidden flag tells whether the run is
// still open, so a repeat sends no second runFinished. isHidden is asked because a panel on a tab
// that is not in front is invisible without being hidden.
void ProcessingPanel::endRun()
{
    DownloadProgress::of(m_ctx.window)->finish();
    const bool wasShown = !m_panel->isHidden();
    m_panel->hide();
    if (wasShown)
        emit runFinished();
}

void ProcessingPanel::showEmptySource()
{
    endRun();
    ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("数据源为空，请先读取记录仪数据!"));
}

// Done leaves endRun to the caller; BadLimit means the run has been ended and the operator told.
// The hook may be empty; otherwise it gets each decoded record before recordListed is sent.
ProcessingPanel::LoopEnd ProcessingPanel::listRecords(const RecordDecoder &decoder,
                                                      const std::function<void(const ListedRecord &)> &hook)
{
    QLineEdit *recordBox = m_ctx.ui.records.txtRecord;
    auto *progress = DownloadProgress::of(m_ctx.window);
    // The record count limit is read again whenever the window has processed events,
    // the only time the operator can change it.
    std::optional<long long> limit = ReadWholeNumber(recordBox->text());
    // The alarm limits of the recorder on the line, the one the records were read from.
    const ChartLimitsStore *store = ChartLimitsStore::of(m_ctx);
    const charts::Limits alarms = store ? store->limitsFor(RecorderOnLine(m_ctx)) : charts::Limits{};
    ListingBatch batch;
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    const int total = decoder.total();
    for (int n = 1; n <= total; ++n) {
        // Tested before decoding, so a bad limit at the start lists nothing. When it turns bad
        // midway, the lines gathered so far still reach the box.
        if (!limit) {
            AppendListing(m_listing, std::exchange(batch, {}));
            m_counter->setText(QString::number(n));
            endRun();
            ShowMessage(m_ctx.window, PromptTitle(), RecordLimitMessage(), QMessageBox::Warning);
            return LoopEnd::BadLimit;
        }
        // A limit of 0 or less lists everything. With a limit of 5 and 12 records, 1 to 5 are
        // listed and the loop leaves at 6, the number the counter then shows.
        if (*limit > 0 && n > *limit) {
            m_counter->setText(QString::number(n));
            break;
        }
        // A record that does not decode is left out of the listing but keeps its number, so it
        // still counts towards the limit and the progress.
        if (const std::optional<ListedRecord> record = decoder.decode(n)) {
            AddLine(batch, *record, alarms);
            if (hook)
                hook(*record);
            emit recordListed(*record);
        }
        if (sinceRepaint.elapsed() >= RepaintEveryMs || n == total) {
            AppendListing(m_listing, std::exchange(batch, {}));
            m_counter->setText(QString::number(n));
            progress->step(n);
            QCoreApplication::processEvents();
            // Restarted after the events, so the time they took does not shorten the next batch.
            sinceRepaint.restart();
            limit = ReadWholeNumber(recordBox->text());
        }
    }
    // A stop at the limit can leave lines in the batch; after a full run it is empty and nothing
    // is added.
    AppendListing(m_listing, std::move(batch));
    return LoopEnd::Done;
}

bool ProcessingPanel::processRecords()
{
    RecordsWorkScope busy(RecordsWork::of(m_ctx));
    const RecordDecoder decoder(m_receive->toPlainText(), m_ctx.state ? m_ctx.state->channelCount : 2);
    if (beginRun(decoder) < 0) {
        showEmptySource();
        return false;
    }
    const LoopEnd end = listRecords(decoder, {});
    // After BadLimit this is a repeat call, which endRun allows.
    endRun();
    return end == LoopEnd::Done;
}

void ProcessingPanel::exportWorkbook()
{
    RecordsWorkScope busy(RecordsWork::of(m_ctx));
    const int channels = m_ctx.state ? m_ctx.state->channelCount : 2;
    const RecordDecoder decoder(m_receive->toPlainText(), channels);
    // An empty source is told before anything is made on disk.
    if (beginRun(decoder) < 0) {
        showEmptySource();
        return;
    }
    WorkbookExport book(m_ctx.programDir, QDateTime::currentDateTime(), channels);
    // Prepared before the listing starts, so a locked or failed workbook ends the run with no
    // record listed.
    switch (book.prepare()) {
    case WorkbookExport::Status::Ok:
        break;
    case WorkbookExport::Status::Locked:
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("EXCEL已打开"));
        QCoreApplication::processEvents();
        endRun();
        return;
    case WorkbookExport::Status::FolderFailed:
    case WorkbookExport::Status::FileFailed: {
        endRun();
        const QString why = book.lastError();
        ShowMessage(m_ctx.window, PromptTitle(),
                    Tr::tr("无法创建EXCEL数据表%1").arg(why.isEmpty() ? QString() : Tr::tr("：") + why),
                    QMessageBox::Warning);
        return;
    }
    }
    // The hook may hold book by reference because listRecords uses it only until it returns.
    if (listRecords(decoder, [&book](const ListedRecord &r) { book.add(r); }) == LoopEnd::BadLimit)
        return; // neither saved nor reported as made
    endRun();
    QString error;
    if (book.save(&error) != WorkbookExport::Status::Ok) {
        ShowMessage(m_ctx.window, PromptTitle(),
                    Tr::tr("EXCEL数据表未能保存%1").arg(error.isEmpty() ? QString() : Tr::tr("：") + error),
                    QMessageBox::Warning);
        return;
    }
    const QString path = QDir::toNativeSeparators(QFileInfo(book.path()).absoluteFilePath());
    const bool open =
        AskYesNo(m_ctx.window, PromptTitle(),
                 Tr::tr("EXCEL数据表已成功生成，文件所在位置为") + path + Tr::tr("\n\n是否打开文件所在的文件夹？"));
    if (open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(book.path()).absolutePath()));
    QCoreApplication::processEvents();
    endRun();
}

} // namespace qd::ui
