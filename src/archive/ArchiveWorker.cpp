#include "ArchiveWorker.h"

#include <QMetaObject>
#include <QSemaphore>

namespace qd::archive {

ArchiveWorker::ArchiveWorker(QObject *parent)
    : QObject(parent), m_thread(std::make_unique<QThread>()), m_host(new QObject),
      m_archive(std::make_unique<Archive>())
{
    m_thread->setObjectName(QStringLiteral("archive"));
    m_host->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_host, &QObject::deleteLater);
    m_thread->start();
}

ArchiveWorker::~ArchiveWorker()
{
    // The connection belongs to the worker's thread: it is closed there, after the work
    // already handed over.
    wait([this] { m_archive.reset(); });
    m_thread->quit();
    m_thread->wait();
}

void ArchiveWorker::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(m_host, std::move(task), Qt::QueuedConnection);
}

void ArchiveWorker::wait(const std::function<void()> &task)
{
    if (QThread::currentThread() == m_thread.get()) {
        task();
        return;
    }
    QSemaphore done;
    post([&] {
        task();
        done.release();
    });
    done.acquire();
}

void ArchiveWorker::deliver(const QPointer<QObject> &guard, std::function<void()> answer)
{
    // Through the worker object itself, which lives on the thread that made it: whether
    // the context still exists is asked there, never across threads.
    QMetaObject::invokeMethod(
        this,
        [guard, answer = std::move(answer)] {
            if (guard)
                answer();
        },
        Qt::QueuedConnection);
}

} // namespace qd::archive
