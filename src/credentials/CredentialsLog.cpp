/*
 * Defines the credential storage's log category; by default it lets through warnings and worse.
 */
#include "CredentialsLog.h"

namespace qd {
Q_LOGGING_CATEGORY(lcCredentials, "qd4715.credentials", QtWarningMsg)
} // namespace qd
