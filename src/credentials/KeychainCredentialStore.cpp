/*
 * Keeps passwords in the system's credential storage through QtKeychain and makes its asynchronous
 * jobs look like blocking calls. Reading, writing and deleting first pass available(), which
 * probes the storage once and remembers the answer, and then hand a new job to Run. Run waits in a
 * local event loop, so other events of the thread are handled meanwhile and may call back into the
 * program.
 */
#include "KeychainCredentialStore.h"

#include "CredentialsLog.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace qd {

namespace {

// The defaults describe a job that has not answered; finished is what tells a timeout from an
// error the storage reported.
struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
};

// Runs a started-to-be job to its end or the timeout. The job deletes itself when it
// finishes, also after a timeout (the outcome is shared so a late finish is harmless).
std::shared_ptr<JobOutcome> Run(QKeychain::Job *job, int timeoutMs)
{
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // The loop is the connection's context: once Run returns and the loop is gone, a late finish
    // no longer calls this lambda, which holds a reference to it.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job *j) {
        outcome->finished = true;
        outcome->error = j->error();
        outcome->errorString = j->errorString();
        // Write and delete jobs fail this cast and leave text empty.
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(j))
            outcome->text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() then comes before exec() and has no effect, so
    // entering the loop would wait out the whole timeout.
    if (!outcome->finished)
        loop.exec();
    if (!outcome->finished) {
        outcome->error = QKeychain::OtherError;
        outcome->errorString = QStringLiteral("the credential storage did not answer");
    }
    return outcome;
}

bool StorageMissing(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::AccessDeniedByUser || error == QKeychain::AccessDenied || error == QKeychain::OtherError;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service, int timeoutMs)
    : m_service(service), m_timeoutMs(timeoutMs)
{
}

bool KeychainCredentialStore::available()
{
    // A negative answer is remembered too: later calls fail at once instead of waiting for another
    // probe.
    if (!m_available) {
        // Ask for an entry that is never written: "not found" means the storage answers.
        auto *job = new QKeychain::ReadPasswordJob(m_service);
        job->setKey(QStringLiteral("qd4715-availability-probe"));
        const auto outcome = Run(job, m_timeoutMs);
        m_available = outcome->error == QKeychain::NoError || outcome->error == QKeychain::EntryNotFound;
        if (!*m_available) {
            m_problem = outcome->errorString;
            qCInfo(lcCredentials).noquote() << "credential storage not available:" << outcome->errorString;
        }
    }
    return *m_available;
}

std::optional<QString> KeychainCredentialStore::readPassword(const QString &user)
{
    if (!available())
        return std::nullopt;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(user);
    const auto outcome = Run(job, m_timeoutMs);
    // "Nothing kept" is an answer, not a problem, so EntryNotFound returns nullopt with an empty
    // problem text.
    m_problem.clear();
    if (outcome->error == QKeychain::NoError)
        return outcome->text;
    if (outcome->error != QKeychain::EntryNotFound) {
        // A locked keyring answers the probe but not the read.
        m_problem = outcome->errorString;
        qCWarning(lcCredentials).noquote() << "reading the remembered password failed:" << outcome->errorString;
        // Just a timeout changes the remembered answer, sparing later calls the same wait. A
        // storage that answered with an error, such as a locked one, is asked again next time.
        if (StorageMissing(outcome->error) && !outcome->finished)
            m_available = false;
    }
    return std::nullopt;
}

bool KeychainCredentialStore::writePassword(const QString &user, const QString &password)
{
    if (!available())
        return false;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(user);
    job->setTextData(password);
    const auto outcome = Run(job, m_timeoutMs);
    m_problem = outcome->error == QKeychain::NoError ? QString() : outcome->errorString;
    if (outcome->error != QKeychain::NoError) {
        qCWarning(lcCredentials).noquote() << "keeping the password failed:" << outcome->errorString;
        return false;
    }
    return true;
}

bool KeychainCredentialStore::deletePassword(const QString &user)
{
    if (!available())
        return false;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(user);
    const auto outcome = Run(job, m_timeoutMs);
    // A missing entry counts as success, so deleting twice returns true both times.
    return outcome->error == QKeychain::NoError || outcome->error == QKeychain::EntryNotFound;
}

} // namespace qd
