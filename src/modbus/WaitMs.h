#pragma once
// Waiting while the program keeps processing its events.
#include <QtGlobal>
#include <functional>

namespace qd {

class SerialPort;

// Both wait on the clock in force (WaitClock.h): the real one in the program.

// Returns after at least ms milliseconds, processing events all the while (at least
// once, also for ms <= 0). Event-driven: a precise timer checked against elapsed time,
// so it never returns early and never spins.
void WaitMs(int ms);

// As WaitMs, but returns as soon as done() holds; done() is checked at the start and
// whenever the port reports received bytes. Returns true when done() ended the wait.
bool WaitMsUntil(int ms, const std::function<bool()> &done, SerialPort *port);

// Listens to the line for us microseconds (at least one pass of the events, also for
// us <= 0), returning as soon as done() holds: the quiet before a frame, which is no
// fixed wait of the cycle. True when done() ended it.
bool ListenUs(qint64 us, const std::function<bool()> &done, SerialPort *port);

} // namespace qd
