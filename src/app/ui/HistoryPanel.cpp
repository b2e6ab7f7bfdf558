/*
 * Turns the choices on the history tab into questions for the record archive and puts the answers
 * into the table, the chart, the summary line and the exported files. ask() carries work to the
 * archive's thread and brings the result back. The usual path is refresh(), recorderChosen(),
 * query(), then showTable() and, when its page is open, showChart(). m_range holds the accepted
 * question and m_shown the query behind the listed table, so exports wait for an answer while
 * reports need a range. Counters taken when a list, table or chart is asked for let late answers
 * be recognised and dropped.
 */
#include "HistoryPanel.h"

#include "ChartLimitsStore.h"
#include "ChartPanels.h"
#include "ChartRecordView.h"
#include "FileDialogs.h"
#include "HistoryReport.h"
#include "Messages.h"
#include "OutsideValueDelegate.h"
#include "WindowContext.h"
#include "archive/ArchiveImport.h"
#include "archive/ArchiveWorker.h"
#include "archive/HistoryExport.h"
#include "archive/HistoryModel.h"
#include "chartview/HistoryChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <climits>

namespace {
// The texts of this file for the translations (context "qd::ui::HistoryPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::HistoryPanel)
};
} // namespace

namespace qd::ui {

using namespace qd::archive;

namespace {

// Gives "-" for a missing time; otherwise the ISO text with its "T" turned into a space.
QString Shown(const std::optional<qint64> &t)
{
    return t ? IsoTime(*t).replace(u'T', u' ') : QStringLiteral("-");
}

// An answer from the archive's thread; no value when the archive is not open.
template <typename R> struct Asked {
    // R may itself be an optional, as with recorder(id). The outer one then tells whether the
    // archive was open, the inner one whether it had such a recorder.
    std::optional<R> value;
    QString why; // why the archive is not open, when it says
};

struct RecorderList {
    QVector<RecorderInfo> all;
    QString error;
};

// The table's query with the summary of its range, and the count of the records outside
// the limits when only that is asked besides.
struct TableAnswer {
    // Shared because the table model and a later export both work from this same query.
    std::shared_ptr<const HistoryQuery> query;
    std::optional<HistorySummary> summary;
    // Stays empty when no limit is set or when the table itself lists just the records outside the
    // limits.
    std::optional<HistorySummary> outside;
    QString error;
};

struct ChartAnswer {
    std::optional<charts::RecordSeries> series;
    QString error;
};

struct Renamed {
    bool ok = false;
    QString error;
};

} // namespace

// The widgets come from ctx.ui and are not created here; the model is a child of the panel. ctx is
// kept by reference, also for use in later answers, so it has to outlive the panel.
HistoryPanel::HistoryPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_page(ctx.ui.history.page), m_recorder(ctx.ui.history.cboHistoryRecorder),
      m_name(ctx.ui.history.txtHistoryName), m_from(ctx.ui.history.dtHistoryFrom), m_to(ctx.ui.history.dtHistoryTo),
      m_outside(ctx.ui.history.chkHistoryOutside), m_views(ctx.ui.history.tabHistoryView),
      m_table(ctx.ui.history.tblHistory), m_chart(ctx.ui.history.chartHistory),
      m_summary(ctx.ui.history.lblHistorySummary), m_model(new HistoryModel(this))
{
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const HistoryTab &ui = ctx.ui.history;
    connect(ui.cmdHistoryRefresh, &QPushButton::clicked, this, &HistoryPanel::refresh);
    connect(ui.cmdHistoryQuery, &QPushButton::clicked, this, &HistoryPanel::query);
    connect(ui.cmdHistoryXls, &QPushButton::clicked, this, &HistoryPanel::exportWorkbook);
    connect(ui.cmdHistoryCsv, &QPushButton::clicked, this, &HistoryPanel::exportCsv);
    connect(ui.cmdHistoryRename, &QPushButton::clicked, this, &HistoryPanel::rename);
    connect(ui.cmdHistoryReport, &QPushButton::clicked, this, &HistoryPanel::report);
    connect(ui.cmdHistoryImport, &QPushButton::clicked, this, &HistoryPanel::importFiles);
    // activated comes from the operator's choice, not from setCurrentIndex(), so refresh() has to
    // call recorderChosen() itself when it changes the recorder.
    connect(m_recorder, &QComboBox::activated, this, &HistoryPanel::recorderChosen);
    // Before the first query there is no range, and showTable() dereferences m_range, so ticking
    // the box then has no effect until a query is made.
    connect(m_outside, &QCheckBox::toggled, this, [this] {
        if (m_range)
            showTable();
    });
    connect(m_views, &QTabWidget::currentChanged, this, &HistoryPanel::showChartWhenOpen);
    // Pages of the table arrive outside ask(), so their errors and the end of their fetching have
    // to be picked up here.
    connect(m_model, &HistoryModel::fetched, this, [this] {
        if (!m_model->lastError().isEmpty())
            m_summary->setText(m_model->lastError());
        showBusy();
    });

    // The chart draws the alarm limits of every chart of the window; changed limits change
    // the records outside them.
    m_chart->setRecords({}, chartview::HistoryChartChannels(ctx.state->sensor1Type, ctx.state->sensor2Type));
    m_chart->setPictureFolder(DataFolder(ctx));
    // Values outside the alarm limits of the chosen recorder stand out in the table.
    m_table->setItemDelegate(new OutsideValueDelegate(m_table));
    // A window may have no limits store. chartLimits() then gives empty limits, and the chart's
    // limits button is left unconnected.
    if (auto *store = ChartLimitsStore::of(ctx)) {
        m_chart->canvas()->setLimits(chartLimits());
        connect(store, &ChartLimitsStore::changed, this, [this] {
            m_chart->canvas()->setLimits(chartLimits());
            if (m_range)
                showTable();
        });
        connect(m_chart, &ChartRecordView::limitsPressed, this, [this, store] {
            const chartview::ChartChannels channels = m_chart->canvas()->channels();
            EditChartLimits(m_ctx.window, store, {channels[0].title, channels[1].title}, chosenRecorder());
        });
    }

    // The list is read when the tab is opened, so downloads made meanwhile show.
    QTabWidget *tabs = ctx.ui.SSTab1;
    // showRecorder() relies on this handler: it switches the tab and leaves the reading of the
    // list to it.
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int index) {
        if (tabs->widget(index) == m_page)
            refresh();
    });
}

