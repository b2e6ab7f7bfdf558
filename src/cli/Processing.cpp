#include "Processing.h"

#include "export/WorkbookExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The texts of this file for the translations (context "qd::cli::Processing").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::Processing)
};
} // namespace

namespace qd::cli {

Processed ProcessRaw(const QString &raw, long long recordLimit)
{
    Processed p;
    p.total = RecordDecoder(raw).total();
    p.listing = ListingOf(raw, recordLimit, [&](const ListedRecord &r) { p.records.append(r); });
    return p;
}

namespace {
// Moves the finished workbook to the path the operator named, replacing a file there.
bool moveTo(const QString &from, const QString &to, QString *error)
{
    const QString target = QFileInfo(to).absoluteFilePath();
    if (QFileInfo(from).absoluteFilePath() == target)
        return true;
    if (QFileInfo(target).isDir()) {
        *error = Tr::tr("%1 is a folder").arg(QDir::toNativeSeparators(to));
        return false;
    }
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        *error = Tr::tr("cannot replace the file %1").arg(QDir::toNativeSeparators(to));
        return false;
    }
    if (QFile::rename(from, target))
        return true;
    // Another file system: copy, then drop the first copy.
    if (QFile::copy(from, target)) {
        QFile::remove(from);
        return true;
    }
    *error = Tr::tr("cannot save the file %1").arg(QDir::toNativeSeparators(to));
    return false;
}
} // namespace

WorkbookWritten WriteWorkbook(const QString &programDir, const QVector<ListedRecord> &records, const QString &outPath)
{
    WorkbookWritten w;
    WorkbookExport book(programDir, QDateTime::currentDateTime());
    switch (book.prepare()) {
    case WorkbookExport::Status::Ok:
        break;
    case WorkbookExport::Status::Locked:
        w.message = Tr::tr("EXCEL is already open");
        return w;
    case WorkbookExport::Status::FolderFailed:
    case WorkbookExport::Status::FileFailed:
        w.message = book.lastError();
        return w;
    }
    for (const ListedRecord &r : records)
        book.add(r);
    QString error;
    if (book.save(&error) != WorkbookExport::Status::Ok) {
        w.message = error;
        return w;
    }
    w.path = book.path();
    if (!outPath.isEmpty()) {
        if (!moveTo(w.path, outPath, &error)) {
            w.message = error + Tr::tr("; the workbook stays at %1").arg(QDir::toNativeSeparators(w.path));
            return w;
        }
        w.path = QFileInfo(outPath).absoluteFilePath();
    }
    w.ok = true;
    return w;
}

QString WorkbookDoneMessage(const QString &path)
{
    return Tr::tr("Excel workbook written: ") + QDir::toNativeSeparators(path);
}

} // namespace qd::cli
