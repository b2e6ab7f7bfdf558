#include "MainWindow.h"

#include "ChartLimitsStore.h"

#include "AboutBox.h"
#include "MainWindowLayout.h"
#include "Messages.h"
#include "Panels.h"
#include "SettingsPanel.h"
#include "StationBox.h"
#include "StatusImages.h"
#include "WindowWidgets.h"
#include "archive/ArchiveWorker.h"
#include "credentials/KeychainCredentialStore.h"
#include "modbus/SerialPort.h"
#include "modbus/WaitClock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::MainWindow").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::MainWindow)
};
} // namespace

namespace qd::ui {

namespace {

// Holds the tabs at the height of the initial client area with "命令状态" below them.
// The column is never shorter than both together, so at the initial size the frame
// lies just outside the window and comes into view when the window is enlarged.
class TabsAndStatus : public QWidget {
public:
    TabsAndStatus(QWidget *tabs, QWidget *below, int tabsHeight, QWidget *parent)
        : QWidget(parent), m_column(new QWidget(this)), m_below(below), m_tabsHeight(tabsHeight)
    {
        auto *layout = new QVBoxLayout(m_column);
        layout->setContentsMargins(2, 0, 2, 0);
        layout->setSpacing(0);
        tabs->setParent(m_column);
        tabs->setFixedHeight(tabsHeight);
        below->setParent(m_column);
        layout->addWidget(tabs);
        layout->addWidget(below, 1);
    }
    QSize sizeHint() const override { return {MainWindow::kClientWidth, m_tabsHeight}; }
    QSize minimumSizeHint() const override { return {200, 100}; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const int needed = m_tabsHeight + m_below->minimumSizeHint().height();
        m_column->setGeometry(0, 0, width(), std::max(height(), needed));
    }

private:
    QWidget *m_column;
    QWidget *m_below;
    int m_tabsHeight;
};

QLabel *ImageOf(const LiveTab &live, StatusLight light)
{
    switch (light) {
    case StatusLight::Red:
        return live.imgNotConnected;
    case StatusLight::Yellow:
        return live.ImgYellow;
    case StatusLight::Green:
        return live.imgConnected;
    }
    return live.imgNotConnected;
}

} // namespace

MainWindow::MainWindow(const MainWindowOptions &options, QWidget *parent)
    : QWidget(parent), m_archive(std::make_unique<archive::ArchiveWorker>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle());
    setWindowIcon(ProgramIcon());
    AboutBox::install(this);

    m_device = new device::RecorderDevice(this);
    m_device->setTiming(options.timing);
    if (options.makePort) {
        SerialPort *port = options.makePort(this);
        if (port) {
            port->setObjectName(QStringLiteral("MSComm1"));
            m_device->setPort(port);
        }
    }
    m_ctx.window = this;
    m_ctx.device = m_device;
    m_ctx.link = &m_device->link();
    m_ctx.line = &m_device->line();
    // Every frame is addressed by txtStationID as it is when the frame is built.
    m_device->setStationSource([this] { return ReadStation(m_ctx, /*quiet=*/true); });
    m_ctx.state = &m_state;
    m_ctx.programDir = options.programDir;
    m_ctx.archive = m_archive.get();
    m_ctx.user = options.user;

    buildControls();
    buildTimers();

    m_echo = new LinkEcho(m_ctx.link, this);
    connect(m_echo, &LinkEcho::commandTextChanged, m_ctx.ui.command.txtCommand, &QLineEdit::setText);
    connect(m_echo, &LinkEcho::replyTextChanged, m_ctx.ui.command.txtState, &QPlainTextEdit::setPlainText);
    connect(m_ctx.link, &Link::lightRaised, this, &MainWindow::raiseLight);
    raiseLight(StatusLight::Red);

    resize(kClientWidth, kClientHeight);
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(kClientWidth / 2, kClientHeight / 2));

    InstallPanels(m_ctx);
}

MainWindow::~MainWindow()
{
    m_device->line().clearQueue();
}

