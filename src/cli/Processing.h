#pragma once
// What "处理数据" and "处理并导出EXCEL" make of a raw text, through the export core, and
// the command line's words for a workbook written or not.
#include "export/RecordDecoder.h"
#include "export/WorkbookFile.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

namespace qd::cli {

using Processed = ProcessedRecords;

struct WorkbookWritten {
    bool ok = false;
    QString path;    // the workbook, when ok
    QString message; // why not, in the operator's words
};

// The words for a workbook export's outcome.
WorkbookWritten WorkbookWrittenOf(const WorkbookFile &file);

// The workbook of the records in the data folder of the program's folder, with the
// window's name rules; with outPath the finished workbook is moved there instead.
WorkbookWritten WriteWorkbook(const QString &programDir, const QVector<ListedRecord> &records,
                              const QString &outPath = {});

// The window's success message, followed by the workbook's path.
QString WorkbookDoneMessage(const QString &path);

} // namespace qd::cli

namespace qd::cli {
// One listed record as a JSON object: number, timestamp, values.
QJsonObject RecordJson(const ListedRecord &record);
} // namespace qd::cli
