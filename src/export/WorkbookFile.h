#pragma once
// A whole workbook export of listed records, as a download or a file command makes it:
// into the data folder with the window's name rules, or moved to a path the operator
// named. The outcome says what happened; the front end words it.
#include "RecordDecoder.h"
#include "StoredRecord.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace qd {

struct WorkbookFile {
    enum class Outcome {
        Written,  // path holds the workbook
        Locked,   // the lock marker excel.bz lies in the program folder: nothing written
        Failed,   // error says why: nothing written
        NotMoved, // written to path, but it could not go where the operator named (move, target)
    };
    enum class MoveProblem { None, TargetIsFolder, CannotReplace, CannotSave };

    Outcome outcome = Outcome::Failed;
    QString path;
    QString error;
    MoveProblem move = MoveProblem::None;
    QString target;    // the path the operator named
    QString moveError; // why it could not go there
    bool ok() const { return outcome == Outcome::Written; }
};

// The workbook of the records in the data folder of the program's folder; with outPath
// the finished workbook is moved there (a file there is replaced).
WorkbookFile WriteWorkbookFile(const QString &programDir, const QVector<ListedRecord> &records,
                               const QString &outPath = {}, const QDateTime &now = QDateTime::currentDateTime(),
                               int channelCount = ChannelCount);

} // namespace qd
