// The network links seen through the transaction cycle, against the simulated recorders
// listening on 127.0.0.1 (sim::TcpLine in process): RTU over TCP and Modbus TCP give the
// cycle the same RTU replies, a late Modbus TCP reply is not taken for the next one, a
// lost connection is made again by the next frame, and RoutedPort opens what a name means.
#include "common/Bytes.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/MbapFrames.h"
#include "modbus/NetworkAddress.h"
#include "modbus/NetworkPort.h"
#include "modbus/RoutedPort.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/TcpLine.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

using namespace qd;

Q_DECLARE_METATYPE(qd::NetworkFraming)
Q_DECLARE_METATYPE(qd::MbapTake)

namespace {
const QByteArray kReadInterval = hex("02 03 00 2D 00 01 14 30");
const QByteArray kIntervalReply = hex("02 03 02 00 3C FC 55"); // 60 s
} // namespace

class TestNetworkPort : public QObject {
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void unitsTakenOffTheStream_data();
    void unitsTakenOffTheStream();
    void unitsAndRtuFrames();
    void exchangesOverBothFramings_data();
    void exchangesOverBothFramings();
    void lateUnitIsNotTheNextReply();
    void lostConnectionIsMadeAgain_data();
    void lostConnectionIsMadeAgain();
    void routedPortOpensWhatTheNameMeans();

private:
    // Two recorders (stations 2 and 7) behind a TCP port of 127.0.0.1.
    void listen(NetworkFraming framing);

    std::unique_ptr<sim::Recorder> m_two;
    std::unique_ptr<sim::Recorder> m_seven;
    std::unique_ptr<sim::TcpLine> m_line;
};

void TestNetworkPort::listen(NetworkFraming framing)
{
    m_line.reset();
    m_two = std::make_unique<sim::Recorder>();
    m_seven = std::make_unique<sim::Recorder>();
    for (auto *r : {m_two.get(), m_seven.get()}) {
        r->setRecording(false);
        r->setInterval(60);
    }
    m_two->setStation(2);
    m_seven->setStation(7);
    m_seven->loadDemoRecords(30);
    m_line = std::make_unique<sim::TcpLine>(framing, 38400);
    m_line->addRecorder(m_two.get());
    m_line->addRecorder(m_seven.get());
    QString error;
    QVERIFY2(m_line->listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
}

void TestNetworkPort::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<NetworkFraming>("framing");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("shown");
    const auto rtu = NetworkFraming::RtuOverTcp;
    const auto mbap = NetworkFraming::ModbusTcp;
    QTest::newRow("rtu over tcp") << "tcp://10.0.0.5:4001" << true << rtu << "10.0.0.5" << 4001
                                  << "tcp://10.0.0.5:4001";
    QTest::newRow("modbus tcp, a name, scheme in capitals")
        << " MODBUS-TCP://gw-3.plant.example:502 " << true << mbap << "gw-3.plant.example" << 502
        << "modbus-tcp://gw-3.plant.example:502";
    QTest::newRow("ipv6 in brackets") << "tcp://[::1]:5020" << true << rtu << "::1" << 5020 << "tcp://[::1]:5020";
    QTest::newRow("highest port") << "tcp://h:65535" << true << rtu << "h" << 65535 << "tcp://h:65535";
    QTest::newRow("no port") << "tcp://10.0.0.5" << false << rtu << "" << 0 << "";
    QTest::newRow("port 0") << "tcp://10.0.0.5:0" << false << rtu << "" << 0 << "";
    QTest::newRow("port past 65535") << "modbus-tcp://h:65536" << false << rtu << "" << 0 << "";
    QTest::newRow("no host") << "tcp://:502" << false << rtu << "" << 0 << "";
    QTest::newRow("a path after the port") << "tcp://h:502/x" << false << rtu << "" << 0 << "";
    QTest::newRow("another scheme") << "udp://h:502" << false << rtu << "" << 0 << "";
    QTest::newRow("a device path") << "/dev/ttyUSB0" << false << rtu << "" << 0 << "";
}

