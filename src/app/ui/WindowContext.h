#pragma once
// What the panels of the main window share: the window (its controls are found by
// objectName, array members as "name(i)"), the recorder device, the channel titles and
// the program folder.
#include "device/RecorderDevice.h"
#include "export/MeasurementTypes.h"
#include "export/StoredRecord.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace qd::archive {
class Archive;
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
    // The recorder: every exchange goes through its typed calls.
    device::RecorderDevice *device = nullptr;
    // The device's link and line scheduler: the port, the signals of the transaction
    // cycle (echo boxes, monitor, statistics) and the line that units of work wait for.
    Link *link = nullptr;
    LineScheduler *line = nullptr;
    WindowState *state = nullptr;
    QString programDir;                  // every file of the system lives here
    archive::Archive *archive = nullptr; // the record archive; opened by MainWindow::load
    QString user;                        // who logged in: kept with each archived download

    template <typename T> T *control(const QString &name) const
    {
        T *w = window->findChild<T *>(name);
        Q_ASSERT_X(w, "WindowContext::control", qPrintable(name));
        return w;
    }
    template <typename T> T *control(const QString &name, int index) const
    {
        return control<T>(QStringLiteral("%1(%2)").arg(name).arg(index));
    }
    // Runs slot (in receiver's lifetime) on each click of the button of that name.
    template <typename Slot> void onClick(const char *name, QObject *receiver, Slot slot) const
    {
        QObject::connect(control<QPushButton>(QLatin1String(name)), &QPushButton::clicked, receiver,
                         [slot = std::move(slot)] { slot(); });
    }
};

} // namespace qd::ui
