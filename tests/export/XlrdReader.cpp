/*
 * Runs a Python script on a workbook in a child process and turns the JSON it prints into an
 * XlrdBook. Each failure returns early with a message, and the available flag tells the caller
 * whether the tools were missing or the reading went wrong.
 */
#include "XlrdReader.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>

namespace {
// Debian's interpreter, where python3-xlrd lives; another python3 may come first on PATH.
const QString Python = QStringLiteral("/usr/bin/python3");
} // namespace

// A row or column past the stored data gives null, and so does a missing sheet, which reads as an
// object without rows.
QJsonValue XlrdBook::cell(int sheetIndex, int row, int column) const
{
    const QJsonArray rows = sheet(sheetIndex).value(QStringLiteral("rows")).toArray();
    if (row >= rows.size())
        return QJsonValue::Null;
    const QJsonArray cells = rows.at(row).toArray();
    return column < cells.size() ? cells.at(column) : QJsonValue::Null;
}

XlrdBook ReadWithXlrd(const QString &path)
{
    XlrdBook result;
    if (!QFileInfo(Python).isExecutable()) {
        result.message = QStringLiteral("%1 is missing: install python3-xlrd to check workbooks").arg(Python);
        return result;
    }
    QProcess process;
    process.start(Python, {QStringLiteral(QD_READ_XLS_SCRIPT), path});
    // Waits up to five minutes. Setting available makes a timeout fail the test instead of
    // skipping it.
    if (!process.waitForFinished(300000)) {
        result.available = true;
        result.message = QStringLiteral("xlrd did not finish: %1").arg(process.errorString());
        return result;
    }
    const QString stderrText = QString::fromUtf8(process.readAllStandardError());
    // Exit code 2 is taken to mean that xlrd is missing, so available stays false and the test is
    // skipped. The code is valid only after a normal exit.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 2) {
        result.message = QStringLiteral("python3-xlrd is not installed for %1: %2").arg(Python, stderrText.trimmed());
        return result;
    }
    result.available = true;
    if (process.exitCode() != 0) {
        result.message = QStringLiteral("xlrd cannot read %1: %2").arg(path, stderrText);
        return result;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
    if (!doc.isObject()) {
        result.message = QStringLiteral("unreadable output of the xlrd script: %1").arg(error.errorString());
        return result;
    }
    result.ok = true;
    result.book = doc.object();
    return result;
}