// Two sources count: questions sent through ask(), and pages the model fetches by itself while the
// table scrolls.
bool HistoryPanel::busy() const
{
    return m_asking > 0 || m_model->fetching();
}

void HistoryPanel::showBusy()
{
    if (busy())
        m_page->setCursor(Qt::BusyCursor);
    else
        m_page->unsetCursor();
}

// With no archive object, done runs at once, inside this call; otherwise it runs later, when the
// answer arrives. Callers therefore set their state and counters before asking, and done has to
// cope with both cases.
template <typename Work, typename Done> void HistoryPanel::ask(Work work, Done done)
{
    using R = std::invoke_result_t<Work, Archive &>;
    if (!m_ctx.archive) {
        m_summary->setText(Tr::tr("记录存档未打开。"));
        done(std::optional<R>());
        return;
    }
    // Raised here and lowered once in the answer, so several questions can overlap and the cursor
    // stays busy until the last is answered.
    ++m_asking;
    showBusy();
    m_ctx.archive->run(
        [work](Archive &a) {
            // Whether the archive is open is checked on its own thread, right before the work, so
            // the work never runs on a closed archive.
            Asked<R> r;
            if (a.isOpen())
                r.value.emplace(work(a));
            else
                r.why = a.error();
            return r;
        },
        this,
        [this, done](Asked<R> r) mutable {
            --m_asking;
            if (!r.value)
                m_summary->setText(r.why.isEmpty() ? Tr::tr("记录存档未打开。")
                                                   : Tr::tr("记录存档未打开：%1").arg(r.why));
            // The busy cursor is worked out after done, so a further question asked inside done is
            // already counted.
            done(std::move(r.value));
            showBusy();
        });
}

void HistoryPanel::showRecorder(qint64 recorderId)
{
    // Stored before the tab is switched, because the switch itself triggers refresh(), whose
    // answer picks this up.
    m_wanted = recorderId;
    QTabWidget *tabs = m_ctx.ui.SSTab1;
    if (tabs->currentWidget() == m_page)
        refresh();
    else
        tabs->setCurrentWidget(m_page); // its list is read when it opens
}

