#pragma once
// One export of the decoded records into a new workbook in the "data" folder of the
// program's folder, named after the month, day, hour and minute of the export.
#include "RecordDecoder.h"
#include "StoredRecord.h"
#include "XlsWriter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qd {

// Creates every missing level of the folder path; a level that cannot be made is
// passed over. True when the folder exists afterwards.
bool CreateNewDirectory(const QString &dirName);

// "5-3-14-30.xls" for 14:30 on 3 May: no leading zeros, no year.
QString WorkbookFileName(const QDateTime &now);

class WorkbookExport {
public:
    enum class Status { Ok, Locked, FolderFailed, FileFailed };

    // Data rows per worksheet: 65,536 rows less the title and heading rows.
    static constexpr int RecordsPerSheet = XlsWriter::MaxRows - 2;

    WorkbookExport(const QString &programDir, const QDateTime &now, int channelCount = ChannelCount);

    // Makes the data folder when missing, refuses while the lock marker "excel.bz" lies
    // in the program's folder, and picks a file name not yet taken (" (2)", " (3)", ...).
    // Nothing is written to the data folder yet.
    Status prepare();
    // The same for a file the operator chose: it is replaced when it exists.
    Status prepareAt(const QString &path);

    // The channels' headings of row 2 instead of the recorder's "1#土壤温度", "1#土壤水分";
    // before prepare.
    void setChannelHeadings(const QStringList &headings) { m_headings = headings; }

    // Row n + 2 for segment n: the timestamp and a space as text, the values as numbers
    // shown "00.00". Segments past one sheet continue on the next with the same headings.
    void add(const ListedRecord &record);

    // Writes a temporary file beside the workbook, then renames it into place. On
    // failure nothing is left behind and error holds the reason.
    Status save(QString *error);

    // The full path of the workbook (known after prepare).
    QString path() const { return m_path; }
    QString dataDir() const { return m_dataDir; }
    // Why the last prepare or save failed, in words for the operator.
    QString lastError() const { return m_error; }

private:
    void ensureSheet(int sheet);
    QString freePath() const;

    QString m_programDir;
    QString m_dataDir;
    QDateTime m_now;
    int m_channelCount;
    QString m_path;
    bool m_replace = false; // the path was chosen: an existing file gives way
    QStringList m_headings;
    XlsWriter m_book;
    int m_valueStyle;
    QString m_error;
};

} // namespace qd
