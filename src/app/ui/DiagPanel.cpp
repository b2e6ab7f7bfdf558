#include "DiagPanel.h"

#include "FindDeviceDialog.h"
#include "SettingsPanel.h"
#include "TrafficMonitorDock.h"
#include "WindowContext.h"
#include "diag/LinkStats.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace qd::ui {

namespace {
// The floating monitor's first size.
constexpr int kFloatingHeight = 360;

// The free area of the window's screen (without task bars).
QRect FreeArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry() : QRect(window->frameGeometry());
}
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
    // Below or above the tabs it would cover their lower or upper controls.
    m_monitor->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    if (host)
        host->addDockWidget(Qt::RightDockWidgetArea, m_monitor);
    else
        m_monitor->setFloating(true);
    // Closed (by its button or its own title bar), the window gives the room back. Asked
    // a moment later: floating or docking hides the monitor for an instant too.
    connect(m_monitor, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            QTimer::singleShot(0, this, [this] {
                if (m_monitor->isHidden())
                    giveRoomBack(false);
            });
    });
    // Floated by the operator: the room beside the tabs goes back; docked again: made anew.
    connect(m_monitor, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating) {
            giveRoomBack(true);
            if (!m_monitor->isHidden())
                m_placed = true; // the operator floated it: it stays where it is
        } else if (!m_monitor->isHidden() && growForDock()) {
            fitDock();
        }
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
    showMonitor();
}

void DiagPanel::showMonitor()
{
    TrafficMonitorDock *dock = monitor();
    if (!dock->isFloating() && !growForDock())
        dock->setFloating(true);
    if (dock->isFloating())
        placeFloating();
    dock->show();
    if (!dock->isFloating())
        fitDock();
    else
        dock->raise();
    dock->updateFooter();
}

bool DiagPanel::growForDock()
{
    QWidget *window = m_ctx.window;
    if (m_grownBy > 0 || window->isMaximized() || window->isFullScreen())
        return true;
    const QRect free = FreeArea(window);
    const QRect frame = window->frameGeometry();
    const int room = free.width() - frame.width();
    if (room < kMinDockWidth)
        return false;
    const int grow = std::min(kDockWidth, room);
    // The tabs stay where they are as far as the screen lets them: a monitor on the
    // right grows the window to the right, one on the left to the left.
    const bool left = m_ctx.ui.dockHost && m_ctx.ui.dockHost->dockWidgetArea(m_monitor) == Qt::LeftDockWidgetArea;
    int x = left ? frame.x() - grow : frame.x();
    x = std::clamp(x, free.x(), free.x() + free.width() - frame.width() - grow);
    m_grownBy = grow;
    m_movedBy = x - frame.x();
    // Without a docked monitor the tabs take the whole width (also when it was just
    // docked again and has not had its room yet).
    m_tabsWidth = m_ctx.ui.dockHost ? m_ctx.ui.dockHost->width() : window->width();
    window->resize(window->width() + grow, window->height());
    window->move(x, frame.y());
    return true;
}

void DiagPanel::fitDock()
{
    QMainWindow *host = m_ctx.ui.dockHost;
    if (!host || !host->centralWidget() || m_grownBy == 0)
        return;
    // The monitor takes what the window grew by, less its separator and frame: the tabs
    // keep the width they had.
    host->resizeDocks({m_monitor}, {m_grownBy}, Qt::Horizontal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int short_ = m_tabsWidth - host->centralWidget()->width();
    if (short_ > 0)
        host->resizeDocks({m_monitor}, {std::max(kMinDockWidth / 2, m_monitor->width() - short_)}, Qt::Horizontal);
}

void DiagPanel::giveRoomBack(bool tabsStay)
{
    if (m_grownBy == 0)
        return;
    const int grown = std::exchange(m_grownBy, 0);
    const int moved = std::exchange(m_movedBy, 0);
    QWidget *window = m_ctx.window;
    if (window->isMaximized() || window->isFullScreen())
        return;
    // Floated, the monitor stays beside the tabs where it was: the tabs stay too.
    // Closed, the window goes back where it was before.
    const bool left = m_ctx.ui.dockHost && m_ctx.ui.dockHost->dockWidgetArea(m_monitor) == Qt::LeftDockWidgetArea;
    const int x = tabsStay ? window->x() + (left ? grown : 0) : window->x() - moved;
    window->resize(std::max(window->minimumSizeHint().width(), window->width() - grown), window->height());
    window->move(x, window->y());
}

void DiagPanel::placeFloating()
{
    if (m_placed)
        return; // where it was last, or where the operator put it
    m_placed = true;
    const QRect free = FreeArea(m_ctx.window);
    const QRect frame = m_ctx.window->frameGeometry();
    const QSize size(std::min(kDockWidth, free.width()), std::min(kFloatingHeight, free.height()));
    // Beside the window where there is room; otherwise in the screen's lower right corner.
    QPoint at(free.x() + free.width() - size.width(), free.y() + free.height() - size.height());
    if (free.x() + free.width() - (frame.x() + frame.width()) >= size.width())
        at = QPoint(frame.x() + frame.width(), frame.y());
    else if (frame.x() - free.x() >= size.width())
        at = QPoint(frame.x() - size.width(), frame.y());
    m_monitor->resize(size);
    m_monitor->move(at);
}

void DiagPanel::takeFound(const diag::ScanFinding &f)
{
    if (auto *settings = m_ctx.window->findChild<SettingsPanel *>())
        settings->useFound(f.comNumber, f.baud, f.format, f.station);
}

} // namespace qd::ui
