// The overview of a site from a prepared archive: per recorder its last visit (from the
// archive, or a later visit that read nothing from the site's notes), the records not
// archived of the count read then, its newest values against the limits, the clock
// drift, the memory's fullness and the day it is full, each cell with the attention it
// needs; the same in words and as JSON. Each row's values are judged against its
// recorder's own limits (recorderlimits.set: by its number, or by the place of an
// earlier program's line) when it has them, else those of limits.set.
#include "archive/Archive.h"
#include "sim/Recorder.h"
#include "site/OverviewText.h"
#include "site/SiteOverview.h"
#include "site/VisitNotes.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;
using namespace qd::site;

namespace {

const QDateTime Now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

// count records 5 minutes apart ending at last, channel 1 at v1, channel 2 at 50.00.
QByteArray Records(int count, const QDateTime &last, int v1)
{
    QByteArray memory;
    for (int i = count - 1; i >= 0; --i)
        memory += sim::EncodeRecord({last.addSecs(-300LL * i), v1, 5000});
    return memory;
}

archive::DownloadToArchive Download(const SiteEntry &at, const QByteArray &memory, int count, const QDateTime &when,
                                    qint64 drift, int interval, const QString &user)
{
    archive::DownloadToArchive d;
    d.recorder = {at.link, at.station};
    d.user = user;
    d.when = when;
    d.clockDrift = drift;
    d.interval = interval;
    d.recordCount = count;
    d.pointer = count * RecordSize;
    for (int start = 0; start < memory.size(); start += 200)
        d.blocks.append({start, memory.mid(start, 200)});
    d.blocksPlanned = int((count * RecordSize + 199) / 200);
    d.complete = memory.size() >= count * RecordSize;
    d.end = d.complete ? QStringLiteral("completed") : QStringLiteral("failed");
    return d;
}

} // namespace

class TestSiteOverview : public QObject {
    Q_OBJECT
private slots:
    void overviewOfAPreparedArchive();
    void eachRecorderByItsOwnLimits();
};

