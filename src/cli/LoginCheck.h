#pragma once
// The login gate of the window, for the twin: a command that talks to the recorder
// needs a user name and password that match login.set.
#include <QString>

namespace qd::cli {

class Output;

// QD4715_USER and QD4715_PASSWORD, else the remembered login (startlogin.set and the
// credential store), else asked on the terminal without echo (never when the run is
// unattended). A first run in an empty folder makes login.set from the default account,
// as the window does. Returns ExitDone with *user the account logged in,
// ExitLoginRefused, or ExitUsage when there is no account to check against.
int CheckLogin(const QString &programDir, const Output &out, QString *user = nullptr);

} // namespace qd::cli
