#pragma once
// The operator's words for a file that could not be written: a full disk is named as
// such, whatever the system's text for it.
#include <QString>

namespace qd {

// The system's text of a write failure (QFile::errorString()) tells a full disk (or a
// quota reached).
bool IsDiskFull(const QString &systemError);

// "磁盘已满（No space left on device）" for a full disk, else the system's text.
QString WriteFailureWords(const QString &systemError);

} // namespace qd
