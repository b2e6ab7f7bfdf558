#pragma once
#include <QLoggingCategory>

namespace qd::live {
// Live reading and the start monitor.
Q_DECLARE_LOGGING_CATEGORY(lcLive)
} // namespace qd::live
