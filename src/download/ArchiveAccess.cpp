#include "ArchiveAccess.h"

#include "archive/Archive.h"
#include "archive/ArchiveWorker.h"

#include <QCoreApplication>
#include <QTimer>

namespace qd::download {

using namespace qd::archive;

KnowledgeAnswer AskKnowledge(const Archive *archive, const RecorderKey &recorder)
{
    KnowledgeAnswer answer;
    if (!archive || !archive->isOpen())
        return answer;
    answer.open = true;
    answer.known = archive->knowledge(recorder, &answer.error);
    return answer;
}

void WorkerArchive::knowledge(const RecorderKey &recorder, QObject *context, std::function<void(KnowledgeAnswer)> done)
{
    m_worker.run([recorder](Archive &a) { return AskKnowledge(&a, recorder); }, context, std::move(done));
}

void WorkerArchive::store(const DownloadToArchive &download, QObject *context, std::function<void(ArchiveResult)> done)
{
    m_worker.run([download](Archive &a) { return a.storeDownload(download); }, context, std::move(done));
}

void DirectArchive::knowledge(const RecorderKey &recorder, QObject *context, std::function<void(KnowledgeAnswer)> done)
{
    QTimer::singleShot(
        0, context, [archive = m_archive, recorder, done = std::move(done)] { done(AskKnowledge(archive, recorder)); });
}

void DirectArchive::store(const DownloadToArchive &download, QObject *context, std::function<void(ArchiveResult)> done)
{
    QTimer::singleShot(0, context, [archive = m_archive, download, done = std::move(done)] {
        if (archive) {
            done(archive->storeDownload(download));
            return;
        }
        ArchiveResult none;
        none.archiveOpen = false;
        none.complete = download.complete;
        none.newOnly = download.newOnly;
        none.error = QCoreApplication::translate("qd::archive::Archive", "记录存档未打开");
        done(none);
    });
}

} // namespace qd::download
