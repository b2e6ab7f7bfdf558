/*
 * Draws the channels' records as lines over a common time axis, with a value axis, dashed limit
 * lines and a note for each chart. New records, limits or ranges lead to refresh(), which reduces
 * the records between m_from and m_to to the plot's pixel columns, fits the axes and refills a
 * pool of line series. Size changes and zooming by the view only queue a refresh, so several of
 * them cost one pass. While refresh() runs, m_updating makes the chart ignore the range changes it
 * causes itself.
 */
#include "ChartCanvas.h"

#include "charts/ColumnReduction.h"
#include "export/MeasurementTypes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {
// The texts of this file for the translations (context "qd::chartview::ChartCanvas").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::chartview::ChartCanvas)
};
} // namespace

namespace qd::chartview {

using namespace qd::charts;

namespace {

const std::array<QColor, kChartChannels> kLineColour{QColor(0x1f, 0x5f, 0xbf), QColor(0x1e, 0x8c, 0x4e)};
const QColor kAlarmColour(0xe0, 0x00, 0x00);
constexpr qint64 kMinSpanMs = 2'000;
constexpr qint64 kHourMs = 3'600'000;
constexpr qint64 kDayMs = 24 * kHourMs;

QDateTime At(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

QFont Sized(QFont f, int points, bool bold = false)
{
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

} // namespace

QString ChannelAxisTitle(const ChartChannel &channel)
{
    const QString unit = channel.unit.trimmed();
    return unit.isEmpty() ? channel.title.trimmed() : QStringLiteral("%1 (%2)").arg(channel.title.trimmed(), unit);
}

ChartChannels ChartChannelsOfTypes(double sensor1Type, double sensor2Type)
{
    ChartChannels channels;
    const std::array<double, kChartChannels> types{sensor1Type, sensor2Type};
    for (int c = 0; c < kChartChannels; ++c) {
        const auto type = FindMeasurementType(types[std::size_t(c)]);
        // An unknown type gives an empty title and unit; the channel is then named by its number.
        channels[std::size_t(c)] = type ? ChartChannel{type->title, type->unit} : ChartChannel{};
    }
    return channels;
}

ChartCanvas::ChartCanvas(QGraphicsItem *parent)
    : QChart(parent), m_records(std::make_shared<RecordSeries>()), m_timeAxis(new QDateTimeAxis(this)),
      m_note(new QGraphicsSimpleTextItem(this))
{
    // The deep bottom margin leaves room for the note, which layoutNote() puts below the time
    // axis.
    setMargins(QMargins(6, 4, 6, 22));
    setBackgroundRoundness(0);
    legend()->setAlignment(Qt::AlignTop);
    legend()->setFont(Sized(legend()->font(), 9));
    m_timeAxis->setTitleFont(Sized(m_timeAxis->titleFont(), 9));
    m_timeAxis->setLabelsFont(Sized(m_timeAxis->labelsFont(), 8));
    // Axes have to belong to the chart before a series can be attached to them, so they are added
    // ahead of the lines.
    addAxis(m_timeAxis, Qt::AlignBottom);
    for (int c = 0; c < kChartChannels; ++c) {
        auto *axis = new QValueAxis(this);
        axis->setTitleFont(Sized(axis->titleFont(), 9));
        axis->setLabelsFont(Sized(axis->labelsFont(), 8));
        axis->setLabelFormat(QStringLiteral("%.2f"));
        axis->setTitleBrush(kLineColour[std::size_t(c)]);
        axis->setLabelsColor(kLineColour[std::size_t(c)]);
        addAxis(axis, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        m_valueAxis[std::size_t(c)] = axis;
        // Only the left axis draws a grid; a second one with other steps would run between its
        // lines.
        if (c > 0)
            axis->setGridLineVisible(false);
        newLine(c);
        for (int side = 0; side < 2; ++side) {
            auto *limit = new QLineSeries(this);
            addSeries(limit);
            limit->attachAxis(m_timeAxis);
            limit->attachAxis(axis);
            // The legend has a marker for a series only once it is added, so hiding follows
            // addSeries().
            for (QLegendMarker *m : legend()->markers(limit))
                m->setVisible(false);
            m_limitLines[std::size_t(c)][std::size_t(side)] = limit;
        }
    }
    m_note->setFont(Sized(m_note->font(), 9));
    m_note->setBrush(QColor(0x00, 0x00, 0x80));
    connect(m_timeAxis, &QDateTimeAxis::rangeChanged, this, &ChartCanvas::axisRangeChanged);
    connect(this, &QChart::plotAreaChanged, this, [this](const QRectF &area) {
        layoutNote();
        fitValueTitles();
        // refresh() can itself shift the plot area through titles and labels. Asking for another
        // pass only when the column count differs keeps the two from triggering each other without
        // end.
        if (int(area.width()) != m_columns)
            scheduleRefresh();
    });
    connect(this, &QGraphicsWidget::geometryChanged, this, [this] {
        layoutNote();
        scheduleRefresh();
    });
    setChannels({}); // unnamed until told: "通道1", "通道2"
    applyPens();
    // Comes after setChannels(), because fitValueTitles() takes the first and last title choice
    // and so needs the lists filled.
    showAll();
}

QString ChartCanvas::channelName(int channel) const
{
    const QString title = m_channels[std::size_t(channel)].title.trimmed();
    return title.isEmpty() ? Tr::tr("通道%1").arg(channel + 1) : title;
}

QLineSeries *ChartCanvas::newLine(int channel)
{
    auto *line = new QLineSeries(this);
    const QString named = ChannelAxisTitle(m_channels[std::size_t(channel)]);
    line->setName(named.isEmpty() ? Tr::tr("通道%1").arg(channel + 1) : named);
    line->setMarkerSize(5);
    addSeries(line);
    line->attachAxis(m_timeAxis);
    line->attachAxis(m_valueAxis[std::size_t(channel)]);
    auto &pool = m_pool[std::size_t(channel)];
    // One legend entry per channel however many pieces its line has.
    if (!pool.isEmpty())
        for (QLegendMarker *m : legend()->markers(line))
            m->setVisible(false);
    pool.append(line);
    // refresh() adds lines when a channel breaks into more pieces than before, so a new one may
    // have to start in the alarm colour.
    QPen pen(m_alarmed[std::size_t(channel)] ? kAlarmColour : kLineColour[std::size_t(channel)], 1.5);
    line->setPen(pen);
    line->setColor(pen.color());
    return line;
}

void ChartCanvas::setRecords(std::shared_ptr<const RecordSeries> records, qint64 interval, bool keepRange)
{
    // m_records is never null: no records become an empty series, and the other methods use it
    // without asking.
    m_records = records ? std::move(records) : std::make_shared<RecordSeries>();
    // Without a given interval it is taken from the times themselves. The gap limit follows from
    // it and must be set before the refresh below, which splits the lines by it.
    m_interval = interval > 0 ? interval : TypicalInterval(m_records->time);
    m_gapMs = GapLimit(m_interval);
    if (keepRange)
        refresh();
    else
        showAll();
}

void ChartCanvas::setChannels(const ChartChannels &channels)
{
    m_channels = channels;
    applyChannels();
}

void ChartCanvas::applyChannels()
{
    for (int c = 0; c < kChartChannels; ++c) {
        const ChartChannel &ch = m_channels[std::size_t(c)];
        const QString number = Tr::tr("通道%1").arg(c + 1);
        const QString named = ChannelAxisTitle(ch);
        // The longest that fits beside the axis is shown: with the channel's number, its
        // name and unit, the unit alone (the legend names the line in the axis' colour).
        QStringList &choices = m_titleChoices[std::size_t(c)];
        // Ordered from longest to shortest, as fitValueTitles() expects. Channel 1 with title "T"
        // and unit "V" gives "通道1 T (V)", "T (V)" and "V".
        choices = named.isEmpty() ? QStringList{number} : QStringList{number + u' ' + named, named};
        if (!ch.unit.trimmed().isEmpty())
            choices << ch.unit.trimmed();
        m_valueAxis[std::size_t(c)]->setTitleText(choices.first());
        for (QLineSeries *line : m_pool[std::size_t(c)])
            line->setName(named.isEmpty() ? number : named);
        m_limitLines[std::size_t(c)][0]->setName(Tr::tr("%1 下限").arg(channelName(c)));
        m_limitLines[std::size_t(c)][1]->setName(Tr::tr("%1 上限").arg(channelName(c)));
    }
}

void ChartCanvas::setLimits(const Limits &limits)
{
    m_limits = limits;
    // A full refresh, not just new limit lines, because the value axes stretch to hold the limits.
    refresh();
}

void ChartCanvas::setAlarmed(int channel, bool alarmed)
{
    if (channel < 0 || channel >= kChartChannels || m_alarmed[std::size_t(channel)] == alarmed)
        return;
    m_alarmed[std::size_t(channel)] = alarmed;
    applyPens();
}

void ChartCanvas::applyPens()
{
    for (int c = 0; c < kChartChannels; ++c) {
        const QColor colour = m_alarmed[std::size_t(c)] ? kAlarmColour : kLineColour[std::size_t(c)];
        for (QLineSeries *line : m_pool[std::size_t(c)]) {
            line->setPen(QPen(colour, 1.5));
            line->setColor(colour);
        }
        // Limit lines keep the channel's own colour during an alarm, so they stay distinct from
        // the red record line.
        for (QLineSeries *limit : m_limitLines[std::size_t(c)])
            limit->setPen(QPen(kLineColour[std::size_t(c)].lighter(130), 1.2, Qt::DashLine));
    }
}

std::pair<qint64, qint64> ChartCanvas::fullRange() const
{
    const auto &t = m_records->time;
    if (t.isEmpty()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        return {now - kHourMs, now};
    }
    // A single record, or several within two seconds, gets half an hour on either side: one at
    // 12:00 shows 11:30 to 12:30.
    if (t.last() - t.first() < kMinSpanMs)
        return {t.first() - kHourMs / 2, t.last() + kHourMs / 2};
    return {t.first(), t.last()};
}

void ChartCanvas::showAll()
{
    const auto [from, to] = fullRange();
    showRange(from, to);
}

void ChartCanvas::showRange(qint64 from, qint64 to)
{
    if (to < from)
        std::swap(from, to);
    // Too short a range widens about its middle: 1,000 to 1,400 has its middle at 1,200 and
    // becomes 200 to 2,200.
    if (to - from < kMinSpanMs) {
        const qint64 mid = from + (to - from) / 2;
        from = mid - kMinSpanMs / 2;
        to = from + kMinSpanMs;
    }
    m_from = from;
    m_to = to;
    refresh();
}

void ChartCanvas::zoomAround(qint64 centre, double factor)
{
    const auto [first, last] = fullRange();
    const double span = double(m_to - m_from);
    // Zooming out stops at four times the records' range, but a view already wider than that is
    // not forced narrower. fullRange() spans at least two seconds, so the upper bound never falls
    // below the lower one, as std::clamp requires.
    const double wanted = std::clamp(span * factor, double(kMinSpanMs), std::max(4.0 * double(last - first), span));
    const double k = wanted / span;
    // Both distances from the centre shrink or grow alike, so the time at the centre keeps its
    // place on screen. With 0 to 10,000, centre 2,000 and factor 0.5 the range becomes 1,000 to
    // 6,000: the centre is a fifth of the way in before and after.
    showRange(centre - qint64(double(centre - m_from) * k), centre + qint64(double(m_to - centre) * k));
}

void ChartCanvas::scheduleRefresh()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    // The zero timer fires once control is back in the event loop, when the layout changes of the
    // moment are through. The flag is cleared first, so a change during refresh() can queue the
    // next pass.
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

void ChartCanvas::axisRangeChanged()
{
    if (m_updating)
        return;
    // Zoomed or scrolled by the view (rubber band, dragging): take the axis' range.
    m_from = m_timeAxis->min().toMSecsSinceEpoch();
    m_to = m_timeAxis->max().toMSecsSinceEpoch();
    // Queued rather than called, so that the axis is not changed again from within its own signal.
    scheduleRefresh();
}

void ChartCanvas::refresh()
{
    m_updating = true;
    const QRectF area = plotArea();
    // Before the first layout the plot has no width yet: a screen's width of columns.
    m_columns = area.width() >= 1 ? int(area.width()) : 1600;
    const RecordSeries &r = *m_records;
    std::array<QVector<Polyline>, kChartChannels> pieces;
    for (int c = 0; c < kChartChannels; ++c) {
        // Pieces and statistics are worked out before any series is touched; fitValueAxes() reads
        // m_stats further down.
        pieces[std::size_t(c)] =
            ReducePerColumn(r.time, r.value[std::size_t(c)], ReduceRequest{m_from, m_to, m_columns, m_gapMs});
        m_stats[std::size_t(c)] = StatsOver(r.time, r.value[std::size_t(c)], m_from, m_to);
    }
    // Every change of an axis recomputes the lines on it: the old lines go first, the
    // axes change while there is nothing to recompute, the new lines come last.
    for (int c = 0; c < kChartChannels; ++c) {
        auto &pool = m_pool[std::size_t(c)];
        // Only the first m_used lines can hold points from the last pass; the rest of the pool is
        // already empty.
        for (qsizetype i = 0; i < m_used[std::size_t(c)] && i < pool.size(); ++i)
            pool[i]->clear();
        for (QLineSeries *limit : m_limitLines[std::size_t(c)])
            limit->clear();
    }

    m_timeAxis->setRange(At(m_from), At(m_to));
    const qint64 span = m_to - m_from;
    const QDateTime a = At(m_from), b = At(m_to);
    QString format = QStringLiteral("yyyy-MM-dd");
    if (span <= 10 * 60'000)
        format = QStringLiteral("HH:mm:ss");
    else if (span <= 2 * kDayMs)
        format = a.date() == b.date() ? QStringLiteral("HH:mm") : QStringLiteral("MM-dd HH:mm");
    else if (span <= 90 * kDayMs)
        format = QStringLiteral("MM-dd HH:mm");
    // Each change of these lays the chart out again: only when they do change.
    if (m_timeAxis->format() != format)
        m_timeAxis->setFormat(format);
    const QString day = QStringLiteral("yyyy-MM-dd");
    const QString title = a.date() == b.date() ? Tr::tr("时间 %1").arg(a.toString(day))
                                               : Tr::tr("时间 %1 至 %2").arg(a.toString(day), b.toString(day));
    if (m_timeAxis->titleText() != title)
        m_timeAxis->setTitleText(title);
    const bool wideLabels = m_timeAxis->format().size() > 8;
    // One tick per 75 pixels, or per 95 when the labels carry a date, plus the one at the start.
    // 800 columns give 800 / 75 + 1 = 11 ticks with "HH:mm" and 800 / 95 + 1 = 9 with "MM-dd
    // HH:mm".
    const int ticks = std::clamp(m_columns / (wideLabels ? 95 : 75) + 1, 2, 13);
    if (m_timeAxis->tickCount() != ticks)
        m_timeAxis->setTickCount(ticks);
    fitValueAxes();
    // A low chart (the window at its first size) keeps its height for the lines: the
    // date under the time axis goes first; a channel's title gets shorter.
    const qreal h = size().height();
    const bool timeTitle = h <= 0 || h >= 320;
    if (m_timeAxis->isTitleVisible() != timeTitle)
        m_timeAxis->setTitleVisible(timeTitle);
    fitValueTitles();

    for (int c = 0; c < kChartChannels; ++c) {
        const QVector<Polyline> &lines = pieces[std::size_t(c)];
        auto &pool = m_pool[std::size_t(c)];
        // The pool grows to the largest number of pieces met and keeps its lines for later passes,
        // rather than making and deleting series on each refresh.
        while (pool.size() < lines.size())
            newLine(c);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A lone record between two gaps has no line to draw: show it as a dot.
            if (pool[i]->pointsVisible() != (lines[i].size() == 1))
                pool[i]->setPointsVisible(lines[i].size() == 1);
            pool[i]->replace(lines[i]);
        }
        m_used[std::size_t(c)] = int(lines.size());
        const ChannelLimits &l = m_limits[std::size_t(c)];
        const std::array<std::optional<double>, 2> sides{l.lower, l.upper};
        // Two points across the visible range make the line. A side without a limit stays empty
        // from the clearing above.
        for (int side = 0; side < 2; ++side)
            if (const auto v = sides[std::size_t(side)])
                m_limitLines[std::size_t(c)][std::size_t(side)]->replace(
                    QList<QPointF>{QPointF(double(m_from), *v), QPointF(double(m_to), *v)});
    }
    m_note->setText(note());
    layoutNote();
    // Cleared before the signal goes out, so that a receiver changing the axis range is heard by
    // axisRangeChanged().
    m_updating = false;
    emit rangeShown(m_from, m_to);
}

bool ChartCanvas::onShow() const
{
    const QGraphicsScene *shown = scene();
    if (!shown)
        return false;
    const QList<QGraphicsView *> views = shown->views();
    // A picture's own scene has no view: it is laid out at the picture's size.
    return views.isEmpty() ||
           std::any_of(views.cbegin(), views.cend(), [](const QGraphicsView *v) { return v->isVisible(); });
}

void ChartCanvas::fitValueTitles()
{
    // A chart nobody sees has not had its real size yet: it keeps the whole titles.
    const qreal room = onShow() ? plotArea().height() : 0;
    for (int c = 0; c < kChartChannels; ++c) {
        QValueAxis *axis = m_valueAxis[std::size_t(c)];
        const QStringList &choices = m_titleChoices[std::size_t(c)];
        const QFontMetricsF metrics(axis->titleFont());
        // Before the first layout the plot has no height yet: the whole title.
        QString title = room <= 0 ? choices.first() : choices.last();
        for (const QString &choice : choices) {
            // The title runs along its axis, so its text length is held against the plot's height.
            // With 120 of room and choices 150, 110 and 20 long, the second is taken.
            if (room > 0 && metrics.horizontalAdvance(choice) <= room) {
                title = choice;
                break;
            }
        }
        if (axis->titleText() != title)
            axis->setTitleText(title);
        if (!axis->isTitleVisible())
            axis->setTitleVisible(true);
    }
}

void ChartCanvas::fitValueAxes()
{
    for (int c = 0; c < kChartChannels; ++c) {
        const ChannelStats &s = m_stats[std::size_t(c)];
        // Without values in view 0 to 1 stands in, until the first limit replaces it; any tells
        // whether low and high are real yet.
        double low = s.count ? s.min : 0, high = s.count ? s.max : 1;
        bool any = s.count > 0;
        // The limits stay in view: a line off the chart tells nothing.
        for (const auto &v : {m_limits[std::size_t(c)].lower, m_limits[std::size_t(c)].upper}) {
            if (!v)
                continue;
            low = any ? std::min(low, *v) : *v;
            high = any ? std::max(high, *v) : *v;
            any = true;
        }
        // Leaves 5 % of the range above and below: 20 to 30 becomes 19.5 to 30.5. When low equals
        // high the range would have no height, so at least 1 is added: a lone limit of 10.5 gives
        // 9.5 to 11.5, which applyNiceNumbers() then rounds.
        const double pad = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(high) * 0.05);
        QValueAxis *axis = m_valueAxis[std::size_t(c)];
        axis->setRange(low - pad, high + pad);
        axis->applyNiceNumbers();
    }
}

QString ChartCanvas::note() const
{
    // An override replaces the whole note, including the count of undated records; setting it to
    // an empty text brings those back.
    if (!m_noteOverride.isEmpty())
        return m_noteOverride;
    QStringList parts;
    if (m_records->undated > 0)
        parts << Tr::tr("%n 条记录日期无效，未画出", nullptr, m_records->undated);
    if (m_records->isEmpty())
        parts << Tr::tr("没有可画的记录");
    return parts.join(Tr::tr("；"));
}

void ChartCanvas::setNoteOverride(const QString &text)
{
    m_noteOverride = text;
    m_note->setText(note());
    layoutNote();
}

void ChartCanvas::layoutNote()
{
    const qreal h = m_note->boundingRect().height();
    // Stands at the chart's bottom edge, in line with the plot's left side but at least 4 from the
    // border.
    m_note->setPos(std::max<qreal>(4, plotArea().left()), size().height() - h - 3);
    m_note->setVisible(!m_note->text().isEmpty());
}

qint64 ChartCanvas::timeAt(qreal x) const
{
    const QRectF area = plotArea();
    if (area.width() <= 0)
        return m_from;
    // Linear over the plot: with its left edge at 60, a width of 600 and a range of 0 to 60,000, x
    // = 210 gives 150 / 600 * 60,000 = 15,000. An x beside the plot gives a time outside the
    // range.
    return m_from + qint64((x - area.left()) / area.width() * double(m_to - m_from));
}

qsizetype ChartCanvas::nearestRecord(qint64 time) const
{
    const auto &t = m_records->time;
    if (t.isEmpty())
        return -1;
    const qsizetype i = std::lower_bound(t.cbegin(), t.cend(), time) - t.cbegin();
    qsizetype best = i;
    // i is the first record at or after the time, so the nearest is i or the one before; a tie
    // goes to the earlier. Past the end only the last record is left.
    if (i == t.size() || (i > 0 && time - t[i - 1] <= t[i] - time))
        best = i - 1;
    // A record counts as near within the gap limit or four pixel columns, whichever is longer. An
    // hour over 600 columns is 6,000 ms a column, so the reach is at least 24,000 ms.
    const qint64 reach = std::max(m_gapMs, (m_to - m_from) / std::max(1, m_columns) * 4);
    return std::abs(t[best] - time) <= reach ? best : -1;
}

QList<QLineSeries *> ChartCanvas::lines(int channel) const
{
    QList<QLineSeries *> out;
    for (QLineSeries *line : m_pool[std::size_t(channel)])
        if (line->count() > 0)
            out.append(line);
    return out;
}

QLineSeries *ChartCanvas::limitLine(int channel, bool upper) const
{
    return m_limitLines[std::size_t(channel)][upper ? 1 : 0];
}

std::unique_ptr<ChartCanvas> ChartCanvas::copy() const
{
    auto c = std::make_unique<ChartCanvas>();
    c->setChannels(m_channels);
    // Set directly, since setLimits() would refresh a chart that has no records yet; the alarm
    // flags likewise need only the one applyPens() after them.
    c->m_limits = m_limits;
    c->m_alarmed = m_alarmed;
    c->applyPens();
    c->m_noteOverride = m_noteOverride;
    // The copy shares the record series instead of duplicating it, and takes over the known
    // interval. showRange() comes last, so the copy ends on the range shown here whatever
    // setRecords() chose.
    c->setRecords(m_records, m_interval);
    c->showRange(m_from, m_to);
    return c;
}

} // namespace qd::chartview
