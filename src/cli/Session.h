#pragma once
// The line to the recorder for one run of the twin: the port (the real serial port or
// the built-in simulated recorder), the transaction cycle and the line scheduler, with
// the station and the sensor types the window would use.
#include "CommandLine.h"
#include "StoredSettings.h"
#include "export/MeasurementTypes.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"

#include <QObject>
#include <memory>

namespace qd {
class SerialPort;
namespace sim {
class Recorder;
}
} // namespace qd

namespace qd::cli {

class Output;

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

    Link &link() { return m_link; }
    LineScheduler &line() { return m_line; }
    int station() const { return m_station; }
    const ChannelTitles &titles() const { return m_titles; }
    const QString &programDir() const { return m_programDir; }
    QString portName() const;
    sim::Recorder *recorder() const { return m_recorder; }

private:
    int openSimulated(const Output &out);
    int openSerial(const Output &out);

    GlobalOptions m_options;
    QString m_programDir;
    StoredSettings m_settings;
    int m_station = 1;
    ChannelTitles m_titles;
    sim::Recorder *m_recorder = nullptr;
    bool m_portMayStayClosed = false;
    SerialPort *m_port = nullptr;
    Link m_link;
    LineScheduler m_line;
};

} // namespace qd::cli