void HistoryPanel::refresh()
{
    // If two refreshes overlap, say numbers 4 and 5, the answer to 4 finds m_listAsked at 5 and is
    // dropped. It returns before touching m_wanted, so the wish is still there for answer 5.
    const quint64 asked = ++m_listAsked;
    ask(
        [](Archive &a) {
            RecorderList l;
            l.all = a.recorders(&l.error);
            return l;
        },
        [this, asked](std::optional<RecorderList> l) {
            if (asked != m_listAsked || !l)
                return;
            // A recorder asked for by showRecorder() is shown afresh, the one chosen kept.
            const bool wanted = m_wanted > 0;
            // Read before clear(), which would lose the current item's id. The exchange uses up
            // the wish, so the next refresh goes back to keeping the chosen recorder.
            const qint64 chosen = wanted ? std::exchange(m_wanted, 0) : m_recorder->currentData().toLongLong();
            m_recorder->clear();
            m_listed.clear();
            for (const RecorderInfo &r : l->all) {
                // The id travels as the item's data; the other methods find the recorder by it,
                // not by its name or place. The count is capped because %n takes an int.
                m_recorder->addItem(
                    Tr::tr("%1（%n 条）", nullptr, int(std::min<qint64>(r.records, INT_MAX))).arg(r.name), r.id);
                m_listed.insert(r.id, r);
            }
            // Which recorder each place reached last, for the limits of the recorder on the line.
            if (ChartLimitsStore *store = ChartLimitsStore::of(m_ctx))
                store->recordersSeen(l->all);
            if (!l->error.isEmpty()) {
                m_summary->setText(l->error);
                return;
            }
            // An empty archive leaves nothing to show, so table, range and exportable query go
            // together. Raising both counters keeps answers still on their way from filling the
            // table or chart again.
            if (l->all.isEmpty()) {
                m_model->clear();
                m_range.reset();
                m_shown.reset();
                m_chartStale = false;
                ++m_tableAsked;
                ++m_chartAsked;
                m_chart->setRecords({}, m_chart->canvas()->channels());
                m_summary->setText(Tr::tr("存档中还没有记录：每次下载的记录都会存入存档。"));
                return;
            }
            // On the first read the combo box has no item, so chosen is 0. Unless an id matches,
            // findData() gives -1, the first recorder is taken and recorderChosen() queries it.
            // When the old choice is found and none was wanted, the dates and the table stay as
            // they are.
            const int again = m_recorder->findData(chosen);
            m_recorder->setCurrentIndex(again >= 0 ? again : 0);
            if (again < 0 || wanted)
                recorderChosen();
        });
}

void HistoryPanel::recorderChosen()
{
    const qint64 id = m_recorder->currentData().toLongLong();
    if (m_recorder->currentIndex() < 0)
        return;
    // The recorder is read afresh, because its first and last times may have moved since the list
    // was filled.
    ask([id](Archive &a) { return a.recorder(id); },
        [this, id](std::optional<std::optional<RecorderInfo>> info) {
            // Another recorder chosen meanwhile asks for its own.
            if (!info || !*info || m_recorder->currentData().toLongLong() != id)
                return;
            const RecorderInfo &r = **info;
            m_name->setText(r.name);
            // The whole span of the recorder's records to begin with.
            if (r.firstAt)
                m_from->setDate(QDateTime::fromSecsSinceEpoch(*r.firstAt, Qt::UTC).date());
            // The times are read as UTC here and turned back as UTC in range(), so the computer's
            // time zone cannot shift a day. A recorder without a time leaves the date box
            // unchanged.
            if (r.lastAt)
                m_to->setDate(QDateTime::fromSecsSinceEpoch(*r.lastAt, Qt::UTC).date());
            // Comes last because query() takes its range from the two date boxes just set.
            query();
        });
}

