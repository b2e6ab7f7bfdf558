#include "WaitMs.h"

#include "SerialPort.h"
#include "WaitClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace qd {

void WaitMs(int ms)
{
    WaitMsUntil(ms, {}, nullptr);
}

namespace {

// The real clock's wait: ns long, events processed all the while (at least once), ended
// early once done() holds.
bool RealWait(qint64 ns, const std::function<bool()> &done, SerialPort *port)
{
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (done && done())
        return true;
    const auto msLeft = [&] { return int((ns - clock.nsecsElapsed() + 999'999) / 1'000'000); };
    if (ns <= 0 || clock.nsecsElapsed() >= ns)
        return false;

    QEventLoop loop;
    bool finished = false;
    bool finishedEarly = false;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // A timer may fire a little early; wait out the rest.
        if (clock.nsecsElapsed() < ns) {
            timer.start(msLeft());
        } else {
            finished = true;
            loop.quit();
        }
    });
    QMetaObject::Connection wake;
    if (port && done) {
        wake = QObject::connect(port, &SerialPort::readyRead, &loop, [&] {
            if (!finished && done()) {
                finished = finishedEarly = true;
                loop.quit();
            }
        });
    }
    timer.start(msLeft());
    loop.exec();
    // When the program is closing, every event loop is told to end and new ones end at
    // once; the wait still lasts its time, so a unit's next frame never follows too soon.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (wake)
        QObject::disconnect(wake);
    return finishedEarly;
}

} // namespace

bool WaitMsUntil(int ms, const std::function<bool()> &done, SerialPort *port)
{
    if (WaitClock *steered = SteeredClock())
        return steered->wait(ms, done, port);
    return RealWait(qint64(ms) * 1'000'000, done, port);
}

bool ListenUs(qint64 us, const std::function<bool()> &done, SerialPort *port)
{
    if (WaitClock *steered = SteeredClock())
        return steered->listen(us, done, port);
    return RealWait(us * 1000, done, port);
}

} // namespace qd
