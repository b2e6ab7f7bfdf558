#pragma once
// Questions on the terminal: a line, a password without echo, a yes/no confirmation.
#include <QString>
#include <optional>

namespace qd::cli {

// Asks on standard error and reads one line from standard input; nullopt at the end of
// the input. With hidden, the terminal does not echo what is typed.
std::optional<QString> AskLine(const QString &prompt, bool hidden = false);

// A yes/no question; true only for an answer starting with y or Y (or 是).
bool AskYes(const QString &question);

// --unattended: nothing is ever asked (AskLine gives nullopt without reading), so a run
// from a timer never waits for input.
void SetUnattended(bool on);
bool Unattended();
// Whether a question may be asked: standard input is a terminal and the run is attended.
bool MayAsk();

} // namespace qd::cli
