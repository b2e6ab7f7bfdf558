#pragma once
#include <QLoggingCategory>

namespace qd {
// Settings files and the program folder ("qd4715.settings").
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
} // namespace qd
