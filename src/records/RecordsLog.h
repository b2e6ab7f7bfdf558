#pragma once
#include <QLoggingCategory>

namespace qd::records {
// Downloads of the record memory: retries, stops, file problems.
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
} // namespace qd::records
