/*
 * Defines the simulator's logging category, with messages below info level off by default.
 */
#include "SimLog.h"

namespace qd::sim {
Q_LOGGING_CATEGORY(lcSim, "qd4715.sim", QtInfoMsg)
} // namespace qd::sim
