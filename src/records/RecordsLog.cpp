/*
 * Defines the log category of the record downloads; by default it lets warnings and worse through.
 */
#include "RecordsLog.h"

namespace qd::records {
Q_LOGGING_CATEGORY(lcRecords, "qd4715.records", QtWarningMsg)
} // namespace qd::records
