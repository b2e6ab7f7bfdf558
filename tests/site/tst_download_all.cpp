// "Download all" and the live reading of the site against simulated recorders, with the
// archive in a real SQLite file on its own thread: two recorders on one line and one on a
// line of its own, plus one switched off on the shared line and one whose line does not
// open. Each is archived exactly, the others are skipped with their reason and never
// stop the rest, and the shared line carries one exchange at a time, each recorder's in
// one run, also while the live reading of the site polls the same line. The live
// reading judges each recorder against its own alarm limits when it has them.
#include "archive/Archive.h"
#include "archive/ArchiveWorker.h"
#include "common/LaterRecords.h"
#include "common/TestClock.h"
#include "device/RecorderDevice.h"
#include "download/ArchiveAccess.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"
#include "site/DownloadAll.h"
#include "site/SiteLines.h"
#include "site/SiteOverview.h"
#include "site/SitePoll.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::site;

Q_DECLARE_METATYPE(qd::site::VisitSummary)

namespace {

// What went over the lines, in order: "> 2" a frame to station 2, "< 2" its reply taken,
// each with the line it went over (separate lines may well overlap in time).
class LineLog : public QObject {
public:
    void watch(device::RecorderDevice *device, const SiteEntry &entry)
    {
        if (m_watched.contains(device))
            return;
        m_watched << device;
        const QString station = QString::number(entry.station), line = entry.link;
        connect(&device->link(), &Link::frameSent, this, [=] {
            m_events.push_back({line, QStringLiteral("> ") + station});
        });
        connect(&device->link(), &Link::replyTaken, this, [=] {
            m_events.push_back({line, QStringLiteral("< ") + station});
        });
    }
    QString events() const
    {
        QStringList shown;
        for (const auto &[line, e] : m_events)
            shown << line + u' ' + e;
        return shown.join(QStringLiteral(", "));
    }
    // On every line, each frame's reply was taken before the next frame went out.
    bool oneAtATime() const
    {
        for (qsizetype i = 0; i < m_events.size(); ++i) {
            const auto &[line, e] = m_events.at(i);
            if (!e.startsWith(u'>'))
                continue;
            qsizetype next = i + 1;
            while (next < m_events.size() && m_events.at(next).first != line)
                ++next;
            if (next >= m_events.size() || m_events.at(next).second != QStringLiteral("< ") + e.mid(2))
                return false;
        }
        return true;
    }
    // The stations in the order they took a line, each run of frames once.
    QStringList runs() const
    {
        QStringList runs;
        for (const auto &[line, e] : m_events)
            if (e.startsWith(u'>') && (runs.isEmpty() || runs.last() != e.mid(2)))
                runs << e.mid(2);
        return runs;
    }

private:
    QList<device::RecorderDevice *> m_watched;
    QList<std::pair<QString, QString>> m_events;
};

std::unique_ptr<sim::Recorder> MakeRecorder(int station, int records)
{
    auto r = std::make_unique<sim::Recorder>();
    r->setRecording(false);
    r->setStation(quint8(station));
    // Each its own records: ending at another moment, so no memory looks like another's.
    r->loadDemoRecords(records, r->clock().addSecs(-1000LL * station - 17));
    return r;
}

} // namespace

class TestDownloadAll : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyRecorderInTurnEachExactly();
    void liveReadingSharesTheLine();
    void liveAlarmsByEachRecordersLimits();

private:
    VisitSummary downloadAll(bool newOnly);

    std::unique_ptr<TestClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<sim::Recorder> m_two, m_seven, m_far;
    std::unique_ptr<sim::SimulatedPort> m_shared, m_own;
    std::unique_ptr<archive::ArchiveWorker> m_worker;
    std::unique_ptr<download::WorkerArchive> m_archive;
    std::unique_ptr<SiteLines> m_lines;
    LineLog m_log;
    SiteEntries m_site;
    QStringList m_opened; // the links the opener was asked for
};

