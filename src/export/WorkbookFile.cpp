#include "WorkbookFile.h"

#include "WorkbookExport.h"
#include "text/WriteFailure.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qd {

namespace {
// Moves the finished workbook to the path the operator named, replacing a file there.
// Written there as a temporary file and renamed over the name: a file of that name is
// replaced whole or not at all, and no part of a workbook is ever left under it.
WorkbookFile::MoveProblem MoveTo(const QString &from, const QString &to, QString *why)
{
    const QString target = QFileInfo(to).absoluteFilePath();
    if (QFileInfo(from).absoluteFilePath() == target)
        return WorkbookFile::MoveProblem::None;
    if (QFileInfo(target).isDir())
        return WorkbookFile::MoveProblem::TargetIsFolder;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *why = source.errorString();
        return WorkbookFile::MoveProblem::CannotSave;
    }
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    const QByteArray bytes = source.readAll();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *why = WriteFailureWords(out.errorString());
        return WorkbookFile::MoveProblem::CannotSave;
    }
    source.close();
    QFile::remove(from);
    return WorkbookFile::MoveProblem::None;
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
        w.move = MoveTo(w.path, outPath, &w.moveError);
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
