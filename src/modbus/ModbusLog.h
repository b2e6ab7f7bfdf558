#pragma once
#include <QLoggingCategory>

namespace qd {
// Link events. Frame hex goes to lcFrames, off unless QT_LOGGING_RULES asks for it:
//   QT_LOGGING_RULES="qd4715.modbus.frames.debug=true"
Q_DECLARE_LOGGING_CATEGORY(lcModbus)
Q_DECLARE_LOGGING_CATEGORY(lcFrames)
} // namespace qd
