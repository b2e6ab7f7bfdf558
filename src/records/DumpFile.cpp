/*
 * Appends values to a dump file and remembers the first failure. append() stores that failure's
 * message, and takeProblem() hands it over once, so a full disk does not raise a message for each
 * block.
 */
#include "DumpFile.h"

#include "RecordsLog.h"
#include "text/SettingsLine.h"
#include "text/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The texts of this file for the translations (context "qd::records::DumpFile").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::records::DumpFile)
};
} // namespace

namespace qd::records {

QString DumpFileProblem(const QString &path, const QString &why)
{
    QString text = Tr::tr("无法写入文件 %1").arg(QDir::toNativeSeparators(path));
    if (!why.isEmpty())
        text += Tr::tr("（%1）").arg(why);
    return text + Tr::tr("。下载继续，数据保留在显示区中。");
}

bool DumpFile::append(const QString &text)
{
    // No path means no file is wanted, which counts as success.
    if (m_path.isEmpty())
        return true;
    QString error;
    if (AppendSettingsLine(m_path, SettingsValues{QVariant(text)}, &error))
        return true;
    qCWarning(lcRecords) << "cannot append to" << m_path << error;
    if (!m_failed) {
        m_failed = true;
        // The "?" keeps firstError() from being empty after a failure without words.
        m_firstError = error.isEmpty() ? QStringLiteral("?") : error;
        m_problem = DumpFileProblem(m_path, WriteFailureWords(error));
    }
    return false;
}

QString DumpFile::takeProblem()
{
    return std::exchange(m_problem, {});
}

} // namespace qd::records
