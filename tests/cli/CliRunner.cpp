/*
 * Runs the command-line program for tests and gathers its exit code, output and error text in a
 * CliRun. The constructor prepares an environment and fills a data directory with settings, which
 * all later runs of that runner share. run() calls the program's code inside the test process,
 * while runProcess() and runProcessThrough() start the real executable with the same environment
 * and directory. The free functions at the end pick sent frames or JSON objects out of the
 * results. In-process runs change the environment, working directory and logging rules of the
 * whole process, so they must not overlap.
 */
#include "CliRunner.h"

#include "appinfo/LogLines.h"

#include "cli/RunCli.h"
#include "cli/Streams.h"
#include "common/TestClock.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <optional>
#include <sodium.h>

namespace {

// The runner's environment in force in this process while it lives; the process's own
// comes back after. The logging rules are read at start-up, so they are set directly.
class EnvironmentInForce {
public:
    // Goes through the names of both environments but touches and records only the variables that
    // differ. The rules from env come last in the filter text, because with Qt the later rule
    // wins.
    explicit EnvironmentInForce(const QProcessEnvironment &env)
    {
        const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
        QStringList names = own.keys() + env.keys();
        names.removeDuplicates();
        for (const QString &name : names) {
            // contains() is compared as well, since value() returns an empty string both for a
            // missing variable and for an empty one.
            if (own.contains(name) == env.contains(name) && own.value(name) == env.value(name))
                continue;
            // A nullopt marks a variable the process did not have, so the destructor removes it
            // again.
            m_restore.append({name, own.contains(name) ? std::optional(own.value(name)) : std::nullopt});
            set(name, env.contains(name) ? std::optional(env.value(name)) : std::nullopt);
        }
        // As the program's main does: its log lines hidden unless the environment asks.
        QLoggingCategory::setFilterRules(qd::HiddenLogLineRules() + u'\n' +
                                         env.value(QStringLiteral("QT_LOGGING_RULES")));
    }
    ~EnvironmentInForce()
    {
        QLoggingCategory::setFilterRules(QString());
        for (const auto &[name, value] : m_restore)
            set(name, value);
    }
    // A copy would put the old values back a second time, possibly in the middle of another run.
    EnvironmentInForce(const EnvironmentInForce &) = delete;
    EnvironmentInForce &operator=(const EnvironmentInForce &) = delete;

private:
    static void set(const QString &name, const std::optional<QString> &value)
    {
        if (value)
            qputenv(name.toLocal8Bit().constData(), value->toLocal8Bit());
        else
            qunsetenv(name.toLocal8Bit().constData());
    }
    QList<std::pair<QString, std::optional<QString>>> m_restore;
};

// The working directory of the run, the test's own after it.
class WorkingDirectory {
public:
    // The old path is taken in the initialiser, before the body changes the directory.
    explicit WorkingDirectory(const QString &dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    QString m_previous;
};

// The demo account's login.set line, hashed with libsodium's least work: every run
// checks the login, and the program's own strength costs a tenth of a second each time.
QByteArray QuickDemoAccount()
{
    // A static, so the hash is made once per test process and shared by all runners.
    static const QByteArray line = [] {
        char hash[crypto_pwhash_STRBYTES] = {};
        // sodium_init() returns 1 when it has already run, so only a negative result is a failure.
        // Any failure leaves the line empty.
        if (sodium_init() < 0 ||
            crypto_pwhash_str(hash, "demo", 4, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
            return QByteArray();
        return "\"demo\",\"" + QByteArray(hash) + "\"\r\n";
    }();
    return line;
}

} // namespace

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
    // SentFrames() reads the frames from the error text, so their debug lines have to be switched
    // on.
    m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qd4715.modbus.frames.debug=true"));
    // A pattern inherited from the caller's shell would change the form of the log lines.
    m_env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    writeFile(QStringLiteral("default-account.set"), "\"demo\",\"demo\"\r\n");
    writeFile(QStringLiteral("login.set"), QuickDemoAccount());
    // Fast timing without the pause between pages keeps the downloads short.
    writeFile(QStringLiteral("link.set"), "1,0\r\n");
}

void CliRunner::writeFile(const QString &name, const QByteArray &bytes) const
{
    // WriteOnly empties an existing file first, so a later call replaces the settings written by
    // the constructor.
    QFile f(m_dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void CliRunner::chooseLanguage(const QByteArray &language) const
{
    writeFile(QStringLiteral("language.set"), '"' + language + "\"\r\n");
}

CliRun CliRunner::run(const QStringList &args, const QByteArray &standardInput) const
{
    // These locals are destroyed in reverse order, so the directory goes back before the
    // environment, even if RunCli() throws.
    const EnvironmentInForce env(m_env);
    const WorkingDirectory cwd(m_dir.path());
    TestClock clock;
    clock.flowWhenIdle();
    qd::cli::CapturedStreams streams(standardInput);
    CliRun r;
    r.exitCode = qd::cli::RunCli(QStringList{QStringLiteral("--data-dir"), m_dir.path()} + args, streams);
    // Reaching this line means the call came back. There is no timeout here, unlike in
    // runProcess().
    r.finished = true;
    r.out = QString::fromUtf8(streams.out());
    r.err = QString::fromUtf8(streams.err());
    r.waits = clock.waits();
    return r;
}

CliRun CliRunner::runProcess(const QStringList &args, int timeoutMs) const
{
    return runProcessThrough({}, args, timeoutMs);
}

// The launcher's words go in front of the program: {"a", "b"} starts a with the arguments b, the
// CLI path, --data-dir and the rest. With an empty launcher, first() is the CLI itself.
CliRun CliRunner::runProcessThrough(const QStringList &launcher, const QStringList &args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.setWorkingDirectory(m_dir.path());
    const QStringList cli = QStringList{CliPath(), QStringLiteral("--data-dir"), m_dir.path()} + args;
    const QStringList command = launcher + cli;
    p.start(command.first(), command.mid(1));
    // A program that reads its input meets the end at once instead of waiting until the timeout.
    p.closeWriteChannel();
    CliRun r;
    r.finished = p.waitForFinished(timeoutMs);
    // The second wait lets the killed process end, so that its exit status and the output so far
    // can be read.
    if (!r.finished)
        p.kill(), p.waitForFinished();
    // After a crash or kill exitCode() means nothing, so -1 takes its place.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList SentFrames(const CliRun &run)
{
    // Each byte is two upper-case hex digits with a space after it: "-> 01 04 00 " gives "01 04
    // 00" once trimmed.
    static const QRegularExpression sent(QStringLiteral("-> ((?:[0-9A-F]{2} )+)"));
    QStringList frames;
    for (auto it = sent.globalMatch(run.err); it.hasNext();)
        frames << it.next().captured(1).trimmed();
    return frames;
}

int BlockRequests(const CliRun &run)
{
    int n = 0;
    // Characters 3 and 4 are the second byte, so "01 04 00" adds one and "01 06 00" adds nothing.
    for (const QString &frame : SentFrames(run))
        n += frame.mid(3, 2) == QLatin1String("04");
    return n;
}

QString ReadText(const QString &path)
{
    QFile f(path);
    // The path in the returned text shows up in a failed comparison, and tells a missing file from
    // an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

QJsonObject LastJson(const QString &out)
{
    // Skipping empty parts keeps the newline at the end of the output from counting as the last
    // line.
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.last().toUtf8()).object();
}

QList<QJsonObject> JsonLines(const QString &out)
{
    QList<QJsonObject> objects;
    // A line that is not a JSON object still adds an empty object, so positions match the
    // non-empty lines.
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
        objects << QJsonDocument::fromJson(line.toUtf8()).object();
    return objects;
}