std::optional<HistoryRange> HistoryPanel::range() const
{
    if (m_recorder->currentIndex() < 0)
        return std::nullopt;
    // With 1 March in both boxes the range runs from 1 March 00:00 to 2 March 00:00, one full day.
    // query() dereferences both ends, so both are assigned here.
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

// Answers from the list read last, without asking the archive, so it can be used directly on this
// thread. There is no value while no listed recorder is chosen.
std::optional<LimitsRecorder> HistoryPanel::chosenRecorder() const
{
    const auto found = m_listed.constFind(m_recorder->currentData().toLongLong());
    if (m_recorder->currentIndex() < 0 || found == m_listed.cend())
        return std::nullopt;
    return LimitsRecorder{{found->id, found->key.port, found->key.station}, found->name};
}

charts::Limits HistoryPanel::chartLimits() const
{
    const ChartLimitsStore *store = ChartLimitsStore::of(m_ctx);
    const auto chosen = chosenRecorder();
    return store ? store->limitsFor(chosen ? std::optional(chosen->recorder) : std::nullopt) : charts::Limits{};
}

// One channel with a limit is enough for a value. The empty result lets showTable() tell "no
// limits set" from "limits set, but no record outside them".
std::optional<ChannelValueLimits> HistoryPanel::limits() const
{
    const charts::Limits set = chartLimits();
    if (!set[0].isSet() && !set[1].isSet())
        return std::nullopt;
    return chartview::HistoryLimitsOf(set);
}

void HistoryPanel::query()
{
    const auto r = range();
    // The work does nothing; it is asked for the side effect that ask() reports a closed or absent
    // archive in the summary. The plea to choose a recorder follows only when the archive is open.
    if (!r) {
        // With no archive the list is empty: say why rather than ask for a recorder.
        ask([](Archive &) { return true; },
            [this](std::optional<bool> open) {
                if (open)
                    m_summary->setText(Tr::tr("请先选择记录仪。"));
            });
        return;
    }
    // The end is already the day after "到", so equal dates pass. From 5 March to 4 March makes
    // both ends 5 March 00:00, which is why equality is refused too.
    if (*r->from >= *r->to) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("“从”的日期不能晚于“到”的日期。"), QMessageBox::Warning);
        return;
    }
    // Set only after the checks, so refused dates leave the earlier range, table and chart in
    // place.
    m_range = r;
    m_chartStale = true;
    m_chart->canvas()->setLimits(chartLimits()); // the chosen recorder's
    ++m_chartAsked;                              // a chart still coming is of the range before
    showTable();
    showChartWhenOpen();
}

// Needs m_range to be set. It is also called when the limits or the tick box change, with the
// range itself unchanged.
void HistoryPanel::showTable()
{
    HistoryRange r = *m_range;
    const auto set = limits();
    const bool outsideOnly = m_outside->isChecked();
    if (outsideOnly)
        r.outsideOf = set.value_or(ChannelValueLimits{}); // no limit set: nothing is outside
    // The extra count is needed only when all records are listed and limits exist; with the box
    // ticked, the table's own summary already is that count.
    std::optional<HistoryRange> outside;
    if (!outsideOnly && set) {
        outside = *m_range;
        outside->outsideOf = *set;
    }
    const quint64 asked = ++m_tableAsked;
    // Dropped at once, so an export pressed while the answer is awaited is refused instead of
    // writing the previous table.
    m_shown.reset();
    m_model->clear();
    m_summary->setText(QStringLiteral("…"));
    ask(
        [r, outside](Archive &a) {
            TableAnswer t;
            t.query = std::make_shared<const HistoryQuery>(a, r);
            t.summary = t.query->summary(&t.error);
            // Runs only after the first summary succeeded, so the error of a failed first one is
            // not overwritten.
            if (t.summary && outside)
                t.outside = HistoryQuery(a, *outside).summary(&t.error);
            return t;
        },
        [this, asked, outsideOnly, set](std::optional<TableAnswer> t) {
            if (asked != m_tableAsked || !t)
                return;
            m_shown = t->query;
            // These are the limits taken when the question was asked, so the marked values agree
            // with the counts in the summary.
            m_model->setLimits(set);
            m_model->setQuery(m_ctx.archive, m_shown, labels());
            const auto &s = t->summary;
            // The table has already been given its query by now; a failed count replaces just the
            // summary text with the error.
            if (!s || (set && !outsideOnly && !t->outside)) {
                m_summary->setText(t->error);
                return;
            }
            QString text;
            if (outsideOnly && !set)
                text = Tr::tr("尚未设置报警限值（图表页的“报警限值…”），没有超限记录");
            else
                text =
                    Tr::tr("%1共 %n 条，第一条 %2，最后一条 %3", nullptr, int(std::min<qint64>(s->count, INT_MAX)))
                        .arg(outsideOnly ? Tr::tr("超出报警限值的记录") : QString(), Shown(s->first), Shown(s->last));
            if (t->outside)
                text += Tr::tr("；超出报警限值 %n 条", nullptr,
                               int(std::min<qint64>(t->outside->count + t->outside->undated, INT_MAX)));
            // Undated records are told apart from the count: 120 dated and 3 undated give "共 120
            // 条" and then "另有 3 条". The figure for records outside the limits adds both kinds, so
            // 4 dated and 1 undated give 5.
            if (s->undated > 0)
                text += Tr::tr("；另有 %n 条记录的时间不是有效日期，列在最后", nullptr,
                               int(std::min<qint64>(s->undated, INT_MAX)));
            m_summary->setText(text + Tr::tr("。"));
        });
}

