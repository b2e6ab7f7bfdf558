/*
 * Defines the log category for accounts; warnings and above show by default.
 */
#include "AccountsLog.h"

namespace qd {
Q_LOGGING_CATEGORY(lcAccounts, "qd4715.accounts", QtWarningMsg)
} // namespace qd
