// qd4715-cli scan: the window's "查找设备" without a window. Tries the baud rates and
// station addresses on the port (or every port the program knows) and lists what
// answered.
#include "Commands.h"
#include "ExitCode.h"
#include "InterruptWatch.h"
#include "Output.h"
#include "Session.h"
#include "diag/DeviceScan.h"
#include "modbus/SerialPort.h"
#include "modbus/StationAddress.h"
#include "ports/PortMap.h"
#include "ports/PortOpenMessage.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <unistd.h>

namespace {
// The texts of this file for the translations (context "qd::cli::ScanCommand").
struct Tr {
    // tr() looks its texts up under this context name. Under a changed name the lookup fails and
    // the source text is shown instead.
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ScanCommand)
};
} // namespace

namespace qd::cli {

namespace {

// One bad word refuses the whole list, so a typing error never shortens the search silently. Empty
// parts are skipped: "9600,,19200" gives two rates.
std::optional<QList<qint32>> ParseBauds(const QString &text)
{
    QList<qint32> bauds;
    for (const QString &word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto n = ReadWholeNumber(word.trimmed());
        if (!n || *n < 300 || *n > 4'000'000)
            return std::nullopt;
        // The range check above makes the cast to qint32 lossless. A repeated rate would be
        // searched twice, so "9600,19200,9600" becomes 9600, 19200, in the order first named.
        if (!bauds.contains(qint32(*n)))
            bauds << qint32(*n);
    }
    // A text such as "," has no words at all and is refused too, or the plan would hold no rate.
    if (bauds.isEmpty())
        return std::nullopt;
    return bauds;
}

// "5" or "1-20".
bool ParseStationRange(const QString &text, int *first, int *last)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() > 2)
        return false;
    const auto a = ReadWholeNumber(parts.first().trimmed());
    // A single address is a range of one: "5" gives first and last 5.
    const auto b = parts.size() == 2 ? ReadWholeNumber(parts.last().trimmed()) : a;
    // "20-1" is refused, not turned round. The outputs are written only after every check, so a
    // refused text leaves the caller's values as they were.
    if (!a || !b || !StationAddress::Unicast(*a) || !StationAddress::Unicast(*b) || *a > *b)
        return false;
    *first = int(*a);
    *last = int(*b);
    return true;
}

// The device is added only when it says more than the COM name, as in "COM3 (/dev/ttyUSB0)".
QString PortText(const diag::ScanFinding &f)
{
    const QString com = QStringLiteral("COM%1").arg(f.comNumber);
    return f.device.isEmpty() || f.device == com ? com : Tr::tr("%1 (%2)").arg(com, f.device);
}

QString Seconds(qint64 ms)
{
    // Rounds up, so the time left reads 0 only when nothing is left: 1 ms and 1000 ms give 1, 1001
    // ms gives 2.
    return QString::number((ms + 999) / 1000);
}

// Goes through a finding so that found ports and searched ports are worded alike.
QString PortText(int comNumber, const QString &device)
{
    diag::ScanFinding f;
    f.comNumber = comNumber;
    f.device = device;
    return PortText(f);
}

// "9600", or "9600 8E1" for another format than the usual.
QString RateText(qint32 baud, const LineFormat &format)
{
    return format == LineFormat{} ? QString::number(baud)
                                  : QStringLiteral("%1 %2").arg(baud).arg(LineFormatText(format));
}

// Any kind other than Late and Widened gets the last text, so a new kind needs its own branch
// before it.
QString NoteText(const diag::ScanNote &n)
{
    if (n.kind == diag::ScanNote::Kind::Late)
        return Tr::tr("at %1, station %2 answered after %3 ms: try --timeout %4")
            .arg(RateText(n.baud, n.format))
            .arg(n.station)
            .arg(int(n.lateMs))
            .arg(n.suggestedTimeoutMs);
    if (n.kind == diag::ScanNote::Kind::Widened)
        return Tr::tr("at %1, from station %2 on each try waited %3 ms: a recorder answered late or only just in time")
            .arg(RateText(n.baud, n.format))
            .arg(n.fromStation)
            .arg(n.timeoutMs);
    // tr() itself fills %n from the tries and picks the plural form; %1 is left for arg().
    return Tr::tr("bytes at %1 that form no frame: wrong rate or format? (in %n try(s))", nullptr, n.tries)
        .arg(RateText(n.baud, n.format));
}

