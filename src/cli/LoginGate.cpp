#include "LoginGate.h"

#include "ExitCode.h"
#include "Output.h"

namespace qd::cli {

int PassLoginGate(const QString &, const Output &)
{
    return ExitDone;
}

} // namespace qd::cli
