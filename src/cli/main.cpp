// qd4715-cli: the recorder work of the window, without a window.
#include "CommandLine.h"
#include "Commands.h"
#include "ExitCode.h"
#include "LoginCheck.h"
#include "Output.h"
#include "Session.h"
#include "app/core/ProgramFolder.h"

#include <QCoreApplication>

using namespace qd::cli;

namespace {

int runDeviceCommand(Session &session, const CommandLine &line, const Output &out)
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
        return RunDownload(session, line, out);
    out.message(QStringLiteral("unknown command \"%1\"").arg(c));
    return ExitUsage;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qd4715"));
    const QStringList args = app.arguments().mid(1);

    QString error;
    const auto line = ParseCommandLine(args, &error);
    if (!line) {
        Output(false).message(error + QStringLiteral(" (qd4715-cli --help shows the usage)"));
        return ExitUsage;
    }
    const Output out(line->global.json);
    if (line->global.help) {
        out.data(UsageText());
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
    if (line->command == QLatin1String("archive"))
        return RunArchive(*line, out, programDir);

    if (const int gate = CheckLogin(programDir, out); gate != ExitDone)
        return gate;
    Session session(line->global, programDir);
    if (const int opened = session.open(out); opened != ExitDone)
        return opened;
    return runDeviceCommand(session, *line, out);
}
