#include "TextLog.h"

namespace qd {
Q_LOGGING_CATEGORY(lcText, "qd4715.text", QtWarningMsg)
} // namespace qd
