/*
 * Turns what a workbook export came to into a WorkbookWritten for the command line. A written file
 * sets ok and path and has no message; the other outcomes leave ok false and path empty and give
 * the reason in message. WriteWorkbook passes the export core's result straight to
 * WorkbookWrittenOf, so a caller with a WorkbookFile of its own gets the same words.
 */
#include "Processing.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The texts of this file for the translations (context "qd::cli::Processing").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::Processing)
};
} // namespace

namespace qd::cli {

WorkbookWritten WorkbookWrittenOf(const WorkbookFile &file)
{
    WorkbookWritten w;
    switch (file.outcome) {
    case WorkbookFile::Outcome::Written:
        w.ok = true;
        w.path = file.path;
        return w;
    case WorkbookFile::Outcome::Locked:
        w.message = Tr::tr("EXCEL is already open");
        return w;
    case WorkbookFile::Outcome::Failed:
        w.message = file.error;
        return w;
    // The one outcome that leaves the switch: the text below is put together from the target's
    // problem and the place where the workbook is.
    case WorkbookFile::Outcome::NotMoved:
        break;
    }
    const QString to = QDir::toNativeSeparators(file.target);
    switch (file.move) {
    case WorkbookFile::MoveProblem::TargetIsFolder:
        w.message = Tr::tr("%1 is a folder").arg(to);
        break;
    case WorkbookFile::MoveProblem::CannotReplace:
        w.message = Tr::tr("cannot replace the file %1").arg(to);
        break;
    // None is taken together with CannotSave, so the sentence ended below has a beginning for
    // either value.
    case WorkbookFile::MoveProblem::CannotSave:
    case WorkbookFile::MoveProblem::None:
        w.message = file.moveError.isEmpty() ? Tr::tr("cannot save the file %1").arg(to)
                                             : Tr::tr("cannot save the file %1: %2").arg(to, file.moveError);
        break;
    }
    w.message += Tr::tr("; the workbook stays at %1").arg(QDir::toNativeSeparators(file.path));
    return w;
}

WorkbookWritten WriteWorkbook(const QString &programDir, const QVector<ListedRecord> &records, const QString &outPath)
{
    return WorkbookWrittenOf(WriteWorkbookFile(programDir, records, outPath));
}

QString WorkbookDoneMessage(const QString &path)
{
    return Tr::tr("Excel workbook written: ") + QDir::toNativeSeparators(path);
}

} // namespace qd::cli
