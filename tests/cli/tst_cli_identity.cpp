// Recorders known by what they are, through the built qd4715-cli on a pseudo-terminal:
// two simulated recorders with the same settings answer on station 1 of one port and are
// visited in turn with download --new (each is recognised, a later visit reads no more
// than three record blocks besides block 0 of the fingerprint, each record is archived
// once), the same recorder reached through another port name is the same recorder, and a
// recorder recalibrated with the program stays itself, and old files imported go to the
// recorder whose records they hold (or the one named) with each record once. On
// archive.db and on a PostgreSQL server of the test's own.
#include "CliRunner.h"
#include "DemoMemory.h"
#include "common/LaterRecords.h"
#include "common/PgServer.h"
#include "common/PtyRecorder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <memory>

namespace {

struct Visit {
    qint64 recorder = 0;
    QString identified;
    int stored = -1;
    int blocks = -1; // record memory reads, block 0 of the fingerprint among them
};

} // namespace

class TestCliIdentity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void alternatingVisits_data();
    void alternatingVisits();
    void recalibratedStaysItself_data();
    void recalibratedStaysItself();
    void importedFilesFindTheirRecorder_data();
    void importedFilesFindTheirRecorder();

private:
    void engines();
    // The program folder's archive on the engine of the row.
    bool useEngine();
    Visit download(const QString &port);

    std::unique_ptr<PgServer> m_server;
    std::unique_ptr<CliRunner> m_cli;
    std::unique_ptr<PtyRecorder> m_line;
    int m_databases = 0;
};

void TestCliIdentity::initTestCase()
{
    if (BinDir().isEmpty() || !QFileInfo(CliPath()).isExecutable())
        QSKIP("qd4715-cli not found: set QD4715_BIN_DIR to the folder of the built executables");
    m_server = std::make_unique<PgServer>();
    if (!m_server->start())
        m_server.reset(); // the server rows skip
}

void TestCliIdentity::init()
{
    m_cli = std::make_unique<CliRunner>();
    QVERIFY(m_cli->valid());
    m_line = std::make_unique<PtyRecorder>();
    QVERIFY(m_line->valid());
    // Fast timing without a pause between pages; COM4 means the pseudo-terminal.
    m_cli->writeFile(QStringLiteral("link.set"), "1,0\r\n");
    m_cli->writeFile(QStringLiteral("ports.set"), QStringLiteral("4,\"%1\"\r\n").arg(m_line->path()).toUtf8());
}

void TestCliIdentity::engines()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("archive.db") << false;
    QTest::newRow("PostgreSQL") << true;
}

bool TestCliIdentity::useEngine()
{
    QFETCH(bool, server);
    if (!server)
        return true;
    if (!m_server)
        return false;
    const QString name = QStringLiteral("identity%1").arg(++m_databases);
    if (!m_server->createDatabase(name))
        return false;
    m_cli->writeFile(QStringLiteral("archive.set"), QStringLiteral("\"%1\",%2,\"%3\",\"%4\"\r\n")
                                                        .arg(m_server->socketDir())
                                                        .arg(PgServer::Port)
                                                        .arg(name, m_server->user)
                                                        .toUtf8());
    m_cli->environment().insert(QStringLiteral("QD4715_ARCHIVE_PASSWORD"), m_server->password);
    return true;
}

Visit TestCliIdentity::download(const QString &port)
{
    const CliRun r = m_cli->runProcess({"--port", port, "--station", "1", "--json", "download", "--new"});
    Visit v;
    if (r.exitCode != 0) {
        qWarning().noquote() << "download exit" << r.exitCode << r.err.right(600);
        return v;
    }
    const QJsonObject archived = LastJson(r.out).value("archive").toObject();
    v.recorder = archived.value("recorder").toInteger();
    v.identified = archived.value("identified").toString();
    v.stored = archived.value("stored").toInt(-1);
    v.blocks = BlockRequests(r);
    return v;
}

void TestCliIdentity::alternatingVisits_data()
{
    engines();
}

