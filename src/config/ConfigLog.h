#pragma once
#include <QLoggingCategory>

namespace qd::config {
// Instrument settings: clock, interval, channel parameters, calibration.
Q_DECLARE_LOGGING_CATEGORY(lcConfig)
} // namespace qd::config
