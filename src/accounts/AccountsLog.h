#pragma once
#include <QLoggingCategory>

namespace qd {
// Accounts, password hashes and remembered logins ("qd4715.accounts").
Q_DECLARE_LOGGING_CATEGORY(lcAccounts)
} // namespace qd
