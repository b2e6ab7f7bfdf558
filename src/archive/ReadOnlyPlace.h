#pragma once
// Whether the archive file can be written where it lies: the file itself, its folder (a
// SQLite archive writes its journal beside it) and the file system under them.
#include <QString>

namespace qd::archive {

// What of the file's place is read-only, in the operator's words ("the folder X is on a
// file system mounted read-only"); empty when the file and its folder can be written.
QString ReadOnlyReason(const QString &path);

} // namespace qd::archive
