/*
 * Turns mouse and wheel input over a chart into changes of the time range shown, and draws a
 * crosshair with a readout of the nearest record. Positions go from view pixels through the scene
 * to chart coordinates before the canvas turns their x into a time. The range itself lives in the
 * canvas: zooming and panning ask it for another one, and its rangeShown signal comes back to
 * refresh a visible crosshair. Changes made by hand are announced with looked(); a range set by
 * other code is not.
 */
#include "ChartPlotView.h"

#include "chartview/ChartCanvas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace {
// The texts of this file for the translations (context "qd::ui::ChartPlotView").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ChartPlotView)
};
} // namespace

namespace qd::ui {

// The crosshair items are children of the canvas, so their coordinates are the chart's own and
// they are deleted with it.
ChartPlotView::ChartPlotView(chartview::ChartCanvas *canvas, QWidget *parent)
    : QChartView(canvas, parent), m_canvas(canvas), m_vertical(new QGraphicsLineItem(canvas)),
      m_horizontal(new QGraphicsLineItem(canvas)), m_readoutBack(new QGraphicsRectItem(canvas)),
      m_readout(new QGraphicsSimpleTextItem(canvas))
{
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::HorizontalRubberBand);
    setMouseTracking(true);
    viewport()->setMouseTracking(true); // the crosshair follows the pointer without a button
    setMinimumSize(220, 160);
    const QPen cross(QColor(0x60, 0x60, 0x60), 1, Qt::DotLine);
    m_vertical->setPen(cross);
    m_horizontal->setPen(cross);
    m_readoutBack->setBrush(QColor(255, 255, 240, 230));
    m_readoutBack->setPen(QPen(QColor(0xa0, 0xa0, 0xa0)));
    QFont f = m_readout->font();
    f.setPointSize(9);
    m_readout->setFont(f);
    // With equal z values, siblings stack in the order they were created, which is the order of
    // the member declarations: the readout text therefore lies over its background. Swapping those
    // two members would hide the text.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(m_vertical), static_cast<QGraphicsItem *>(m_horizontal),
                                static_cast<QGraphicsItem *>(m_readoutBack), static_cast<QGraphicsItem *>(m_readout)}) {
        item->setZValue(100);
        item->hide();
    }
    setToolTip(Tr::tr("滚轮缩放，左键拖动框选放大，右键拖动平移"));
    // A crosshair of another range or size would point at the wrong record.
    connect(canvas, &QChart::geometryChanged, this, &ChartPlotView::hideCrosshair);
    // The same pixel means another time after a range change, so a visible crosshair is read again
    // at the last pointer position. During a drag that position is out of date, because
    // mouseMoveEvent does not update it while panning.
    connect(canvas, &chartview::ChartCanvas::rangeShown, this, [this] {
        if (!m_panning && m_vertical->isVisible())
            showCrosshair(m_lastPointer);
    });
}

ChartPlotView::~ChartPlotView()
{
    // The chart outlives this part of the view while the scene deletes it: it must not
    // reach the crosshair any more.
    disconnect(m_canvas, nullptr, this, nullptr);
}

// Gives the time of the nearest record and one line per channel. An empty result covers both a
// point outside the plot area and a missing record; showCrosshair takes it as the order to hide.
QString ChartPlotView::readoutAt(const QPoint &pos) const
{
    const QPointF at = m_canvas->mapFromScene(mapToScene(pos));
    if (!m_canvas->plotArea().contains(at))
        return {};
    const qsizetype i = m_canvas->nearestRecord(m_canvas->timeAt(at.x()));
    if (i < 0)
        return {};
    const auto &r = m_canvas->records();
    QStringList lines{QDateTime::fromMSecsSinceEpoch(r.time[i]).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    for (int c = 0; c < charts::kChartChannels; ++c) {
        // NaN stands for a channel without a value in this record and is shown as a dash.
        const float v = r.value[std::size_t(c)][i];
        const chartview::ChartChannel &ch = m_canvas->channels()[std::size_t(c)];
        lines << Tr::tr("%1：%2 %3")
                     .arg(m_canvas->channelName(c), std::isnan(v) ? QStringLiteral("—") : QString::number(v, 'f', 2),
                          ch.unit.trimmed());
    }
    // Trimming drops the blank left at the end when the last channel has no unit.
    return lines.join(u'\n').trimmed();
}

void ChartPlotView::showCrosshair(const QPoint &pos)
{
    m_lastPointer = pos;
    const QString text = readoutAt(pos);
    if (text.isEmpty()) {
        hideCrosshair();
        return;
    }
    const QRectF area = m_canvas->plotArea();
    const QPointF at = m_canvas->mapFromScene(mapToScene(pos));
    m_vertical->setLine(at.x(), area.top(), at.x(), area.bottom());
    m_horizontal->setLine(area.left(), at.y(), area.right(), at.y());
    m_readout->setText(text);
    // The box is the text's rectangle grown by 4 at the sides and 2 above and below; the offset
    // (4, 2) given to the text below puts it back inside that margin.
    const QRectF box = m_readout->boundingRect().adjusted(-4, -2, 4, 2);
    // Beside the pointer, on the side with room.
    qreal x = at.x() + 12;
    // With the plot's right edge at 600, a box 130 wide and the pointer at 500, 512 + 130 = 642
    // does not fit, so the box starts at 500 - 12 - 130 = 358. The std::max below keeps it from
    // starting left of the plot.
    if (x + box.width() > area.right())
        x = at.x() - 12 - box.width();
    const QPointF topLeft(std::max(area.left(), x), area.top() + 4);
    m_readout->setPos(topLeft + QPointF(4, 2));
    m_readoutBack->setRect(QRectF(topLeft, box.size()));
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(m_vertical), static_cast<QGraphicsItem *>(m_horizontal),
                                static_cast<QGraphicsItem *>(m_readoutBack), static_cast<QGraphicsItem *>(m_readout)})
        item->show();
}

