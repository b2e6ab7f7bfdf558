#pragma once
// The view of a chart canvas with the ways of looking closer: the wheel zooms the time
// around the pointer, a rubber band (left button) zooms to the part dragged over, the
// right or middle button drags the time along, and a crosshair shows the time and both
// channels' values of the record under the pointer.
#include <QChartView>

class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

namespace qd::chartview {
class ChartCanvas;
}

namespace qd::ui {

class ChartPlotView : public QChartView {
    Q_OBJECT
public:
    explicit ChartPlotView(chartview::ChartCanvas *canvas, QWidget *parent = nullptr);
    ~ChartPlotView() override;
    chartview::ChartCanvas *canvas() const { return m_canvas; }

    // What the crosshair shows at a point of the view, empty when no record is near.
    QString readoutAt(const QPoint &pos) const;

signals:
    // The operator zoomed or dragged (a live trend stops following the newest value).
    void looked();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showCrosshair(const QPoint &pos);
    void hideCrosshair();

    chartview::ChartCanvas *m_canvas;
    QGraphicsLineItem *m_vertical;
    QGraphicsLineItem *m_horizontal;
    QGraphicsRectItem *m_readoutBack;
    QGraphicsSimpleTextItem *m_readout;
    QPoint m_lastPointer;
    bool m_panning = false;
    QPoint m_panStart;
    qint64 m_panFrom = 0;
    qint64 m_panTo = 0;
};

} // namespace qd::ui
