#pragma once
// A one-line progress bar on standard error, drawn only when it is a terminal.
#include <QElapsedTimer>
#include <QString>

namespace qd::cli {

class ProgressBar {
public:
    ProgressBar();
    ~ProgressBar();

    bool shown() const { return m_enabled; }
    void update(int done, int total);
    // Ends the line so the messages that follow start on their own.
    void finish();

private:
    bool m_enabled;
    bool m_drawn = false;
    QElapsedTimer m_clock;
};

} // namespace qd::cli
