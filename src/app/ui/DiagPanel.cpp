#include "DiagPanel.h"

#include "FindDeviceDialog.h"
#include "SettingsPanel.h"
#include "TrafficMonitorDock.h"
#include "WindowContext.h"
#include "diag/LinkStats.h"

#include <QMainWindow>
#include <QPushButton>

namespace qd::ui {

namespace {
// The room the monitor takes below the tabs when it is docked.
constexpr int kMonitorHeight = 260;
} // namespace

DiagPanel::DiagPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_stats(new diag::LinkStats(this))
{
    setObjectName(QStringLiteral("diagPanel"));
    m_stats->attach(ctx.link);
    connect(ctx.ui.settings.cmdFindDevice, &QPushButton::clicked, this, &DiagPanel::openFindDevice);
    connect(ctx.ui.settings.cmdTrafficMonitor, &QPushButton::clicked, this, &DiagPanel::toggleMonitor);
}

FindDeviceDialog *DiagPanel::openFindDevice()
{
    if (!m_find)
        m_find = new FindDeviceDialog(
            m_ctx, [this](const diag::ScanFinding &f) { takeFound(f); }, m_ctx.window);
    m_find->show();
    m_find->raise();
    return m_find;
}

TrafficMonitorDock *DiagPanel::monitor()
{
    if (m_monitor)
        return m_monitor;
    QMainWindow *host = m_ctx.ui.dockHost;
    m_monitor = new TrafficMonitorDock(m_ctx.link, m_stats, host ? static_cast<QWidget *>(host) : m_ctx.window);
    m_monitor->hide();
    if (host)
        host->addDockWidget(Qt::BottomDockWidgetArea, m_monitor);
    else
        m_monitor->setFloating(true);
    // Closed (by its button or its own title bar), the window gives the room back.
    connect(m_monitor, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible || !m_grown || m_monitor->isVisible())
            return;
        m_grown = false;
        QWidget *window = m_ctx.window;
        if (!window->isMaximized() && !window->isFullScreen())
            window->resize(window->width(),
                           qMax(window->minimumSizeHint().height(), window->height() - kMonitorHeight));
    });
    return m_monitor;
}

void DiagPanel::toggleMonitor()
{
    TrafficMonitorDock *dock = monitor();
    if (dock->isVisible()) {
        dock->hide();
        return;
    }
    // Docked below the tabs, the window grows so the tabs keep their room.
    QWidget *window = m_ctx.window;
    if (!dock->isFloating() && !window->isMaximized() && !window->isFullScreen() && !m_grown) {
        window->resize(window->width(), window->height() + kMonitorHeight);
        m_grown = true;
    }
    dock->show();
    dock->updateFooter();
}

void DiagPanel::takeFound(const diag::ScanFinding &f)
{
    if (auto *settings = m_ctx.window->findChild<SettingsPanel *>())
        settings->useFound(f.comNumber, f.baud, f.format, f.station);
}

} // namespace qd::ui
