// The site's list of recorders: the links it accepts (a list may come from a shared
// database, so a link is checked as data and nothing else passes), site.set written and
// read back with its damaged lines left out and told, and the list kept in a shared
// (PostgreSQL) archive that then is the list in force, with site.set following it.
#include "archive/Archive.h"
#include "archive/SiteTable.h"
#include "common/PgServer.h"
#include "site/SiteFile.h"
#include "site/SiteLink.h"
#include "site/SiteStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qd::site;

class TestSiteList : public QObject {
    Q_OBJECT
private slots:
    void links_data();
    void links();
    void fileRoundTripAndDamagedLines();
    void entryAtOnePlaceOnce();
    void sharedArchiveHoldsTheList();
};

void TestSiteList::links_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept"); // empty: refused
    QTest::newRow("COM number") << " com3 "
                                << "COM3";
    QTest::newRow("serial device") << "/dev/ttyUSB0"
                                   << "/dev/ttyUSB0";
    QTest::newRow("serial device by id") << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"
                                         << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0";
    QTest::newRow("serial device server") << "TCP://10.0.0.5:4001"
                                          << "tcp://10.0.0.5:4001";
    QTest::newRow("modbus tcp gateway") << "modbus-tcp://gw.site.example:502"
                                        << "modbus-tcp://gw.site.example:502";
    QTest::newRow("COM 0") << "COM0"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("outside /dev") << "/etc/passwd"
                                  << "";
    QTest::newRow("leaves /dev") << "/dev/../home/demo/.bashrc"
                                 << "";
    QTest::newRow("a command") << "/dev/ttyS0; rm -rf ~"
                               << "";
    QTest::newRow("a command line") << "$(reboot)"
                                    << "";
    QTest::newRow("relative path") << "ttyUSB0"
                                   << "";
    QTest::newRow("control character") << QStringLiteral("COM1\nCOM2") << "";
    QTest::newRow("network without port") << "tcp://10.0.0.5"
                                          << "";
    QTest::newRow("other scheme") << "file:///dev/ttyS0"
                                  << "";
}

void TestSiteList::links()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QString problem;
    const auto link = CheckSiteLink(text, &problem);
    QCOMPARE(link ? link->text : QString(), kept);
    QCOMPARE(problem.isEmpty(), !kept.isEmpty());
    // The refusal shows the text without its control characters.
    QVERIFY(!problem.contains(u'\n'));
}

void TestSiteList::fileRoundTripAndDamagedLines()
{
    QTemporaryDir dir;
    const SiteEntries entries{{"COM3", 2, QStringLiteral("北区温室"), true, 10000},
                              {"COM3", 7, QString(), false, 5000},
                              {"tcp://127.0.0.1:4001", 1, QStringLiteral("泵房"), true, 60000}};
    QString error;
    QVERIFY2(WriteSiteFile(dir.path(), entries, &error), qPrintable(error));
    QFile f(dir.filePath(SiteFileName()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY2(text.startsWith("\"COM3\",2,\"北区温室\",1,10000\r\n"), text.constData());
    f.close();
    QCOMPARE(ReadSiteFile(dir.path()).entries, entries);

    // Damaged lines are left out and each is told; the good ones stay in order.
    QVERIFY(f.open(QIODevice::Append));
    f.write("\"/etc/shadow\",1,\"x\",1,10000\r\n"
            "\"COM4\",300,\"x\",1,10000\r\n"
            "\"COM4\",1,\"x\",2,10000\r\n"
            "\"COM4\",1,\"x\",1,10\r\n"
            "\"COM4\",1\r\n"
            "\"COM3\",2,\"again\",1,10000\r\n"
            "\"COM5\",4,\"南区\",0,2000\r\n");
    f.close();
    const SiteRead read = ReadSiteFile(dir.path());
    QCOMPARE(read.entries.size(), 4);
    QCOMPARE(read.entries.last().place(), QStringLiteral("COM5 / 4"));
    QCOMPARE(read.problems.size(), 6);
    QVERIFY2(read.problems.first().contains(QStringLiteral("第 4 行")), qPrintable(read.problems.first()));
    QVERIFY(read.problems.last().contains(QStringLiteral("重复")));

    // No file: an empty site, nothing to tell.
    QTemporaryDir empty;
    QVERIFY(ReadSiteFile(empty.path()).entries.isEmpty());
    QVERIFY(!ReadSiteFile(empty.path()).exists);
}

void TestSiteList::entryAtOnePlaceOnce()
{
    SiteEntries entries;
    QVERIFY(AddEntry(entries, {"COM1", 2, "a"}));
    QVERIFY(AddEntry(entries, {"COM1", 7, "b"}));
    QVERIFY(!AddEntry(entries, {"COM1", 2, "renamed"}));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.first().name, QStringLiteral("renamed"));
    QVERIFY(RemoveEntry(entries, "COM1", 2));
    QVERIFY(!RemoveEntry(entries, "COM1", 2));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(SiteEntry({"COM1", 7}).shownName(), QStringLiteral("COM1 站号 7"));
}

void TestSiteList::sharedArchiveHoldsTheList()
{
    PgServer server;
    if (!server.start())
        QSKIP(qPrintable(server.why()));
    QVERIFY2(server.createDatabase(QStringLiteral("site")), qPrintable(server.why()));
    qd::archive::ArchiveLocation at;
    at.engine = qd::archive::Engine::PostgreSQL;
    at.host = server.socketDir();
    at.port = PgServer::Port;
    at.database = QStringLiteral("site");
    at.user = server.user;
    at.password = server.password;

    QTemporaryDir here, there; // the program folders of two computers
    const SiteEntries mine{{"COM1", 2, "a"}, {"COM1", 7, "b"}};
    QString error;
    QVERIFY(WriteSiteFile(here.path(), mine, &error));
    qd::archive::Archive archive;
    QVERIFY2(archive.open(at), qPrintable(archive.error()));
    QVERIFY(SharedArchive(&archive));
    // Before the shared list is first written, the folder's list is in force.
    SiteLoaded loaded = LoadSite(here.path(), &archive);
    QVERIFY(!loaded.shared);
    QCOMPARE(loaded.entries, mine);
    QVERIFY2(SaveSite(here.path(), &archive, mine, &error), qPrintable(error));

    // The other computer finds it, and its site.set follows.
    qd::archive::Archive other;
    QVERIFY(other.open(at));
    loaded = LoadSite(there.path(), &other);
    QVERIFY(loaded.shared);
    QCOMPARE(loaded.entries, mine);
    QCOMPARE(ReadSiteFile(there.path()).entries, mine);

    // A row another program wrote that names no link of ours is data: it is left out
    // and told, never opened.
    QVector<qd::archive::SiteRow> rows{
        {"COM1", 2, "a", true, 10000}, {"/home/demo/.profile", 1, "x", true, 10000}, {"COM1", 7, "b", true, 10000}};
    QVERIFY(qd::archive::WriteSiteRows(other, rows, &error));
    loaded = LoadSite(here.path(), &archive);
    QCOMPARE(loaded.entries, mine);
    QCOMPARE(loaded.problems.size(), 1);
    QVERIFY2(loaded.problems.first().contains(QStringLiteral("/home/demo/.profile")),
             qPrintable(loaded.problems.first()));

    // An empty shared list is a list too.
    QVERIFY(SaveSite(there.path(), &other, {}, &error));
    QVERIFY(LoadSite(here.path(), &archive).entries.isEmpty());
    QVERIFY(ReadSiteFile(here.path()).entries.isEmpty());
}

QTEST_GUILESS_MAIN(TestSiteList)
#include "tst_site_list.moc"
