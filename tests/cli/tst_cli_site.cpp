// The site from the command line, with qd4715-sim as the site's hardware: two recorders
// on one line (a pseudo-terminal) and one behind a serial device server (listening on
// 127.0.0.1), plus a recorder on the shared line that is switched off. site add builds
// the list, download --all --new archives each exactly and skips the silent one with a
// clear line, the shared line sees one recorder's requests after the other's, whole and
// in the order sent, a second night reads nothing again, and site status shows the
// table, judging a recorder with alarm limits of its own by them. The list's own rules (unsafe links refused,
// --from-archive) run in process.
#include "CliRunner.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// The stations of the requests the simulator logged, in the order it handled them, and
// the requests themselves ("02 03 00 26 00 01 ...").
QStringList SimRequests(const QString &log)
{
    static const QRegularExpression request(QStringLiteral("request ((?:[0-9A-F]{2} )+)"));
    QStringList frames;
    for (auto it = request.globalMatch(log); it.hasNext();)
        frames << it.next().captured(1).trimmed();
    return frames;
}

QStringList ToStations(const QStringList &frames, const QStringList &stations)
{
    QStringList kept;
    for (const QString &f : frames)
        if (stations.contains(f.left(2)))
            kept << f;
    return kept;
}

// Each station's frames in one run: the stations in the order the runs came.
QStringList Runs(const QStringList &frames)
{
    QStringList runs;
    for (const QString &f : frames)
        if (runs.isEmpty() || runs.last() != f.left(2))
            runs << f.left(2);
    return runs;
}

} // namespace

class TestCliSite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listRulesInProcess();
    void downloadAllOfASite();

private:
    std::unique_ptr<QProcess> startSim(const QStringList &args);

    std::unique_ptr<CliRunner> m_cli;
    std::vector<std::unique_ptr<QProcess>> m_sims;
};

void TestCliSite::initTestCase()
{
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable() || !QFileInfo(SimPath()).isExecutable())
        QSKIP("qd4715-cli or qd4715-sim not found: set QD4715_BIN_DIR to the folder of the built executables");
}

void TestCliSite::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
    m_cli->chooseLanguage("zh_CN");
}

void TestCliSite::cleanup()
{
    for (auto &sim : m_sims) {
        sim->terminate();
        if (!sim->waitForFinished(5000))
            sim->kill();
    }
    m_sims.clear();
}

std::unique_ptr<QProcess> TestCliSite::startSim(const QStringList &args)
{
    auto sim = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qd4715.sim.debug=true"));
    sim->setProcessEnvironment(env);
    sim->start(SimPath(), args);
    if (!sim->waitForStarted())
        return nullptr;
    while (!sim->canReadLine() && sim->waitForReadyRead(5000)) {
    }
    return sim;
}

// Runs the command line once in this process; the test fails unless it ends with code.
#define RUN_EXIT(cli, args, code)                                                                                      \
    do {                                                                                                               \
        const CliRun once = (cli).run(args);                                                                           \
        CHECK_EXIT(once, code);                                                                                        \
    } while (false)

