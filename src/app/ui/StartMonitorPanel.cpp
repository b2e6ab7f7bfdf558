/*
 * Turns a click on cmdStartMonitor into one unit of work on the line scheduler, which reads the
 * start monitor values and writes them into two labels.
 */
#include "StartMonitorPanel.h"

#include "StationBox.h"
#include "WindowContext.h"

#include <QLabel>
#include <QPushButton>

namespace qd::ui {

StartMonitorPanel::StartMonitorPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_startCount(ctx.ui.live.lblStartCount), m_minuterCount(ctx.ui.live.lblMinuterCount)
{
    setObjectName(QStringLiteral("startMonitorPanel"));
    connect(ctx.ui.live.cmdStartMonitor, &QPushButton::clicked, this, &StartMonitorPanel::startMonitor);
}

void StartMonitorPanel::startMonitor()
{
    // This check reports a bad address before anything is queued. The one inside the work is
    // quiet, because the box may have changed while the work waited.
    if (!ReadStation(m_ctx))
        return;
    m_ctx.line->submit(
        [this] {
            // The station is the box's at the moment the frame is built.
            const auto station = ReadStation(m_ctx, true);
            if (!station)
                return;
            const live::StartMonitorValues v = m_ctx.device->readStartMonitor();
            // Each value is optional, and a missing one leaves its label's earlier text standing.
            if (v.startCount)
                m_startCount->setText(QString::number(*v.startCount));
            if (v.minuterCount)
                m_minuterCount->setText(QString::number(*v.minuterCount));
        },
        LineScheduler::Origin::Button);
}

} // namespace qd::ui
