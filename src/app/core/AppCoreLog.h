#pragma once
#include <QLoggingCategory>

namespace qd {
// Settings files, the program folder, accounts and the credential store.
Q_DECLARE_LOGGING_CATEGORY(lcAppCore)
} // namespace qd