void TestCliIdentity::alternatingVisits()
{
    if (!useEngine())
        QSKIP("no PostgreSQL server");
    // Two units with the same settings, their memories their own.
    qd::sim::Recorder a, b;
    for (qd::sim::Recorder *r : {&a, &b})
        r->setRecording(false);
    a.loadDemoRecords(120, QDateTime::currentDateTime().addDays(-1));
    b.loadDemoRecords(80, QDateTime::currentDateTime().addDays(-3));

    QList<Visit> visits;
    for (int round = 0; round < 3; ++round) {
        for (qd::sim::Recorder *r : {&a, &b}) {
            m_line->plug(r);
            visits << download(m_line->path());
        }
        m_line->whileQuiet([&] {
            QVERIFY(StoreLaterRecords(a, 30));
            QVERIFY(StoreLaterRecords(b, 7));
        });
    }
    // The first visits make the two recorders; every later one knows its own by its memory
    // and reads only the new records.
    QCOMPARE(visits[0].identified, QStringLiteral("new"));
    QCOMPARE(visits[1].identified, QStringLiteral("new"));
    QVERIFY(visits[0].recorder > 0 && visits[1].recorder > 0 && visits[0].recorder != visits[1].recorder);
    QCOMPARE(visits[0].stored, 120);
    QCOMPARE(visits[1].stored, 80);
    for (int i = 2; i < visits.size(); ++i) {
        const Visit &v = visits[i];
        QCOMPARE(v.recorder, visits[i % 2].recorder);
        QCOMPARE(v.identified, QStringLiteral("memory"));
        QCOMPARE(v.stored, i % 2 == 0 ? 30 : 7);
        QVERIFY2(v.blocks - 1 <= 3, qPrintable(QStringLiteral("visit %1 read %2 blocks").arg(i).arg(v.blocks)));
    }
    // Device A through the port's other name is device A.
    m_line->plug(&a);
    const Visit other = download(QStringLiteral("COM4"));
    QCOMPARE(other.recorder, visits[0].recorder);
    QCOMPARE(other.identified, QStringLiteral("memory"));
    QCOMPARE(other.stored, 30);

    // Every record once: A's 120 + 3 x 30, B's 80 + 2 x 7 (its last seven not fetched).
    const CliRun recorders = m_cli->runProcess({"--json", "archive", "recorders"});
    CHECK_EXIT(recorders, 0);
    const QList<QJsonObject> listed = JsonLines(recorders.out);
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed[0].value("records").toInt(), 120 + 3 * 30);
    QCOMPARE(listed[1].value("records").toInt(), 80 + 2 * 7);
    const CliRun check = m_cli->runProcess({"--json", "archive", "check"});
    CHECK_EXIT(check, 0);
    const QJsonObject counts = LastJson(check.out).value("counts").toObject();
    QCOMPARE(counts.value("records").toInt(), 120 + 3 * 30 + 80 + 2 * 7);
    QCOMPARE(counts.value("duplicates").toInt(), 0);
    QCOMPARE(counts.value("misfiled").toInt(), 0);
    QCOMPARE(counts.value("shared").toInt(), 0);
    // What was decided is in download.log.
    QVERIFY(ReadText(m_cli->file(QStringLiteral("download.log")))
                .contains(QStringLiteral("recorder=%1 identified=memory").arg(visits[1].recorder)));
}

void TestCliIdentity::recalibratedStaysItself_data()
{
    engines();
}