// What the search tried: one line per port, its rates and formats with their stations.
QStringList CoveredLines(const QList<diag::ScanCovered> &covered)
{
    QStringList lines;
    QString port;
    QStringList rates;
    // Does nothing without rates, so the call before the first port adds no line.
    const auto flush = [&] {
        if (!rates.isEmpty())
            lines << Tr::tr("searched %1: %2").arg(port, rates.join(QStringLiteral(", ")));
        rates.clear();
    };
    for (const diag::ScanCovered &c : covered) {
        const QString thisPort = PortText(c.comNumber, c.device);
        // Only neighbouring entries are joined: a port whose entries do not stand together gets a
        // line for each group.
        if (thisPort != port) {
            flush();
            port = thisPort;
        }
        const QString stations = c.firstStation == c.lastStation
                                     ? Tr::tr("station %1").arg(c.firstStation)
                                     : Tr::tr("stations %1-%2").arg(c.firstStation).arg(c.lastStation);
        // One piece of the line, such as "9600 8E1 stations 1-20".
        rates << QStringLiteral("%1 %2 %3").arg(c.baud).arg(LineFormatText(c.format), stations);
    }
    // No further port follows the last one to write its line out.
    flush();
    if (lines.isEmpty())
        lines << Tr::tr("searched nothing: no port of the search opened");
    return lines;
}

} // namespace

