/*
 * Defines the settings log category; by default it passes warnings and above.
 */
#include "SettingsLog.h"

namespace qd {
Q_LOGGING_CATEGORY(lcSettings, "qd4715.settings", QtWarningMsg)
} // namespace qd