// Called after a query and whenever the inner page changes. Reading the series is put off until
// the chart page is open, and the stale flag remembers that it is still owed.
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
    m_chartStale = false;
    // The stale flag is cleared when asking, not when the answer comes, so switching pages
    // meanwhile does not ask for the same chart twice.
    const quint64 asked = ++m_chartAsked;
    ask(
        [range = *m_range](Archive &a) {
            ChartAnswer c;
            c.series = chartview::HistorySeries(HistoryQuery(a, range), &c.error);
            return c;
        },
        [this, asked](std::optional<ChartAnswer> c) {
            if (asked != m_chartAsked)
                return;
            if (!c) {
                // The archive was not open, so the chart is still owed and the next opening of its
                // page asks again.
                m_chartStale = true;
                return;
            }
            if (!c->series) {
                m_chart->setRecords({}, m_chart->canvas()->channels());
                m_summary->setText(c->error);
                return;
            }
            // Looked up before the series is moved from in the next statement.
            const bool empty = c->series->isEmpty();
            m_chart->setRecords(std::make_shared<charts::RecordSeries>(std::move(*c->series)),
                                chartview::HistoryChartChannels(m_ctx.state->sensor1Type, m_ctx.state->sensor2Type));
            // Nothing in the range: an empty chart of the range asked for.
            if (empty && m_range && m_range->from && m_range->to)
                m_chart->canvas()->showRange(chartview::ChartTimeOfRecorderSeconds(*m_range->from),
                                             chartview::ChartTimeOfRecorderSeconds(*m_range->to));
        });
}

void HistoryPanel::exportWorkbook()
{
    exportAs(Export::Workbook, {});
}

void HistoryPanel::exportCsv()
{
    exportAs(Export::Csv, {});
}

// typed is empty on the first call and holds the failed path on a repeat. The method calls itself
// after each failed write, and cancelling the dialog ends the round.
void HistoryPanel::exportAs(Export kind, const QString &typed)
{
    // Also true while a query is still being answered, since showTable() clears m_shown.
    if (!m_shown) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("请先查询要导出的记录。"));
        return;
    }
    const bool workbook = kind == Export::Workbook;
    // The dialog starts in the data folder with a name not yet taken, or, after a file
    // that could not be written, with the name the operator typed.
    SaveFileRequest request;
    request.title = workbook ? Tr::tr("导出EXCEL") : Tr::tr("导出CSV");
    request.path = !typed.isEmpty() ? typed
                   : workbook       ? NewWorkbookPath(m_ctx.programDir)
                                    : NewCsvPath(m_ctx.programDir);
    request.filter = workbook ? Tr::tr("EXCEL 工作簿 (*.xls)") : Tr::tr("CSV 文件 (*.csv)");
    const QString path =
        AskSaveFileName(m_ctx.window, request, workbook ? QStringLiteral("xls") : QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The captured pointer keeps the listed query alive even if another replaces it in the panel
    // meanwhile. Labels and folder are read here, on this thread, before the work is handed over.
    ask(
        [query = m_shown, labels = labels(), path, workbook, dir = m_ctx.programDir](Archive &) {
            return workbook ? ExportWorkbookTo(*query, labels, path, dir) : ExportCsv(*query, labels, path);
        },
        [this, kind, path, workbook](std::optional<ExportDone> done) {
            if (!done)
                return;
            if (!done->ok) {
                ShowMessage(m_ctx.window, PromptTitle(), done->error, QMessageBox::Warning);
                exportAs(kind, path);
                return;
            }
            ShowMessage(m_ctx.window, PromptTitle(),
                        (workbook ? Tr::tr("EXCEL数据表已成功生成，文件所在位置为")
                                  : Tr::tr("CSV文件已成功生成，文件所在位置为")) +
                            QDir::toNativeSeparators(done->path));
        });
}

