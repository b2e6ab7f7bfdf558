#pragma once
// The texts of --help, made from the command table (CommandTable.h) in the run's language.
#include <QString>

namespace qd::cli {

struct CommandDoc;

// qd4715-cli --help: the global options, every command with its forms, the notes and the
// exit statuses.
QString UsageText();

// qd4715-cli COMMAND --help: the command's forms, each of its options, and more about it.
QString CommandHelpText(const CommandDoc &command);

} // namespace qd::cli
