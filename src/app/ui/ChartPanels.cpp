/*
 * Connects the records chart and the live trend to the data, limits and channel titles of the
 * window. Listed records are gathered during a processing run and drawn in one go when it
 * finishes, while cyclic live reads are added one by one, checked against the limits and drawn at
 * once. Both charts take their limits from the shared store, for the recorder the line currently
 * reaches. The store must exist before the panels, and the processing and live panels must already
 * be in the window, because all of them are looked up there.
 */
#include "ChartPanels.h"

#include "ChartLimitsStore.h"
#include "ChartRecordView.h"
#include "LivePanel.h"
#include "ProcessingPanel.h"
#include "WindowContext.h"
#include "chartview/ChartCanvas.h"
#include "live/LiveCycle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {
// The texts of this file for the translations (context "qd::ui::ChartPanels").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ChartPanels)
};
} // namespace

namespace qd::ui {

using namespace qd::charts;

namespace {
// Beyond this many entries the oldest alarms are dropped from the list.
constexpr int kAlarmListLength = 100;
// The live trend's time axis before the first read, and at least after it.
constexpr qint64 kEmptyTrendMs = 60'000;
// Keeps the axis from shrinking to zero width after the first read, when the earliest and latest
// times are equal.
constexpr qint64 kShortestTrendMs = 10'000;

std::array<QString, 2> Titles(const chartview::ChartChannels &channels)
{
    return {channels[0].title, channels[1].title};
}
} // namespace

QString DataFolder(const WindowContext &ctx)
{
    return QDir(ctx.programDir).filePath(QStringLiteral("data"));
}

chartview::ChartChannels WindowChartChannels(const WindowContext &ctx)
{
    // Without a state the titles and units fall back to a default-constructed ChannelTitles.
    const ChannelTitles titles = ctx.state ? ctx.state->titles : ChannelTitles{};
    return {chartview::ChartChannel{titles.title[0], titles.unit[0]},
            chartview::ChartChannel{titles.title[1], titles.unit[1]}};
}

// Brings a chart's titles and units up to date each time the chart is shown, so changes made while
// it was hidden appear without a signal for them. It is a child of the view it watches and goes
// away with it.
ChartChannelsFollower::ChartChannelsFollower(const WindowContext &ctx, ChartRecordView *view)
    : QObject(view), m_ctx(ctx), m_view(view)
{
    view->installEventFilter(this);
}

bool ChartChannelsFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Show) {
        const chartview::ChartChannels now = WindowChartChannels(m_ctx);
        const chartview::ChartChannels &shown = m_view->canvas()->channels();
        // Titles and units are compared first so that an unchanged chart is not given its channels
        // again.
        if (now[0].title != shown[0].title || now[0].unit != shown[0].unit || now[1].title != shown[1].title ||
            now[1].unit != shown[1].unit)
            m_view->canvas()->setChannels(now);
    }
    // Returning false lets the show event carry on to the view; this filter only observes.
    return false;
}

void InstallChartPanels(WindowContext &ctx)
{
    // The store comes first because both panel constructors fetch it through
    // ChartLimitsStore::of() and use it at once. The window is the parent and owns all three.
    new ChartLimitsStore(ctx.programDir, ctx.window);
    new ChartDisplayPanel(ctx, ctx.window);
    new ChartTrendPanel(ctx, ctx.window);
}

