/*
 * Defines the export logging category; by default, messages below warning are off.
 */
#include "ExportLog.h"

namespace qd {
Q_LOGGING_CATEGORY(lcExport, "qd4715.export", QtWarningMsg)
} // namespace qd
