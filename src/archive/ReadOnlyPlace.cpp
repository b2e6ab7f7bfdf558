#include "ReadOnlyPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace {
// The texts of this file for the translations (context "qd::archive::ReadOnlyPlace").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::ReadOnlyPlace)
};
} // namespace

namespace qd::archive {

QString ReadOnlyReason(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QString shownFile = QDir::toNativeSeparators(file.absoluteFilePath());
    const QString shownFolder = QDir::toNativeSeparators(folder);
#ifdef Q_OS_UNIX
    // access() asks the kernel itself, which also refuses root on a read-only mount or
    // an immutable file.
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY))
        return Tr::tr("文件夹 %1 所在的文件系统是只读挂载的").arg(shownFolder);
    if (file.exists() && access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0)
        return Tr::tr("文件 %1 不可写（%2）").arg(shownFile, QString::fromLocal8Bit(strerror(errno)));
    if (access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return Tr::tr("文件夹 %1 不可写（%2）").arg(shownFolder, QString::fromLocal8Bit(strerror(errno)));
#else
    if (file.exists() && !file.isWritable())
        return Tr::tr("文件 %1 不可写").arg(shownFile);
    if (!QFileInfo(folder).isWritable())
        return Tr::tr("文件夹 %1 不可写").arg(shownFolder);
#endif
    return {};
}

} // namespace qd::archive
