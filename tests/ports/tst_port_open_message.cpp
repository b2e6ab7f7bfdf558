// The one set of words for a port that did not open: the reason and the advice, the same
// for the window and the command line; a network link that did not connect, and what
// became of one's connection, told by its address.
#include "modbus/NetworkPort.h"
#include "modbus/TtyPort.h"
#include "ports/ConnectionNote.h"
#include "ports/PortOpenMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <unistd.h>

using namespace qd;

// Feeds failed serial opens, failed network links and connection states to DescribePortOpen and
// DescribeConnection, and compares the wording they return with exact sentences. Where a failure
// can be provoked, a real TtyPort or NetworkPort is opened and PortOpenFactsOf, or the port
// itself, supplies the facts; refused permission and a busy device are filled into PortOpenFacts
// by hand. Device files are plain files in a temporary folder, which is also passed as the folder
// to search for devices to suggest. The _data methods hold the table rows, and the method of the
// same name runs once for each row.
Q_DECLARE_METATYPE(qd::ConnectionState)
Q_DECLARE_METATYPE(QList<qd::DeviceUser>)

class TestPortOpenMessage : public QObject {
    Q_OBJECT
private slots:
    void missingDeviceListsThoseThere();
    void notASerialPort_data();
    void notASerialPort();
    void withoutPermissionNamesOwnerGroupAndMode_data();
    void withoutPermissionNamesOwnerGroupAndMode();
    void busyAndOther_data();
    void busyAndOther();
    void networkLinkThatDoesNotConnect_data();
    void networkLinkThatDoesNotConnect();
    void connectionNotes_data();
    void connectionNotes();
};

namespace {
// Makes an empty file that stands in for a device node. A QVERIFY that fails here marks the test
// as failed but returns only from this helper, so the calling test runs on.
void Touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

// Covers a device path that cannot exist and a COM number with no device path behind it. The two
// give different reasons, and only the first sentence shows a path in brackets.
void TestPortOpenMessage::missingDeviceListsThoseThere()
{
    QTemporaryDir dir;
    // A device folder with two serial devices (a USB adapter after ttyS0 by name) and a
    // regular file under which no device can ever be.
    Touch(dir.filePath(QStringLiteral("ttyS0")));
    Touch(dir.filePath(QStringLiteral("ttyUSB1")));
    Touch(dir.filePath(QStringLiteral("plain")));
    // A path below a regular file cannot be opened by any user, root included, so the open fails
    // as NotFound without relying on what the machine has in /dev.
    const QString impossible = dir.filePath(QStringLiteral("plain/ttyUSB0"));

    TtyPort port([&](int) { return impossible; });
    port.setPortNumber(3);
    QVERIFY(!port.open());
    QCOMPARE(port.lastOpenError(), PortOpenError::NotFound);

    const PortOpenMessage m = DescribePortOpen(port, dir.path());
    QCOMPARE(m.error, PortOpenError::NotFound);
    QCOMPARE(m.line(), QStringLiteral("串口 COM3（%1） 未打开：设备不存在").arg(impossible));
#ifndef Q_OS_WIN
    // The USB adapter must come first although "ttyS0" sorts before "ttyUSB1" by name. The file
    // "plain" must be left out, so the listing goes by device name and not by everything in the
    // folder.
    QCOMPARE(m.present, QStringList({dir.filePath(QStringLiteral("ttyUSB1")), dir.filePath(QStringLiteral("ttyS0"))}));
    // The separator right after ttyUSB1 shows that the full text joins the devices in the same
    // order, with a further one following.
    QVERIFY2(m.text().contains(dir.filePath(QStringLiteral("ttyUSB1")) + QStringLiteral("、")), qPrintable(m.text()));
#endif

    // A COM number that stands for no device at all, in an empty device folder.
    QTemporaryDir empty;
    // The device field stays unset here, which selects the sentence without a path: "COM9" alone,
    // followed by the reason that no device belongs to it.
    PortOpenFacts none;
    none.comNumber = 9;
    none.error = PortOpenError::NotFound;
    const PortOpenMessage nothing = DescribePortOpen(none, empty.path());
    QCOMPARE(nothing.line(), QStringLiteral("串口 COM9 未打开：没有对应的串口设备"));
    QVERIFY(nothing.present.isEmpty());
    QVERIFY(nothing.advice.contains(QStringLiteral("没有找到任何串口设备")));
}

void TestPortOpenMessage::notASerialPort_data()
{
    QTest::addColumn<QString>("device"); // "@" stands for the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a regular file") << "@/plain"
                                    << "这是一个普通文件，不是串口";
    QTest::newRow("a folder") << "@"
                              << "这是一个文件夹，不是串口";
    QTest::newRow("/dev/null") << "/dev/null"
                               << "这个设备不是串口（不是终端设备）";
}

// Opens each row's path through a real TtyPort, so the reason comes from the port's own check of
// what it was given. All three paths exist, hence NotSerial and not NotFound.
void TestPortOpenMessage::notASerialPort()
{
    QFETCH(QString, device);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    Touch(dir.filePath(QStringLiteral("plain")));
    Touch(dir.filePath(QStringLiteral("ttyUSB4")));
    // The folder is known only once the test runs, so the placeholder is filled in here. The
    // port's lambda holds device by reference and must see the finished path, so this has to come
    // before the open.
    device.replace(QLatin1Char('@'), dir.path());
    TtyPort port([&](int) { return device; });
    QVERIFY(!port.open());
    QCOMPARE(port.lastOpenError(), PortOpenError::NotSerial);
    PortOpenFacts f = PortOpenFactsOf(port);
    // A COM number of 0 means that the port was named by its path: the sentence then starts with
    // the path itself and not with "COMn（path）".
    f.comNumber = 0;
    const PortOpenMessage m = DescribePortOpen(f, dir.path());
    QCOMPARE(m.line(), QStringLiteral("串口 %1 未打开：%2").arg(device, reason));
    // What to choose instead.
    QCOMPARE(m.present, QStringList{dir.filePath(QStringLiteral("ttyUSB4"))});
    QVERIFY2(m.advice.contains(dir.filePath(QStringLiteral("ttyUSB4"))), qPrintable(m.advice));
}

// The advice to join the group depends on the group having both read and write. 0660 gives both;
// 0640 gives read alone, which is not enough for a serial port, so it is treated like 0600.
void TestPortOpenMessage::withoutPermissionNamesOwnerGroupAndMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<bool>("joinGroup");
    QTest::newRow("the group may read and write") << 0660 << "-rw-rw----" << true;
    QTest::newRow("only the owner may") << 0600 << "-rw-------" << false;
    QTest::newRow("the group may only read") << 0640 << "-rw-r-----" << false;
}

