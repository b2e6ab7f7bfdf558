#pragma once
// The standard streams of one run: the process's own, or streams held in memory that a
// caller (a test running the command line in its own process) feeds and reads. Output,
// the terminal questions and the progress bars go through the streams in force.
#include <QByteArray>
#include <QByteArrayView>
#include <utility>

namespace qd::cli {

class Streams {
public:
    virtual ~Streams() = default;

    virtual void writeOut(QByteArrayView bytes) = 0;
    virtual void writeErr(QByteArrayView bytes) = 0;
    // The next byte of standard input, or -1 at its end.
    virtual int readIn() = 0;
    // Whether the stream of file descriptor 0, 1 or 2 is a terminal.
    virtual bool isTerminal(int fd) const = 0;
    // Whether the program's log messages (the frames) are to be written to writeErr();
    // on the process's own standard error Qt writes them itself.
    virtual bool takesLog() const { return false; }
};

// The process's standard input, output and error.
class ProcessStreams : public Streams {
public:
    void writeOut(QByteArrayView bytes) override;
    void writeErr(QByteArrayView bytes) override;
    int readIn() override;
    bool isTerminal(int fd) const override;
};

// Streams in memory: standard input from a given text, what was written kept. None is
// a terminal, so nothing is asked and no progress bar is drawn.
class CapturedStreams : public Streams {
public:
    explicit CapturedStreams(QByteArray input = {}) : m_input(std::move(input)) {}

    void writeOut(QByteArrayView bytes) override { m_out.append(bytes); }
    void writeErr(QByteArrayView bytes) override { m_err.append(bytes); }
    int readIn() override { return m_read < m_input.size() ? quint8(m_input.at(m_read++)) : -1; }
    bool isTerminal(int) const override { return false; }
    bool takesLog() const override { return true; }

    const QByteArray &out() const { return m_out; }
    const QByteArray &err() const { return m_err; }

private:
    QByteArray m_input;
    qsizetype m_read = 0;
    QByteArray m_out;
    QByteArray m_err;
};

// The streams in force: those of the running RunCli, else the process's own.
Streams &CurrentStreams();

// Puts streams in force while it lives (not owned); the previous ones come back after.
class StreamsInForce {
public:
    explicit StreamsInForce(Streams &streams);
    ~StreamsInForce();
    StreamsInForce(const StreamsInForce &) = delete;
    StreamsInForce &operator=(const StreamsInForce &) = delete;

private:
    Streams *m_previous;
};

} // namespace qd::cli
