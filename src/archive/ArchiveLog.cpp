#include "ArchiveLog.h"

namespace qd::archive {
// Debug and info messages stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcArchive, "qd4715.archive", QtWarningMsg)
} // namespace qd::archive
