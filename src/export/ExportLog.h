#pragma once
#include <QLoggingCategory>

namespace qd {
// Record decoding and the workbook export.
Q_DECLARE_LOGGING_CATEGORY(lcExport)
} // namespace qd