void TestDownloadAll::init()
{
    qRegisterMetaType<VisitSummary>();
    m_clock = std::make_unique<TestClock>();
    m_clock->flowWhenIdle();
    m_dir = std::make_unique<QTemporaryDir>();
    m_two = MakeRecorder(2, 400);
    m_seven = MakeRecorder(7, 150);
    m_far = MakeRecorder(1, 60);
    m_shared = std::make_unique<sim::SimulatedPort>(m_two.get());
    m_shared->addRecorder(m_seven.get());
    m_own = std::make_unique<sim::SimulatedPort>(m_far.get());
    for (sim::SimulatedPort *p : {m_shared.get(), m_own.get()})
        p->setBaudRate(115200);
    m_worker = std::make_unique<archive::ArchiveWorker>();
    QVERIFY(m_worker->call([at = archive::SqliteLocation(m_dir->path())](archive::Archive &a) { return a.open(at); }));
    m_archive = std::make_unique<download::WorkerArchive>(*m_worker);

    LineSettings settings;
    settings.programDir = m_dir->path();
    settings.timing = LinkTiming{true, 0};
    m_opened.clear();
    m_lines = std::make_unique<SiteLines>(settings, [this](const CheckedLink &link, const QString &, QObject *) {
        m_opened << link.text;
        OpenedLine opened;
        if (link.text == QLatin1String("COM1"))
            opened.port = m_shared.get();
        else if (link.text == QLatin1String("tcp://127.0.0.1:4001"))
            opened.port = m_own.get();
        if (opened.port)
            opened.port->open();
        else
            opened.problem = QStringLiteral("网络连接 %1 未建立：连接被拒绝").arg(link.text);
        return opened;
    });
    // Two stations on one line, one switched off between them, one far away, one whose
    // link does not connect, and one that "download all" leaves out.
    m_site = {{"COM1", 2, "two"},
              {"COM1", 9, "off"},
              {"COM1", 7, "seven"},
              {"tcp://127.0.0.1:4002", 1, "refused"},
              {"tcp://127.0.0.1:4001", 1, "far"},
              {"COM1", 5, "not fetched", false}};
}

void TestDownloadAll::cleanup()
{
    m_lines.reset();
    m_archive.reset();
    m_worker.reset();
    m_shared.reset();
    m_own.reset();
    m_two.reset();
    m_seven.reset();
    m_far.reset();
    m_dir.reset();
    m_clock.reset();
}

VisitSummary TestDownloadAll::downloadAll(bool newOnly)
{
    AllSetup setup;
    setup.entries = m_site;
    setup.lines = m_lines.get();
    setup.archive = m_archive.get();
    setup.newOnly = newOnly;
    setup.user = QStringLiteral("nightly");
    DownloadAll all(setup);
    connect(&all, &DownloadAll::visitStarting, this, [this](int, int, const SiteEntry &e) {
        QString problem;
        if (device::RecorderDevice *d = m_lines->device(e, &problem))
            m_log.watch(d, e);
    });
    QSignalSpy finished(&all, &DownloadAll::finished);
    all.start();
    if (finished.isEmpty() && !finished.wait(60000))
        qWarning("download all did not finish");
    return finished.isEmpty() ? VisitSummary{} : finished.first().at(0).value<VisitSummary>();
}

void TestDownloadAll::everyRecorderInTurnEachExactly()
{
    const VisitSummary first = downloadAll(true);
    QCOMPARE(first.visits.size(), 5); // the one not fetched is not visited
    QStringList outcomes;
    QList<int> stored;
    for (const Visit &v : first.visits) {
        outcomes << OutcomeWord(v.outcome);
        stored << v.newRecords;
    }
    QCOMPARE(outcomes, QStringList({"completed", "no-answer", "completed", "link-failed", "completed"}));
    QCOMPARE(stored, QList<int>({400, 0, 150, 0, 60}));
    QVERIFY2(first.visits.at(1).words().startsWith(QStringLiteral("记录仪没有应答，已跳过")),
             qPrintable(first.visits.at(1).words()));
    QVERIFY2(first.visits.at(3).words().contains(QStringLiteral("tcp://127.0.0.1:4002")),
             qPrintable(first.visits.at(3).words()));
    QCOMPARE(first.failed(), 2);
    QVERIFY(first.visits.at(0).recorderId != first.visits.at(2).recorderId);
    // The shared line was opened once for its three recorders, who share its scheduler.
    QCOMPARE(m_opened, QStringList({"COM1", "tcp://127.0.0.1:4002", "tcp://127.0.0.1:4001"}));
    QVERIFY(m_lines->lineOf(m_site.at(0)));
    QCOMPARE(m_lines->lineOf(m_site.at(0)), m_lines->lineOf(m_site.at(2)));
    QVERIFY(m_lines->lineOf(m_site.at(4)) != m_lines->lineOf(m_site.at(0)));
    QVERIFY2(m_log.oneAtATime(), qPrintable(m_log.events()));
    QCOMPARE(m_log.runs(), QStringList({"2", "9", "7", "1"}));

    // The next night: only what is new, each exactly.
    QVERIFY(StoreLaterRecords(*m_two, 10));
    QVERIFY(StoreLaterRecords(*m_seven, 3));
    const VisitSummary second = downloadAll(true);
    QCOMPARE(second.visits.at(0).newRecords, 10);
    QCOMPARE(second.visits.at(2).newRecords, 3);
    QCOMPARE(second.visits.at(4).newRecords, 0);
    QCOMPARE(second.visits.at(4).words(), QStringLiteral("完成，没有新记录"));
    const qint64 archived = m_worker->call([](archive::Archive &a) {
        qint64 n = 0;
        for (const archive::RecorderInfo &r : a.recorders())
            n += r.records;
        return n;
    });
    QCOMPARE(archived, 400 + 10 + 150 + 3 + 60);
    QVERIFY2(m_log.oneAtATime(), qPrintable(m_log.events()));
}

