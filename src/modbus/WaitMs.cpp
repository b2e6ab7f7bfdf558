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

bool WaitMsUntil(int ms, const std::function<bool()> &done, SerialPort *port)
{
    if (WaitClock *steered = SteeredClock())
        return steered->wait(ms, done, port);
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (done && done())
        return true;
    if (ms <= 0 || clock.elapsed() >= ms)
        return false;

    QEventLoop loop;
    bool finished = false;
    bool finishedEarly = false;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // A timer may fire a little early; wait out the rest.
        const qint64 left = ms - clock.elapsed();
        if (left > 0) {
            timer.start(int(left));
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
    timer.start(int(ms - clock.elapsed()));
    loop.exec();
    // When the program is closing, every event loop is told to end and new ones end at
    // once; the wait still lasts its time, so a unit's next frame never follows too soon.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (wake)
        QObject::disconnect(wake);
    return finishedEarly;
}

} // namespace qd
