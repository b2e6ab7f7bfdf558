/*
 * Runs the PostgreSQL command line tools as child processes to bring up a throwaway server, then
 * reaches it through Qt's QPSQL driver. The start step finds the programs, prepares the folder and
 * login, and builds the server options that a later restart uses again. Databases can be created
 * only while the server is up. Steps report failure by returning false and leaving a text to read,
 * and a flag set after a successful launch decides whether there is anything to stop.
 */
#pragma once
// A PostgreSQL server of its own for a test or a benchmark: initdb and pg_ctl from
// /usr/lib/postgresql/*/bin, data and Unix socket in a temporary folder, no TCP port
// (listen_addresses=''), password login, stopped when the object goes. As root the
// server runs as the unprivileged user nobody, who then owns the folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

class PgServer {
public:
    // With a socket folder, PostgreSQL names the file .s.PGSQL.5432, so servers in different
    // folders can share this number without clashing.
    static constexpr int Port = 5432; // only names the socket file in our folder
    const QString user = QStringLiteral("qd");
    const QString password = QStringLiteral("archive-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));

    // The body runs before the members are destroyed, so the server is stopped before m_dir
    // removes the data under it.
    ~PgServer() { stop(); }

    // False with why() when the server programs are missing or it would not start.
    bool start()
    {
        const QString bin = binDir();
        if (bin.isEmpty())
            return fail(QStringLiteral("PostgreSQL server programs not found in /usr/lib/postgresql/*/bin"));
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        m_bin = bin;
        const QString pw = m_dir.filePath(QStringLiteral("pw"));
        QFile f(pw);
        if (!f.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write the password file"));
        f.write(password.toUtf8() + "\n");
        f.close();
        // initdb and the server refuse to run as root. The temporary folder admits only its owner,
        // so it changes hands before initdb has to create the data folder inside it.
        if (geteuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            if (!nobody)
                return fail(QStringLiteral("running as root, and there is no user nobody to run the server"));
            m_runAs = QStringLiteral("nobody");
            for (const QString &p : {m_dir.path(), pw})
                if (::chown(QFile::encodeName(p).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
                    return fail(QStringLiteral("cannot hand %1 to nobody").arg(p));
        }
        // initdb refuses a data folder that already has content, so this step works once per
        // object; restart() skips it and keeps the data.
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), dataDir(), QStringLiteral("-U"), user, QStringLiteral("--pwfile=%1").arg(pw),
                  QStringLiteral("-A"), QStringLiteral("scram-sha-256"), QStringLiteral("--locale=C"),
                  QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("-N")}))
            return false;
        // pg_ctl passes this string through a shell, which turns the '' into an empty value.
        // fsync=off trades crash durability for speed.
        m_options = QStringLiteral("-c listen_addresses='' -k %1 -p %2 -c fsync=off -c max_connections=40")
                        .arg(socketDir())
                        .arg(Port);
        // With -w, pg_ctl returns once the server is ready or 60 s have passed, which stays below
        // the 120 s limit in run().
        if (!run(QStringLiteral("pg_ctl"),
                 {QStringLiteral("-D"), dataDir(), QStringLiteral("-l"), m_dir.filePath(QStringLiteral("server.log")),
                  QStringLiteral("-o"), m_options, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                  QStringLiteral("start")}))
            return false;
        m_running = true;
        return true;
    }

    void stop()
    {
        if (!m_running)
            return;
        // Cleared before the call, so a later stop() or the destructor does not try again, even if
        // pg_ctl fails.
        m_running = false;
        run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDir(), QStringLiteral("-m"), QStringLiteral("fast"),
                                       QStringLiteral("-w"), QStringLiteral("stop")});
    }

    // Stops the server and starts it again on the same data (a restart or an outage).
    bool restart()
    {
        stop();
        m_running = run(QStringLiteral("pg_ctl"),
                        {QStringLiteral("-D"), dataDir(), QStringLiteral("-l"),
                         m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-o"), m_options,
                         QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
        return m_running;
    }

    // A new empty database; false with why() when it could not be made.
    bool createDatabase(const QString &name)
    {
        bool ok = false;
        {
            // The inner block destroys the query and the handle before removeDatabase(), which Qt
            // requires for a connection to be dropped without still being in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pg-admin"));
            db.setHostName(socketDir());
            db.setPort(Port);
            db.setUserName(user);
            db.setPassword(password);
            // CREATE DATABASE needs a session in an existing database, and initdb makes this one.
            db.setDatabaseName(QStringLiteral("postgres"));
            if (db.open()) {
                QSqlQuery q(db);
                ok = q.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
                if (!ok)
                    m_why = q.lastError().text();
            } else {
                m_why = db.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pg-admin"));
        return ok;
    }

    QString socketDir() const { return m_dir.path(); }
    QString why() const { return m_why; }
    bool running() const { return m_running; }

private:
    static QString binDir()
    {
        QDir root(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Sorted as numbers because by name "9" would come after "16". A name such as "9.6" is no
        // whole number and counts as 0, so 9.6, 14, 16 is searched from 16 down.
        std::sort(versions.begin(), versions.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
            const QString bin = root.filePath(*it + QStringLiteral("/bin"));
            if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
                return bin;
        }
        return {};
    }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    bool fail(const QString &why)
    {
        m_why = why;
        return false;
    }
    bool run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        const QString path = m_bin + u'/' + program;
        if (m_runAs.isEmpty())
            p.start(path, args);
        else
            p.start(QStringLiteral("runuser"),
                    QStringList{QStringLiteral("-u"), m_runAs, QStringLiteral("--"), path} + args);
        // A program that cannot start, runs past 120 s, crashes or exits non-zero counts as
        // failed; its merged output goes into why().
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return fail(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(p.readAll())));
        return true;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_runAs;
    QString m_why;
    QString m_options;
    bool m_running = false;
};
