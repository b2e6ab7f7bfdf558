// download --all: every recorder of the site fetched by "download all", one after
// another, each over its own link, only the records the archive does not hold yet, then
// one summary (per recorder: new records, how it went, the time it took). A recorder
// that does not answer, or whose line does not open, is told and skipped. Each visit is
// one line of download.log and the site's visit notes.
#include "ArchiveAccess.h"
#include "Commands.h"
#include "DownloadLog.h"
#include "ExitCode.h"
#include "InterruptWatch.h"
#include "LoginCheck.h"
#include "PortLock.h"
#include "ProgressBar.h"
#include "Session.h"
#include "StoredSettings.h"
#include "TextTable.h"
#include "appinfo/Version.h"
#include "archive/ArchiveWorker.h"
#include "download/ArchiveAccess.h"
#include "modbus/SerialPort.h"
#include "settings/LinkSettings.h"
#include "site/DownloadAll.h"
#include "site/SiteLines.h"
#include "site/SiteStore.h"
#include "site/VisitNotes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QSysInfo>
#include <memory>
#include <vector>

namespace {
// The texts of this file for the translations (context "qd::cli::DownloadAllCommand").
struct Tr {
    // Gives the free functions and lambdas of this file a static tr() in this context; the
    // translations are looked up by that string, so it must stay as it is there.
    Q_DECLARE_TR_FUNCTIONS(qd::cli::DownloadAllCommand)
};
} // namespace