// Fresh units with empty memories are told apart by their settings only: new parameters
// written with the program go into the archive's fingerprint, so the unit stays itself,
// and another unit with the factory settings is another recorder.
void TestCliIdentity::recalibratedStaysItself()
{
    if (!useEngine())
        QSKIP("no PostgreSQL server");
    qd::sim::Recorder c, d;
    for (qd::sim::Recorder *r : {&c, &d}) {
        r->setRecording(false);
        r->loadDemoRecords(0);
    }
    m_line->plug(&c);
    const Visit first = download(m_line->path());
    QCOMPARE(first.identified, QStringLiteral("new"));
    const CliRun written = m_cli->runProcess(
        {"--port", m_line->path(), "--station", "1", "params", "1", "--set", "10010,20,0,5000,0,5000,6"});
    CHECK_EXIT(written, 0);
    const Visit again = download(m_line->path());
    QCOMPARE(again.recorder, first.recorder);
    QCOMPARE(again.identified, QStringLiteral("fingerprint"));

    m_line->plug(&d);
    const Visit other = download(m_line->path());
    QCOMPARE(other.identified, QStringLiteral("new"));
    QVERIFY(other.recorder != first.recorder);
}

void TestCliIdentity::importedFilesFindTheirRecorder_data()
{
    engines();
}

// Two units with the same settings, each downloaded once; then a saved raw text of unit A
// holding records the archive has not seen yet is brought in without naming a recorder,
// and one of unit B's with its number: each goes to its own recorder, only the records new
// to it are stored, and the next visit of A still knows it by its memory, reads nothing
// again and finds it where it was seen.
void TestCliIdentity::importedFilesFindTheirRecorder()
{
    if (!useEngine())
        QSKIP("no PostgreSQL server");
    qd::sim::Recorder a, b;
    for (qd::sim::Recorder *r : {&a, &b})
        r->setRecording(false);
    a.loadDemoRecords(120, QDateTime::currentDateTime().addDays(-1));
    b.loadDemoRecords(80, QDateTime::currentDateTime().addDays(-3));
    m_line->plug(&a);
    const Visit first = download(m_line->path());
    m_line->plug(&b);
    const Visit second = download(m_line->path());
    QVERIFY(first.recorder > 0 && second.recorder > 0 && first.recorder != second.recorder);

    m_line->whileQuiet([&] { QVERIFY(StoreLaterRecords(a, 30)); });
    m_cli->writeFile(QStringLiteral("a.txt"), RawTextOf(a.memory().left(150 * 12)).toUtf8());
    m_cli->writeFile(QStringLiteral("b.txt"), RawTextOf(b.memory().left(80 * 12)).toUtf8());
    const CliRun matched = m_cli->runProcess({"--json", "archive", "import", "a.txt"});
    CHECK_EXIT(matched, 0);
    const QJsonObject intoA = LastJson(matched.out);
    QCOMPARE(intoA.value("recorder").toInteger(), first.recorder);
    QCOMPARE(intoA.value("stored").toInt(), 30);
    QCOMPARE(intoA.value("duplicates").toInt(), 120);
    const CliRun chosen =
        m_cli->runProcess({"--json", "archive", "import", "--recorder", QString::number(second.recorder), "b.txt"});
    CHECK_EXIT(chosen, 0);
    QCOMPARE(LastJson(chosen.out).value("stored").toInt(), 0);
    QCOMPARE(LastJson(chosen.out).value("duplicates").toInt(), 80);

    m_line->plug(&a);
    const Visit again = download(m_line->path());
    QCOMPARE(again.recorder, first.recorder);
    QCOMPARE(again.identified, QStringLiteral("memory"));
    QCOMPARE(again.stored, 0);
    QVERIFY2(again.blocks - 1 <= 3, qPrintable(QString::number(again.blocks)));

    const QList<QJsonObject> listed = JsonLines(m_cli->runProcess({"--json", "archive", "recorders"}).out);
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed[0].value("records").toInt(), 150);
    QCOMPARE(listed[0].value("port").toString(), m_line->path());
    QCOMPARE(listed[1].value("records").toInt(), 80);
    const CliRun check = m_cli->runProcess({"--json", "archive", "check"});
    CHECK_EXIT(check, 0);
    const QJsonObject counts = LastJson(check.out).value("counts").toObject();
    QCOMPARE(counts.value("duplicates").toInt(), 0);
    QCOMPARE(counts.value("misfiled").toInt(), 0);
}

QTEST_GUILESS_MAIN(TestCliIdentity)
#include "tst_cli_identity.moc"