// Collects records in m_builder between runStarted and runFinished and hands the chart a complete
// series at the end, so the chart is not redrawn for each record.
ChartDisplayPanel::ChartDisplayPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_view(ctx.ui.records.chartRecords)
{
    setObjectName(QStringLiteral("chartDisplayPanel"));
    new ChartChannelsFollower(ctx, m_view);
    auto *processing = ctx.window->findChild<ProcessingPanel *>();
    auto *store = ChartLimitsStore::of(ctx);
    // The limits of the recorder on the line, the one the records were read from.
    const auto applyLimits = [this, store] { m_view->canvas()->setLimits(store->limitsFor(RecorderOnLine(m_ctx))); };
    applyLimits();
    m_view->setRecords({}, WindowChartChannels(ctx));
    m_view->setPictureFolder(DataFolder(ctx));
    // A fresh builder at the start drops whatever an interrupted run may have left behind.
    connect(processing, &ProcessingPanel::runStarted, this, [this] { m_builder = {}; });
    connect(processing, &ProcessingPanel::recordListed, this, [this](const ListedRecord &r) { m_builder.add(r); });
    // The limits are looked up again here, since the port or station may have changed after the
    // panel was built.
    connect(processing, &ProcessingPanel::runFinished, this, [this, applyLimits] {
        applyLimits();
        m_view->setRecords(std::make_shared<RecordSeries>(m_builder.take()), WindowChartChannels(m_ctx));
    });
    // The chart shows the listing: when "清空显示区" or a download empties it, the chart goes too.
    QPlainTextEdit *listing = ctx.ui.records.txtHaveDone;
    // The signal also fires while text is being added, so the chart is cleared only when the
    // listing is empty and there is something to clear. Undated records are counted separately: a
    // series can have no points and still hold some.
    connect(listing, &QPlainTextEdit::textChanged, this, [this, listing] {
        const RecordSeries &shown = m_view->canvas()->records();
        if (listing->document()->isEmpty() && (!shown.isEmpty() || shown.undated > 0))
            m_view->setRecords({}, WindowChartChannels(m_ctx));
    });
    // applyLimits takes no argument, so the common limits sent with the signal are ignored and
    // those for the recorder on the line are fetched instead.
    connect(store, &ChartLimitsStore::changed, this, applyLimits);
    connect(m_view, &ChartRecordView::limitsPressed, this, [this, store] {
        EditChartLimits(m_ctx.window, store, Titles(WindowChartChannels(m_ctx)), LimitsRecorderOnLine(m_ctx));
    });
}

// Feeds the live trend, the alarm list and the colour of the value boxes from the reads of a
// cycle. The style sheet of the first box is remembered at the start as the plain look that
// colourBox() goes back to for both boxes.
ChartTrendPanel::ChartTrendPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_view(ctx.ui.live.trend.chartLiveTrend),
      m_list(ctx.ui.live.trend.lstAlarms), m_values{ctx.ui.live.txtValue1[0], ctx.ui.live.txtValue1[1]},
      m_interval(ctx.ui.live.txtTimerSet[0]), m_boxStyle(m_values[0]->styleSheet())
{
    setObjectName(QStringLiteral("chartTrendPanel"));
    new ChartChannelsFollower(ctx, m_view);
    auto *live = ctx.window->findChild<LivePanel *>();
    auto *store = ChartLimitsStore::of(ctx);
    m_view->canvas()->setNoteOverride(Tr::tr("“循环”采集时显示最近一小时的数值"));
    m_view->setRecords({}, WindowChartChannels(ctx));
    m_view->setPictureFolder(DataFolder(ctx));
    applyLimits();
    showLatest();
    connect(live, &LivePanel::cycleStarted, this, &ChartTrendPanel::start);
    connect(live, &LivePanel::valuesRead, this, &ChartTrendPanel::add);
    connect(store, &ChartLimitsStore::changed, this, &ChartTrendPanel::applyLimits);
    // Once the operator looks at another part of the trend, new reads no longer move the time
    // axis; showing all, or a new cycle, turns following on again.
    connect(m_view, &ChartRecordView::looked, this, [this] { m_following = false; });
    connect(m_view, &ChartRecordView::showAllPressed, this, [this] {
        m_following = true;
        showLatest();
    });
    connect(ctx.ui.live.trend.cmdAlarmLimits, &QPushButton::clicked, this, [this, store] {
        EditChartLimits(m_ctx.window, store, Titles(WindowChartChannels(m_ctx)), LimitsRecorderOnLine(m_ctx));
    });
    // Only the list is emptied; the watch keeps its alarm state, so a box that is red stays red.
    connect(ctx.ui.live.trend.cmdClearAlarms, &QPushButton::clicked, m_list, &QListWidget::clear);
}

void ChartTrendPanel::start()
{
    // A new cycle, a new picture: the last one stayed until now. The limits are those of
    // the recorder the cycle reads.
    m_trend.clear();
    // The port or station may have changed since the last cycle without changed() being emitted,
    // so the limits are looked up anew.
    applyLimits();
    m_watch.reset();
    m_following = true;
    for (int c = 0; c < kChartChannels; ++c) {
        colourBox(c, false);
        m_view->canvas()->setAlarmed(c, false);
    }
    m_view->canvas()->setNoteOverride(Tr::tr("“循环”采集时显示最近一小时的数值"));
    m_view->setRecords({}, WindowChartChannels(m_ctx));
    showLatest();
}