void TestPortOpenMessage::withoutPermissionNamesOwnerGroupAndMode()
{
    QFETCH(int, mode);
    QFETCH(QString, modeText);
    QFETCH(bool, joinGroup);
    // The tests run as root, who may open anything: the refusal is given as the fact, on
    // a device file of the test's given to a group that is not root's.
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("ttyUSB0"));
    Touch(device);
    const group *g = ::getgrnam("dialout") ? ::getgrnam("dialout") : ::getgrnam("nogroup");
    if (!g)
        QSKIP("neither group dialout nor nogroup exists");
    // getgrnam returns storage that a later lookup may overwrite, so the name is copied before
    // DescribePortOpen is called.
    const QString groupName = QString::fromLocal8Bit(g->gr_name);
    // A user other than root may give a file only to a group he belongs to. A refusal here says
    // nothing about the wording under test, so the test is skipped and not failed.
    if (::chown(QFile::encodeName(device).constData(), ::geteuid(), g->gr_gid) != 0)
        QSKIP("the test may not give its file to another group");
    // Turns the octal mode into Qt's flags: 0640 has 040 set and 020 clear, so the group gets read
    // without write and the text must read "-rw-r-----".
    QVERIFY(QFile::setPermissions(
        device, QFileDevice::Permissions((mode & 0600 ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : 0) |
                                         (mode & 040 ? QFileDevice::ReadGroup : 0) |
                                         (mode & 020 ? QFileDevice::WriteGroup : 0))));
    PortOpenFacts f;
    f.comNumber = 1;
    f.device = device;
    f.error = PortOpenError::AccessDenied;
    f.systemText = QStringLiteral("Permission denied");
    const PortOpenMessage m = DescribePortOpen(f, dir.path());
    // The expected owner is read back from the file, so the test holds whichever user runs it.
    const QString owner = QFileInfo(device).owner();
    QCOMPARE(m.owner, owner);
    QCOMPARE(m.group, groupName);
    QCOMPARE(m.mode, modeText);
    QCOMPARE(m.line(), QStringLiteral("串口 COM1（%1） 未打开：当前用户无权读写（属主 %2，用户组 %3，权限 %4）")
                           .arg(device, owner, groupName, modeText));
    QCOMPARE(m.joinGroup, joinGroup);
#ifdef Q_OS_LINUX
    // Joining the group is the advice only where the group may use the device.
    const QString join = QStringLiteral("sudo usermod -aG %1 $USER").arg(groupName);
    QCOMPARE(m.advice.contains(join), joinGroup);
    // Where joining the group would not help, the advice must point to the administrator instead.
    // Exactly one of the two hints appears in each row.
    QCOMPARE(m.advice.contains(QStringLiteral("管理员")), !joinGroup);
#endif
}

void TestPortOpenMessage::busyAndOther_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QList<DeviceUser>>("holders");
    QTest::addColumn<QString>("reason");
    QTest::newRow("busy") << int(PortOpenError::Busy) << QList<DeviceUser>{} << "已被其他程序占用";
    // A holder with a known name is shown as name and process number; one without a name, like 77,
    // is shown by its number alone. The order of the list is kept.
    QTest::newRow("busy, the holders named")
        << int(PortOpenError::Busy) << QList<DeviceUser>{{1234, "picocom"}, {77, {}}}
        << "已被其他程序占用：picocom（进程 1234）、进程 77";
    QTest::newRow("other, library words") << int(PortOpenError::Other) << QList<DeviceUser>{} << "Unknown error";
}