void TestSiteOverview::overviewOfAPreparedArchive()
{
    QTemporaryDir dir;
    archive::Archive store;
    QVERIFY(store.open(archive::SqliteLocation(dir.path())));
    const SiteEntry well{"COM1", 2, QStringLiteral("北区温室")};
    const SiteEntry behind{"COM1", 7, QStringLiteral("南区")};
    const SiteEntry silent{"tcp://127.0.0.1:4001", 1, QStringLiteral("泵房")};
    const SiteEntry hot{"COM2", 3, QString(), false};
    const SiteEntry never{"COM2", 4, QStringLiteral("新装")};

    // Visited an hour ago, everything archived, drift +5 s, 100 of 5 461 records at 10 min.
    QVERIFY(store
                .storeDownload(Download(well, Records(100, Now.addSecs(-3700), 2150), 100, Now.addSecs(-3600), 5, 600,
                                        QStringLiteral("alice")))
                .ok);
    // Only 40 of the 50 records read (the reading stopped short), drift 12 min, a memory
    // 5 400 records full at one a minute: full in an hour.
    QByteArray nearlyFull = Records(40, Now.addSecs(-7300), 2000);
    archive::DownloadToArchive shortOne = Download(behind, nearlyFull, 50, Now.addSecs(-7200), -720, 60, "bob");
    shortOne.pointer = 5400 * RecordSize;
    QVERIFY(store.storeDownload(shortOne).ok);
    // Ten days ago; its newest record above the upper limit of 40.00.
    QVERIFY(
        store.storeDownload(Download(hot, Records(12, Now.addDays(-10), 4150), 12, Now.addDays(-10), 0, 600, "carol"))
            .ok);

    // The site's notes: the pump house did not answer last night, and an older note of
    // the greenhouse's visit is left behind by its download.
    VisitSummary night;
    Visit noAnswer;
    noAnswer.entry = silent;
    noAnswer.outcome = VisitOutcome::NoAnswer;
    noAnswer.started = Now.addSecs(-9 * 3600);
    noAnswer.detail = QStringLiteral("记录仪没有应答");
    Visit older;
    older.entry = well;
    older.outcome = VisitOutcome::NoAnswer;
    older.started = Now.addDays(-2);
    night.visits = {noAnswer, older};
    QString error;
    QVERIFY2(NoteVisits(dir.path(), night, QStringLiteral("nightly"), &error), qPrintable(error));

    OverviewInput in;
    in.entries = {well, behind, silent, hot, never};
    in.labels = {archive::ChannelLabelFor(3, 0), archive::ChannelLabelFor(2, 1)};
    in.limits.all[0].upper = 40.0;
    in.notes = ReadVisitNotes(dir.path());
    in.now = Now;
    const auto rows = BuildOverview(&store, in, &error);
    QVERIFY2(rows, qPrintable(error));
    QCOMPARE(rows->size(), 5);
    const OverviewRow &a = rows->at(0), &b = rows->at(1), &c = rows->at(2), &d = rows->at(3), &e = rows->at(4);

    // The greenhouse: nothing needs attention.
    QVERIFY(a.recorderId > 0);
    QCOMPARE(a.visit->user, QStringLiteral("alice"));
    QVERIFY(a.visit->ok);
    QCOMPARE(*a.unarchived, 0);
    QCOMPARE(*a.values[0], 21.5);
    QCOMPARE(*a.clockDrift, 5);
    QCOMPARE(a.memory->records, 100);
    QCOMPARE(a.memory->fullAt->toUTC(), Now.addSecs(-3600 + 5361LL * 600));
    QCOMPARE(a.worst(), Attention::None);
    QCOMPARE(OverviewCell(a, ColValues, in.labels),
             QStringLiteral("%1 21.50 %2，%3 50.00 %4（2026-03-10 10:58）")
                 .arg(in.labels[0].title, in.labels[0].unit, in.labels[1].title, in.labels[1].unit));
    QCOMPARE(OverviewCell(a, ColMemory, in.labels), QStringLiteral("2%（100 / 5461 条），预计 2026-04-16 存满"));

    // The south house: records left behind, the clock far off, the memory about full.
    QCOMPARE(*b.unarchived, 10);
    QVERIFY(!b.visit->ok);
    QCOMPARE(b.attention[ColVisit], Attention::Act);
    QCOMPARE(b.attention[ColUnarchived], Attention::Watch);
    QCOMPARE(b.attention[ColDrift], Attention::Act);
    QCOMPARE(b.attention[ColMemory], Attention::Act);
    QCOMPARE(OverviewCell(b, ColDrift, in.labels), QStringLiteral("-12 分"));
    QCOMPARE(OverviewCell(b, ColUnarchived, in.labels), QStringLiteral("10 / 50（读于 2026-03-10 10:00）"));

    // The pump house: never downloaded, its last visit did not answer.
    QCOMPARE(c.recorderId, 0);
    QCOMPARE(c.visit->outcome, QStringLiteral("no-answer"));
    QCOMPARE(c.visit->user, QStringLiteral("nightly"));
    QCOMPARE(c.attention[ColVisit], Attention::Act);
    QVERIFY2(OverviewCell(c, ColVisit, in.labels).contains(QStringLiteral("记录仪没有应答，已跳过")),
             qPrintable(OverviewCell(c, ColVisit, in.labels)));

    // Ten days without a visit, and above its upper limit.
    QCOMPARE(d.attention[ColVisit], Attention::Watch);
    QCOMPARE(d.alarm[0], charts::LimitSide::Above);
    QCOMPARE(d.attention[ColAlarm], Attention::Act);
    QCOMPARE(OverviewCell(d, ColAlarm, in.labels), QStringLiteral("%1 高于上限").arg(in.labels[0].title));
    QCOMPARE(OverviewCell(d, ColName, in.labels), QStringLiteral("COM2 站号 3（不全部下载）"));

    // Never seen at all.
    QVERIFY(!e.visit);
    QCOMPARE(OverviewCell(e, ColVisit, in.labels), QStringLiteral("从未下载"));
    QCOMPARE(e.worst(), Attention::Act);

    // The JSON of a row holds the plain numbers.
    const QJsonObject j = OverviewJson(b, in.labels);
    QCOMPARE(j.value("link").toString(), QStringLiteral("COM1"));
    QCOMPARE(j.value("unarchived").toInt(), 10);
    QCOMPARE(j.value("clockDrift").toInt(), -720);
    QCOMPARE(j.value("attention").toString(), QStringLiteral("act"));
    QCOMPARE(j.value("memory").toObject().value("records").toInt(), 5400);
    QCOMPARE(j.value("values").toArray().at(0).toObject().value("value").toDouble(), 20.0);

    // Live values, when the site is read, take the archived ones' place and are judged.
    in.live = [](const SiteEntry &entry) -> std::optional<LiveSample> {
        if (entry.station != 2)
            return std::nullopt;
        return LiveSample{Now, {41.0, 55.0}};
    };
    const auto live = BuildOverview(&store, in, &error);
    QVERIFY(live->at(0).live);
    QCOMPARE(live->at(0).alarm[0], charts::LimitSide::Above);
    QCOMPARE(live->at(0).attention[ColAlarm], Attention::Act);
    QVERIFY(!live->at(1).live);

    // Without an archive: the entries, their notes and live values.
    const auto alone = BuildOverview(nullptr, in, &error);
    QCOMPARE(alone->size(), 5);
    QCOMPARE(alone->at(2).visit->outcome, QStringLiteral("no-answer"));
    QVERIFY(!alone->at(1).visit);
}

