#pragma once
// Runs the built qd4715-cli (from QD4715_BIN_DIR) in a program folder of its own, with
// the demo login in its environment, and keeps what it printed.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct CliRun {
    int exitCode = -1;
    bool finished = false;
    QString out; // standard output
    QString err; // standard error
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
    // its standard error.
    CliRun run(const QStringList &args, int timeoutMs = 60000) const;

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

// The request frames a run logged, each as "01 03 00 26 00 01 ..." (request echo form).
QStringList SentFrames(const CliRun &run);
