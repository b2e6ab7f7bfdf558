#include "HistoryPanel.h"

#include "ChartLimitsStore.h"
#include "ChartRecordView.h"
#include "HistoryReport.h"
#include "Messages.h"
#include "WindowContext.h"
#include "archive/Archive.h"
#include "archive/HistoryExport.h"
#include "archive/HistoryModel.h"
#include "chartview/HistoryChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {
// The texts of this file for the translations (context "qd::ui::HistoryPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::HistoryPanel)
};
} // namespace

namespace qd::ui {

using namespace qd::archive;

namespace {

QString Shown(const std::optional<qint64> &t)
{
    return t ? IsoTime(*t).replace(u'T', u' ') : QStringLiteral("-");
}

} // namespace

HistoryPanel::HistoryPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_recorder(ctx.control<QComboBox>(QStringLiteral("cboHistoryRecorder"))),
      m_name(ctx.control<QLineEdit>(QStringLiteral("txtHistoryName"))),
      m_from(ctx.control<QDateEdit>(QStringLiteral("dtHistoryFrom"))),
      m_to(ctx.control<QDateEdit>(QStringLiteral("dtHistoryTo"))),
      m_outside(ctx.control<QCheckBox>(QStringLiteral("chkHistoryOutside"))),
      m_views(ctx.control<QTabWidget>(QStringLiteral("tabHistoryView"))),
      m_table(ctx.control<QTableView>(QStringLiteral("tblHistory"))),
      m_chart(ctx.control<ChartRecordView>(QStringLiteral("chartHistory"))),
      m_summary(ctx.control<QLabel>(QStringLiteral("lblHistorySummary"))), m_model(new HistoryModel(this))
{
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(ctx.control<QPushButton>(QStringLiteral("cmdHistoryRefresh")), &QPushButton::clicked, this,
            &HistoryPanel::refresh);
    connect(ctx.control<QPushButton>(QStringLiteral("cmdHistoryQuery")), &QPushButton::clicked, this,
            &HistoryPanel::query);
    connect(ctx.control<QPushButton>(QStringLiteral("cmdHistoryXls")), &QPushButton::clicked, this,
            &HistoryPanel::exportWorkbook);
    connect(ctx.control<QPushButton>(QStringLiteral("cmdHistoryCsv")), &QPushButton::clicked, this,
            &HistoryPanel::exportCsv);
    connect(ctx.control<QPushButton>(QStringLiteral("cmdHistoryRename")), &QPushButton::clicked, this,
            &HistoryPanel::rename);
    connect(ctx.control<QPushButton>(QStringLiteral("cmdHistoryReport")), &QPushButton::clicked, this,
            &HistoryPanel::report);
    connect(m_recorder, &QComboBox::activated, this, &HistoryPanel::recorderChosen);
    connect(m_outside, &QCheckBox::toggled, this, [this] {
        if (m_range)
            showTable();
    });
    connect(m_views, &QTabWidget::currentChanged, this, &HistoryPanel::showChartWhenOpen);

    // The chart draws the alarm limits of every chart of the window; changed limits change
    // the records outside them.
    m_chart->setRecords({}, chartview::HistoryChartChannels(ctx.state->sensor1Type, ctx.state->sensor2Type));
    if (auto *store = ChartLimitsStore::of(ctx)) {
        m_chart->canvas()->setLimits(store->limits());
        connect(store, &ChartLimitsStore::changed, this, [this](const charts::Limits &limits) {
            m_chart->canvas()->setLimits(limits);
            if (m_range)
                showTable();
        });
        connect(m_chart, &ChartRecordView::limitsPressed, this, [this, store] {
            const chartview::ChartChannels channels = m_chart->canvas()->channels();
            EditChartLimits(m_ctx.window, store, {channels[0].title, channels[1].title});
        });
    }

    // The list is read when the tab is opened, so downloads made meanwhile show.
    auto *tabs = ctx.control<QTabWidget>(QStringLiteral("SSTab1"));
    QWidget *page = m_views->parentWidget();
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs, page](int index) {
        if (tabs->widget(index) == page)
            refresh();
    });
}

