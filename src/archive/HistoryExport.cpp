/*
 * Streams the rows of a query through HistoryQuery::forEach into either a CSV file or a workbook,
 * and reports the outcome in an ExportDone. The query reads through its archive's connection, so
 * an export has to run on that archive's thread. Both ways set ok last, once the file is committed
 * or saved; before that a return carries the reason in error.
 */
#include "HistoryExport.h"

#include "HistoryModel.h"
#include "export/WorkbookExport.h"
#include "text/CsvField.h"
#include "text/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// The texts of this file for the translations (context "qd::archive::HistoryExport").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::HistoryExport)
};
} // namespace

namespace qd::archive {

namespace {
// "5-3-14-30.csv", "5-3-14-30 (2).csv", ...: the first free one in the data folder.
QString NewDataPath(const QString &programDir, const QDateTime &now, const QString &extension)
{
    const QString data = QDir(programDir).filePath(QStringLiteral("data"));
    CreateNewDirectory(data);
    // Cuts the four characters of the extension, so "5-3-14-30.xls" gives the stem "5-3-14-30"; a
    // file name with a longer or shorter extension would break this.
    const QString stem = QDir(data).filePath(WorkbookFileName(now).chopped(4));
    QString candidate = stem + extension;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension);
    return candidate;
}
} // namespace

QString NewCsvPath(const QString &programDir, const QDateTime &now)
{
    return NewDataPath(programDir, now, QStringLiteral(".csv"));
}

QString NewWorkbookPath(const QString &programDir, const QDateTime &now)
{
    return NewDataPath(programDir, now, QStringLiteral(".xls"));
}

ExportDone ExportCsv(const HistoryQuery &query, const std::array<ChannelLabel, 2> &labels, const QString &path)
{
    ExportDone done;
    const QString shown = QDir::toNativeSeparators(path);
    // QSaveFile collects the output in a temporary file and replaces path only in commit(), so a
    // return before that leaves a file already at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        done.error = Tr::tr("无法创建文件 %1：%2").arg(shown, file.errorString());
        return done;
    }
    // The byte order mark lets spreadsheet programs read the Chinese headings as UTF-8.
    QByteArray chunk("\xEF\xBB\xBF");
    chunk += QStringList{Tr::tr("时间"), CsvField(labels[0].heading()), CsvField(labels[1].heading()), Tr::tr("下载")}
                 .join(u',')
                 .toUtf8() +
             "\r\n";
    bool written = true;
    QString error;
    const bool read = query.forEach(
        [&](const HistoryRow &row) {
            const QString time = TimeText(row); // "2025-01-31 23:30:00", or the time as read
            // The values need no quoting: QString::number writes a decimal point whatever the
            // locale, so they hold no comma.
            chunk += QStringList{CsvField(time), ValueText(row.raw1), ValueText(row.raw2), row.downloadAt}
                         .join(u',')
                         .toUtf8() +
                     "\r\n";
            ++done.rows;
            // Writing out at 64 KiB keeps memory bounded for long ranges. After one short write
            // the && skips the later ones, while the reading still runs to the end.
            if (chunk.size() > (1 << 16)) {
                written = written && file.write(chunk) == chunk.size();
                chunk.clear();
            }
        },
        &error);
    // Writes the remainder below the threshold; for an empty range this is the mark and the
    // heading line alone.
    written = written && file.write(chunk) == chunk.size();
    // A failed read is reported ahead of a failed write, and the rows gathered so far are
    // discarded rather than left as a file that looks complete.
    if (!read) {
        file.cancelWriting();
        done.error = Tr::tr("无法读取记录存档：%1").arg(error);
        return done;
    }
    // After a failed write commit() is not reached, and the destructor of file drops the temporary
    // file.
    if (!written || !file.commit()) {
        done.error = Tr::tr("无法写入文件 %1：%2").arg(shown, WriteFailureWords(file.errorString()));
        return done;
    }
    done.ok = true;
    done.path = path;
    return done;
}

namespace {
// The rows of the query into a prepared workbook, saved.
ExportDone FillWorkbook(const HistoryQuery &query, WorkbookExport &book, WorkbookExport::Status prepared)
{
    ExportDone done;
    // The caller has already prepared the workbook; here its status decides whether the query is
    // read at all.
    switch (prepared) {
    case WorkbookExport::Status::Ok:
        break;
    case WorkbookExport::Status::Locked:
        done.error = Tr::tr("EXCEL已打开");
        return done;
    default:
        done.error = book.lastError();
        return done;
    }
    QString error;
    int number = 0;
    const bool read = query.forEach(
        [&](const HistoryRow &row) {
            // Numbers the records from 1 in the order of the query, so after the last row number
            // is also the row count.
            book.add(ListedRecord{++number, RecorderTimeText(row), {RecordValue(row.raw1), RecordValue(row.raw2)}});
        },
        &error);
    if (!read) {
        done.error = Tr::tr("无法读取记录存档：%1").arg(error);
        return done;
    }
    if (book.save(&error) != WorkbookExport::Status::Ok) {
        done.error = error;
        return done;
    }
    done.ok = true;
    done.path = book.path();
    done.rows = number;
    return done;
}
} // namespace

ExportDone ExportWorkbook(const HistoryQuery &query, const QString &programDir, const QDateTime &now)
{
    WorkbookExport book(programDir, now);
    return FillWorkbook(query, book, book.prepare());
}

ExportDone ExportWorkbookTo(const HistoryQuery &query, const std::array<ChannelLabel, 2> &labels, const QString &path,
                            const QString &programDir)
{
    WorkbookExport book(programDir, QDateTime::currentDateTime());
    book.setChannelHeadings({labels[0].heading(), labels[1].heading()});
    return FillWorkbook(query, book, book.prepareAt(path));
}

} // namespace qd::archive
