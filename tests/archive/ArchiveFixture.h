#pragma once
// A fresh archive per test on either engine: a SQLite file in a temporary folder, or a
// new database on a PostgreSQL server the test started itself.
#include "archive/Archive.h"
#include "common/PgServer.h"
#include "sim/Recorder.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A memory image of records one minute apart from start, values from the index.
inline QByteArray MemoryOf(int records, const QDateTime &start, int salt = 0)
{
    QByteArray memory;
    for (int i = 0; i < records; ++i)
        memory += qd::sim::EncodeRecord({start.addSecs(60LL * i), (i * 7 + salt) % 9000, (i * 13 + salt) % 9000});
    return memory;
}

// A download of a whole memory image in 200-byte blocks.
inline qd::archive::DownloadToArchive DownloadOf(const qd::archive::RecorderKey &key, const QByteArray &memory)
{
    qd::archive::DownloadToArchive d;
    d.recorder = key;
    d.user = QStringLiteral("demo");
    d.recordCount = memory.size() / 12;
    d.pointer = memory.size();
    for (int at = 0; at < memory.size(); at += 200)
        d.blocks.append({at, memory.mid(at, 200)});
    d.blocksPlanned = int(d.blocks.size());
    return d;
}

class ArchiveFixture {
public:
    // Starts the engine once; false with why when it cannot be had (the test skips).
    bool setUp(qd::archive::Engine engine, QString *why)
    {
        m_engine = engine;
        if (engine == qd::archive::Engine::SQLite)
            return true;
        m_server = std::make_unique<PgServer>();
        if (!m_server->start()) {
            *why = m_server->why();
            return false;
        }
        return true;
    }

    // A location no other test has used.
    qd::archive::ArchiveLocation fresh()
    {
        qd::archive::ArchiveLocation l;
        l.engine = m_engine;
        if (m_engine == qd::archive::Engine::SQLite) {
            m_dirs.push_back(std::make_unique<QTemporaryDir>());
            l.path = m_dirs.back()->filePath(QStringLiteral("archive.db"));
            return l;
        }
        const QString name = QStringLiteral("t%1").arg(++m_serial);
        if (!m_server->createDatabase(name))
            qWarning("cannot create database %s: %s", qPrintable(name), qPrintable(m_server->why()));
        l.host = m_server->socketDir();
        l.port = PgServer::Port;
        l.database = name;
        l.user = m_server->user;
        l.password = m_server->password;
        return l;
    }

    PgServer *server() { return m_server.get(); }
    qd::archive::Engine engine() const { return m_engine; }

private:
    qd::archive::Engine m_engine = qd::archive::Engine::SQLite;
    std::unique_ptr<PgServer> m_server;
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
    int m_serial = 0;
};
