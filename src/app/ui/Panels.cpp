#include "Panels.h"

#include "CalibrationPanel.h"
#include "ChartPanels.h"
#include "ClockPanel.h"
#include "DiagPanel.h"
#include "DownloadProgress.h"
#include "HistoryPanel.h"
#include "IntervalPanel.h"
#include "LivePanel.h"
#include "OverviewPanel.h"
#include "ParamsPanel.h"
#include "ProcessingPanel.h"
#include "RecordsPanel.h"
#include "SettingsPanel.h"
#include "StartMonitorPanel.h"
#include "WindowContext.h"

namespace qd::ui {

// Each panel is a QObject constructed as Panel(WindowContext &ctx, QObject *parent); it
// takes its controls from ctx.ui and lives as long as the window.
void InstallPanels(WindowContext &ctx)
{
    QObject *owner = ctx.window;
    DownloadProgress::install(ctx);
    new SettingsPanel(ctx, owner);
    new LivePanel(ctx, owner);
    new StartMonitorPanel(ctx, owner);
    new ClockPanel(ctx, owner);
    new IntervalPanel(ctx, owner);
    new ParamsPanel(ctx, owner);
    new CalibrationPanel(ctx, owner);
    new RecordsPanel(ctx, owner);
    new ProcessingPanel(ctx, owner);
    new DiagPanel(ctx, owner);
    InstallChartPanels(ctx); // after the live and processing panels it follows
    new HistoryPanel(ctx, owner);
    new OverviewPanel(ctx, owner);
}

} // namespace qd::ui