bool HistoryPanel::archiveReady()
{
    if (m_ctx.archive && m_ctx.archive->isOpen())
        return true;
    const QString why = m_ctx.archive ? m_ctx.archive->error() : QString();
    m_summary->setText(why.isEmpty() ? Tr::tr("记录存档未打开。") : Tr::tr("记录存档未打开：%1").arg(why));
    return false;
}

void HistoryPanel::refresh()
{
    if (!archiveReady())
        return;
    const qint64 chosen = m_recorder->currentData().toLongLong();
    QString error;
    const QVector<RecorderInfo> all = m_ctx.archive->recorders(&error);
    m_recorder->clear();
    for (const RecorderInfo &r : all)
        m_recorder->addItem(Tr::tr("%1（%2 条）").arg(r.name).arg(r.records), r.id);
    if (!error.isEmpty()) {
        m_summary->setText(error);
        return;
    }
    if (all.isEmpty()) {
        m_model->clear();
        m_range.reset();
        m_shown.reset();
        m_chartStale = false;
        m_chart->setRecords({}, m_chart->canvas()->channels());
        m_summary->setText(Tr::tr("存档中还没有记录：每次下载的记录都会存入存档。"));
        return;
    }
    const int again = m_recorder->findData(chosen);
    m_recorder->setCurrentIndex(again >= 0 ? again : 0);
    if (again < 0)
        recorderChosen();
}

void HistoryPanel::recorderChosen()
{
    const auto info = m_ctx.archive ? m_ctx.archive->recorder(m_recorder->currentData().toLongLong()) : std::nullopt;
    if (!info)
        return;
    m_name->setText(info->name);
    // The whole span of the recorder's records to begin with.
    if (info->firstAt)
        m_from->setDate(QDateTime::fromSecsSinceEpoch(*info->firstAt, Qt::UTC).date());
    if (info->lastAt)
        m_to->setDate(QDateTime::fromSecsSinceEpoch(*info->lastAt, Qt::UTC).date());
    query();
}

std::optional<HistoryRange> HistoryPanel::range() const
{
    if (m_recorder->currentIndex() < 0)
        return std::nullopt;
    HistoryRange r{m_recorder->currentData().toLongLong()};
    r.from = SecondsOf(QDateTime(m_from->date(), QTime(0, 0), Qt::UTC));
    // The day in "到" is included.
    r.to = SecondsOf(QDateTime(m_to->date().addDays(1), QTime(0, 0), Qt::UTC));
    return r;
}

std::array<ChannelLabel, 2> HistoryPanel::labels() const
{
    return {ChannelLabelFor(m_ctx.state->sensor1Type, 0), ChannelLabelFor(m_ctx.state->sensor2Type, 1)};
}

std::optional<ChannelValueLimits> HistoryPanel::limits() const
{
    const ChartLimitsStore *store = ChartLimitsStore::of(m_ctx);
    if (!store || (!store->limits()[0].isSet() && !store->limits()[1].isSet()))
        return std::nullopt;
    return chartview::HistoryLimitsOf(store->limits());
}

void HistoryPanel::query()
{
    if (!archiveReady())
        return;
    const auto r = range();
    if (!r) {
        m_summary->setText(Tr::tr("请先选择记录仪。"));
        return;
    }
    if (*r->from >= *r->to) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("“从”的日期不能晚于“到”的日期。"), QMessageBox::Warning);
        return;
    }
    m_range = r;
    m_chartStale = true;
    showTable();
    showChartWhenOpen();
}