void HistoryPanel::report()
{
    if (!m_range) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("请先查询要导出的记录。"));
        return;
    }
    const ChartLimitsStore *store = ChartLimitsStore::of(m_ctx);
    const charts::Limits limits = store ? store->limits() : charts::Limits{};
    // Takes the recorder of the queried range, which can differ from the one now chosen in the box
    // if its own query has not run yet.
    ask([id = m_range->recorderId](Archive &a) { return a.recorder(id); },
        [this, range = *m_range, limits](std::optional<std::optional<RecorderInfo>> info) {
            if (!info)
                return;
            if (!*info) {
                ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("请先查询要导出的记录。"));
                return;
            }
            const auto job = AskHistoryReport(m_ctx, **info, range, limits);
            if (!job)
                return;
            // A second question, asked once the operator has settled the request: building reads
            // the archive on its thread, while writing happens back on this one.
            ask([request = job->request](Archive &a) { return BuildHistoryReport(a, request); },
                [this, job = *job](std::optional<BuiltReport> built) {
                    if (built)
                        WriteHistoryReport(m_ctx, job, std::move(*built));
                });
        });
}

void HistoryPanel::rename()
{
    if (m_recorder->currentIndex() < 0)
        return;
    // Id and name are copied when the button is pressed, so a later choice or edit cannot change
    // which recorder is renamed.
    ask(
        [id = m_recorder->currentData().toLongLong(), name = m_name->text()](Archive &a) {
            Renamed r;
            r.ok = a.renameRecorder(id, name, &r.error);
            return r;
        },
        [this](std::optional<Renamed> r) {
            if (!r)
                return;
            if (!r->ok) {
                ShowMessage(m_ctx.window, PromptTitle(), r->error, QMessageBox::Warning);
                return;
            }
            // Puts the new name into the list. The recorder stays chosen, so its dates and table
            // are not reset.
            refresh();
        });
}

namespace {

// A file read and matched on the archive's thread.
struct ImportFile {
    QString path;
    // Empty when the file could not be read; such a file still travels along so that the final
    // message names it.
    std::optional<RecordFile> file;
    QString error;
    // Empty when no single recorder was settled on for the records; the file then needs the
    // operator's choice.
    std::optional<RecorderInfo> matched;
};

struct ImportPlan {
    QVector<ImportFile> files;
    QVector<RecorderInfo> recorders;
};

struct ImportDone {
    QString path;
    std::optional<ImportOutcome> outcome; // none: the file was not read, or no recorder chosen
    QString error;
};

} // namespace

void HistoryPanel::importFiles()
{
    const QStringList paths = QFileDialog::getOpenFileNames(m_ctx.window, Tr::tr("导入文件"), m_ctx.programDir,
                                                            Tr::tr("记录文件 (*.txt *.xls);;所有文件 (*)"));
    if (!paths.isEmpty())
        importPaths(paths);
}

