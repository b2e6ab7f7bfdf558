#pragma once
// frmMain, the working surface of the program: the three tabs "实时采集", "仪器设置" and
// "记录操作", the command status frame below them, the status images and the timers.
// The window builds its controls and the recorder device; the panels bind the controls
// to the core.
#include "WindowContext.h"
#include "modbus/Link.h"
#include "modbus/LinkEcho.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;

namespace qd {
class SerialPort;
}
namespace qd::archive {
class ArchiveWorker;
}

namespace qd::ui {

struct MainWindowOptions {
    QString programDir;
    // Creates the port: the real adapter, the simulated recorder's port or a test's fake.
    std::function<SerialPort *(QObject *parent)> makePort;
    LinkTiming timing;
    QString user; // the account that logged in
};

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Height of the initial client area: the tabs fill it, "命令状态" lies below it.
    static constexpr int kClientWidth = 704;
    static constexpr int kClientHeight = 614;

    explicit MainWindow(const MainWindowOptions &options, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load step: settings files, channel titles, station box, port list selection
    // (which opens the port), then the record archive. False with the reason when the
    // window cannot work (an archive that cannot be opened is told, and the window works).
    bool load(QString *error = nullptr);

    // Opens the program folder's record archive (archive.set or archive.db) on the
    // archive's thread; archiveOpened tells when it is done. A damaged archive.db set
    // aside, or an archive that cannot be opened, is told in a box then. Work handed to
    // the archive meanwhile waits for the opening.
    void openArchive();

    WindowContext &context() { return m_ctx; }

    // Brings the status image of the light to the front.
    void raiseLight(StatusLight light);

signals:
    void archiveOpened(bool ok);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildTimers();

    WindowState m_state;
    WindowContext m_ctx;
    device::RecorderDevice *m_device = nullptr;
    LinkEcho *m_echo = nullptr; // txtCommand and txtState
    // Ends before the panels (the window's children) do, after the work handed to it.
    std::unique_ptr<archive::ArchiveWorker> m_archive;
};

} // namespace qd::ui
