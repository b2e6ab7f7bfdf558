#pragma once
#include <QLoggingCategory>

namespace qd {
// The system's credential storage ("qd4715.credentials").
Q_DECLARE_LOGGING_CATEGORY(lcCredentials)
} // namespace qd