void HistoryPanel::showTable()
{
    HistoryRange r = *m_range;
    const auto set = limits();
    if (m_outside->isChecked())
        r.outsideOf = set.value_or(ChannelValueLimits{}); // no limit set: nothing is outside
    m_shown = std::make_shared<HistoryQuery>(*m_ctx.archive, r);
    m_model->setQuery(m_shown, labels());
    QString error;
    const auto s = m_shown->summary(&error);
    if (!s) {
        m_summary->setText(error);
        return;
    }
    QString text;
    if (m_outside->isChecked() && !set)
        text = Tr::tr("尚未设置报警限值（图表页的“报警限值…”），没有超限记录");
    else
        text = Tr::tr("%1共 %2 条，第一条 %3，最后一条 %4")
                   .arg(m_outside->isChecked() ? Tr::tr("超出报警限值的记录") : QString())
                   .arg(s->count)
                   .arg(Shown(s->first), Shown(s->last));
    if (!m_outside->isChecked() && set) {
        HistoryRange outside = *m_range;
        outside.outsideOf = *set;
        const auto o = HistoryQuery(*m_ctx.archive, outside).summary(&error);
        if (!o) {
            m_summary->setText(error);
            return;
        }
        text += Tr::tr("；超出报警限值 %1 条").arg(o->count + o->undated);
    }
    if (s->undated > 0)
        text += Tr::tr("；另有 %1 条记录的时间不是有效日期，列在最后").arg(s->undated);
    m_summary->setText(text + Tr::tr("。"));
    if (!m_model->lastError().isEmpty())
        m_summary->setText(m_model->lastError());
}

void HistoryPanel::showChartWhenOpen()
{
    if (m_views->currentWidget() != m_chart)
        return;
    // The sensor types may have changed since the chart was drawn ("保存设置").
    const chartview::ChartChannels now =
        chartview::HistoryChartChannels(m_ctx.state->sensor1Type, m_ctx.state->sensor2Type);
    const chartview::ChartChannels &shown = m_chart->canvas()->channels();
    if (now[0].title != shown[0].title || now[0].unit != shown[0].unit || now[1].title != shown[1].title ||
        now[1].unit != shown[1].unit)
        m_chart->canvas()->setChannels(now);
    if (m_chartStale && m_range)
        showChart();
}

void HistoryPanel::showChart()
{
    // The whole range, whatever the table lists: the limits show as lines on it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    auto series = chartview::HistorySeries(HistoryQuery(*m_ctx.archive, *m_range), &error);
    QApplication::restoreOverrideCursor();
    m_chartStale = false;
    if (!series) {
        m_chart->setRecords({}, m_chart->canvas()->channels());
        m_summary->setText(error);
        return;
    }
    m_chart->setRecords(std::make_shared<charts::RecordSeries>(std::move(*series)),
                        chartview::HistoryChartChannels(m_ctx.state->sensor1Type, m_ctx.state->sensor2Type));
}

void HistoryPanel::exportWorkbook()
{
    if (!m_shown) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("请先查询要导出的记录。"));
        return;
    }
    const ExportDone done = ExportWorkbook(*m_shown, m_ctx.programDir);
    if (!done.ok) {
        ShowMessage(m_ctx.window, PromptTitle(), done.error, QMessageBox::Warning);
        return;
    }
    ShowMessage(m_ctx.window, PromptTitle(),
                Tr::tr("EXCEL数据表已成功生成，文件所在位置为") + QDir::toNativeSeparators(done.path));
}

void HistoryPanel::exportCsv()
{
    if (!m_shown) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("请先查询要导出的记录。"));
        return;
    }
    const QString candidate = NewCsvPath(m_ctx.programDir);
    const ExportDone done = ExportCsv(*m_shown, labels(), candidate);
    if (!done.ok) {
        ShowMessage(m_ctx.window, PromptTitle(), done.error, QMessageBox::Warning);
        return;
    }
    ShowMessage(m_ctx.window, PromptTitle(),
                Tr::tr("CSV文件已成功生成，文件所在位置为") + QDir::toNativeSeparators(done.path));
}

void HistoryPanel::report()
{
    if (!m_range) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("请先查询要导出的记录。"));
        return;
    }
    const ChartLimitsStore *store = ChartLimitsStore::of(m_ctx);
    SaveHistoryReport(m_ctx, *m_range, store ? store->limits() : charts::Limits{});
}

void HistoryPanel::rename()
{
    if (!archiveReady() || m_recorder->currentIndex() < 0)
        return;
    QString error;
    if (!m_ctx.archive->renameRecorder(m_recorder->currentData().toLongLong(), m_name->text(), &error)) {
        ShowMessage(m_ctx.window, PromptTitle(), error, QMessageBox::Warning);
        return;
    }
    refresh();
}

} // namespace qd::ui