// systemText is set in every row but may show up only for Other. A busy port keeps its own
// wording, with the holders after a colon when there are some.
void TestPortOpenMessage::busyAndOther()
{
    QFETCH(int, error);
    QFETCH(QList<DeviceUser>, holders);
    QFETCH(QString, reason);
    PortOpenFacts f;
    f.comNumber = 2;
    f.device = QStringLiteral("/dev/ttyS1");
    f.error = PortOpenError(error);
    f.holders = holders;
    f.systemText = QStringLiteral("Unknown error");
    const PortOpenMessage m = DescribePortOpen(f);
    QCOMPARE(m.line(), QStringLiteral("串口 COM2（/dev/ttyS1） 未打开：%1").arg(reason));
    QVERIFY(!m.advice.isEmpty());
}

// Prepares one address that refuses and one whose host cannot be found. The first has no COM
// number and is named by its address; the second is reached as COM3, so the address moves into
// brackets.
void TestPortOpenMessage::networkLinkThatDoesNotConnect_data()
{
    // A port of 127.0.0.1 where nothing listens any more.
    QTcpServer server;
    // Listening without a port number lets the system pick a free one. Closing the server
    // afterwards leaves a local port that refuses at once, with no outside network needed.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort());
    server.close();

    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("comNumber");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("line");
    QTest::newRow("refused") << refused << 0 << int(PortOpenError::Refused)
                             << QStringLiteral("网络连接 %1 未建立：连接被拒绝（该地址上没有服务在监听）").arg(refused);
    QTest::newRow("unknown host, through a COM number")
        << "modbus-tcp://recorder.invalid:502" << 3 << int(PortOpenError::HostUnknown)
        << "网络连接 COM3（modbus-tcp://recorder.invalid:502） 未建立：找不到主机 recorder.invalid";
}

void TestPortOpenMessage::networkLinkThatDoesNotConnect()
{
    QFETCH(QString, address);
    QFETCH(int, comNumber);
    NetworkPort port(ParseNetworkAddress(address).value());
    QVERIFY(!port.open());
    QTEST(int(port.lastOpenError()), "error");
    PortOpenFacts f = PortOpenFactsOf(port);
    // The facts come from the port, but the COM number is the caller's knowledge and is added
    // afterwards. It changes how the link is named and not the reason.
    f.comNumber = comNumber;
    const PortOpenMessage m = DescribePortOpen(f);
    QVERIFY(m.network);
    QTEST(m.line(), "line");
    QVERIFY(!m.advice.isEmpty());
}

// One state is changed step by step and copied into each row, so a row also carries what earlier
// rows set. Moving a row or inserting a change in the middle alters the expected notes of those
// below it.
void TestPortOpenMessage::connectionNotes_data()
{
    QTest::addColumn<ConnectionState>("state");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("note");
    const QString a = QStringLiteral("tcp://10.0.0.5:4001");
    ConnectionState s;
    // Without the network flag there is nothing to tell, even though the work failed: a serial
    // port has no connection to report on.
    QTest::newRow("a serial port") << s << true << QString();
    s.network = true;
    s.connected = true;
    s.answered = true;
    QTest::newRow("all well") << s << false << QString();
    QTest::newRow("up and answering, the work failed") << s << true << QStringLiteral("经由网络连接 %1").arg(a);
    s.answered = false;
    QTest::newRow("up and silent") << s << true
                                   << QStringLiteral("网络连接 %1 正常，但没有收到任何应答：请检查串口服务器（或网关）"
                                                     "串口一侧的波特率、接线和设备地址")
                                          .arg(a);
    // A connection that is up again is reported with its counts even when the work succeeded,
    // because the breaks would otherwise go unnoticed.
    s.drops = s.remade = 2;
    s.answered = true;
    QTest::newRow("lost twice, made again")
        << s << false << QStringLiteral("与 %1 的网络连接断开过 2 次，重新连接了 2 次").arg(a);
    // Two drops and one reconnection leave the link down. That outweighs the counts, which are not
    // mentioned, and the reason is worded from lastError and not from lastErrorText.
    s.connected = false;
    s.remade = 1;
    s.lastError = PortOpenError::Refused;
    s.lastErrorText = QStringLiteral("Connection refused");
    QTest::newRow("lost for good")
        << s << true
        << QStringLiteral("与 %1 的网络连接已断开，重新连接失败：连接被拒绝（该地址上没有服务在监听）").arg(a);
    // With no error recorded, the note stops after saying that the link is down. The text left
    // over from the row before must not appear.
    s.lastError = PortOpenError::None;
    QTest::newRow("lost, not yet tried again") << s << true << QStringLiteral("与 %1 的网络连接已断开").arg(a);
}

void TestPortOpenMessage::connectionNotes()
{
    QFETCH(ConnectionState, state);
    QFETCH(bool, failed);
    // The address has to equal the one used to build the expected notes in connectionNotes_data.
    QTEST(DescribeConnection(state, QStringLiteral("tcp://10.0.0.5:4001"), failed), "note");
}

QTEST_GUILESS_MAIN(TestPortOpenMessage)
#include "tst_port_open_message.moc"
