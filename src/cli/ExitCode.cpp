/*
 * Ties each exit status to a fixed outcome word and a help text, and maps port errors to those
 * statuses. A port that does not open passes through both lookups: ExitCodeOf turns the
 * PortOpenError into a status, and OutcomeOfExit turns the status into the word for download.log
 * when the run set no outcome itself. For example, Busy becomes ExitPortBusy, which is 4, and 4
 * becomes "port-busy".
 */
#include "ExitCode.h"

#include <QCoreApplication>

namespace qd::cli {

const QList<ExitStatus> &ExitStatuses()
{
    // Built on the first call and shared by reference afterwards, so callers may keep the
    // reference. QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the
    // English in the table; whoever shows it must translate it with the same context. The outcome
    // words are not marked, so they read the same in every language. A new status needs a row here
    // as well as its enum value.
    static const QList<ExitStatus> statuses{
        {ExitDone, "completed", QT_TRANSLATE_NOOP("qd::cli::ExitCode", "done")},
        {ExitDevice, "no-reply",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "the recorder did not answer, answered with an exception, did not "
                                                "echo a write, or a download stopped short")},
        {ExitUsage, "usage-error", QT_TRANSLATE_NOOP("qd::cli::ExitCode", "a usage or input error; nothing was sent")},
        {ExitLoginRefused, "login-refused",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "the login was refused (or, with --unattended, none was given)")},
        {ExitPortBusy, "port-busy",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "the port is busy: another program holds it (named where the system "
                                                "shows it), or another run of qd4715-cli beyond --wait; nothing was "
                                                "sent")},
        {ExitArchive, "archive-failed",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "the download could not be written to the record archive (its raw "
                                                "text, listing, workbook and page.txt were kept)")},
        {ExitPortMissing, "port-missing",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "the port's device does not exist, or the COM number stands for no "
                                                "device (the serial devices present are listed); nothing was sent")},
        {ExitNotSerial, "port-not-serial",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "the port is no serial port: a file, a folder, or a device such as "
                                                "/dev/null; nothing was sent")},
        {ExitPortDenied, "port-denied",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "permission denied: this user may not read and write the device (its "
                                                "owner, group and mode are named); nothing was sent")},
        {ExitLinkRefused, "link-refused",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode",
                           "a network link was refused: nothing listens at the address; nothing was sent")},
        {ExitHostUnknown, "host-unknown",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "a network link's host is unknown; nothing was sent")},
        {ExitLinkTimeout, "link-timeout",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode", "a network link did not connect within 3 seconds; nothing was sent")},
        {ExitPortFailed, "port-failed",
         QT_TRANSLATE_NOOP("qd::cli::ExitCode",
                           "the port did not open for another reason, told in the system's words; nothing was sent")},
    };
    return statuses;
}

QString OutcomeOfExit(int code)
{
    // Searches by code rather than using it as an index, so the lookup does not depend on the
    // order of the rows.
    for (const ExitStatus &s : ExitStatuses())
        if (s.code == code)
            return QLatin1String(s.outcome);
    // A code without a row, such as 13, gets this word, which no row uses, so it can be told apart
    // in the log.
    return QStringLiteral("failed");
}

int ExitCodeOf(PortOpenError error)
{
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // PortOpenError has no case.
    switch (error) {
    case PortOpenError::None:
        return ExitDone;
    case PortOpenError::NotFound:
        return ExitPortMissing;
    case PortOpenError::Busy:
        return ExitPortBusy;
    case PortOpenError::AccessDenied:
        return ExitPortDenied;
    case PortOpenError::NotSerial:
        return ExitNotSerial;
    case PortOpenError::Refused:
        return ExitLinkRefused;
    case PortOpenError::HostUnknown:
        return ExitHostUnknown;
    case PortOpenError::NoConnection:
        return ExitLinkTimeout;
    // Leaves the switch for the final return, which also catches a value outside the named
    // enumerators.
    case PortOpenError::Other:
        break;
    }
    return ExitPortFailed;
}

} // namespace qd::cli
