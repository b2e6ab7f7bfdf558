#pragma once
#include <QLoggingCategory>

namespace qd {
// Reading and writing the settings line form.
Q_DECLARE_LOGGING_CATEGORY(lcText)
} // namespace qd
