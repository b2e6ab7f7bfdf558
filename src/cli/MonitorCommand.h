#pragma once
// qd4715-cli monitor: the traffic monitor of the window for any other command. Every
// frame goes out as a line (time, direction, hex, meaning) as the command runs, to
// standard error or to the log file; a .csv log gets the CSV form at the end.
#include "CommandLine.h"
#include "diag/TrafficLog.h"

#include <QFile>
#include <QObject>
#include <memory>

namespace qd {
class Link;
}

namespace qd::cli {

class Output;

class MonitorWatch : public QObject {
    Q_OBJECT
public:
    MonitorWatch(const MonitorOptions &options, Link &link, QObject *parent = nullptr);
    // False with the reason on standard error when the log file cannot be written.
    bool open(const Output &out);
    // Writes a CSV log; false when that fails.
    bool finish(const Output &out);

private:
    void write(int first, int count);

    MonitorOptions m_options;
    diag::TrafficLog m_log;
    std::unique_ptr<QFile> m_file; // the text log, written as the frames come
};

} // namespace qd::cli
