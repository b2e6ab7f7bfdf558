// The download job from start to end against the simulated recorder, with the record
// archive in a real SQLite file on its own thread (ArchiveWorker): the first visit reads
// everything, the next only the new records (told with the archive's total), a page loop
// with new-records-only reads the counters itself instead of trusting a stale pointer,
// and a download without an archive keeps its listing and workbook.
#include "archive/Archive.h"
#include "archive/ArchiveWorker.h"
#include "common/LaterRecords.h"
#include "device/RecorderDevice.h"
#include "download/DownloadJob.h"
#include "export/RecordDecoder.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::download;

Q_DECLARE_METATYPE(qd::download::DownloadKind)
Q_DECLARE_METATYPE(qd::download::JobResult)

namespace {
constexpr int Station = 2;

int BlockRequests(const QList<QByteArray> &frames)
{
    int n = 0;
    for (const QByteArray &f : frames)
        n += quint8(f[1]) == 4;
    return n;
}

// With an open archive a download first reads what tells the recorder apart: both
// channels' parameters, the record start time, the interval, block 0, then the clock.
QList<QByteArray> IdentificationFrames()
{
    return {BuildRead(Station, Function::ReadHolding, 49, 7), BuildRead(Station, Function::ReadHolding, 56, 7),
            BuildRead(Station, Function::ReadHolding, 24, 4), BuildRead(Station, Function::ReadHolding, 45, 1),
            BuildRead(Station, Function::ReadInput, 0, 100),  BuildRead(Station, Function::ReadHolding, 28, 4)};
}
} // namespace

