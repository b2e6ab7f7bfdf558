#include "DownloadLog.h"

#include "ExitCode.h"
#include "text/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
// The texts of this file for the translations (context "qd::cli::DownloadLog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::DownloadLog)
};
} // namespace

namespace qd::cli {

QString DownloadLogText(const DownloadLogLine &line)
{
    const QDateTime when = line.when.toOffsetFromUtc(line.when.offsetFromUtc());
    QString port = line.port;
    port.replace(u'"', u'\'').replace(u'\n', u' ').replace(u'\r', u' ');
    return QStringLiteral("%1 port=\"%2\" station=%3 mode=%4 outcome=%5 blocks=%6/%7 stored=%8 duplicates=%9 "
                          "archive=%10 recorder=%11 identified=%12 exit=%13")
        .arg(when.toString(Qt::ISODate), port)
        .arg(line.station)
        .arg(line.newOnly ? QStringLiteral("new") : QStringLiteral("all"),
             line.outcome.isEmpty() ? OutcomeOfExit(line.exitCode) : line.outcome)
        .arg(line.blocks)
        .arg(line.planned)
        .arg(line.stored)
        .arg(line.duplicates)
        .arg(line.archive)
        .arg(line.recorder > 0 ? QString::number(line.recorder) : QStringLiteral("-"),
             line.identified.isEmpty() ? QStringLiteral("-") : line.identified)
        .arg(line.exitCode);
}

bool AppendDownloadLog(const QString &programDir, const DownloadLogLine &line, QString *error)
{
    QFile file(QDir(programDir).filePath(QStringLiteral("download.log")));
    // One write of one whole line: two runs appending at once do not mix their lines. The
    // line counts as written only when it reached the file (a full disk fails at flush).
    const QByteArray text = (DownloadLogText(line) + u'\n').toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size() || !file.flush()) {
        *error = Tr::tr("cannot write %1, this run is not logged: %2")
                     .arg(QDir::toNativeSeparators(file.fileName()), WriteFailureWords(file.errorString()));
        return false;
    }
    return true;
}

} // namespace qd::cli
