#pragma once
// Where the twin's words go: results on standard output (text lines or one compact JSON
// object per result), every message the window would show in a box on standard error.
#include <QJsonObject>
#include <QString>

namespace qd::cli {

class Output {
public:
    explicit Output(bool json = false) : m_json(json) {}

    bool json() const { return m_json; }

    // One result: the JSON object with --json, else the text (a line end is added when
    // missing).
    void result(const QJsonObject &object, const QString &text) const;
    // Data that is text by nature (a listing): written as it is, in both modes.
    void data(const QString &text) const;
    // A message for the operator, on standard error.
    void message(const QString &text) const;

private:
    bool m_json;
};

// Writes to standard error (of the streams in force) without going through the logging
// categories.
void WriteStderr(const QString &text);
// True when the stream of the file descriptor (0, 1 or 2) is a terminal.
bool IsTerminal(int fd);

} // namespace qd::cli