void MainWindow::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // A notice line for port problems that need no box (a COM number without a device).
    auto *notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("lblStatusLine"));
    m_ctx.ui.lblStatusLine = notice;
    notice->setContentsMargins(6, 1, 6, 1);
    notice->setFixedHeight(notice->sizeHint().height() + 2);
    build::SetTextColour(notice, build::kDarkBlue);

    const int tabsHeight = kClientHeight - notice->height();
    // The tabs sit in a plain main window of their own, so tool panels (the traffic
    // monitor) can dock beside them or float.
    auto *host = new QMainWindow(this);
    host->setObjectName(QStringLiteral("dockHost"));
    host->setWindowFlags(Qt::Widget);
    host->setDockOptions(QMainWindow::AnimatedDocks);
    m_ctx.ui.dockHost = host;
    // The command frame is made first: the focus chain follows the order of making.
    m_ctx.ui.command = layout::BuildCommandFrame(this);
    static_cast<MainTabs &>(m_ctx.ui) = layout::BuildMainTabs(this);
    auto *area = new TabsAndStatus(m_ctx.ui.SSTab1, m_ctx.ui.command.Frame1, tabsHeight, host);
    host->setCentralWidget(area);
    outer->addWidget(host, 1);
    outer->addWidget(notice);
}

void MainWindow::buildTimers()
{
    // The cyclic timers that do the recorder's work, Timer1 (the parameter batch), Timer2
    // (the live cycle) and Timer3 (the record timer, on from the start), run on the clock
    // of the waits, so a test's steered clock drives their ticks too.
    const struct {
        const char *name;
        int interval;
        bool enabled;
        ClockTimer *WindowControls::*member;
    } cyclic[] = {{"Timer1", 600, false, &WindowControls::Timer1},
                  {"Timer2", 3000, false, &WindowControls::Timer2},
                  {"Timer3", 300, true, &WindowControls::Timer3}};
    for (const auto &t : cyclic) {
        auto *timer = new ClockTimer(this);
        timer->setObjectName(QString::fromLatin1(t.name));
        timer->setSingleShot(false);
        timer->setTimerType(Qt::CoarseTimer); // as a plain QTimer
        timer->setInterval(t.interval);
        if (t.enabled)
            timer->start();
        m_ctx.ui.*t.member = timer;
    }
    const struct {
        const char *name;
        int interval; // 0: none
        bool enabled;
        QTimer *WindowControls::*member;
    } timers[] = {{"Timer4", 100, true, &WindowControls::Timer4}, {"Timer5", 0, false, &WindowControls::Timer5}};
    for (const auto &t : timers) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(t.name));
        timer->setInterval(t.interval);
        if (t.enabled)
            timer->start();
        m_ctx.ui.*t.member = timer;
    }
}

void MainWindow::raiseLight(StatusLight light)
{
    QLabel *image = ImageOf(m_ctx.ui.live, light);
    image->raise();
    m_ctx.ui.live.Picture2->setProperty("frontImage", image->objectName());
}

bool MainWindow::load(QString *error)
{
    auto *settings = findChild<SettingsPanel *>();
    if (!settings) {
        if (error)
            *error = Tr::tr("窗口缺少设置面板");
        return false;
    }
    if (!settings->load(error))
        return false;
    openArchive();
    return true;
}

namespace {
struct ArchiveOpened {
    bool ok = false;
    QString error;
    QString notice;
    QVector<archive::RecorderInfo> recorders;
};
} // namespace

void MainWindow::openArchive()
{
    // The server password of archive.set lies in the credential storage, like a remembered
    // login; the storage is asked here, the archive opened on its own thread.
    KeychainCredentialStore store{QString::fromUtf16(archive::ArchiveCredentialService)};
    QString why;
    const std::optional<archive::ArchiveLocation> location =
        archive::ArchiveLocationFor(m_ctx.programDir, &store, &why);
    m_archive->run(
        [location, why](archive::Archive &a) {
            ArchiveOpened r;
            if (!location) {
                a.close();
                r.error = why;
                return r;
            }
            r.ok = a.open(*location);
            r.error = a.error();
            r.notice = a.notice();
            if (r.ok)
                r.recorders = a.recorders();
            return r;
        },
        this,
        [this](ArchiveOpened r) {
            if (!r.ok) {
                // The archive's own words say when no password is kept for its server.
                ShowMessage(this, Tr::tr("系统提示"),
                            Tr::tr("记录存档无法打开，下载照常进行，但不会存入存档：\n%1").arg(r.error),
                            QMessageBox::Warning);
            } else if (!r.notice.isEmpty()) {
                ShowMessage(this, Tr::tr("系统提示"), r.notice, QMessageBox::Warning);
            }
            // The recorder on the line has its own limits from the start.
            if (ChartLimitsStore *store = ChartLimitsStore::of(m_ctx))
                store->recordersSeen(r.recorders);
            emit archiveOpened(r.ok);
        });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Work still queued for the line is dropped; nothing may start on a closing window.
    m_device->line().clearQueue();
    for (QTimer *timer : findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    for (ClockTimer *timer : findChildren<ClockTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    QWidget::closeEvent(event);
}

} // namespace qd::ui
