/*
 * Brings a file to the given content and tells whether it was written, already matched or failed.
 * A matching file is not touched, so its modification time stays.
 */
#include "FileUpdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// The texts of this file for the translations (context "qd::reports::FileUpdate").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::reports::FileUpdate)
};
} // namespace

namespace qd::reports {

FileUpdate UpdateFile(const QString &path, const QByteArray &content, QString *error)
{
    const QFileInfo info(path);
    // Comparing sizes first avoids reading a file that must differ. One that cannot be opened here
    // goes on to the write below.
    if (info.isFile() && info.size() == content.size()) {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == content)
            return FileUpdate::Unchanged;
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = Tr::tr("无法建立文件夹 %1").arg(QDir::toNativeSeparators(info.absolutePath()));
        return FileUpdate::Failed;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves the old content in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        if (error)
            *error = Tr::tr("无法写入文件 %1：%2").arg(shown, file.errorString());
        return FileUpdate::Failed;
    }
    return FileUpdate::Written;
}

} // namespace qd::reports
