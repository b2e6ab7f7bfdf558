#pragma once
// Writes a file only when its content changes: a site regenerated from an unchanged
// archive leaves every file as it was (same time, same inode), so a web server's caches
// and a backup see nothing new.
#include <QByteArray>
#include <QString>

namespace qd::reports {

enum class FileUpdate { Unchanged, Written, Failed };

// Creates the missing folders; writes through a temporary file renamed into place.
FileUpdate UpdateFile(const QString &path, const QByteArray &content, QString *error = nullptr);

} // namespace qd::reports
