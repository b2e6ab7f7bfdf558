/*
 * Defines the application core's log category; warnings and above show by default.
 */
#include "AppCoreLog.h"

namespace qd {
Q_LOGGING_CATEGORY(lcAppCore, "qd4715.appcore", QtWarningMsg)
} // namespace qd