void TestCliSite::listRulesInProcess()
{
    RUN_EXIT(*m_cli, (QStringList{"site", "add", "COM3", "2", "--name", "北区温室"}), 0);
    RUN_EXIT(*m_cli, (QStringList{"site", "add", "tcp://10.0.0.5:4001", "1", "--no-fetch", "--period", "30000"}), 0);
    // The same place again changes the entry, it adds none.
    RUN_EXIT(*m_cli, (QStringList{"site", "add", "com3", "2", "--name", "北区"}), 0);
    // A link is COMn, a device under /dev or a network address, nothing else.
    for (const QStringList &bad :
         {QStringList{"site", "add", "/etc/passwd", "1"}, QStringList{"site", "add", "$(reboot)", "1"},
          QStringList{"site", "add", "COM3", "0"}, QStringList{"site", "add", "COM3", "2", "--name", "a\"b"},
          QStringList{"site", "remove", "COM9", "1"}}) {
        RUN_EXIT(*m_cli, bad, 2);
    }
    const CliRun list = m_cli->run({"--json", "site", "list"});
    CHECK_EXIT(list, 0);
    const QList<QJsonObject> entries = JsonLines(list.out);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).value("name").toString(), QStringLiteral("北区"));
    QCOMPARE(entries.at(1).value("fetched").toBool(), false);
    QCOMPARE(entries.at(1).value("period").toInt(), 30000);
    QCOMPARE(ReadText(m_cli->file("site.set")),
             QStringLiteral("\"COM3\",2,\"北区\",1,10000\r\n\"tcp://10.0.0.5:4001\",1,\"\",0,30000\r\n"));

    // A recorder the archive knows only at the built-in simulated recorder has no link.
    RUN_EXIT(*m_cli, (QStringList{"--simulate", "--fast", "download", "--listing", "l.txt"}), 0);
    const CliRun fromArchive = m_cli->run({"site", "add", "--from-archive"});
    CHECK_EXIT(fromArchive, 0);
    QVERIFY2(fromArchive.err.contains(QStringLiteral("它不是站点可用的连接：略过")), qPrintable(fromArchive.err));
    // The simulated recorders stand for every link of the site: download --all reaches
    // the one fetched.
    const CliRun all = m_cli->run({"--simulate", "--sim-stations", "2", "--fast", "--json", "download", "--all"});
    CHECK_EXIT(all, 0);
    const QList<QJsonObject> visits = JsonLines(all.out);
    QCOMPARE(visits.size(), 2); // the recorder, then the summary
    QCOMPARE(visits.first().value("link").toString(), QStringLiteral("COM3"));
    QCOMPARE(visits.first().value("outcome").toString(), QStringLiteral("completed"));
    RUN_EXIT(*m_cli, (QStringList{"site", "remove", "COM3", "2"}), 0);
    QCOMPARE(JsonLines(m_cli->run({"--json", "site", "list"}).out).size(), 1);
}

