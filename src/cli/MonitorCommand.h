#pragma once
// qd4715-cli monitor: the traffic monitor of the window for any other command. Every
// frame goes out as a line (time, direction, hex, meaning) as the command runs, to
// standard error or to the log file (FILE.csv: as CSV lines), each line flushed as it
// is written, so a run that is killed keeps what it logged. --errors logs the failed
// exchanges only, each with its request.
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
    // False with the reason on standard error when the log file cannot be written
    // (before anything is sent).
    bool open(const Output &out);
    // Stops logging; false when a line could not be written.
    bool finish(const Output &out);

private:
    void write(int first, int count);

    MonitorOptions m_options;
    bool m_csv = false;
    diag::TrafficLog m_log;
    std::unique_ptr<QFile> m_file; // the log, written as the frames come
    QString m_writeError;          // the first line that could not be written
};

} // namespace qd::cli
