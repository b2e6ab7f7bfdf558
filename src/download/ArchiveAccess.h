#pragma once
// A download's way to the record archive: it asks what the archive knows of a recorder
// (before a new-records-only reading) and hands it the finished download to keep. Both
// answers come later, from the event loop of the thread that asked, and only while the
// context object lives; the caller never waits for the archive.
#include "archive/DownloadArchiving.h"

#include <QObject>
#include <functional>

namespace qd::archive {
class Archive;
class ArchiveWorker;
} // namespace qd::archive

namespace qd::download {

class ArchiveAccess {
public:
    virtual ~ArchiveAccess() = default;
    virtual void knowledge(const archive::RecorderKey &recorder, QObject *context,
                           std::function<void(archive::KnowledgeAnswer)> done) = 0;
    virtual void store(const archive::DownloadToArchive &download, QObject *context,
                       std::function<void(archive::ArchiveResult)> done) = 0;
};

// The archive on its own thread (qd4715-cli, the tests): the work runs there.
class WorkerArchive : public ArchiveAccess {
public:
    explicit WorkerArchive(archive::ArchiveWorker &worker) : m_worker(worker) {}
    void knowledge(const archive::RecorderKey &recorder, QObject *context,
                   std::function<void(archive::KnowledgeAnswer)> done) override;
    void store(const archive::DownloadToArchive &download, QObject *context,
               std::function<void(archive::ArchiveResult)> done) override;

private:
    archive::ArchiveWorker &m_worker;
};

// An archive the caller's thread owns (or none): the work runs on that thread, from the
// event loop, after the question was asked.
class DirectArchive : public ArchiveAccess {
public:
    explicit DirectArchive(archive::Archive *archive) : m_archive(archive) {}
    void knowledge(const archive::RecorderKey &recorder, QObject *context,
                   std::function<void(archive::KnowledgeAnswer)> done) override;
    void store(const archive::DownloadToArchive &download, QObject *context,
               std::function<void(archive::ArchiveResult)> done) override;

private:
    archive::Archive *m_archive;
};

// What an archive answers about a recorder (the work of both kinds).
archive::KnowledgeAnswer AskKnowledge(const archive::Archive *archive, const archive::RecorderKey &recorder);

} // namespace qd::download
