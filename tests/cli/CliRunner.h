#pragma once
// Runs the command line in a program folder of its own, with the demo account (quickly
// hashed) and its login in the environment, and keeps what it printed: in this process (RunCli) on the steered clock,
// or the built qd4715-cli (from QD4715_BIN_DIR) as a process of its own.
#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct CliRun {
    int exitCode = -1;
    bool finished = false;
    QString out; // standard output
    QString err; // standard error
    // In this process: the asked length of every wait of the run, in order (ms).
    QList<int> waits;
};

// The folder of the built executables; empty when QD4715_BIN_DIR is not set.
QString BinDir();
QString CliPath();
QString SimPath();

class CliRunner {
public:
    CliRunner();

    bool valid() const { return m_dir.isValid(); }
    QString dir() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes) const;

    QProcessEnvironment &environment() { return m_env; }
    // Writes the program folder's language.set: "zh_CN" for the recorder's own (Chinese)
    // texts, which many tests compare; without it the command line speaks English.
    void chooseLanguage(const QByteArray &language) const;

    // The args after the global --data-dir DIR; the frames the run sends are logged on
    // its standard error. run() runs them in this process, in the folder and with the
    // environment of the runner, on a steered clock: the waits pass in virtual time.
    // standardInput is what the run reads (it is no terminal).
    CliRun run(const QStringList &args, const QByteArray &standardInput = {}) const;
    // The built qd4715-cli as a process of its own: what only a process shows (its exit
    // status, signals, the port lock between processes, a terminal).
    CliRun runProcess(const QStringList &args, int timeoutMs = 60000) const;
    // The same started through a launcher, e.g. {"setpriv", "--reuid=65534", ...} to run
    // it as another user.
    CliRun runProcessThrough(const QStringList &launcher, const QStringList &args, int timeoutMs = 60000) const;

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

// The request frames a run logged, each as "01 03 00 26 00 01 ..." (request echo form).
QStringList SentFrames(const CliRun &run);

// How many of those read the record memory (function 4).
int BlockRequests(const CliRun &run);

// A file's text, or "<missing PATH>".
QString ReadText(const QString &path);
// The last line of a --json output as an object; every line as one.
QJsonObject LastJson(const QString &out);
QList<QJsonObject> JsonLines(const QString &out);

// The run finished with the exit code, else the test fails showing its standard error.
#define CHECK_EXIT(run, code)                                                                                          \
    do {                                                                                                               \
        QVERIFY2((run).finished, "qd4715-cli did not finish");                                                         \
        QVERIFY2(                                                                                                      \
            (run).exitCode == (code),                                                                                  \
            qPrintable(                                                                                                \
                QStringLiteral("exit %1, expected %2; stderr: %3").arg((run).exitCode).arg(code).arg((run).err)));     \
    } while (false)
