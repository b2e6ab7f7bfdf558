// The one set of words for a port that did not open: the reason and the advice, the same
// for the window and the command line.
#include "modbus/QtSerialPortAdapter.h"
#include "ports/PortOpenMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;

class TestPortOpenMessage : public QObject {
    Q_OBJECT
private slots:
    void missingDeviceListsThoseThere();
    void withoutPermissionNamesTheGroupAndTheCommand();
    void busyAndOther_data();
    void busyAndOther();
};

namespace {
void Touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

void TestPortOpenMessage::missingDeviceListsThoseThere()
{
    QTemporaryDir dir;
    // A device folder with two serial devices (a USB adapter after ttyS0 by name) and a
    // regular file under which no device can ever be.
    Touch(dir.filePath(QStringLiteral("ttyS0")));
    Touch(dir.filePath(QStringLiteral("ttyUSB1")));
    Touch(dir.filePath(QStringLiteral("plain")));
    const QString impossible = dir.filePath(QStringLiteral("plain/ttyUSB0"));

    QtSerialPortAdapter port([&](int) { return impossible; });
    port.setPortNumber(3);
    QVERIFY(!port.open());
    QCOMPARE(port.lastOpenError(), PortOpenError::NotFound);

    const PortOpenMessage m = DescribePortOpen(port, dir.path());
    QCOMPARE(m.error, PortOpenError::NotFound);
    QCOMPARE(m.line(), QStringLiteral("串口 COM3（%1） 未打开：设备不存在").arg(impossible));
#ifndef Q_OS_WIN
    QCOMPARE(m.present, QStringList({dir.filePath(QStringLiteral("ttyUSB1")), dir.filePath(QStringLiteral("ttyS0"))}));
    QVERIFY2(m.text().contains(dir.filePath(QStringLiteral("ttyUSB1")) + QStringLiteral("、")), qPrintable(m.text()));
#endif

    // A COM number that stands for no device at all, in an empty device folder.
    QTemporaryDir empty;
    PortOpenFacts none;
    none.comNumber = 9;
    none.error = PortOpenError::NotFound;
    const PortOpenMessage nothing = DescribePortOpen(none, empty.path());
    QCOMPARE(nothing.line(), QStringLiteral("串口 COM9 未打开：没有对应的串口设备"));
    QVERIFY(nothing.present.isEmpty());
    QVERIFY(nothing.advice.contains(QStringLiteral("没有找到任何串口设备")));
}

void TestPortOpenMessage::withoutPermissionNamesTheGroupAndTheCommand()
{
    // The tests run as root, who may open anything: the refusal is given as the fact,
    // on a device file the test owns.
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("ttyUSB0"));
    Touch(device);
    PortOpenFacts f;
    f.comNumber = 1;
    f.device = device;
    f.error = PortOpenError::AccessDenied;
    f.systemText = QStringLiteral("Permission denied");
    const PortOpenMessage m = DescribePortOpen(f, dir.path());
    const QString group = QFileInfo(device).group();
    const QString expected = group.isEmpty() || group == QLatin1String("root") ? QStringLiteral("dialout") : group;
    QCOMPARE(m.group, expected);
    QVERIFY2(m.line().contains(QStringLiteral("无权")), qPrintable(m.line()));
#ifdef Q_OS_LINUX
    QVERIFY2(m.text().contains(QStringLiteral("sudo usermod -aG %1 $USER").arg(expected)), qPrintable(m.text()));
#endif
}

void TestPortOpenMessage::busyAndOther_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("busy") << int(PortOpenError::Busy) << "已被其他程序占用";
    QTest::newRow("other, library words") << int(PortOpenError::Other) << "Unknown error";
}

void TestPortOpenMessage::busyAndOther()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    PortOpenFacts f;
    f.comNumber = 2;
    f.device = QStringLiteral("/dev/ttyS1");
    f.error = PortOpenError(error);
    f.systemText = QStringLiteral("Unknown error");
    const PortOpenMessage m = DescribePortOpen(f);
    QCOMPARE(m.line(), QStringLiteral("串口 COM2（/dev/ttyS1） 未打开：%1").arg(reason));
    QVERIFY(!m.advice.isEmpty());
}

QTEST_GUILESS_MAIN(TestPortOpenMessage)
#include "tst_port_open_message.moc"
