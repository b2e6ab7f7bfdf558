#pragma once
#include <QLoggingCategory>

namespace qd::archive {
// The record archive: opening, schema, damage, failed writes.
Q_DECLARE_LOGGING_CATEGORY(lcArchive)
} // namespace qd::archive
