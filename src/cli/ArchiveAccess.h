#pragma once
// The record archive of the program folder, as the twin's commands open it: archive.set
// with its password from the system's credential storage (or QD4715_ARCHIVE_PASSWORD),
// else archive.db. Problems and notices go to the operator as messages.
#include "ArgList.h"
#include "Output.h"
#include "archive/Archive.h"

#include <QString>
#include <optional>

namespace qd::archive {
class ArchiveWorker;
}

namespace qd::cli {

// Where the program folder's archive is, with the server password; nullopt and *error
// when archive.set cannot be used.
std::optional<archive::ArchiveLocation> CliArchiveLocation(const QString &programDir, QString *error);

// False (after a message) when the archive cannot be opened; a damaged archive.db set
// aside is told and the new archive is open.
bool OpenCliArchive(archive::Archive &archive, const QString &programDir, const Output &out,
                    const archive::OpenOptions &options = {});
// The same, quiet: false with *error; *notice for a damaged archive.db set aside.
bool OpenCliArchive(archive::Archive &archive, const QString &programDir, QString *error, QString *notice,
                    const archive::OpenOptions &options = {});

// The same on a thread of its own (a download keeps its files when it cannot be opened).
bool OpenCliArchive(archive::ArchiveWorker &worker, const QString &programDir, QString *error, QString *notice);

// The recorder of --recorder R: its number (from "archive recorders") or its name; may
// be left out when the archive knows one recorder only. nullopt after a message.
std::optional<archive::RecorderInfo> PickArchiveRecorder(const archive::Archive &archive, const ParsedArgs &args,
                                                         const Output &out);

// The server password from QD4715_ARCHIVE_PASSWORD, when set.
std::optional<QString> ArchivePasswordFromEnvironment();

} // namespace qd::cli
