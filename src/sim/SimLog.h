#pragma once
#include <QLoggingCategory>

namespace qd::sim {
// The simulated recorder's own events (requests handled, records stored, faults).
//   QT_LOGGING_RULES="qd4715.sim.debug=true"
Q_DECLARE_LOGGING_CATEGORY(lcSim)
} // namespace qd::sim
