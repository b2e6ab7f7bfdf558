#pragma once
// What the panels of the main window share: the window and its controls, the recorder
// device, the channel titles and the program folder.
#include "WindowControls.h"
#include "device/RecorderDevice.h"
#include "export/MeasurementTypes.h"
#include "export/StoredRecord.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"

#include <QString>
#include <QWidget>

namespace qd::archive {
class ArchiveWorker;
}

namespace qd::ui {

struct WindowState {
    double sensor1Type = 3;
    double sensor2Type = 2;
    int channelCount = ChannelCount;
    ChannelTitles titles;
};

struct WindowContext {
    QWidget *window = nullptr; // frmMain
    WindowControls ui;         // every control of the window, made before the panels
    // The recorder: every exchange goes through its typed calls.
    device::RecorderDevice *device = nullptr;
    // The device's link and line scheduler: the port, the signals of the transaction
    // cycle (echo boxes, monitor, statistics) and the line that units of work wait for.
    Link *link = nullptr;
    LineScheduler *line = nullptr;
    WindowState *state = nullptr;
    QString programDir; // every file of the system lives here
    // The record archive on its own thread (opened by MainWindow::load): the panels hand it
    // work and take the answers on the window's thread.
    archive::ArchiveWorker *archive = nullptr;
    QString user; // who logged in: kept with each archived download
};

} // namespace qd::ui
