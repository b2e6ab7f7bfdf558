#pragma once
// The progress bar and the time-left label added to the progress panel PicCounter:
// blocks or records done of the total.
#include <QElapsedTimer>
#include <QObject>

class QLabel;
class QProgressBar;
class QWidget;

namespace qd::ui {

struct WindowContext;

class DownloadProgress : public QObject {
    Q_OBJECT
public:
    // Makes the window's one instance inside PicCounter; before the panels that use it.
    static void install(const WindowContext &ctx);
    // That instance.
    static DownloadProgress *of(const QWidget *window);

    // A run of total steps begins (0 or less: unknown, the bar shows activity only).
    void begin(int total);
    void step(int done);
    // The same with the time left as the download measured it (-1: not yet known).
    void step(int done, qint64 msLeft);
    void setTotal(int total);
    void finish();

    // "约 1 分 05 秒" for the time left.
    static QString TimeLeftText(qint64 ms);

private:
    explicit DownloadProgress(QWidget *panel);

    QProgressBar *m_bar;
    QLabel *m_left;
    QElapsedTimer m_clock;
    int m_total = 0;
};

} // namespace qd::ui
