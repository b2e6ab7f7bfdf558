#pragma once
// A one-line progress bar on standard error, drawn only when it is a terminal.
#include <QString>

namespace qd::cli {

class ProgressBar {
public:
    ProgressBar();
    ~ProgressBar();

    bool shown() const { return m_enabled; }
    // msLeft: the time left as the download measured it, -1 while unknown.
    void update(int done, int total, qint64 msLeft);
    // Ends the line so the messages that follow start on their own.
    void finish();

private:
    bool m_enabled;
    bool m_drawn = false;
};

} // namespace qd::cli
