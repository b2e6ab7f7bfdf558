/*
 * Builds an .xls workbook from listed records, one row per segment number, and puts it on disk.
 * prepare or prepareAt settles the target path and the way of saving, add fills cells in memory,
 * and save writes the result; without a settled path save fails. In the data folder a fresh name
 * is taken and existing files are kept, while a path given to prepareAt is replaced. Sheets are
 * created on demand, each with its title and heading rows.
 */
#include "WorkbookExport.h"

#include "ExportLog.h"
#include "text/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {
// The texts of this file for the translations (context "qd::WorkbookExport").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::WorkbookExport)
};
} // namespace

namespace qd {
namespace {

const QString DataFolderName = QStringLiteral("data");
const QString LockMarkerName = QStringLiteral("excel.bz");
const QString ValueFormat = QStringLiteral("00.00");

// "1#土壤温度", "1#土壤水分", "2#土壤温度", ... whatever sensor types are configured.
QString ChannelHeading(int channel)
{
    return QString::number(channel / 2 + 1) +
           (channel % 2 == 0 ? QStringLiteral("#土壤温度") : QStringLiteral("#土壤水分"));
}

} // namespace

bool CreateNewDirectory(const QString &dirName)
{
    QString path = QDir::fromNativeSeparators(dirName);
    if (path.isEmpty())
        return false;
    // The loop below handles a level only where a slash ends it, so the last folder needs one too:
    // "/srv/data/" gives "/srv", then "/srv/data".
    if (!path.endsWith(u'/'))
        path += u'/';
    // Each level in turn, from the top; one that exists already (or cannot be made) is
    // passed over and the walk goes on.
    QDir dir;
    for (qsizetype at = path.indexOf(u'/', 1); at >= 0; at = path.indexOf(u'/', at + 1)) {
        const QString level = path.left(at);
        if (!QFileInfo(level).isDir())
            dir.mkdir(level);
    }
    // Success is judged by the folder being there at the end, so one that existed beforehand also
    // counts.
    return QFileInfo(path).isDir();
}

// Numbers are not padded and the year is left out: 5 March, 14:07 gives "3-5-14-7.xls". Names can
// therefore recur, which freePath resolves.
QString WorkbookFileName(const QDateTime &now)
{
    return QStringLiteral("%1-%2-%3-%4.xls")
        .arg(now.date().month())
        .arg(now.date().day())
        .arg(now.time().hour())
        .arg(now.time().minute());
}

WorkbookExport::WorkbookExport(const QString &programDir, const QDateTime &now, int channelCount)
    : m_programDir(programDir), m_dataDir(QDir(programDir).filePath(DataFolderName)), m_now(now),
      m_channelCount(channelCount), m_valueStyle(m_book.numberStyle(ValueFormat))
{
}

QString WorkbookExport::freePath() const
{
    const QString name = WorkbookFileName(m_now);
    // Drops ".xls" so the copy number goes before the extension: "3-5-14-7 (2).xls" is the first
    // alternative.
    const QString stem = name.chopped(4);
    QDir dir(m_dataDir);
    QString candidate = dir.filePath(name);
    for (int copy = 2; QFileInfo::exists(candidate); ++copy)
        candidate = dir.filePath(QStringLiteral("%1 (%2).xls").arg(stem).arg(copy));
    return candidate;
}

WorkbookExport::Status WorkbookExport::prepare()
{
    m_error.clear();
    if (!QFileInfo(m_dataDir).isDir() && !CreateNewDirectory(m_dataDir)) {
        m_error = Tr::tr("无法创建数据文件夹 %1").arg(QDir::toNativeSeparators(m_dataDir));
        qCWarning(lcExport) << "cannot create" << m_dataDir;
        return Status::FolderFailed;
    }
    if (QFileInfo::exists(QDir(m_programDir).filePath(LockMarkerName)))
        return Status::Locked;
    // The name is free only at this moment; save deals with one taken later.
    m_path = freePath();
    m_replace = false;
    ensureSheet(0);
    return Status::Ok;
}

WorkbookExport::Status WorkbookExport::prepareAt(const QString &path)
{
    m_error.clear();
    if (QFileInfo::exists(QDir(m_programDir).filePath(LockMarkerName)))
        return Status::Locked;
    m_path = QFileInfo(path).absoluteFilePath();
    m_dataDir = QFileInfo(m_path).absolutePath();
    m_replace = true;
    ensureSheet(0);
    return Status::Ok;
}

void WorkbookExport::ensureSheet(int sheet)
{
    // Fills up to the requested index, so a record far ahead also creates the sheets before it,
    // and sheets already made keep their cells.
    while (m_book.sheetCount() <= sheet) {
        const int s = m_book.addSheet(QStringLiteral("Sheet%1").arg(m_book.sheetCount() + 1));
        m_book.setText(s, 0, 0, QStringLiteral("QD4715记录数据表"));
        m_book.setText(s, 1, 0, QStringLiteral("日期"));
        for (int i = 0; i < m_channelCount && i + 1 < XlsWriter::MaxColumns; ++i)
            m_book.setText(s, 1, 1 + i, i < m_headings.size() ? m_headings[i] : ChannelHeading(i));
    }
}

void WorkbookExport::add(const ListedRecord &record)
{
    // Number 0 would land in row 1, over the headings.
    if (record.number < 1)
        return;
    // Number 1 goes to sheet 0, row 2, and number RecordsPerSheet + 1 to sheet 1, row 2. A segment
    // without a line leaves its row empty; ReadWorkbook relies on this to work out the number from
    // sheet and row.
    const int sheet = (record.number - 1) / RecordsPerSheet;
    const int row = (record.number - 1) % RecordsPerSheet + 2;
    ensureSheet(sheet);
    m_book.setText(sheet, row, 0, record.timestamp + u' ');
    // The number the listing shows, so the cell holds 125.43 and not the float's tail.
    for (int i = 0; i < record.values.size(); ++i)
        m_book.setNumber(sheet, row, 1 + i, FormatListingValue(record.values[i]).toDouble(), m_valueStyle);
}

WorkbookExport::Status WorkbookExport::save(QString *error)
{
    const auto fail = [&](const QString &reason) {
        m_error = reason;
        if (error)
            *error = reason;
        qCWarning(lcExport) << reason;
        return Status::FileFailed;
    };
    if (m_path.isEmpty())
        return fail(Tr::tr("工作簿尚未准备好"));
    ensureSheet(0);

    const QString shown = QDir::toNativeSeparators(m_path);
    if (m_replace) {
        // The operator chose the file and agreed to replace it: written beside it, then
        // put in its place in one step.
        QSaveFile file(m_path);
        QString reason;
        if (!file.open(QIODevice::WriteOnly))
            return fail(Tr::tr("无法创建文件 %1：%2").arg(shown, file.errorString()));
        // An empty reason means the failure came from the file itself. Without a commit QSaveFile
        // discards its copy and the old file stays.
        if (!m_book.write(file, &reason) || !file.commit())
            return fail(Tr::tr("无法写入文件 %1：%2").arg(shown, reason.isEmpty() ? file.errorString() : reason));
        m_error.clear();
        return Status::Ok;
    }
    // Made in the target's own folder, so the rename below stays within one file system.
    QTemporaryFile temp(QDir(m_dataDir).filePath(QStringLiteral(".%1.XXXXXX.part").arg(QFileInfo(m_path).fileName())));
    if (!temp.open())
        return fail(Tr::tr("无法创建文件 %1：%2").arg(shown, temp.errorString()));
    QString reason;
    // A temporary file is private to its owner; the workbook is an ordinary file.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                        QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Flushing brings out a late write error, such as a full disk, before the file gets its final
    // name.
    if (!m_book.write(temp, &reason) || !temp.flush())
        return fail(Tr::tr("无法写入文件 %1：%2")
                        .arg(shown, WriteFailureWords(reason.isEmpty() ? temp.errorString() : reason)));
    temp.close();

    // A file that appeared under this name meanwhile is never replaced: take the next.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (QFile::rename(temp.fileName(), m_path)) {
            // The temporary name is gone after the rename. On the failing returns removal stays
            // on, so the partial file is deleted.
            temp.setAutoRemove(false);
            m_error.clear();
            return Status::Ok;
        }
        // The rename failed though the name is free, so another name would not help.
        if (!QFileInfo::exists(m_path))
            break;
        m_path = freePath();
    }
    return fail(Tr::tr("无法保存文件 %1").arg(QDir::toNativeSeparators(m_path)));
}

} // namespace qd
