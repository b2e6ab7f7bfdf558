// The archive on its own thread: work runs there in order, answers come back on the
// window's thread, and a busy archive leaves the window's event loop running.
#include "ArchiveFixture.h"
#include "archive/ArchiveWorker.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

using namespace qd;
using namespace qd::archive;

// Exercises ArchiveWorker from the thread that runs the tests, which stands in for the window's
// thread. call() hands back the result of its work directly, while run() queues work and later
// passes the result to a callback tied to a context object. Those callbacks need this thread's
// event loop, so the tests wait with QTRY macros or processEvents().
class TestArchiveWorker : public QObject {
    Q_OBJECT
private slots:
    void workRunsOnTheWorkerAndAnswersOnTheWindowThread();
    void aBusyArchiveLeavesTheEventLoopRunning();
    void anAnswerForAContextThatIsGoneIsDropped();
};

void TestArchiveWorker::workRunsOnTheWorkerAndAnswersOnTheWindowThread()
{
    ArchiveFixture fixture;
    QString why;
    QVERIFY(fixture.setUp(Engine::SQLite, &why));
    const ArchiveLocation at = fixture.fresh();

    ArchiveWorker worker;
    // The location is captured by value because the lambda runs on another thread. The next call
    // sees the same Archive, still open.
    QVERIFY(worker.call([at](Archive &a) { return a.open(at); }));
    QVERIFY(worker.call([](Archive &a) { return a.isOpen(); }));

    QThread *ranOn = nullptr;
    QThread *answeredOn = nullptr;
    QList<int> order;
    QObject context;
    const QDateTime start(QDate(2024, 12, 31), QTime(8, 0));
    DownloadToArchive d = DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(20, start));
    std::optional<ArchiveResult> stored;
    // The work lambda copies the download, and the answer lambda writes to locals of this
    // function, so the function has to wait for both answers before it returns.
    worker.run(
        [&ranOn, d](Archive &a) {
            ranOn = QThread::currentThread();
            return a.storeDownload(d);
        },
        &context,
        [&](ArchiveResult r) {
            answeredOn = QThread::currentThread();
            stored = r;
            order << 1;
        });
    worker.run([](Archive &) {}, &context, [&] { order << 2; });
    // Waiting here runs the event loop that delivers the answers. The list shows both that they
    // arrived and that they kept the order of the run() calls.
    QTRY_COMPARE(order, (QList<int>{1, 2}));
    QVERIFY(stored && stored->ok);
    QCOMPARE(stored->stored, 20);
    QCOMPARE(ranOn, worker.thread());
    QCOMPARE(answeredOn, QThread::currentThread());
}

void TestArchiveWorker::aBusyArchiveLeavesTheEventLoopRunning()
{
    ArchiveFixture fixture;
    QString why;
    QVERIFY(fixture.setUp(Engine::SQLite, &why));
    const ArchiveLocation at = fixture.fresh();
    ArchiveWorker worker;
    OpenOptions options;
    // Longer than the one second the lock is held below, so the store waits and then succeeds
    // instead of giving up.
    options.busyTimeoutMs = 3000;
    QVERIFY(worker.call([at, options](Archive &a) { return a.open(at, options); }));

    // Another program holds the write lock for a second.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(at.path);
        QVERIFY(other.open());
        QSqlQuery q(other);
        // IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));

        QObject context;
        const QDateTime start(QDate(2024, 12, 31), QTime(8, 0));
        std::optional<ArchiveResult> stored;
        worker.run([d = DownloadOf({QStringLiteral("COM1"), 1}, MemoryOf(5, start))](
                       Archive &a) { return a.storeDownload(d); },
                   &context, [&](ArchiveResult r) { stored = r; });

        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A 20 ms timer could fire about 50 times in the second; asking for 20 leaves room for a
        // slow machine, yet a blocked loop would fall far short.
        QVERIFY2(ticks >= 20, qPrintable(QStringLiteral("%1 ticks").arg(ticks)));
        QVERIFY(!stored); // still waiting for the lock
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
        QTRY_VERIFY_WITH_TIMEOUT(stored.has_value(), 5000);
        QVERIFY2(stored->ok, qPrintable(stored->error));
        QCOMPARE(stored->stored, 5);
    }
    // Done outside the block because the connection may only be removed once the QSqlDatabase and
    // QSqlQuery objects using it are gone.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

void TestArchiveWorker::anAnswerForAContextThatIsGoneIsDropped()
{
    ArchiveWorker worker;
    bool answered = false;
    auto *context = new QObject;
    worker.run([](Archive &) { return 1; }, context, [&](int) { answered = true; });
    // No events have been processed since run(), so the context is gone before its answer could be
    // delivered.
    delete context;
    bool later = false;
    QObject alive;
    worker.run([](Archive &) {}, &alive, [&] { later = true; });
    // Answers come in order, so once the second has arrived the first would have too; this makes
    // the negative check below meaningful without a fixed delay.
    QTRY_VERIFY(later);
    QVERIFY(!answered);
}

QTEST_GUILESS_MAIN(TestArchiveWorker)
#include "tst_archive_worker.moc"