namespace qd::cli {

using namespace qd::site;

namespace {

// One decimal is kept: 12345 ms becomes 12.345 and is shown as "12.3 s".
QString Seconds(qint64 ms)
{
    return Tr::tr("%1 s").arg(double(ms) / 1000.0, 0, 'f', 1);
}

// One exit status for the whole round. A failed archive wins over everything and ends the search;
// otherwise a single visit that did not go well is enough for ExitDevice, and later good visits do
// not set it back. Good, failed, good gives ExitDevice; without visits it is ExitDone.
int StatusOf(const VisitSummary &summary)
{
    int status = ExitDone;
    for (const Visit &v : summary.visits) {
        if (v.outcome == VisitOutcome::ArchiveFailed)
            return ExitArchive;
        if (!OutcomeOk(v.outcome))
            status = ExitDevice;
    }
    return status;
}

// download.log: one line per recorder visited.
void LogVisits(const QString &programDir, const VisitSummary &summary, const Output &out)
{
    for (const Visit &v : summary.visits) {
        DownloadLogLine log;
        // A visit without a valid start time is logged with the present time, so that the line
        // still has a date.
        log.when = v.started.isValid() ? v.started : QDateTime::currentDateTime();
        log.port = v.entry.link;
        log.station = v.entry.station;
        log.newOnly = true;
        log.outcome = OutcomeWord(v.outcome);
        log.recorder = v.recorderId;
        log.stored = v.newRecords;
        log.blocks = v.blocks;
        log.planned = v.planned;
        log.identified = v.identified;
        log.archive = v.recorderId > 0                           ? QStringLiteral("ok")
                      : v.outcome == VisitOutcome::ArchiveFailed ? QStringLiteral("failed")
                                                                 : QStringLiteral("none");
        // The same rule as StatusOf, applied to this one visit, so each line carries its own
        // recorder's status rather than that of the round.
        log.exitCode = OutcomeOk(v.outcome)                       ? ExitDone
                       : v.outcome == VisitOutcome::ArchiveFailed ? ExitArchive
                                                                  : ExitDevice;
        QString error;
        // The first line that cannot be written ends the logging: the remaining lines go to the
        // same log, and the operator gets one message instead of one per recorder.
        if (!AppendDownloadLog(programDir, log, &error)) {
            out.message(error);
            return;
        }
    }
}

// With --json, one object per visit and then one with the totals; otherwise a table with the
// totals beneath it. The JSON objects carry the fixed outcome word and plain milliseconds, the
// table the worded outcome and seconds.
void PrintSummary(const VisitSummary &summary, const Output &out)
{
    QVector<QStringList> rows;
    for (const Visit &v : summary.visits) {
        // The recorder is null in JSON when the visit has no archive number above 0, so a script
        // need not treat 0 as a recorder.
        const QJsonObject o{{QStringLiteral("name"), v.entry.shownName()},
                            {QStringLiteral("link"), v.entry.link},
                            {QStringLiteral("station"), v.entry.station},
                            {QStringLiteral("outcome"), OutcomeWord(v.outcome)},
                            {QStringLiteral("new"), v.newRecords},
                            {QStringLiteral("ms"), v.ms},
                            {QStringLiteral("recorder"), v.recorderId > 0 ? QJsonValue(v.recorderId) : QJsonValue()},
                            {QStringLiteral("words"), v.words()}};
        if (out.json())
            out.result(o, {});
        // A recorder that was not visited shows "-" for its time, to tell it from a visit that
        // took 0.0 s.
        rows << QStringList{v.entry.shownName(), v.entry.place(), QString::number(v.newRecords), v.words(),
                            v.outcome == VisitOutcome::NotVisited ? QStringLiteral("-") : Seconds(v.ms)};
    }
    const QString total = Tr::tr("recorders: %1, new records: %2, not done: %3, %4 in all")
                              .arg(summary.visits.size())
                              .arg(summary.newRecords())
                              .arg(summary.failed())
                              .arg(Seconds(summary.ms));
    // The JSON totals also say whether the round was stopped, which the text line does not.
    if (out.json()) {
        out.result({{QStringLiteral("recorders"), int(summary.visits.size())},
                    {QStringLiteral("new"), summary.newRecords()},
                    {QStringLiteral("failed"), summary.failed()},
                    {QStringLiteral("stopped"), summary.stopped},
                    {QStringLiteral("ms"), summary.ms}},
                   {});
        return;
    }
    out.data(TextTable({Tr::tr("Recorder"), Tr::tr("Link / station"), Tr::tr("New"), Tr::tr("Outcome"), Tr::tr("Time")},
                       rows) +
             total + u'\n');
}

// The recorder of comm.set and ModSet.set (or --port and --station), when the site
// list is empty: the site of one recorder.
std::optional<SiteEntry> LoneRecorder(const GlobalOptions &g, const QString &programDir, const Output &out)
{
    // The command line wins over the stored settings, separately for port and station: with stored
    // port number 3 and only --station given, the link is "COM3" with the given station.
    const StoredSettings s = ReadStoredSettings(programDir);
    const QString link = g.port.value_or(QStringLiteral("COM%1").arg(s.portNumber));
    QString problem;
    // The entry takes the checked text of the link, not the words as typed. A link that does not
    // pass is told here, and the caller ends with ExitUsage.
    const auto checked = CheckSiteLink(link, &problem);
    if (!checked) {
        out.message(problem);
        return std::nullopt;
    }
    return SiteEntry{checked->text, int(g.station.value_or(int(s.station)))};
}

} // namespace

// The order matters: arguments, login, archive, site list, then lines. Mistakes in the call are
// told before the login, and no line is opened until the recorders to visit are known. The
// function then runs its own event loop until the round has finished, and writes the notes, the
// log and the summary from the one result.
int RunDownloadAll(const CommandLine &line, const Output &out, const QString &programDir)
{
    // These options belong to the download of one recorder; they are refused rather than ignored,
    // so that nobody waits for a file that is not written.
    for (const char *alone : {"raw", "listing", "xls", "xls-out", "recorder"})
        if (line.args.has(QLatin1String(alone))) {
            out.message(Tr::tr("download --all keeps what it reads in the record archive; --%1 is for the download "
                               "of one recorder")
                            .arg(QLatin1String(alone)));
            return ExitUsage;
        }
    if (!line.args.positionals.isEmpty()) {
        out.message(Tr::tr("download takes no argument \"%1\"").arg(line.args.positionals.first()));
        return ExitUsage;
    }

    QString user;
    // A refused login is logged too, as one line for the whole site with port "site" and station
    // 0, since no recorder has been chosen yet. Its status becomes the command's.
    if (const int login = CheckLogin(programDir, out, &user); login != ExitDone) {
        DownloadLogLine log;
        log.port = QStringLiteral("site");
        log.station = 0;
        log.newOnly = true;
        log.exitCode = login;
        QString error;
        if (!AppendDownloadLog(programDir, log, &error))
            out.message(error);
        return login;
    }

    archive::ArchiveWorker worker;
    QString archiveError, notice;
    // An archive that does not open is told but does not end the command: the site list is then
    // loaded without it, and the download gets a null archive together with the reason.
    const bool archiveOpen = OpenCliArchive(worker, programDir, &archiveError, &notice);
    if (!notice.isEmpty())
        out.message(notice);
    if (!archiveOpen)
        out.message(Tr::tr("the record archive cannot be opened: %1").arg(archiveError));
    // With an open archive the list is loaded inside the worker's call, because the Archive is
    // reached only through the worker.
    const SiteLoaded site = archiveOpen ? worker.call([&](archive::Archive &a) { return LoadSite(programDir, &a); })
                                        : LoadSite(programDir, nullptr);
    for (const QString &problem : site.problems)
        out.message(problem);
    SiteEntries entries = site.entries;
    const GlobalOptions &g = line.global;
    // An empty list falls back to a single recorder. Only then do --port and --station count; with
    // a filled list they would contradict it and are refused below.
    if (entries.isEmpty()) {
        const auto lone = LoneRecorder(g, programDir, out);
        if (!lone)
            return ExitUsage;
        out.message(Tr::tr("the site list is empty (qd4715-cli site add adds recorders): downloading the recorder at "
                           "%1")
                        .arg(lone->place()));
        entries = {*lone};
    } else if (g.port || g.station) {
        out.message(Tr::tr("download --all visits the recorders of the site list; --port and --station name one "
                           "recorder (drop --all, or change the list with qd4715-cli site)"));
        return ExitUsage;
    }

    // The lines: the built-in simulated recorders stand for every link of the site;
    // otherwise each line is locked (as a single download locks its port) and opened.
    const StoredSettings stored = ReadStoredSettings(programDir);
    // --baud replaces the stored rate. --fast can only switch the fast timing on; leaving it out
    // keeps what the link settings say.
    LineSettings settings;
    settings.programDir = programDir;
    settings.baud = g.baud.value_or(stored.baudRate);
    settings.format = ReadLineFormat(programDir);
    settings.timing = ReadLinkSettings(programDir);
    if (g.fast)
        settings.timing.fast = true;
    std::unique_ptr<Session> simulated;
    // The opener below refers to these locals, so they are declared before the lines that use it
    // and outlive them. The locks stay held here until the function returns, after the lines are
    // closed.
    std::vector<std::unique_ptr<PortLock>> locks;
    SiteLines::Opener opener;
    if (g.simulate) {
        simulated = std::make_unique<Session>(g, programDir);
        if (const int opened = simulated->open(out); opened != ExitDone)
            return opened;
        // Each link gets the port of the one simulated session, whatever its text, so no real line
        // is locked or opened.
        opener = [&](const CheckedLink &, const QString &, QObject *) {
            return OpenedLine{simulated->device().port(), {}};
        };
    } else {
        opener = [&](const CheckedLink &link, const QString &target, QObject *parent) {
            // A network link is locked by its text, other links by the target they resolve to, so
            // two processes using the same target meet at the same lock.
            auto lock = std::make_unique<PortLock>(link.kind == LinkKind::Network ? link.text : target);
            // acquire waits in milliseconds: waiting 5 seconds passes 5000. The callback tells the
            // operator which process holds the line.
            const bool held = lock->acquire(g.waitSeconds * 1000, [&](qint64 holder) {
                out.message(Tr::tr("%1 is in use by another qd4715-cli (process %2), waiting up to %3 seconds...")
                                .arg(link.text)
                                .arg(holder)
                                .arg(g.waitSeconds));
            });
            // A line held by another process gives no port but a reason.
            if (!held && !lock->failed())
                return OpenedLine{nullptr, Tr::tr("%1 is in use by another qd4715-cli; nothing sent").arg(link.text)};
            if (held)
                locks.push_back(std::move(lock));
            return OpenLine(link, settings, parent);
        };
    }
    SiteLines lines(settings, opener);

    // The download keeps only pointers to this adapter and to the lines, so both must live until
    // the round is over.
    download::WorkerArchive access(worker);
    AllSetup setup;
    setup.entries = entries;
    setup.lines = &lines;
    setup.archive = archiveOpen ? &access : nullptr;
    setup.archiveMissing = archiveError;
    // Set without asking for --new: a round over the site reads only new records, and the log
    // lines say the same.
    setup.newOnly = true;
    setup.user = user;
    setup.host = QSysInfo::machineHostName();
    setup.version = QString::fromLatin1(ProgramVersion);
    DownloadAll all(setup);

    ProgressBar bar;
    InterruptWatch watch;
    QEventLoop loop;
    VisitSummary summary;
    QObject::connect(&all, &DownloadAll::visitStarting, &loop, [&](int index, int count, const SiteEntry &e) {
        // The index counts from 0, the operator from 1: index 0 of 3 is shown as "1 of 3".
        out.message(Tr::tr("%1 of %2: %3 (%4)").arg(index + 1).arg(count).arg(e.shownName(), e.place()));
    });
    QObject::connect(&all, &DownloadAll::progress, &loop,
                     [&](int blocks, int total, qint64 msLeft) { bar.update(blocks, total, msLeft); });
    QObject::connect(&all, &DownloadAll::visitFinished, &loop, [&](int, const Visit &v) {
        // The bar is ended before the message, so that the two do not share a line on the
        // terminal.
        bar.finish();
        out.message(Tr::tr("  %1: %2 (%3)").arg(v.entry.shownName(), v.words(), Seconds(v.ms)));
    });
    QObject::connect(&all, &DownloadAll::finished, &loop, [&](const VisitSummary &s) {
        // The summary is copied, as it is used after the loop has ended and the signal's argument
        // may be gone by then.
        summary = s;
        loop.quit();
    });
    QObject::connect(&watch, &InterruptWatch::interrupt, &all, [&] {
        bar.finish();
        out.message(Tr::tr("stopping: the visit ends after the current block, what was read is kept; the recorders "
                           "after it are not visited"));
        // Stopping only asks: the loop keeps running until finished delivers the summary, so a
        // stopped round is still noted, logged and printed.
        all.stop();
    });
    all.start();
    loop.exec();
    bar.finish();
    // The lines are closed while their locks are still held, so another process waiting for one
    // does not get it while it is open here.
    lines.closeAll();

    QString error;
    // Notes that cannot be written are told but leave the exit status alone; the log and the
    // summary still follow.
    if (!NoteVisits(programDir, summary, user, &error))
        out.message(error);
    LogVisits(programDir, summary, out);
    PrintSummary(summary, out);
    return StatusOf(summary);
}

} // namespace qd::cli
