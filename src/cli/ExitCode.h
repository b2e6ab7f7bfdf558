#pragma once
// The closed set of exit statuses of qd4715-cli; scripts rely on them. Each cause of a
// port that cannot be used has its own, and its own outcome word in download.log.
#include "modbus/LinkError.h"
#include "modbus/SerialPort.h"

#include <QList>
#include <QString>

namespace qd::cli {

enum ExitCode : int {
    ExitDone = 0,         // the work was done
    ExitDevice = 1,       // the recorder did not answer, answered with an exception, or a download stopped short
    ExitUsage = 2,        // a usage or input error; nothing was sent
    ExitLoginRefused = 3, // the user name or password did not match login.set (or none could be had unattended)
    ExitPortBusy = 4,     // the port is held by another program, or by another run beyond --wait; nothing was sent
    ExitArchive = 5,      // a download's records could not be written to the record archive; its files were kept
    // The port could not be used; nothing was sent.
    ExitPortMissing = 6,  // no such device, or the COM number stands for none
    ExitNotSerial = 7,    // a file, a folder, a device that is no serial port (/dev/null)
    ExitPortDenied = 8,   // the user may not read and write the device
    ExitLinkRefused = 9,  // a network link: nothing listens at the address
    ExitHostUnknown = 10, // a network link: the host name does not resolve
    ExitLinkTimeout = 11, // a network link: no connection in time
    ExitPortFailed = 12,  // another reason, told in the system's words
};

struct ExitStatus {
    int code;
    const char *outcome; // the word in download.log
    const char *meaning; // English; translated in the context "qd::cli::ExitCode"
};

// Every exit status in order: the help, the manual page and download.log take them from here.
const QList<ExitStatus> &ExitStatuses();

// The download.log outcome of a run that ended with the status and said nothing better.
QString OutcomeOfExit(int code);

// The status of a port that did not open for that reason.
int ExitCodeOf(PortOpenError error);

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
