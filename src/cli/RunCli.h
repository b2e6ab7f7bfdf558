#pragma once
// One run of the command-line twin without a process of its own: main() hands it the
// program's arguments and the process's streams; a test hands it captured streams and
// runs many commands in one process. The application object must exist (a QApplication
// for chart).
#include <QStringList>

namespace qd::cli {

class Streams;

// The arguments after the program name; the exit status of the run (ExitCode.h).
// Everything the run sets for itself (the streams, the language, the unattended mode,
// the application name) is put back when it returns.
int RunCli(const QStringList &args, Streams &streams);

} // namespace qd::cli
