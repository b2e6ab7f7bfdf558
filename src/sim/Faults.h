#pragma once
// Named faults of the simulated recorder, shared by the tests and the command line
// ("--fault slow:800,drop:3"). Every simulated line applies them the same way through
// ApplyFaults.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace qd::sim {

struct Faults {
    bool silent = false;      // the recorder never answers; requests have no effect
    bool exception = false;   // every request gets an exception reply and has no effect
    quint8 exceptionCode = 4; // code of those replies (4: device failure)
    bool badCrc = false;      // replies carry a wrong CRC
    bool shortReply = false;  // replies are cut off
    int shortKeep = -1;       // bytes a cut reply keeps; -1: the first half
    int slowMs = 0;           // extra delay before a reply starts
    int dropEvery = 0;        // k > 0: every k-th reply is lost on the line
    // k > 0: a network line closes the connection instead of sending every k-th reply
    // (a serial line loses the reply).
    int disconnectEvery = 0;

    bool any() const
    {
        return silent || exception || badCrc || shortReply || slowMs > 0 || dropEvery > 0 || disconnectEvery > 0;
    }
    bool operator==(const Faults &) const = default;
};

// Words of the command line, comma separated: "none", "silent", "exception" or
// "exception:CODE", "badcrc", "short" or "short:BYTES", "slow:MS", "drop:K", "disconnect:K".
// Returns nullopt and sets *error for text that names no fault.
// A whole number from min to max written in decimal (the simulator's option values).
bool ReadWholeInRange(const QString &text, int min, int max, int *out);

std::optional<Faults> ParseFaults(const QString &text, QString *error = nullptr);

// The words of ParseFaults for a setting ("none" when nothing is set).
QString DescribeFaults(const Faults &faults);

// What goes on the line for one reply.
struct ShapedReply {
    QByteArray bytes;    // empty: nothing is sent
    int delayMs = 0;     // extra wait before the first byte
    bool hangUp = false; // a network line closes the connection instead (bytes empty)
};

// Applies the faults that change a reply (bad CRC, short, slow, drop, disconnect).
// replyNumber counts the replies the recorder has made, from 1, for every-k faults. Silent and exception are
// decided before the request is handled (Recorder::answer).
ShapedReply ApplyFaults(const Faults &faults, const QByteArray &reply, int replyNumber);

} // namespace qd::sim
