/*
 * Puts a download's questions to the archive in two ways that give answers of the same form. One
 * kind hands the work to the archive's worker, the other queues it on the event loop with a zero
 * timer, and both share the helpers for identifying and for knowledge. Requests are captured by
 * value, because the work may run after the asking call has returned.
 */
#include "ArchiveAccess.h"

#include "archive/Archive.h"
#include "archive/ArchiveWorker.h"

#include <QCoreApplication>
#include <QTimer>

namespace qd::download {

using namespace qd::archive;

namespace {

// A missing archive becomes an answer with an error text, so done is called in that case too.
Identification Identify(const Archive *archive, const IdentifyRequest &request)
{
    if (!archive) {
        Identification none;
        none.error = QCoreApplication::translate("qd::archive::Archive", "记录存档未打开");
        return none;
    }
    return archive->identify(request);
}

} // namespace

KnowledgeAnswer AskKnowledge(const Archive *archive, qint64 recorderId)
{
    KnowledgeAnswer answer;
    if (!archive || !archive->isOpen())
        return answer;
    // Set before the lookup, so the asker can tell a closed archive from an open one with nothing
    // to look up: recorderId 0 gives open without known.
    answer.open = true;
    if (recorderId > 0)
        answer.known = archive->knowledge(recorderId, &answer.error);
    return answer;
}

void WorkerArchive::ready(QObject *context, std::function<void(bool)> done)
{
    m_worker.run([](Archive &a) { return a.isOpen(); }, context, std::move(done));
}

void WorkerArchive::identify(const IdentifyRequest &request, QObject *context, std::function<void(Identification)> done)
{
    m_worker.run([request](Archive &a) { return Identify(&a, request); }, context, std::move(done));
}

void WorkerArchive::knowledge(qint64 recorderId, QObject *context, std::function<void(KnowledgeAnswer)> done)
{
    m_worker.run([recorderId](Archive &a) { return AskKnowledge(&a, recorderId); }, context, std::move(done));
}

void WorkerArchive::store(const DownloadToArchive &download, QObject *context, std::function<void(ArchiveResult)> done)
{
    m_worker.run([download](Archive &a) { return a.storeDownload(download); }, context, std::move(done));
}

void WorkerArchive::paramsWritten(const IdentifyRequest &after)
{
    // No context and an empty callback, as nobody waits for an answer. Whether the archive is open
    // is tested inside the work, when it runs.
    m_worker.run(
        [after](Archive &a) {
            if (a.isOpen())
                a.paramsWritten(after);
        },
        nullptr, [] {});
}

void DirectArchive::ready(QObject *context, std::function<void(bool)> done)
{
    // The zero timer keeps done from running inside this call, and Qt drops it if context is
    // destroyed first. The lambda holds the archive pointer, not this object, so the archive must
    // outlive the queued call.
    QTimer::singleShot(0, context,
                       [archive = m_archive, done = std::move(done)] { done(archive && archive->isOpen()); });
}

void DirectArchive::identify(const IdentifyRequest &request, QObject *context, std::function<void(Identification)> done)
{
    QTimer::singleShot(0, context,
                       [archive = m_archive, request, done = std::move(done)] { done(Identify(archive, request)); });
}

void DirectArchive::knowledge(qint64 recorderId, QObject *context, std::function<void(KnowledgeAnswer)> done)
{
    QTimer::singleShot(0, context, [archive = m_archive, recorderId, done = std::move(done)] {
        done(AskKnowledge(archive, recorderId));
    });
}

void DirectArchive::store(const DownloadToArchive &download, QObject *context, std::function<void(ArchiveResult)> done)
{
    QTimer::singleShot(0, context, [archive = m_archive, download, done = std::move(done)] {
        if (archive) {
            done(archive->storeDownload(download));
            return;
        }
        // Without an archive the result still repeats complete and newOnly from the download, so
        // the receiver can word its message as for a stored one.
        ArchiveResult none;
        none.archiveOpen = false;
        none.complete = download.complete;
        none.newOnly = download.newOnly;
        none.error = QCoreApplication::translate("qd::archive::Archive", "记录存档未打开");
        done(none);
    });
}

void DirectArchive::paramsWritten(const IdentifyRequest &after)
{
    // Runs at once, unlike the other calls here, since there is no answer to deliver later; a null
    // or closed archive is passed over.
    if (m_archive && m_archive->isOpen())
        m_archive->paramsWritten(after);
}

} // namespace qd::download
