#pragma once
// The shown range of the history written out: a CSV file (UTF-8, times as
// "2025-01-31 23:30:00", one column per channel with its unit in the heading) or a
// workbook with the layout of the window's export ("处理并导出EXCEL").
#include "History.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace qd::archive {

struct ExportDone {
    bool ok = false;
    QString path; // the file written
    qint64 rows = 0;
    QString error; // when not ok, in the operator's words; no file is left behind
};

// Written to a temporary file beside path, then renamed into place.
ExportDone ExportCsv(const HistoryQuery &query, const std::array<ChannelLabel, 2> &labels, const QString &path);

// A new workbook in the data folder of programDir, named after now like the window's
// export (WorkbookExport): title row, heading row, one row per record; the headings those
// of "处理并导出EXCEL" ("1#土壤温度", "1#土壤水分").
ExportDone ExportWorkbook(const HistoryQuery &query, const QString &programDir,
                          const QDateTime &now = QDateTime::currentDateTime());
// The same into the file at path (replaced when it exists: the operator chose it), the
// channels headed with their measurement types and units ("土壤水分 (%)"). Refused while
// the lock marker of programDir is there, as every workbook export.
ExportDone ExportWorkbookTo(const HistoryQuery &query, const std::array<ChannelLabel, 2> &labels, const QString &path,
                            const QString &programDir);

// A workbook in the data folder of programDir named after now ("5-3-14-30.xls", then
// "5-3-14-30 (2).xls", ...), never one that exists; the folder is made when missing.
QString NewWorkbookPath(const QString &programDir, const QDateTime &now = QDateTime::currentDateTime());

// A CSV file in the data folder of programDir named like the workbooks ("5-3-14-30.csv",
// then "5-3-14-30 (2).csv", ...), never one that exists; the folder is made when missing.
QString NewCsvPath(const QString &programDir, const QDateTime &now = QDateTime::currentDateTime());

} // namespace qd::archive