void ChartPlotView::hideCrosshair()
{
    m_vertical->hide();
    m_horizontal->hide();
    m_readoutBack->hide();
    m_readout->hide();
}

void ChartPlotView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    // A purely horizontal scroll has no y delta; it must not count as looking closer.
    if (steps == 0)
        return;
    // Beside the plot area the pointer has no meaningful time, so the zoom goes around the middle
    // of the range shown.
    const QPointF at = m_canvas->mapFromScene(mapToScene(event->position().toPoint()));
    const qint64 centre = m_canvas->plotArea().contains(at) ? m_canvas->timeAt(at.x())
                                                            : (m_canvas->shownFrom() + m_canvas->shownTo()) / 2;
    // A usual wheel notch is 120: forward gives the factor 0.8, back gives 1.25, its inverse.
    // Finer devices send parts of a notch, for example 30, which gives about 0.95.
    m_canvas->zoomAround(centre, std::pow(0.8, steps / 120.0));
    emit looked();
    // The rangeShown handler only refreshes a crosshair that is already visible; this call also
    // brings up a hidden one.
    showCrosshair(event->position().toPoint());
    event->accept();
}

void ChartPlotView::mousePressEvent(QMouseEvent *event)
{
    // The range and pointer position at the press are kept for the whole drag. Each move is
    // computed from them, so rounding does not add up from one move to the next.
    if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panStart = event->pos();
        m_panFrom = m_canvas->shownFrom();
        m_panTo = m_canvas->shownTo();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartPlotView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_panning) {
        const qreal width = std::max<qreal>(1, m_canvas->plotArea().width());
        // With a plot 500 pixels wide showing 600000 ms, dragging 50 pixels to the right gives dt
        // = 60000, and the range starts a minute earlier. The lower bound of 1 on the width
        // prevents a division by zero before the chart is laid out.
        const qint64 dt = qint64(double(event->pos().x() - m_panStart.x()) / width * double(m_panTo - m_panFrom));
        m_canvas->showRange(m_panFrom - dt, m_panTo - dt);
        emit looked();
        event->accept();
        return;
    }
    showCrosshair(event->pos());
    QChartView::mouseMoveEvent(event);
}

void ChartPlotView::mouseReleaseEvent(QMouseEvent *event)
{
    // The release ending a drag is kept from the base class, where a right button release zooms
    // out when a rubber band is enabled.
    if (m_panning && (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)) {
        m_panning = false;
        unsetCursor();
        event->accept();
        return;
    }
    // The range is noted before the base class runs, because QChartView applies the rubber band
    // zoom during the release.
    const qint64 from = m_canvas->shownFrom(), to = m_canvas->shownTo();
    QChartView::mouseReleaseEvent(event);
    // A rubber band zoomed in; a plain click changes nothing.
    if (m_canvas->shownFrom() != from || m_canvas->shownTo() != to)
        emit looked();
}

void ChartPlotView::showEvent(QShowEvent *event)
{
    QChartView::showEvent(event);
    // Laid out while hidden (another tab), the chart fits its axis titles now.
    m_canvas->refresh();
}

void ChartPlotView::leaveEvent(QEvent *event)
{
    hideCrosshair();
    QChartView::leaveEvent(event);
}

} // namespace qd::ui
