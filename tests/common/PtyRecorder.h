#pragma once
// One pseudo-terminal, as the technician's one adapter, and whichever simulated recorder
// the test plugs into it: served on a thread of its own, so a real qd4715-cli process
// talks to it while the test waits for the process. Between runs the test plugs in
// another recorder or changes one; the device path stays the same.
#include "sim/Recorder.h"
#include "sim/RequestFramer.h"

#include <QString>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

class PtyRecorder {
public:
    PtyRecorder()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const char *name = ::ptsname(m_master);
        if (!name)
            return;
        m_path = QString::fromLocal8Bit(name);
        // Held open here too, so the line stays up between the programs that open it.
        m_slave = ::open(name, O_RDWR | O_NOCTTY);
        termios tio{};
        if (m_slave >= 0 && ::tcgetattr(m_slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_slave, TCSANOW, &tio);
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~PtyRecorder()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    PtyRecorder(const PtyRecorder &) = delete;
    PtyRecorder &operator=(const PtyRecorder &) = delete;

    bool valid() const { return !m_path.isEmpty() && m_slave >= 0; }
    QString path() const { return m_path; }

    // The recorder that answers from now on (nullptr: none). Not owned.
    void plug(qd::sim::Recorder *recorder)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_recorder = recorder;
    }
    // Runs change with the line quiet (a recorder stores records, gets a new memory).
    template <typename Change> void whileQuiet(Change change)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        change();
    }

private:
    void serve()
    {
        QByteArray buffer;
        while (!m_stop) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) {
                buffer.clear(); // a silence ends whatever was not a whole request
                continue;
            }
            char bytes[512];
            const ssize_t n = ::read(m_master, bytes, sizeof bytes);
            if (n <= 0)
                continue;
            buffer += QByteArray(bytes, int(n));
            for (;;) {
                const int length = qd::sim::KnownRequestLength(buffer);
                if (length == 0 || buffer.size() < length)
                    break;
                const QByteArray request = buffer.left(length);
                buffer.remove(0, length);
                QByteArray reply;
                {
                    std::lock_guard<std::mutex> hold(m_mutex);
                    if (m_recorder)
                        reply = m_recorder->handle(request);
                }
                for (qsizetype done = 0; done < reply.size();) {
                    const ssize_t w = ::write(m_master, reply.constData() + done, size_t(reply.size() - done));
                    if (w > 0)
                        done += w;
                    else if (!(w < 0 && errno == EINTR))
                        break;
                }
            }
        }
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::mutex m_mutex;
    qd::sim::Recorder *m_recorder = nullptr;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
