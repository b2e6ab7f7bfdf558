#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

QString BinDir()
{
    return qEnvironmentVariable("QD4715_BIN_DIR");
}

QString CliPath()
{
    return QDir(BinDir()).filePath(QStringLiteral("qd4715-cli"));
}

QString SimPath()
{
    return QDir(BinDir()).filePath(QStringLiteral("qd4715-sim"));
}

CliRunner::CliRunner() : m_env(QProcessEnvironment::systemEnvironment())
{
    m_env.insert(QStringLiteral("QD4715_USER"), QStringLiteral("demo"));
    m_env.insert(QStringLiteral("QD4715_PASSWORD"), QStringLiteral("demo"));
    m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qd4715.modbus.frames.debug=true"));
    m_env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    writeFile(QStringLiteral("default-account.set"), "\"demo\",\"demo\"\r\n");
    // Fast timing without the pause between pages keeps the downloads short.
    writeFile(QStringLiteral("link.set"), "1,0\r\n");
}

void CliRunner::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(m_dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void CliRunner::chooseLanguage(const QByteArray &language) const
{
    writeFile(QStringLiteral("language.set"), '"' + language + "\"\r\n");
}

CliRun CliRunner::run(const QStringList &args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.setWorkingDirectory(m_dir.path());
    p.start(CliPath(), QStringList{QStringLiteral("--data-dir"), m_dir.path()} + args);
    p.closeWriteChannel();
    CliRun r;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished)
        p.kill(), p.waitForFinished();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList SentFrames(const CliRun &run)
{
    static const QRegularExpression sent(QStringLiteral("-> ((?:[0-9A-F]{2} )+)"));
    QStringList frames;
    for (auto it = sent.globalMatch(run.err); it.hasNext();)
        frames << it.next().captured(1).trimmed();
    return frames;
}

QString ReadText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

QJsonObject LastJson(const QString &out)
{
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.last().toUtf8()).object();
}