void TestSiteOverview::eachRecorderByItsOwnLimits()
{
    QTemporaryDir dir;
    archive::Archive store;
    QVERIFY(store.open(archive::SqliteLocation(dir.path())));
    // Four recorders whose newest channel 1 value is 30.00; the limits for all: 20 to 40.
    const SiteEntry byNumber{"COM1", 2, QStringLiteral("own limits")};
    const SiteEntry byPlace{"COM1", 3, QStringLiteral("an older line")};
    const SiteEntry without{"COM1", 4, QStringLiteral("none of its own")};
    const SiteEntry never{"COM2", 1, QStringLiteral("never downloaded")};
    qint64 numbered = 0;
    for (const SiteEntry &e : {byNumber, byPlace, without}) {
        const archive::ArchiveResult r =
            store.storeDownload(Download(e, Records(10, Now.addSecs(-600), 3000), 10, Now, 0, 600, "alice"));
        QVERIFY(r.ok);
        if (e == byNumber)
            numbered = r.recorderId;
    }
    charts::Limits all{};
    all[0] = {20.0, 40.0};
    QVERIFY(charts::WriteLimitsFile(dir.path(), all));
    // Its own by its number: above 25 is too high. By the place (the older form): below
    // 35 is too low, for the recorder downloaded there and for one never downloaded.
    charts::Limits low{}, high{};
    low[0].upper = 25.0;
    high[0].lower = 35.0;
    QVERIFY(charts::WriteRecorderLimitsFile(dir.path(), {{{numbered, "COM9", 1}, low},
                                                         {{0, byPlace.link, byPlace.station}, high},
                                                         {{0, never.link, never.station}, high}}));
    const charts::AlarmLimitsRead read = charts::ReadAlarmLimits(dir.path());
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(u'\n')));

    OverviewInput in;
    in.entries = {byNumber, byPlace, without, never};
    in.labels = {archive::ChannelLabelFor(3, 0), archive::ChannelLabelFor(2, 1)};
    in.limits = read.limits;
    in.now = Now;
    // The one never downloaded is read live.
    in.live = [never](const SiteEntry &entry) -> std::optional<LiveSample> {
        if (!entry.samePlace(never))
            return std::nullopt;
        return LiveSample{Now, {30.0, 50.0}};
    };
    QString error;
    const auto rows = BuildOverview(&store, in, &error);
    QVERIFY2(rows, qPrintable(error));
    QCOMPARE(rows->size(), 4);
    const struct {
        const char *name;
        charts::LimitSide side;
    } cases[] = {{"own limits", charts::LimitSide::Above},
                 {"an older line", charts::LimitSide::Below},
                 {"none of its own", charts::LimitSide::Inside},
                 {"never downloaded", charts::LimitSide::Below}};
    for (qsizetype i = 0; i < rows->size(); ++i) {
        const OverviewRow &row = rows->at(i);
        QCOMPARE(row.entry.name, QString::fromUtf8(cases[i].name));
        QCOMPARE(*row.values[0], 30.0);
        QCOMPARE(row.alarm[0], cases[i].side);
        QCOMPARE(row.alarm[1], charts::LimitSide::Inside);
        QCOMPARE(row.attention[ColAlarm],
                 cases[i].side == charts::LimitSide::Inside ? Attention::None : Attention::Act);
        QCOMPARE(OverviewJson(row, in.labels).value("values").toArray().at(0).toObject().value("alarm").toString(),
                 QString::fromLatin1(cases[i].side == charts::LimitSide::Above   ? "above"
                                     : cases[i].side == charts::LimitSide::Below ? "below"
                                                                                 : "inside"));
    }
    QCOMPARE(rows->at(0).recorderId, numbered);
    QCOMPARE(rows->at(3).recorderId, 0);

    // Judged again, as the window does with a live value: still by the recorder's own
    // (no lower limit, so 15 is inside; 26 is above its 25 though inside 20 to 40).
    OverviewRow again = rows->at(0);
    again.values = {15.0, 50.0};
    JudgeRow(again, in.limits, Now);
    QCOMPARE(again.alarm[0], charts::LimitSide::Inside);
    again.values = {26.0, 50.0};
    JudgeRow(again, in.limits, Now);
    QCOMPARE(again.alarm[0], charts::LimitSide::Above);
}

QTEST_GUILESS_MAIN(TestSiteOverview)
#include "tst_site_overview.moc"
