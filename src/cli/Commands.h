#pragma once
// One function per command. Each returns its exit status.
#include "CommandLine.h"
#include "Output.h"

namespace qd::cli {

class Session;
struct DownloadLogLine;

// Commands on files only: no recorder, no login.
int RunDecode(const CommandLine &line, const Output &out);
int RunExport(const CommandLine &line, const Output &out, const QString &programDir);
// A picture of the records of a raw text (ChartCommand.cpp).
int RunChart(const CommandLine &line, const Output &out, const QString &programDir);
// The record archive: recorders, list, export, check, rename, password (no recorder, no login).
int RunArchive(const CommandLine &line, const Output &out, const QString &programDir);
// Reports of the archive: a PDF, or the static web site (ReportCommand.cpp; no login).
int RunReport(const CommandLine &line, const Output &out, const QString &programDir);
// The site's recorders: list, add, remove, status (SiteCommands.cpp; no login).
int RunSite(const CommandLine &line, const Output &out, const QString &programDir);
// download --all: every recorder of the site, each on its own link (DownloadAllCommand.cpp);
// it checks the login and opens the lines itself.
int RunDownloadAll(const CommandLine &line, const Output &out, const QString &programDir);

// Commands that talk to the recorder through an open session.
int RunInfo(Session &session, const CommandLine &line, const Output &out);
int RunClock(Session &session, const CommandLine &line, const Output &out);
int RunInterval(Session &session, const CommandLine &line, const Output &out);
int RunParams(Session &session, const CommandLine &line, const Output &out);
int RunLive(Session &session, const CommandLine &line, const Output &out);
int RunManualRecord(Session &session, const CommandLine &line, const Output &out);
int RunClearCount(Session &session, const CommandLine &line, const Output &out);
int RunClearPointer(Session &session, const CommandLine &line, const Output &out);
// download fills the line of download.log it ran.
int RunDownload(Session &session, const CommandLine &line, const Output &out, DownloadLogLine *log);
int RunScan(Session &session, const CommandLine &line, const Output &out);
int RunStats(Session &session, const CommandLine &line, const Output &out);

} // namespace qd::cli

namespace qd::diag {
class LinkStats;
}

namespace qd::cli {

// The link statistics: on standard error, or as the command's result (stats).
void PrintStats(const diag::LinkStats &stats, const Output &out, bool asResult);

// True for the commands that touch no recorder.
bool IsFileCommand(const QString &command);

} // namespace qd::cli
