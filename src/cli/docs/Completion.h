#pragma once
// The bash completion of qd4715-cli, made from the command table: the commands, the
// global options and each command's own, the values that have a short list (ports, baud
// rates, languages, faults, archive formats, report periods), files and folders, and
// the words after a command (params' channels, archive's subcommands, the command
// monitor watches).
#include <QString>

namespace qd::cli {

QString CompletionScript();

} // namespace qd::cli
