#pragma once
// The closed set of exit statuses of qd4715-cli; scripts rely on them.
#include "modbus/LinkError.h"

namespace qd::cli {

enum ExitCode : int {
    ExitDone = 0,         // the work was done
    ExitDevice = 1,       // the recorder did not answer, answered with an exception, or a download stopped short
    ExitUsage = 2,        // a usage or input error; nothing was sent
    ExitLoginRefused = 3, // the user name or password did not match login.set (or none could be had unattended)
    ExitPortBusy = 4,     // the port is held by another program, or by another run beyond --wait; nothing was sent
    ExitArchive = 5,      // a download's records could not be written to the record archive; its files were kept
};

// The status of an exchange by its one word: a value that did not fit the frame is an
// input error (nothing was sent), whatever the line or the recorder did is ExitDevice.
inline ExitCode ExitFor(LinkError error)
{
    switch (error) {
    case LinkError::None:
        return ExitDone;
    case LinkError::BadArgument:
        return ExitUsage;
    default:
        return ExitDevice;
    }
}

} // namespace qd::cli