void TestDownloadAll::liveReadingSharesTheLine()
{
    // The live reading polls the shared line every second while "download all" runs on
    // it: every frame still gets its reply before the next one goes out.
    SitePoll poll(m_lines.get());
    SiteEntries polled{{"COM1", 2, "two", true, 1000}, {"COM1", 7, "seven", true, 1000}};
    QString problem;
    for (const SiteEntry &e : polled)
        m_log.watch(m_lines->device(e, &problem), e);
    QSignalSpy values(&poll, &SitePoll::valuesRead);
    poll.start(polled);
    const VisitSummary all = downloadAll(false);
    QCOMPARE(all.visits.at(0).newRecords, 400);
    QCOMPARE(all.visits.at(2).newRecords, 150);
    poll.stop();
    QVERIFY(values.size() >= 2);
    QVERIFY2(m_log.oneAtATime(), qPrintable(m_log.events()));
    // The live reads came between the download's exchanges, not inside them.
    QVERIFY(m_log.runs().size() > 4);
}

void TestDownloadAll::liveAlarmsByEachRecordersLimits()
{
    // Both recorders of the shared line downloaded, so the archive knows them there.
    const VisitSummary all = downloadAll(false);
    QCOMPARE(all.visits.at(0).outcome, VisitOutcome::Done);
    QCOMPARE(all.visits.at(2).outcome, VisitOutcome::Done);
    OverviewInput in;
    in.entries = m_site;
    const auto rows = m_worker->call([in](archive::Archive &a) { return BuildOverview(&a, in); });
    QVERIFY(rows);
    QCOMPARE(rows->at(0).recorderId, all.visits.at(0).recorderId);

    // Both read 30.00; up to 40 for every recorder, station 2's own up to 25.
    m_two->setLiveValues(3000, 5000);
    m_seven->setLiveValues(3000, 5000);
    charts::AlarmLimits limits;
    limits.all[0].upper = 40.0;
    charts::Limits own{};
    own[0].upper = 25.0;
    limits.setOwn(rows->at(0).recorder(), own);

    SitePoll poll(m_lines.get());
    poll.setLimits(limits);
    poll.setRecorders(*rows);
    const SiteEntries polled{{"COM1", 2, "two", true, 1000}, {"COM1", 7, "seven", true, 1000}};
    QCOMPARE(poll.limitsOf(polled.at(0)), own);
    QCOMPARE(poll.limitsOf(polled.at(1)), limits.all);
    QSignalSpy values(&poll, &SitePoll::valuesRead);
    QSignalSpy alarms(&poll, &SitePoll::alarmRaised);
    poll.start(polled);
    QTRY_VERIFY_WITH_TIMEOUT(poll.latest(polled.at(0)) && poll.latest(polled.at(1)), 20000);
    poll.stop();
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms.first().at(0).value<SiteEntry>().station, 2);
    const auto event = alarms.first().at(1).value<charts::AlarmEvent>();
    QCOMPARE(event.side, charts::LimitSide::Above);
    QCOMPARE(event.limit, 25.0);
}

QTEST_GUILESS_MAIN(TestDownloadAll)
#include "tst_download_all.moc"