// Works in three steps: read and match the files on the archive's thread, ask the operator here
// about the unmatched ones, then import on the archive's thread. No dialog is opened from the
// archive's thread.
void HistoryPanel::importPaths(const QStringList &paths)
{
    ask(
        [paths](Archive &a) {
            ImportPlan plan;
            plan.recorders = a.recorders();
            for (const QString &path : paths) {
                ImportFile f{path, {}, {}, {}};
                f.file = ReadRecordFile(path, &f.error);
                if (f.file)
                    f.matched = MatchedRecorder(RecordersHolding(a, f.file->records, &f.error));
                plan.files.append(std::move(f));
            }
            return plan;
        },
        [this](std::optional<ImportPlan> plan) {
            if (!plan)
                return;
            // The files no recorder holds go to one recorder the operator chooses or names.
            const int unmatched = int(std::count_if(plan->files.begin(), plan->files.end(),
                                                    [](const ImportFile &f) { return f.file && !f.matched; }));
            std::optional<ImportTarget> chosen;
            if (unmatched > 0) {
                QStringList names;
                const QString shown = m_name->text();
                // Puts the recorder named in the name box first, so the dialog offers it. With A,
                // B, C listed and B shown, the list grows as A, then B A, then B A C.
                for (const RecorderInfo &r : plan->recorders)
                    names.insert(r.name == shown ? 0 : names.size(), r.name);
                QInputDialog dialog(m_ctx.window);
                dialog.setObjectName(QStringLiteral("dlgImportRecorder"));
                dialog.setWindowTitle(PromptTitle());
                dialog.setLabelText(
                    Tr::tr("%n 个文件的记录不在存档的任何记录仪中。\n存入哪台记录仪？（输入新的名称即建立新的记录仪）",
                           "", unmatched));
                dialog.setComboBoxItems(names);
                dialog.setComboBoxEditable(true);
                if (names.isEmpty())
                    dialog.setTextValue(QString());
                // Cancelling or a blank name leaves chosen empty. Matched files are still
                // imported, and the others are reported as having no recorder.
                if (dialog.exec() == QDialog::Accepted && !dialog.textValue().trimmed().isEmpty()) {
                    const QString name = dialog.textValue().trimmed();
                    // Id 0 with a name stands for a recorder to be made; a name that is already
                    // listed is replaced by that recorder's id.
                    ImportTarget t{0, name};
                    for (const RecorderInfo &r : plan->recorders)
                        if (r.name == name)
                            t = ImportTarget{r.id, {}};
                    chosen = t;
                }
            }
            ask(
                [files = plan->files, chosen, user = m_ctx.user](Archive &a) {
                    QVector<ImportDone> done;
                    // A copy that changes during the loop. For three unmatched files and a new
                    // name, the first carries id 0; if it succeeds and gets id 7, the other two go
                    // to 7. After a failure the name is kept for the next file.
                    std::optional<ImportTarget> target = chosen;
                    for (const ImportFile &f : files) {
                        ImportDone d{f.path, {}, f.error};
                        if (f.file && (f.matched || target)) {
                            d.outcome = ImportRecordFile(a, *f.file,
                                                         f.matched ? ImportTarget{f.matched->id, {}} : *target, user);
                            // A new recorder is made once; the next file joins it.
                            if (!f.matched && target->recorderId == 0 && d.outcome->ok)
                                target = ImportTarget{d.outcome->recorderId, {}};
                        }
                        done.append(std::move(d));
                    }
                    return done;
                },
                [this](std::optional<QVector<ImportDone>> done) {
                    if (!done)
                        return;
                    QStringList lines;
                    bool failed = false;
                    for (const ImportDone &d : *done) {
                        const QString name = QFileInfo(d.path).fileName();
                        if (d.outcome && d.outcome->ok) {
                            lines << Tr::tr("%1：%2（记录仪“%3”）")
                                         .arg(name, ImportSummary(*d.outcome), d.outcome->recorderName);
                            continue;
                        }
                        failed = true;
                        // The order goes from the latest stage back: an import that was tried
                        // gives its own error, then comes the reading error, and with neither the
                        // cause is that no recorder was chosen.
                        const QString why = d.outcome            ? d.outcome->error
                                            : !d.error.isEmpty() ? d.error
                                                                 : Tr::tr("没有选择记录仪");
                        lines << Tr::tr("%1：未导入，没有存入任何记录（%2）").arg(name, why);
                    }
                    // One box covers all files, and a single failed file is enough to make it a
                    // warning.
                    ShowMessage(m_ctx.window, PromptTitle(), lines.join(u'\n'),
                                failed ? QMessageBox::Warning : QMessageBox::Information);
                    // Runs even after failures, because other files may have added records or a
                    // new recorder to the list.
                    refresh();
                });
        });
}

} // namespace qd::ui
