#pragma once
// A download's way to the record archive: whether it is open, which recorder answered
// (from its fingerprint and place), what the archive knows of that recorder's memory
// (before a new-records-only reading), the finished download to keep, and parameters
// written with the program. Every answer comes later, from the event loop of the thread
// that asked, and only while the context object lives; the caller never waits for the
// archive.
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
    virtual void ready(QObject *context, std::function<void(bool open)> done) = 0;
    virtual void identify(const archive::IdentifyRequest &request, QObject *context,
                          std::function<void(archive::Identification)> done) = 0;
    virtual void knowledge(qint64 recorderId, QObject *context, std::function<void(archive::KnowledgeAnswer)> done) = 0;
    virtual void store(const archive::DownloadToArchive &download, QObject *context,
                       std::function<void(archive::ArchiveResult)> done) = 0;
    // Parameters were written to the recorder read again as after (fire and forget).
    virtual void paramsWritten(const archive::IdentifyRequest &after) = 0;
};

// The archive on its own thread (the window, qd4715-cli, the tests): the work runs there.
class WorkerArchive : public ArchiveAccess {
public:
    explicit WorkerArchive(archive::ArchiveWorker &worker) : m_worker(worker) {}
    void ready(QObject *context, std::function<void(bool open)> done) override;
    void identify(const archive::IdentifyRequest &request, QObject *context,
                  std::function<void(archive::Identification)> done) override;
    void knowledge(qint64 recorderId, QObject *context, std::function<void(archive::KnowledgeAnswer)> done) override;
    void store(const archive::DownloadToArchive &download, QObject *context,
               std::function<void(archive::ArchiveResult)> done) override;
    void paramsWritten(const archive::IdentifyRequest &after) override;

private:
    archive::ArchiveWorker &m_worker;
};

// An archive the caller's thread owns (or none): the work runs on that thread, from the
// event loop, after the question was asked.
class DirectArchive : public ArchiveAccess {
public:
    explicit DirectArchive(archive::Archive *archive) : m_archive(archive) {}
    void ready(QObject *context, std::function<void(bool open)> done) override;
    void identify(const archive::IdentifyRequest &request, QObject *context,
                  std::function<void(archive::Identification)> done) override;
    void knowledge(qint64 recorderId, QObject *context, std::function<void(archive::KnowledgeAnswer)> done) override;
    void store(const archive::DownloadToArchive &download, QObject *context,
               std::function<void(archive::ArchiveResult)> done) override;
    void paramsWritten(const archive::IdentifyRequest &after) override;

private:
    archive::Archive *m_archive;
};

// What an archive answers about a recorder (the work of both kinds).
archive::KnowledgeAnswer AskKnowledge(const archive::Archive *archive, qint64 recorderId);

} // namespace qd::download
