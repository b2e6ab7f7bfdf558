#pragma once
// The closed set of exit statuses of qd4715-cli; scripts rely on them.
namespace qd::cli {

enum ExitCode : int {
    ExitDone = 0,         // the work was done
    ExitDevice = 1,       // the recorder did not answer, answered with an exception, or a download stopped short
    ExitUsage = 2,        // a usage or input error; nothing was sent
    ExitLoginRefused = 3, // the user name or password did not match login.set (or none could be had unattended)
    ExitPortBusy = 4,     // the port is held by another program, or by another run beyond --wait; nothing was sent
    ExitArchive = 5,      // a download's records could not be written to the record archive; its files were kept
};

} // namespace qd::cli
