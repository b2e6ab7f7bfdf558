// qd4715-cli: the recorder work of the window, without a window.
#include "ChartCommand.h"
#include "CommandLine.h"
#include "Commands.h"
#include "DownloadLog.h"
#include "ExitCode.h"
#include "LoginCheck.h"
#include "MonitorCommand.h"
#include "Output.h"
#include "Session.h"
#include "Terminal.h"
#include "appinfo/Language.h"
#include "appinfo/LogLines.h"
#include "appinfo/Version.h"
#include "appinfo/VersionText.h"
#include "diag/LinkStats.h"
#include "modbus/SerialPort.h"
#include "ports/ConnectionNote.h"
#include "settings/LanguageSetting.h"
#include "settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <memory>

using namespace qd::cli;
using qd::SerialPort;

namespace {

// The texts of this file for the translations (context "qd::cli::Main").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::Main)
};

int runDeviceCommand(Session &session, const CommandLine &line, const Output &out, DownloadLogLine *log)
{
    const QString &c = line.command;
    if (c == QLatin1String("info"))
        return RunInfo(session, line, out);
    if (c == QLatin1String("clock"))
        return RunClock(session, line, out);
    if (c == QLatin1String("interval"))
        return RunInterval(session, line, out);
    if (c == QLatin1String("params"))
        return RunParams(session, line, out);
    if (c == QLatin1String("live"))
        return RunLive(session, line, out);
    if (c == QLatin1String("manual-record"))
        return RunManualRecord(session, line, out);
    if (c == QLatin1String("clear-count"))
        return RunClearCount(session, line, out);
    if (c == QLatin1String("clear-pointer"))
        return RunClearPointer(session, line, out);
    if (c == QLatin1String("download"))
        return RunDownload(session, line, out, log);
    if (c == QLatin1String("scan"))
        return RunScan(session, line, out);
    if (c == QLatin1String("stats"))
        return RunStats(session, line, out);
    out.message(Tr::tr("unknown command \"%1\"").arg(c));
    return ExitUsage;
}

// The command with the monitor and the statistics around it, when asked for.
int runWatched(Session &session, const CommandLine &line, const Output &out, DownloadLogLine *log)
{
    std::unique_ptr<MonitorWatch> monitor;
    if (line.monitor.on) {
        monitor = std::make_unique<MonitorWatch>(line.monitor, session.device().link());
        if (!monitor->open(out))
            return ExitUsage;
    }
    qd::diag::LinkStats stats;
    if (line.global.stats)
        stats.attach(&session.device().link());
    int status = runDeviceCommand(session, line, out, log);
    // A network link tells what became of its connection; after a failure also its address.
    if (const SerialPort *port = session.device().port())
        if (const QString note = qd::DescribeConnection(*port, status == ExitDevice); !note.isEmpty())
            out.message(note);
    if (monitor && !monitor->finish(out) && status == ExitDone)
        status = ExitUsage;
    if (line.global.stats)
        PrintStats(stats, out, false);
    return status;
}

// The one language of the run, chosen before anything is printed: --lang, else the
// program folder's language.set, else English, the command line's own language. An
// unknown --lang is left to the command-line check, which refuses it (in English).
void InstallRunLanguage(const QStringList &args)
{
    QString lang = qd::LanguageArgument(args).value_or(QString());
    if (!qd::IsKnownLanguage(lang)) // language.set, without creating the folder: --version writes nothing
        lang = qd::ChosenLanguage({}, qd::FindProgramFolder(args), nullptr);
    // English also when "system" names a language the program has no translation for.
    lang = lang.isEmpty() ? QStringLiteral("en") : qd::ResolveLanguage(lang, QStringLiteral("en"));
    if (!qd::InstallLanguage(lang))
        Output(false).message(Tr::tr("the %1 translation cannot be loaded").arg(lang));
}

} // namespace

int main(int argc, char *argv[])
{
    const auto app = MakeApplication(argc, argv); // one that can draw for chart
    qd::HideLogLinesUnlessAsked();
    QCoreApplication::setApplicationName(QStringLiteral("qd4715"));
    const QStringList args = app->arguments().mid(1);
    InstallRunLanguage(args);

    QString error;
    const auto line = ParseCommandLine(args, &error);
    if (!line) {
        Output(false).message(error + Tr::tr(" (qd4715-cli --help shows the usage)"));
        return ExitUsage;
    }
    const Output out(line->global.json);
    SetUnattended(line->global.unattended);
    if (line->global.help) {
        out.data(UsageText());
        return ExitDone;
    }
    if (line->global.version) {
        out.result({{QStringLiteral("program"), QStringLiteral("qd4715-cli")},
                    {QStringLiteral("version"), QLatin1String(qd::ProgramVersion)},
                    {QStringLiteral("qt"), QLatin1String(qVersion())}},
                   qd::VersionText(QStringLiteral("qd4715-cli")));
        return ExitDone;
    }

    QStringList folderArgs;
    if (!line->global.dataDir.isEmpty())
        folderArgs << QStringLiteral("--data-dir") << line->global.dataDir;
    const QString programDir = qd::ProgramFolder(folderArgs, &error);
    if (!error.isEmpty()) {
        out.message(error);
        return ExitUsage;
    }
    if (line->command == QLatin1String("decode"))
        return RunDecode(*line, out);
    if (line->command == QLatin1String("export"))
        return RunExport(*line, out, programDir);
    if (line->command == QLatin1String("chart"))
        return RunChart(*line, out, programDir);
    if (line->command == QLatin1String("archive"))
        return RunArchive(*line, out, programDir);
    if (line->command == QLatin1String("report"))
        return RunReport(*line, out, programDir);

    // From here on the recorder is reached; a download leaves its line in download.log
    // however far it got.
    Session session(line->global, programDir);
    DownloadLogLine log;
    log.port = session.givenPort();
    log.station = session.station();
    log.newOnly = line->args.has(QStringLiteral("new"));
    QString user;
    int status = CheckLogin(programDir, out, &user);
    if (status == ExitDone) {
        session.setUser(user);
        // The search says itself which port did not open, and may go on to the others.
        session.setPortMayStayClosed(line->command == QLatin1String("scan"));
        status = session.open(out);
    }
    if (status == ExitDone)
        status = runWatched(session, *line, out, &log);
    if (line->command == QLatin1String("download")) {
        log.exitCode = status; // without an outcome of its own, the status tells why nothing was read
        if (!AppendDownloadLog(programDir, log, &error))
            out.message(error);
    }
    return status;
}
