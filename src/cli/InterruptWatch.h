#pragma once
// Ctrl-C while a download or a live reading runs: SIGINT is turned into a Qt signal
// through a self-pipe, so the work stops in order (after the block on the line) instead
// of the program being killed.
#include <QObject>

class QSocketNotifier;

namespace qd::cli {

class InterruptWatch : public QObject {
    Q_OBJECT
public:
    explicit InterruptWatch(QObject *parent = nullptr);
    ~InterruptWatch() override;

    bool interrupted() const { return m_interrupted; }

signals:
    // The first Ctrl-C; a second one ends the program at once.
    void interrupt();

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    bool m_interrupted = false;
};

} // namespace qd::cli
