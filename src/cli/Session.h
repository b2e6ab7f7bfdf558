#pragma once
// The line to the recorder for one run of the twin: the port (the real serial port or
// the built-in simulated recorder) and the recorder device on it, with the station and
// the sensor types the window would use.
#include "CommandLine.h"
#include "StoredSettings.h"
#include "device/RecorderDevice.h"
#include "export/MeasurementTypes.h"

#include <QObject>
#include <memory>

namespace qd {
class SerialPort;
namespace sim {
class Recorder;
class SimulatorKeeper;
} // namespace sim
} // namespace qd

namespace qd::cli {

class Output;
class PortLock;

class Session : public QObject {
    Q_OBJECT
public:
    Session(const GlobalOptions &options, const QString &programDir, QObject *parent = nullptr);
    ~Session() override;

    // Makes and opens the port. An exit status other than ExitDone when it cannot be
    // used; the reason has gone to standard error.
    int open(const Output &out);
    // A port that does not open is reported but leaves the session usable (the search
    // goes on to other ports); set before open().
    void setPortMayStayClosed(bool on) { m_portMayStayClosed = on; }

    device::RecorderDevice &device() { return m_device; }
    int station() const { return m_station; }
    const ChannelTitles &titles() const { return m_titles; }
    const QString &programDir() const { return m_programDir; }
    QString portName() const;
    // The port as the operator named it (--port as given, the COM number of comm.set, or
    // the simulated recorder): what the record archive knows a recorder by.
    QString givenPort() const;
    // The device (or network address) the port means, links followed: where the archive
    // records the recorder was seen; empty for the simulated recorder.
    QString devicePath() const;
    sim::Recorder *recorder() const { return m_recorder; }
    // The account logged in for this run (what the archive keeps with a download).
    void setUser(const QString &user) { m_user = user; }
    const QString &user() const { return m_user; }

private:
    int openSimulated(const Output &out);
    int openSerial(const Output &out);
    // The port's lock, waiting as long as --wait allows; ExitDone when held.
    int lockPort(const QString &device, const QString &shown, const Output &out);

    GlobalOptions m_options;
    QString m_programDir;
    QString m_user;
    StoredSettings m_settings;
    int m_station = 1;
    ChannelTitles m_titles;
    sim::Recorder *m_recorder = nullptr;
    std::unique_ptr<sim::SimulatorKeeper> m_keeper; // the simulated recorders' memory between runs
    bool m_portMayStayClosed = false;
    std::unique_ptr<PortLock> m_lock; // released after the port is closed
    SerialPort *m_port = nullptr;
    QString m_target; // the device or address opened
    device::RecorderDevice m_device;
};

} // namespace qd::cli