class TestDownloadJob : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_recorder = std::make_unique<sim::Recorder>();
        m_recorder->setRecording(false);
        m_recorder->setStation(Station);
        m_recorder->loadDemoRecords(400);
        m_port = std::make_unique<sim::SimulatedPort>(m_recorder.get());
        m_port->setBaudRate(115200);
        QVERIFY(m_port->open());
        m_device = std::make_unique<device::RecorderDevice>();
        m_device->setTiming(LinkTiming{true, 0});
        m_device->setPort(m_port.get());
        m_device->setStation(Station);
        connect(&m_device->link(), &Link::frameSent, this, [this](const QByteArray &f) { m_frames.append(f); });
        m_worker = std::make_unique<archive::ArchiveWorker>();
        archive::ArchiveLocation at;
        at.path = m_dir->filePath(QStringLiteral("archive.db"));
        QVERIFY(m_worker->call([at](archive::Archive &a) { return a.open(at); }));
        m_archive = std::make_unique<WorkerArchive>(*m_worker);
        m_frames.clear();
    }
    void cleanup()
    {
        m_archive.reset();
        m_worker.reset();
        m_device.reset();
        m_port.reset();
        m_recorder.reset();
        m_dir.reset();
    }

    void newOnlyReadsWhatIsNew()
    {
        const JobResult first = download(DownloadKind::OneClick, true);
        QVERIFY2(first.fullReason.contains(QStringLiteral("还没有")), qPrintable(first.fullReason));
        QVERIFY(first.archived && first.archived->ok);
        QCOMPARE(first.archived->stored, 400);
        QCOMPARE(first.listing->records.size(), 400);

        QVERIFY(StoreLaterRecords(*m_recorder, 10));
        m_frames.clear();
        const JobResult second = download(DownloadKind::OneClick, true);
        QVERIFY2(second.fullReason.isEmpty(), qPrintable(second.fullReason));
        QVERIFY(BlockRequests(m_frames) <= 3);
        QCOMPARE(second.run.end, records::RunEnd::Completed);
        QCOMPARE(second.archived->stored, 10);
        QCOMPARE(second.archived->total, 410);
        QVERIFY2(second.archived->message().contains(QStringLiteral("新记录 10 条（只读取了新记录），存档中共 410 条")),
                 qPrintable(second.archived->message()));
        // What the listing shows is the new records only.
        QCOMPARE(second.data, m_recorder->memory().mid(4800, 120));
        QCOMPARE(RecordDecoder(second.raw).total(), 10);
        QCOMPARE(second.listing->records.size(), 10);

        const JobResult third = download(DownloadKind::OneClick, true);
        QVERIFY(third.nothingNew);
        QCOMPARE(third.archived->stored, 0);
        QCOMPARE(third.archived->total, 410);
    }

    // The pointer the caller knew is from before the new records: a page loop that reads
    // only the new ones asks the recorder for its counters first and finds them.
    void newOnlyPageLoopReadsTheCountersItself()
    {
        QVERIFY(download(DownloadKind::OneClick, false).archived->ok);
        const long long stale = m_recorder->pointer();
        QVERIFY(StoreLaterRecords(*m_recorder, 10));
        m_frames.clear();
        const JobResult r = download(DownloadKind::PageLoop, true, [&](JobSetup &s) {
            s.run.pointer = stale;
            s.run.pages = 1;
            s.pointer = stale;
        });
        const int identification = int(IdentificationFrames().size());
        QVERIFY(m_frames.size() >= identification + 2);
        QCOMPARE(m_frames.mid(0, identification), IdentificationFrames());
        QCOMPARE(m_frames[identification], BuildRead(Station, Function::ReadHolding, 38, 1));
        QCOMPARE(m_frames[identification + 1], BuildRead(Station, Function::ReadHolding, 39, 2));
        QCOMPARE(r.run.counters->pointer.value(), quint16(4920));
        QCOMPARE(r.archived->stored, 10);
        QCOMPARE(RecordDecoder(r.raw).total(), 10);
    }

    // No archive: the listing and the workbook are made all the same, and the archive's
    // outcome says why nothing was kept.
    void withoutArchiveTheFilesStay()
    {
        const JobResult r = download(DownloadKind::OneClick, true, [&](JobSetup &s) {
            s.archive = nullptr;
            s.archiveMissing = QStringLiteral("archive.set: no server");
            s.workbook = true;
            s.programDir = m_dir->path();
        });
        QVERIFY(r.archived);
        QVERIFY(!r.archived->ok);
        QCOMPARE(r.archived->error, QStringLiteral("archive.set: no server"));
        QVERIFY(r.fullReason.contains(QStringLiteral("无法查询")));
        QCOMPARE(r.listing->records.size(), 400);
        QVERIFY(r.workbook && r.workbook->ok());
        QVERIFY(QFileInfo::exists(r.workbook->path));
    }

    // Counters the caller does not trust end the download before any block: a whole
    // download identifies the recorder after its records, so nothing but the counters is
    // sent.
    void refusedCountersReadNothing()
    {
        const JobResult r = download(DownloadKind::OneClick, false, [](JobSetup &s) {
            s.countersAccepted = [](const records::RecordInfo &) { return false; };
        });
        QCOMPARE(r.run.end, records::RunEnd::CountersFailed);
        QCOMPARE(m_frames, QList<QByteArray>({BuildRead(Station, Function::ReadHolding, 38, 1),
                                              BuildRead(Station, Function::ReadHolding, 39, 2)}));
        QVERIFY(!r.archived);
    }

    void whetherNewOnlyApplies_data()
    {
        QTest::addColumn<DownloadKind>("kind");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("newOnly");
        QTest::addColumn<bool>("counters");
        QTest::newRow("page loop") << DownloadKind::PageLoop << false << false << false;
        QTest::newRow("page loop, new only") << DownloadKind::PageLoop << true << true << true;
        QTest::newRow("one-click") << DownloadKind::OneClick << false << false << true;
        QTest::newRow("record by record never") << DownloadKind::RecordByRecord << true << false << false;
    }
    void whetherNewOnlyApplies()
    {
        QFETCH(DownloadKind, kind);
        QFETCH(bool, asked);
        QFETCH(bool, newOnly);
        QFETCH(bool, counters);
        JobSetup s;
        s.device = m_device.get();
        s.run = m_device->runSetup();
        s.kind = kind;
        s.newOnly = asked;
        const DownloadJob job(s);
        QCOMPARE(job.newOnly(), newOnly);
        QCOMPARE(job.readsCounters(), counters);
    }

private:
    JobResult download(DownloadKind kind, bool newOnly, const std::function<void(JobSetup &)> &adjust = {})
    {
        JobSetup s;
        s.device = m_device.get();
        s.run = m_device->runSetup();
        s.run.pageFile = m_dir->filePath(QStringLiteral("page.txt"));
        s.kind = kind;
        s.newOnly = newOnly;
        s.recorder = archive::RecorderKey{QStringLiteral("COM3"), Station};
        s.user = QStringLiteral("demo");
        s.archive = m_archive.get();
        s.listing = true;
        if (adjust)
            adjust(s);
        DownloadJob job(s);
        QSignalSpy finished(&job, &DownloadJob::finished);
        job.start();
        if (finished.isEmpty() && !finished.wait(60000))
            qWarning("the download did not finish");
        return finished.isEmpty() ? JobResult{} : finished.first().at(0).value<JobResult>();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<sim::Recorder> m_recorder;
    std::unique_ptr<sim::SimulatedPort> m_port;
    std::unique_ptr<device::RecorderDevice> m_device;
    std::unique_ptr<archive::ArchiveWorker> m_worker;
    std::unique_ptr<WorkerArchive> m_archive;
    QList<QByteArray> m_frames;
};

QTEST_GUILESS_MAIN(TestDownloadJob)
#include "tst_download_job.moc"