void TestNetworkPort::addresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QString error;
    const auto a = ParseNetworkAddress(text, &error);
    QCOMPARE(a.has_value(), valid);
    if (!valid) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY(LooksLikeNetworkAddress(text));
    QTEST(a->framing, "framing");
    QTEST(a->host, "host");
    QTEST(int(a->port), "port");
    QTEST(a->text(), "shown");
    QCOMPARE(ParseNetworkAddress(a->text()), a); // the shown form reads back
}

void TestNetworkPort::unitsTakenOffTheStream_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<MbapTake>("take");
    QTest::addColumn<QByteArray>("pdu");
    QTest::addColumn<int>("left");
    // Transaction 7, unit 2, the interval reply's PDU.
    const QByteArray unit = hex("00 07 00 00 00 05 02 03 02 00 3C");
    QTest::newRow("one unit") << unit << MbapTake::Frame << hex("03 02 00 3C") << 0;
    QTest::newRow("a unit and the start of the next")
        << unit + hex("00 08 00") << MbapTake::Frame << hex("03 02 00 3C") << 3;
    QTest::newRow("header only") << unit.left(7) << MbapTake::NeedMore << QByteArray() << 7;
    QTest::newRow("unit cut short") << unit.left(10) << MbapTake::NeedMore << QByteArray() << 10;
    QTest::newRow("protocol 1") << hex("00 07 00 01 00 05 02 03 02 00 3C") << MbapTake::Broken << QByteArray() << 11;
    QTest::newRow("length of no unit") << hex("00 07 00 00 00 01 02") << MbapTake::Broken << QByteArray() << 7;
    QTest::newRow("length past any unit") << hex("00 07 00 00 01 00 02") << MbapTake::Broken << QByteArray() << 7;
}

void TestNetworkPort::unitsTakenOffTheStream()
{
    QFETCH(QByteArray, stream);
    MbapFrame unit;
    QTEST(TakeMbapFrame(stream, &unit), "take");
    QTEST(unit.pdu, "pdu");
    QTEST(int(stream.size()), "left");
    if (!unit.pdu.isEmpty()) {
        QCOMPARE(unit.transaction, quint16(7));
        QCOMPARE(unit.unit, quint8(2));
    }
}

void TestNetworkPort::unitsAndRtuFrames()
{
    // The request goes out without its CRC, the station as unit id; the reply comes back
    // with a CRC of its own.
    QCOMPARE(RtuToMbap(kReadInterval, 0x1234), hex("12 34 00 00 00 06 02 03 00 2D 00 01"));
    QCOMPARE(MbapToRtu({0x1234, 2, hex("03 02 00 3C")}), kIntervalReply);
    QCOMPARE(MbapToRtu(2, hex("83 02")), withCrc("02 83 02")); // an exception
    QCOMPARE(RtuToMbap(hex("02 03 14"), 1), QByteArray());     // no function code and CRC
}

void TestNetworkPort::exchangesOverBothFramings_data()
{
    QTest::addColumn<NetworkFraming>("framing");
    QTest::newRow("rtu over tcp") << NetworkFraming::RtuOverTcp;
    QTest::newRow("modbus tcp") << NetworkFraming::ModbusTcp;
}

void TestNetworkPort::exchangesOverBothFramings()
{
    QFETCH(NetworkFraming, framing);
    listen(framing);
    NetworkPort port(m_line->address());
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    QVERIFY(port.connectionState().network && port.connectionState().connected);
    Link link;
    link.setPort(&port);
    QVERIFY(link.startOperation());

    // The cycle sees the recorder's RTU replies, CRC and all, whatever went over the wire.
    QCOMPARE(link.request(kReadInterval, 200).toHex(' '), kIntervalReply.toHex(' '));
    const QByteArray block = link.request(BuildRead(7, Function::ReadInput, 0, 30), 300);
    QCOMPARE(block, withCrc(hex("07 04 3C") + m_seven->memory().left(60)));
    QCOMPARE(link.request(BuildRead(9, Function::ReadHolding, 45, 1), 200), QByteArray()); // nobody at 9

    // Fast mode: the complete reply ends the wait.
    link.setTiming({true, 0});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link.request(kReadInterval, 3000), kIntervalReply);
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    port.close();
    QVERIFY(!port.isOpen());
}

