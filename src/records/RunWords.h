#pragma once
// The operator's words for the end of a record run; empty when the end needs none.
// Refusals that name one of the window's boxes (a number box, the address box) are told
// by the window in its own words.
#include "RunResult.h"

#include <QString>

namespace qd::records {

struct RunWords {
    QString text;
    bool warning = true; // false: for information only
};

RunWords DescribeRunEnd(const RunResult &result);

// How a run ended in one word, for the command line's output, download.log and the
// archive: "completed", "end-of-data", "stopped", "address-limit", "skipped",
// "port-closed", "no-station", else "failed".
QString RunEndWord(const RunResult &result);

} // namespace qd::records
