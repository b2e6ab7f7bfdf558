/*
 * Defines both log categories; without logging rules, they pass warnings and worse.
 */
#include "ModbusLog.h"

namespace qd {
Q_LOGGING_CATEGORY(lcModbus, "qd4715.modbus", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFrames, "qd4715.modbus.frames", QtWarningMsg)
} // namespace qd