// Checks all options into a plan first, then runs the search in a local event loop. Recorders are
// printed as they are found, notes and the summary after the loop. One recorder found is enough
// for ExitDone, even in a stopped search; none gives ExitDevice.
int RunScan(Session &session, const CommandLine &line, const Output &out)
{
    if (!line.args.positionals.isEmpty()) {
        out.message(Tr::tr("scan takes no argument \"%1\"").arg(line.args.positionals.first()));
        return ExitUsage;
    }
    // Session::open() gives the device its port only when it succeeds, so the pointer is null
    // without that.
    SerialPort *port = session.device().port();
    if (!port)
        return ExitDevice;
    diag::ScanPlan plan;
    // The default list depends on the port's present rate. --bauds replaces it whole and adds
    // nothing to it.
    plan.bauds = diag::ScanBaudOrder(port->baudRate());
    if (line.args.has(QStringLiteral("bauds"))) {
        const auto bauds = ParseBauds(line.args.value(QStringLiteral("bauds")));
        if (!bauds) {
            out.message(Tr::tr("--bauds needs baud rates, comma separated, such as 9600,19200"));
            return ExitUsage;
        }
        plan.bauds = *bauds;
    }
    if (line.args.has(QStringLiteral("stations")) &&
        !ParseStationRange(line.args.value(QStringLiteral("stations")), &plan.firstStation, &plan.lastStation)) {
        out.message(Tr::tr("--stations needs an address or a range from 1 to 247, such as 1-20"));
        return ExitUsage;
    }
    plan.formats = diag::ScanFormats(line.args.has(QStringLiteral("formats")));
    if (line.args.has(QStringLiteral("timeout"))) {
        const auto ms = ReadWholeNumber(line.args.value(QStringLiteral("timeout")));
        if (!ms || *ms < diag::kMinTryTimeoutMs || *ms > diag::kMaxTryTimeoutMs) {
            out.message(Tr::tr("--timeout needs the milliseconds a try waits, from %1 to %2")
                            .arg(diag::kMinTryTimeoutMs)
                            .arg(diag::kMaxTryTimeoutMs));
            return ExitUsage;
        }
        plan.tryTimeoutMs = int(*ms);
    }
    if (line.args.has(QStringLiteral("all-ports"))) {
        // Not an error: plan.ports stays empty and the search runs on the simulated line.
        if (session.recorder()) {
            out.message(Tr::tr("--all-ports: the simulated recorder has only its one line"));
        } else {
            plan.ports = KnownPortNumbers(session.programDir());
            if (plan.ports.isEmpty()) {
                // No port was tried, so the failure is filled in by hand to get the usual advice.
                // Only the advice is shown, as there is no port to name.
                PortOpenFacts none;
                none.error = PortOpenError::NotFound;
                out.message(DescribePortOpen(none).advice);
                return ExitPortMissing;
            }
        }
    } else if (!port->isOpen()) {
        // A session whose port may stay closed returns ExitDone from open() without a word. The
        // failure is told here, where no other port is left to search.
        PortOpenFacts facts = PortOpenFactsOf(*port);
        // The port carries the stored COM number even when --port gave a path, and the message
        // would name that wrong port.
        if (!session.givenPort().startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            facts.comNumber = 0; // given as a device path or address
        const PortOpenMessage why = DescribePortOpen(facts);
        out.message(why.text());
        return ExitCodeOf(why.error);
    }

    diag::DeviceScan scan(&session.device());
    QEventLoop loop;
    bool stopped = false;
    // The progress line rewrites itself with a carriage return, which would only clutter a
    // redirected error stream.
    const bool drawProgress = IsTerminal(STDERR_FILENO);
    InterruptWatch interrupt;
    // Only asks the search to stop. The loop still ends through finished, so the notes and the
    // summary are printed as after a full search.
    QObject::connect(&interrupt, &InterruptWatch::interrupt, &scan, [&] {
        out.message(Tr::tr("\nstopping the search (after the present try)"));
        scan.stop();
    });
    QObject::connect(&scan, &diag::DeviceScan::progress, &scan, [&](int done, int total, qint64 msLeft) {
        // The trailing spaces cover what a longer text before it left on the line.
        if (drawProgress)
            WriteStderr(Tr::tr("\rsearching %1/%2, about %3 s left   ").arg(done).arg(total).arg(Seconds(msLeft)));
    });
    // The line break keeps the message from being appended to the progress text.
    QObject::connect(&scan, &diag::DeviceScan::portFailed, &scan, [&](int) {
        if (drawProgress)
            WriteStderr(QStringLiteral("\n"));
        out.message(DescribePortOpen(*session.device().port()).text());
    });
    QObject::connect(&scan, &diag::DeviceScan::found, &scan, [&](const diag::ScanFinding &f) {
        if (drawProgress)
            WriteStderr(QStringLiteral("\r"));
        // The reply time is rounded to one decimal, as in the text: 12.34 becomes 123.4, then 123,
        // then 12.3.
        const QJsonObject o{{QStringLiteral("port"), QStringLiteral("COM%1").arg(f.comNumber)},
                            {QStringLiteral("device"), f.device},
                            {QStringLiteral("baud"), f.baud},
                            {QStringLiteral("format"), LineFormatText(f.format)},
                            {QStringLiteral("station"), f.station},
                            {QStringLiteral("records"), f.recordCount},
                            {QStringLiteral("replyMs"), qRound(f.replyMs * 10) / 10.0},
                            {QStringLiteral("late"), f.late}};
        out.result(o, Tr::tr("%1  %2 %3  station %4  %5 records  reply %6 ms%7")
                          .arg(PortText(f))
                          .arg(f.baud)
                          .arg(LineFormatText(f.format))
                          .arg(f.station)
                          .arg(f.recordCount)
                          .arg(QString::number(f.replyMs, 'f', 1))
                          .arg(f.late ? Tr::tr(" (late: found with a longer wait)") : QString()));
    });
    QObject::connect(&scan, &diag::DeviceScan::finished, &loop, [&](bool wasStopped) {
        stopped = wasStopped;
        loop.quit();
    });
    // The loop is entered only for a search that began, since nothing but finished quits it.
    if (!scan.start(plan))
        return ExitUsage;
    loop.exec();
    if (drawProgress)
        WriteStderr(QStringLiteral("\n"));
    // What was seen besides the recorders: late answers, bytes that form no frame.
    for (const diag::ScanNote &note : scan.notes())
        out.message(NoteText(note));
    const int n = int(scan.findings().size());
    // What was covered is listed here only after a stop, because the recorders found then do not
    // stand for the whole plan.
    if (n > 0) {
        out.message(Tr::tr("found %1 recorder(s)%2").arg(n).arg(stopped ? Tr::tr(" (search stopped)") : QString()));
        if (stopped)
            out.message(CoveredLines(scan.covered()).join(u'\n'));
        return ExitDone;
    }
    out.message(stopped ? Tr::tr("search stopped, no recorder found yet")
                        : Tr::tr("no recorder found: check the wiring (RS-485 A and B swapped?), the power and the "
                                 "converter; --formats also tries other parity and stop bits"));
    // With nothing found the coverage is told in either case, so the operator sees which rates and
    // stations were left untried.
    out.message(CoveredLines(scan.covered()).join(u'\n'));
    return ExitDevice;
}

} // namespace qd::cli
