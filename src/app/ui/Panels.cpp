#include "Panels.h"

#include "WindowContext.h"

// Each panel is a QObject constructed as Panel(WindowContext &ctx, QObject *parent);
// it finds its controls by objectName and lives as long as the window.
#if __has_include("SettingsPanel.h")
#include "SettingsPanel.h"
#endif
#if __has_include("LivePanel.h")
#include "LivePanel.h"
#endif
#if __has_include("StartMonitorPanel.h")
#include "StartMonitorPanel.h"
#endif
#if __has_include("ClockPanel.h")
#include "ClockPanel.h"
#endif
#if __has_include("IntervalPanel.h")
#include "IntervalPanel.h"
#endif
#if __has_include("ParamsPanel.h")
#include "ParamsPanel.h"
#endif
#if __has_include("CalibrationPanel.h")
#include "CalibrationPanel.h"
#endif
#if __has_include("RecordsPanel.h")
#include "RecordsPanel.h"
#endif
#if __has_include("ProcessingPanel.h")
#include "ProcessingPanel.h"
#endif

namespace qd::ui {

void InstallPanels(WindowContext &ctx)
{
    QObject *owner = ctx.window;
#if __has_include("SettingsPanel.h")
    new SettingsPanel(ctx, owner);
#endif
#if __has_include("LivePanel.h")
    new LivePanel(ctx, owner);
#endif
#if __has_include("StartMonitorPanel.h")
    new StartMonitorPanel(ctx, owner);
#endif
#if __has_include("ClockPanel.h")
    new ClockPanel(ctx, owner);
#endif
#if __has_include("IntervalPanel.h")
    new IntervalPanel(ctx, owner);
#endif
#if __has_include("ParamsPanel.h")
    new ParamsPanel(ctx, owner);
#endif
#if __has_include("CalibrationPanel.h")
    new CalibrationPanel(ctx, owner);
#endif
#if __has_include("RecordsPanel.h")
    new RecordsPanel(ctx, owner);
#endif
#if __has_include("ProcessingPanel.h")
    new ProcessingPanel(ctx, owner);
#endif
    Q_UNUSED(owner);
}

} // namespace qd::ui