void TestNetworkPort::lateUnitIsNotTheNextReply()
{
    listen(NetworkFraming::ModbusTcp);
    NetworkPort port(m_line->address());
    QVERIFY(port.open());
    Link link;
    link.setPort(&port);
    sim::Faults slow;
    slow.slowMs = 300;
    m_two->setFaults(slow);
    QVERIFY(link.startOperation());
    QCOMPARE(link.request(kReadInterval, 100), QByteArray());
    // The late reply comes in during the next request's wait, under the old transaction id.
    m_two->setFaults({});
    const QByteArray count = BuildRead(2, Function::ReadHolding, 38, 1);
    QByteArray countReply = hex("02 03 02");
    countReply.append(char(m_two->recordCount() >> 8));
    countReply.append(char(m_two->recordCount() & 0xFF));
    QCOMPARE(link.request(count, 600).toHex(' '), withCrc(countReply).toHex(' '));
}

void TestNetworkPort::lostConnectionIsMadeAgain_data()
{
    exchangesOverBothFramings_data();
}

void TestNetworkPort::lostConnectionIsMadeAgain()
{
    QFETCH(NetworkFraming, framing);
    listen(framing);
    sim::Faults hangUp;
    hangUp.disconnectEvery = 2;
    m_two->setFaults(hangUp);
    NetworkPort port(m_line->address());
    QVERIFY(port.open());
    Link link;
    link.setPort(&port);
    QVERIFY(link.startOperation());
    QCOMPARE(link.request(kReadInterval, 200), kIntervalReply);
    // The second reply: the server closes the connection instead.
    QCOMPARE(link.request(kReadInterval, 200), QByteArray());
    QTRY_COMPARE(port.connectionState().drops, 1);
    QVERIFY(port.isOpen()); // the port stays open for the next frame
    QVERIFY(!port.connectionState().connected);
    QCOMPARE(link.request(kReadInterval, 200), kIntervalReply);
    const ConnectionState s = port.connectionState();
    QVERIFY(s.connected && s.answered);
    QCOMPARE(s.remade, 1);
    QCOMPARE(s.lastError, PortOpenError::None);

    // The server gone for good: the next frame cannot go out, and the port says why.
    m_line.reset();
    QTRY_COMPARE(port.connectionState().drops, 2);
    QCOMPARE(port.write(kReadInterval), -1);
    QCOMPARE(port.connectionState().lastError, PortOpenError::Refused);
    QVERIFY(!port.errorString().isEmpty());
}

void TestNetworkPort::routedPortOpensWhatTheNameMeans()
{
    listen(NetworkFraming::RtuOverTcp);
    QString name = m_line->address().text();
    RoutedPort port([&](int) { return name; });
    port.setPortNumber(3);
    QVERIFY(port.setBaudRate(19200));
    QVERIFY(port.open());
    QCOMPARE(port.deviceName(), m_line->address().text());
    QVERIFY(qobject_cast<NetworkPort *>(port.inner()));
    QCOMPARE(port.inner()->baudRate(), 19200);
    Link link;
    link.setPort(&port);
    QVERIFY(link.startOperation());
    QCOMPARE(link.request(kReadInterval, 200), kIntervalReply);
    port.close();

    // The same COM number now names a serial device, then an address that cannot be read.
    name = QStringLiteral("/nonexistent/ttyUSB9");
    QVERIFY(!port.open());
    QCOMPARE(port.lastOpenError(), PortOpenError::NotFound);
    QVERIFY(!port.connectionState().network);
    name = QStringLiteral("tcp://127.0.0.1");
    QVERIFY(!port.open());
    QCOMPARE(port.lastOpenError(), PortOpenError::Other);
    QVERIFY2(port.errorString().contains(name), qPrintable(port.errorString()));
}

QTEST_GUILESS_MAIN(TestNetworkPort)
#include "tst_network_port.moc"
