#include "RunCli.h"

#include "CommandLine.h"
#include "CommandTable.h"
#include "Commands.h"
#include "DownloadLog.h"
#include "ExitCode.h"
#include "HelpText.h"
#include "LoginCheck.h"
#include "MonitorCommand.h"
#include "Output.h"
#include "Session.h"
#include "Streams.h"
#include "Terminal.h"
#include "appinfo/Language.h"
#include "appinfo/Version.h"
#include "appinfo/VersionText.h"
#include "diag/LinkStats.h"
#include "modbus/SerialPort.h"
#include "ports/ConnectionNote.h"
#include "settings/LanguageSetting.h"
#include "settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMutex>
#include <QTranslator>
#include <memory>

namespace qd::cli {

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

// The program's log messages (the frames with QT_LOGGING_RULES) on the run's standard
// error, where streams held in memory ask for them.
QMutex g_logLock;
Streams *g_logStreams = nullptr;

void LogToStreams(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QMutexLocker lock(&g_logLock);
    if (g_logStreams)
        g_logStreams->writeErr((qFormatLogMessage(type, context, message) + u'\n').toUtf8());
}

// What one run sets for itself, put back at its end, so runs in one process do not
// see each other's streams, language or unattended mode.
class RunScope {
public:
    explicit RunScope(Streams &streams)
        : m_streams(streams), m_name(QCoreApplication::applicationName()), m_unattended(Unattended())
    {
        if (auto *app = QCoreApplication::instance())
            m_translators = app->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
        QCoreApplication::setApplicationName(QStringLiteral("qd4715"));
        SetUnattended(false);
        if (streams.takesLog()) {
            const QMutexLocker lock(&g_logLock);
            m_previousLogStreams = std::exchange(g_logStreams, &streams);
            m_previousHandler = qInstallMessageHandler(LogToStreams);
        }
    }
    ~RunScope()
    {
        if (m_streams.takesLog()) {
            qInstallMessageHandler(m_previousHandler);
            const QMutexLocker lock(&g_logLock);
            g_logStreams = m_previousLogStreams;
        }
        // The run's translations (a deleted translator leaves the application).
        if (auto *app = QCoreApplication::instance()) {
            for (QTranslator *t : app->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
                if (!m_translators.contains(t))
                    delete t;
        }
        SetUnattended(m_unattended);
        QCoreApplication::setApplicationName(m_name);
    }
    RunScope(const RunScope &) = delete;
    RunScope &operator=(const RunScope &) = delete;

private:
    Streams &m_streams;
    StreamsInForce m_inForce{m_streams};
    QString m_name;
    bool m_unattended;
    QList<QTranslator *> m_translators;
    Streams *m_previousLogStreams = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
};

} // namespace

int RunCli(const QStringList &args, Streams &streams)
{
    const RunScope scope(streams);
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
        // COMMAND --help: that command's own; monitor --help: the monitor's.
        const QString name = line->command.isEmpty() && line->monitor.on ? QStringLiteral("monitor") : line->command;
        const CommandDoc *command = FindCommandDoc(name);
        out.data(command ? CommandHelpText(*command) : UsageText());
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
    if (line->command == QLatin1String("site"))
        return RunSite(*line, out, programDir);
    // Every recorder of the site, each on its own link: no one session's port.
    if (line->command == QLatin1String("download") && line->args.has(QStringLiteral("all")))
        return RunDownloadAll(*line, out, programDir);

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

} // namespace qd::cli
