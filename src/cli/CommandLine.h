#pragma once
// The command line of qd4715-cli: global options, the command word, and the command's
// own options. Global options may stand before or after the command word.
#include "ArgList.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qd::cli {

struct GlobalOptions {
    std::optional<QString> port; // "COMn" or a device path
    std::optional<int> baud;
    std::optional<int> station;
    QString dataDir; // empty: the program folder's usual place
    bool simulate = false;
    bool fast = false;
    bool json = false;
    bool help = false;
    bool version = false;
    QString lang; // --lang: "en", "zh_CN" or "system"; empty: language.set, else none
    // The built-in simulated recorder, for tests and demonstrations.
    QString simFault;           // fault words ("silent", "drop:3", ...)
    QString simMemory;          // a file of raw memory bytes to load instead of the demo records
    QString simStations;        // "2,7": several simulated recorders on the line
    std::optional<int> simBaud; // the simulated recorders' own rate
    bool stats = false;         // print the link statistics after the command
    bool unattended = false;    // never ask on the terminal (a run from a timer)
    int waitSeconds = 0;        // how long to wait for a port another run holds
};

// `monitor [--log FILE] [--errors] COMMAND ...`: every frame of the command shown.
struct MonitorOptions {
    bool on = false;
    QString logFile; // empty: standard error; FILE.csv: CSV
    bool errorsOnly = false;
};

struct CommandLine {
    GlobalOptions global;
    QString command; // empty with --help alone
    ParsedArgs args; // the command's options and positional words
    MonitorOptions monitor;
};

// The options a command knows (CommandTable.h); *known false for no such command.
QList<OptionRule> CommandOptions(const QString &command, bool *known);

// Parses the arguments after the program name. nullopt and *error for a usage error.
std::optional<CommandLine> ParseCommandLine(const QStringList &args, QString *error);

// The monitor's own options, then the command it watches (MonitorCommand.cpp).
std::optional<CommandLine> ParseMonitorLine(const QStringList &args, int monitorAt, QString *error);

} // namespace qd::cli
