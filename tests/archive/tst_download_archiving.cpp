// One-click downloads through the program's RecordRun against the simulated recorder,
// archived as the window and qd4715-cli archive them: the whole memory on a first visit,
// only the new blocks on the next, everything again (and why) after the memory was
// cleared, and a download stopped short archiving the records it got.
#include "ArchiveFixture.h"
#include "SimRig.h"
#include "archive/DownloadArchiving.h"
#include "common/LaterRecords.h"
#include "export/RecordDecoder.h"
#include "modbus/HexText.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qd;
using namespace qd::archive;
using namespace qd::records;

namespace {

ArchiveLocation SqliteIn(const QString &dir)
{
    ArchiveLocation l;
    l.path = dir + QStringLiteral("/archive.db");
    return l;
}

struct Visit {
    RunResult result;
    DownloadToArchive download;
    QString listing;
    QString reason;
};

// A one-click run with the new-records steps, as the window's check box makes it.
Visit NewRecordsVisit(SimRig &rig, const Archive &archive, std::function<void(RecordRun &)> during = {})
{
    KnowledgeAnswer answer;
    answer.open = archive.isOpen();
    answer.known = archive.knowledge(rig.key(), &answer.error);
    NewRecordsSteps steps(answer, 2);
    RunSetup s;
    s.link = &rig.link;
    s.line = &rig.line;
    s.station = [] { return std::optional<int>(SimRig::Station); };
    s.planner = [&](const RecordInfo &info) { return steps.plan(info); };
    s.continuation = [&](const RunResult &soFar) { return steps.next(soFar); };
    RecordRun run(RunMode::OneClick, s);
    if (during)
        during(run);
    QSignalSpy finished(&run, &RecordRun::finished);
    run.start();
    rig.runUntil([&] { return !finished.isEmpty(); });
    Visit v;
    v.result = run.result();
    DownloadContext context;
    context.recorder = rig.key();
    context.user = QStringLiteral("demo");
    v.download = steps.download(v.result, context);
    v.listing = ShowHex(steps.listingData(v.result));
    v.reason = steps.fullReason();
    return v;
}

int FullLoopBlocks(long long pointer)
{
    return int(PagesPlan(PagesFor(pointer, PageBytes(2)), pointer).blocks.size());
}

} // namespace

class TestDownloadArchiving : public QObject {
    Q_OBJECT
private slots:
    void visitsReadOnlyWhatIsNew();
    void clearedMemoryReadsAllAgain();
    void stoppedRunArchivesWhatItGot();
};

void TestDownloadArchiving::visitsReadOnlyWhatIsNew()
{
    QTemporaryDir dir;
    Archive archive;
    QVERIFY(archive.open(SqliteIn(dir.path())));
    SimRig rig(400);

    // First visit: nothing archived, the one-click run's whole page loop.
    Visit first = NewRecordsVisit(rig, archive);
    QVERIFY(first.reason.contains(QStringLiteral("还没有")));
    QCOMPARE(first.result.blocksRead(), FullLoopBlocks(4800));
    QVERIFY(!first.download.newOnly);
    ArchiveResult stored = archive.storeDownload(first.download);
    QVERIFY2(stored.ok, qPrintable(stored.error));
    QCOMPARE(stored.stored, 400);
    QCOMPARE(RecordDecoder(first.listing).total(), 400);

    // Ten more: block 0, the last archived block, then the block holding the new ones.
    QVERIFY(StoreLaterRecords(rig.recorder, 10));
    rig.blockRequests = 0;
    Visit second = NewRecordsVisit(rig, archive);
    QVERIFY2(second.reason.isEmpty(), qPrintable(second.reason));
    QVERIFY(rig.blockRequests <= 3);
    QCOMPARE(second.result.end, RunEnd::Completed);
    QVERIFY(second.download.newOnly);
    stored = archive.storeDownload(second.download);
    QVERIFY2(stored.ok, qPrintable(stored.error));
    QCOMPARE(stored.stored, 10);
    QVERIFY(!stored.newRun);
    QCOMPARE(RecordDecoder(second.listing).total(), 10);
    QCOMPARE(second.listing, ShowHex(rig.recorder.memory().mid(4800, 120)));

    // Nothing new: the comparison alone, and nothing stored.
    rig.blockRequests = 0;
    Visit third = NewRecordsVisit(rig, archive);
    QVERIFY(rig.blockRequests <= 2);
    QVERIFY(third.listing.isEmpty());
    QCOMPARE(archive.storeDownload(third.download).stored, 0);
}

void TestDownloadArchiving::clearedMemoryReadsAllAgain()
{
    QTemporaryDir dir;
    Archive archive;
    QVERIFY(archive.open(SqliteIn(dir.path())));
    SimRig rig(400);
    QVERIFY(archive.storeDownload(NewRecordsVisit(rig, archive).download).ok);

    // Cleared and refilled past the archive's end: only the comparison can tell.
    rig.recorder.loadDemoRecords(420, QDateTime::currentDateTime().addDays(30));
    rig.blockRequests = 0;
    QList<std::pair<int, int>> progress;
    Visit v = NewRecordsVisit(rig, archive, [&](RecordRun &run) {
        QObject::connect(&run, &RecordRun::progress, &run, [&](int done, int total, qint64) {
            progress.append({done, total});
        });
    });
    QVERIFY2(v.reason.contains(QStringLiteral("读取全部记录")), qPrintable(v.reason));
    // Progress counts the whole run: the compared blocks, then everything.
    QCOMPARE(progress.last(), std::make_pair(2 + FullLoopBlocks(5040), 2 + FullLoopBlocks(5040)));
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress[i].first >= progress[i - 1].first);
    QCOMPARE(v.result.end, RunEnd::Completed);
    QCOMPARE(v.download.blocks.size(), FullLoopBlocks(5040)); // the compared blocks are not archived twice
    QCOMPARE(v.download.blocks.first().start, 0);
    QVERIFY(!v.download.newOnly);
    QCOMPARE(RecordDecoder(v.listing).total(), 420);
    const ArchiveResult stored = archive.storeDownload(v.download);
    QVERIFY(stored.newRun);
    QCOMPARE(stored.stored, 420);
}

void TestDownloadArchiving::stoppedRunArchivesWhatItGot()
{
    QTemporaryDir dir;
    Archive archive;
    QVERIFY(archive.open(SqliteIn(dir.path())));
    SimRig rig(400);
    Visit v = NewRecordsVisit(rig, archive, [](RecordRun &run) {
        QObject::connect(&run, &RecordRun::blockRead, &run, [&run](const RunBlock &b) {
            if (b.index == 2)
                run.stop();
        });
    });
    QCOMPARE(v.result.end, RunEnd::Stopped);
    QCOMPARE(v.download.blocks.size(), 3);
    QVERIFY(!v.download.complete);
    const ArchiveResult stored = archive.storeDownload(v.download);
    QVERIFY2(stored.ok, qPrintable(stored.error));
    QCOMPARE(stored.stored, 50); // three blocks of 200 bytes hold 50 whole records
    QVERIFY(stored.message().contains(QStringLiteral("下载未完成")));
}

QTEST_GUILESS_MAIN(TestDownloadArchiving)
#include "tst_download_archiving.moc"
