#pragma once
// Time left of a download from the time taken so far.
#include <QtGlobal>

namespace qd::records {

// The time the remaining steps take at the pace so far; 0 when done, -1 before the
// first step or without a total.
qint64 TimeLeftMs(qint64 elapsedMs, int done, int total);

} // namespace qd::records
