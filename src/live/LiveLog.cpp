/*
 * Defines the live log category; debug and info messages are off by default.
 */
#include "LiveLog.h"

namespace qd::live {
Q_LOGGING_CATEGORY(lcLive, "qd4715.live", QtWarningMsg)
} // namespace qd::live
