#pragma once
// The record archive on a thread of its own. The window hands it work and hears the
// answer from its own event loop, so an archive that waits for another program's write
// lock, or a slow server, never stops the window. The Archive (and its database
// connection) lives on the worker's thread and is used only there; work runs there one
// piece after another, in the order it was handed over.
#include "Archive.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace qd::archive {

class ArchiveWorker : public QObject {
    Q_OBJECT
public:
    explicit ArchiveWorker(QObject *parent = nullptr);
    // Finishes the work handed over, closes the archive and ends the thread.
    ~ArchiveWorker() override;

    // Runs work(archive) on the worker's thread, then done(result) from the event loop
    // of the thread that made the worker (context must live there). done is dropped when
    // context is gone by then.
    template <typename Work, typename Done> void run(Work work, QObject *context, Done done)
    {
        using R = std::invoke_result_t<Work, Archive &>;
        QPointer<QObject> guard(context);
        post([this, work = std::move(work), guard, done = std::move(done)]() mutable {
            if constexpr (std::is_void_v<R>) {
                work(*m_archive);
                deliver(guard, [done = std::move(done)]() mutable { done(); });
            } else {
                auto result = std::make_shared<R>(work(*m_archive));
                deliver(guard, [done = std::move(done), result]() mutable { done(std::move(*result)); });
            }
        });
    }

    // Runs work(archive) on the worker's thread and waits for its result: for the command
    // line and for tests, which have nothing else to do meanwhile. Never call it from the
    // worker's own work.
    template <typename Work> auto call(Work work) -> std::invoke_result_t<Work, Archive &>
    {
        using R = std::invoke_result_t<Work, Archive &>;
        if constexpr (std::is_void_v<R>) {
            wait([&] { work(*m_archive); });
        } else {
            std::optional<R> result;
            wait([&] { result.emplace(work(*m_archive)); });
            return std::move(*result);
        }
    }

    // The thread the archive lives on (tests check that work runs there).
    QThread *thread() const { return m_thread.get(); }

private:
    void post(std::function<void()> task);
    void wait(const std::function<void()> &task);
    void deliver(const QPointer<QObject> &guard, std::function<void()> answer);

    std::unique_ptr<QThread> m_thread;
    QObject *m_host = nullptr;          // lives on m_thread: queued work runs there
    std::unique_ptr<Archive> m_archive; // used only on m_thread
};

} // namespace qd::archive