void ChartTrendPanel::add(qint64 time, const std::array<std::optional<double>, 2> &values, bool cyclic)
{
    // Reads outside a cycle do not enter the trend and raise no alarm.
    if (!cyclic)
        return;
    m_trend.add(time, values);
    const chartview::ChartChannels channels = WindowChartChannels(m_ctx);
    chartview::ChartCanvas *canvas = m_view->canvas();
    if (canvas->channels()[0].title != channels[0].title || canvas->channels()[1].title != channels[1].title ||
        canvas->channels()[0].unit != channels[0].unit || canvas->channels()[1].unit != channels[1].unit)
        canvas->setChannels(channels);
    for (int c = 0; c < kChartChannels; ++c) {
        const auto &v = values[std::size_t(c)];
        // A channel without a value keeps its colour and alarm state from the read before, while
        // the trend above has already received the gap.
        if (!v)
            continue;
        // A check need not yield an event for a value that is in alarm, so the list is filled from
        // events but the colour below comes from alarmed().
        if (const auto event = m_watch.check(c, time, *v)) {
            const chartview::ChartChannel &ch = channels[std::size_t(c)];
            auto *item = new QListWidgetItem(AlarmText(*event, canvas->channelName(c), ch.unit));
            item->setForeground(QColor(0xe0, 0x00, 0x00));
            m_list->insertItem(0, item);
            // takeItem() hands the item over to the caller, so it has to be deleted here. With 101
            // entries the one at index 100, the oldest, goes.
            while (m_list->count() > kAlarmListLength)
                delete m_list->takeItem(m_list->count() - 1);
        }
        colourBox(c, m_watch.alarmed(c));
        m_view->canvas()->setAlarmed(c, m_watch.alarmed(c));
    }
    // An empty override removes the hint about cyclic reading now that there is data to show.
    canvas->setNoteOverride({});
    // The steps the reads really took (a read lasts at least 200 ms, whatever the box says)
    // decide what a gap is.
    canvas->setRecords(std::make_shared<RecordSeries>(m_trend.series()), 0, true);
    if (m_following)
        showLatest();
}

void ChartTrendPanel::showLatest()
{
    // The time axis spans what was read so far (the last hour at most), so the first
    // reads fill the chart rather than a few pixels at the end of an empty hour.
    const RecordSeries &read = m_trend.series();
    // With nothing read yet, the axis shows the 60 seconds up to now.
    if (read.isEmpty()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        m_view->canvas()->showRange(now - kEmptyTrendMs, now);
        return;
    }
    const qint64 latest = read.time.last();
    // Reads at 1,000,000 and 1,004,000 ms give a start of 1,000,000 and, through the ten-second
    // minimum, an end of 1,010,000. Once the reads cover more than the span, the start moves along
    // with the latest one.
    const qint64 from = std::max(read.time.first(), latest - m_trend.span());
    m_view->canvas()->showRange(from, std::max(latest, from + kShortestTrendMs));
}

void ChartTrendPanel::applyLimits()
{
    setLimits(ChartLimitsStore::of(m_ctx)->limitsFor(RecorderOnLine(m_ctx)));
}

// The watch and the canvas must get the same limits, or the alarms would not match the limits
// drawn. Colours are cleared because they were judged by the previous limits; the next cyclic read
// sets them again.
void ChartTrendPanel::setLimits(const Limits &limits)
{
    m_watch.setLimits(limits);
    for (int c = 0; c < kChartChannels; ++c) {
        colourBox(c, false);
        m_view->canvas()->setAlarmed(c, false);
    }
    m_view->canvas()->setLimits(limits);
}

void ChartTrendPanel::colourBox(int channel, bool alarmed)
{
    // The colour is appended to the original style rather than replacing it, so the box keeps its
    // other settings in alarm and returns to exactly that style afterwards.
    m_values[channel]->setStyleSheet(alarmed ? m_boxStyle + QStringLiteral(" color: #e00000;") : m_boxStyle);
}

} // namespace qd::ui
