#include "WorkbookFile.h"

#include "WorkbookExport.h"

#include <QFile>
#include <QFileInfo>

namespace qd {

namespace {
// Moves the finished workbook to the path the operator named, replacing a file there.
WorkbookFile::MoveProblem MoveTo(const QString &from, const QString &to)
{
    const QString target = QFileInfo(to).absoluteFilePath();
    if (QFileInfo(from).absoluteFilePath() == target)
        return WorkbookFile::MoveProblem::None;
    if (QFileInfo(target).isDir())
        return WorkbookFile::MoveProblem::TargetIsFolder;
    if (QFileInfo::exists(target) && !QFile::remove(target))
        return WorkbookFile::MoveProblem::CannotReplace;
    if (QFile::rename(from, target))
        return WorkbookFile::MoveProblem::None;
    // Another file system: copy, then drop the first copy.
    if (QFile::copy(from, target)) {
        QFile::remove(from);
        return WorkbookFile::MoveProblem::None;
    }
    return WorkbookFile::MoveProblem::CannotSave;
}
} // namespace

WorkbookFile WriteWorkbookFile(const QString &programDir, const QVector<ListedRecord> &records, const QString &outPath,
                               const QDateTime &now, int channelCount)
{
    WorkbookFile w;
    WorkbookExport book(programDir, now, channelCount);
    switch (book.prepare()) {
    case WorkbookExport::Status::Ok:
        break;
    case WorkbookExport::Status::Locked:
        w.outcome = WorkbookFile::Outcome::Locked;
        return w;
    case WorkbookExport::Status::FolderFailed:
    case WorkbookExport::Status::FileFailed:
        w.error = book.lastError();
        return w;
    }
    for (const ListedRecord &r : records)
        book.add(r);
    QString error;
    if (book.save(&error) != WorkbookExport::Status::Ok) {
        w.error = error;
        return w;
    }
    w.path = book.path();
    if (!outPath.isEmpty()) {
        w.target = outPath;
        w.move = MoveTo(w.path, outPath);
        if (w.move != WorkbookFile::MoveProblem::None) {
            w.outcome = WorkbookFile::Outcome::NotMoved;
            return w;
        }
        w.path = QFileInfo(outPath).absoluteFilePath();
    }
    w.outcome = WorkbookFile::Outcome::Written;
    return w;
}

} // namespace qd