void TestCliSite::downloadAllOfASite()
{
    // The shared line: two recorders; the serial device server: one, with records an hour
    // apart (its own times). None records by itself during the test.
    m_sims.push_back(startSim({"--stations", "2,7", "--records", "40", "--interval", "0"}));
    QVERIFY(m_sims.back());
    const QString line = QString::fromUtf8(m_sims.back()->readLine()).trimmed();
    QProcess *lineSim = m_sims.back().get();
    m_sims.push_back(startSim({"--tcp", "127.0.0.1:0", "--records", "25", "--interval", "3600"}));
    QVERIFY(m_sims.back());
    const QString gateway = QString::fromUtf8(m_sims.back()->readLine()).trimmed();
    QVERIFY2(line.startsWith("/dev/") && gateway.startsWith("tcp://127.0.0.1:"), qPrintable(line + gateway));

    for (const QStringList &add : {QStringList{"site", "add", line, "2", "--name", "北区"},
                                   QStringList{"site", "add", line, "9", "--name", "已关机"},
                                   QStringList{"site", "add", line, "7", "--name", "南区"},
                                   QStringList{"site", "add", gateway, "1", "--name", "泵房"}})
        RUN_EXIT(*m_cli, add, 0);

    const CliRun night = m_cli->runProcess({"--fast", "download", "--all", "--new"}, 120000);
    // The silent recorder makes the run's status 1; the others were all done.
    CHECK_EXIT(night, 1);
    const QStringList lines = night.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6); // heading, four recorders, the totals
    QVERIFY2(lines.at(1).contains(QStringLiteral("完成，新记录 40 条")), qPrintable(night.out));
    QVERIFY2(lines.at(2).contains(QStringLiteral("已关机")) &&
                 lines.at(2).contains(QStringLiteral("记录仪没有应答，已跳过")),
             qPrintable(night.out));
    QVERIFY2(lines.at(3).contains(QStringLiteral("完成，新记录 40 条")), qPrintable(night.out));
    QVERIFY2(lines.at(4).contains(QStringLiteral("完成，新记录 25 条")), qPrintable(night.out));
    QVERIFY2(lines.at(5).contains(QStringLiteral("共 4 台记录仪，新记录 105 条，1 台未完成")), qPrintable(night.out));

    // The shared line heard station 2's requests, then station 7's, each whole and in the
    // order they were sent; the silent station's went out between them, unanswered.
    lineSim->waitForReadyRead(200);
    const QStringList heard = SimRequests(QString::fromUtf8(lineSim->readAllStandardError()));
    const QStringList sent = SentFrames(night);
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard, ToStations(sent, {"02", "07"}));
    QCOMPARE(Runs(ToStations(sent, {"02", "09", "07"})), QStringList({"02", "09", "07"}));

    // Each exactly: the archive holds every record once.
    const QList<QJsonObject> recorders = JsonLines(m_cli->run({"--json", "archive", "recorders"}).out);
    QList<int> records;
    for (const QJsonObject &r : recorders)
        records << r.value("records").toInt();
    std::sort(records.begin(), records.end());
    QCOMPARE(records, QList<int>({25, 40, 40}));
    const QString log = ReadText(m_cli->file("download.log"));
    QCOMPARE(log.count(u'\n'), 4);
    QVERIFY2(log.contains(QStringLiteral("station=9 mode=new outcome=no-answer")), qPrintable(log));

    // The next night finds nothing new and reads no record again.
    const CliRun again = m_cli->runProcess({"--fast", "--json", "download", "--all", "--new"}, 120000);
    CHECK_EXIT(again, 1);
    int fresh = 0;
    for (const QJsonObject &o : JsonLines(again.out))
        fresh += o.value("new").toInt();
    QCOMPARE(fresh, 0);

    // The table of the site: the silent one needs attention, the others not.
    const CliRun status = m_cli->run({"--json", "site", "status"});
    CHECK_EXIT(status, 0);
    const QList<QJsonObject> rows = JsonLines(status.out);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(1).value("lastVisit").toObject().value("outcome").toString(), QStringLiteral("no-answer"));
    QCOMPARE(rows.at(1).value("attention").toString(), QStringLiteral("act"));
    QCOMPARE(rows.at(3).value("unarchived").toInt(), 0);
    QCOMPARE(rows.at(3).value("memory").toObject().value("records").toInt(), 25);
    // A recorder with alarm limits of its own (by its number in the archive) is judged by
    // them, the others by those for every recorder (none here).
    const auto alarm = [](const QJsonObject &row) {
        return row.value("values").toArray().at(0).toObject().value("alarm").toString();
    };
    QCOMPARE(alarm(rows.at(0)), QStringLiteral("inside"));
    QCOMPARE(alarm(rows.at(3)), QStringLiteral("inside"));
    const qint64 own = rows.at(3).value("recorder").toInteger();
    QVERIFY(own > 0);
    m_cli->writeFile("recorderlimits.set", QByteArray::number(own) + ",1,\"\",-1000\r\n");
    const QList<QJsonObject> judged = JsonLines(m_cli->run({"--json", "site", "status"}).out);
    QCOMPARE(judged.size(), 4);
    QCOMPARE(alarm(judged.at(0)), QStringLiteral("inside"));
    QCOMPARE(alarm(judged.at(3)), QStringLiteral("above"));
    QCOMPARE(judged.at(3).value("attention").toString(), QStringLiteral("act"));
    // Off the list and back from the archive, where it was last downloaded.
    RUN_EXIT(*m_cli, (QStringList{"site", "remove", line, "7"}), 0);
    RUN_EXIT(*m_cli, (QStringList{"site", "add", "--from-archive"}), 0);
    QCOMPARE(JsonLines(m_cli->run({"--json", "site", "list"}).out).last().value("station").toInt(), 7);
    const CliRun table = m_cli->run({"site", "status"});
    QVERIFY2(table.out.startsWith(QStringLiteral("名称")), qPrintable(table.out));
    QCOMPARE(table.out.count(u'\n'), 5);
}

QTEST_GUILESS_MAIN(TestCliSite)
#include "tst_cli_site.moc"
