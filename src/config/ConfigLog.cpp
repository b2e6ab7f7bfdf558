/*
 * Defines the settings' log category; by default it lets through warnings and worse.
 */
#include "ConfigLog.h"

namespace qd::config {
Q_LOGGING_CATEGORY(lcConfig, "qd4715.config", QtWarningMsg)
} // namespace qd::config
