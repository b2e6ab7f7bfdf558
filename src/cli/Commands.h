#pragma once
// One function per command. Each returns its exit status.
#include "CommandLine.h"
#include "Output.h"

namespace qd::cli {

class Session;

// Commands on files only: no recorder, no login.
int RunDecode(const CommandLine &line, const Output &out);
int RunExport(const CommandLine &line, const Output &out, const QString &programDir);
// The record archive: recorders, list, export, check, rename, password (no recorder, no login).
int RunArchive(const CommandLine &line, const Output &out, const QString &programDir);

// Commands that talk to the recorder through an open session.
int RunInfo(Session &session, const CommandLine &line, const Output &out);
int RunClock(Session &session, const CommandLine &line, const Output &out);
int RunInterval(Session &session, const CommandLine &line, const Output &out);
int RunParams(Session &session, const CommandLine &line, const Output &out);
int RunLive(Session &session, const CommandLine &line, const Output &out);
int RunManualRecord(Session &session, const CommandLine &line, const Output &out);
int RunClearCount(Session &session, const CommandLine &line, const Output &out);
int RunClearPointer(Session &session, const CommandLine &line, const Output &out);
int RunDownload(Session &session, const CommandLine &line, const Output &out);

// True for the commands that touch no recorder.
bool IsFileCommand(const QString &command);

} // namespace qd::cli
