// qd4715-sim end to end: the program's real serial path (TtyPort on the device) talks
// to the simulator through a pseudo-terminal, and its network path (NetworkPort) to the
// simulator listening on 127.0.0.1 in both framings.
#include "common/Bytes.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "modbus/LinkError.h"
#include "modbus/NetworkPort.h"
#include "modbus/TtyPort.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace qd;

class TestSimTool : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exchangeThroughPseudoTerminal();
    void deviceGoneWhenTheTerminalCloses();
    void tailOfACutReplyIsDroppedBeforeTheNextRequest();
    void exchangeOverTcp_data();
    void exchangeOverTcp();
    void badOptionsFailWithAMessage_data();
    void badOptionsFailWithAMessage();
    void helpGoesToStdout();
    void twoStopBitsServed();

private:
    QString program() const;
    // Starts the tool and returns the device path of its first line (empty on failure).
    QString start(const QStringList &args);

    std::unique_ptr<QProcess> m_proc;
};

QString TestSimTool::program() const
{
    const QString dir = qEnvironmentVariable("QD4715_BIN_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("qd4715-sim"));
}

void TestSimTool::init()
{
    if (program().isEmpty() || !QFileInfo(program()).isExecutable())
        QSKIP("qd4715-sim is not built: build the qd4715-sim target and run through ctest "
              "(which sets QD4715_BIN_DIR to the bin folder)");
    m_proc = std::make_unique<QProcess>();
    m_proc->setProgram(program());
}

void TestSimTool::cleanup()
{
    if (m_proc && m_proc->state() != QProcess::NotRunning) {
        m_proc->terminate();
        if (!m_proc->waitForFinished(5000))
            m_proc->kill();
    }
    m_proc.reset();
}

QString TestSimTool::start(const QStringList &args)
{
    m_proc->setArguments(args);
    m_proc->start();
    if (!m_proc->waitForStarted(5000))
        return {};
    while (!m_proc->canReadLine()) {
        if (!m_proc->waitForReadyRead(5000))
            return {};
    }
    return QString::fromLocal8Bit(m_proc->readLine()).trimmed();
}

void TestSimTool::exchangeThroughPseudoTerminal()
{
    const QString device = start({"--station", "2", "--records", "10", "--interval", "60", "--baud", "19200"});
    QVERIFY2(device.startsWith(QLatin1Char('/')),
             qPrintable(QStringLiteral("first line: \"%1\"; stderr: %2").arg(device, m_proc->readAllStandardError())));

    TtyPort port([device](int) { return device; });
    port.setPortNumber(3);
    QVERIFY(port.setBaudRate(19200));
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    Link link;
    link.setPort(&port);

    QVERIFY(link.startOperation());
    QCOMPARE(link.request(hex("02 03 00 2D 00 01 14 30"), 200).toHex(' '), hex("02 03 02 00 3C FC 55").toHex(' '));
    // Ten preloaded records: the pointer is 120 bytes and the memory starts with a record.
    QCOMPARE(link.request(BuildRead(2, 3, 39, 2), 200), withCrc("02 03 04 00 78 00 00"));
    const QByteArray block = link.request(BuildRead(2, 4, 0, 6), 300);
    QCOMPARE(block.size(), 17);
    QCOMPARE(block.mid(3, 2), hex("5B 5D"));
    // Another station gets no answer on the same line.
    QCOMPARE(link.request(BuildRead(1, 3, 45, 1), 200), QByteArray());
    port.close();

    m_proc->terminate();
    QVERIFY(m_proc->waitForFinished(5000));
    QCOMPARE(m_proc->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_proc->exitCode(), 0);
    QCOMPARE(m_proc->readAllStandardOutput(), QByteArray()); // logs went to stderr only
}

// The simulator's end of the pseudo-terminal goes away under an open port, as a USB
// adapter pulled out does: the port says its device is gone and the link tells no reply
// from it as such, not as a silent recorder.
void TestSimTool::deviceGoneWhenTheTerminalCloses()
{
    const QString device = start({"--station", "2", "--records", "10"});
    QVERIFY2(device.startsWith(QLatin1Char('/')), qPrintable(device));
    TtyPort port([device](int) { return device; });
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    Link link;
    link.setPort(&port);
    QVERIFY(link.startOperation());
    const QByteArray frame = BuildRead(2, 3, 45, 1);
    QCOMPARE(link.classify(frame, link.request(frame, 200)), LinkError::None);
    QVERIFY(!link.deviceGone());

    m_proc->kill();
    QVERIFY(m_proc->waitForFinished(5000));
    QVERIFY(link.startOperation()); // still open: nothing told the program yet
    const QByteArray reply = link.request(frame, 200);
    QCOMPARE(reply, QByteArray());
    QVERIFY(link.deviceGone());
    QCOMPARE(link.classify(frame, reply), LinkError::DeviceGone);
    QVERIFY(!DescribeLinkError(LinkError::DeviceGone).contains(DescribeLinkError(LinkError::NoReply)));
    port.close();
    QVERIFY(!port.deviceGone());
}

// A reply still arriving when its wait ends (a block of 100 registers takes 213 ms at
// 9600 baud; this test's own wait is 100 ms) must not run into the next reply: the next
// request waits for the line to go quiet and drops the tail, counted with the exchange.
void TestSimTool::tailOfACutReplyIsDroppedBeforeTheNextRequest()
{
    const QString device = start({"--station", "2", "--records", "200"});
    QVERIFY2(device.startsWith(QLatin1Char('/')), qPrintable(device));
    TtyPort port([device](int) { return device; });
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    Link link;
    link.setPort(&port);
    QList<ExchangeTiming> exchanges;
    connect(&link, &Link::exchangeTimed, this, [&](const ExchangeTiming &e) { exchanges << e; });
    QVERIFY(link.startOperation());
    const QByteArray block = BuildRead(2, 4, 0, 100);
    const QByteArray cut = link.request(block, 100);
    QVERIFY2(!cut.isEmpty() && cut.size() < 205, qPrintable(QString::number(cut.size())));
    QCOMPARE(link.classify(block, cut), LinkError::ShortReply);

    const QByteArray frame = BuildRead(2, 3, 45, 1);
    const QByteArray next = link.request(frame, 200);
    QCOMPARE(link.classify(frame, next), LinkError::None);
    QCOMPARE(exchanges.size(), 2);
    QCOMPARE(exchanges[1].discarded.size() + cut.size(), 205);
    QCOMPARE(cut + exchanges[1].discarded, link.request(block, 500)); // the whole block, in two parts
    port.close();
}

void TestSimTool::exchangeOverTcp_data()
{
    QTest::addColumn<QStringList>("framing");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("rtu over tcp") << QStringList{} << "tcp://";
    QTest::newRow("modbus tcp") << QStringList{"--tcp-framing", "modbus-tcp"} << "modbus-tcp://";
}

void TestSimTool::exchangeOverTcp()
{
    QFETCH(QStringList, framing);
    QFETCH(QString, scheme);
    const QString address =
        start(QStringList{"--tcp", "127.0.0.1:0", "--stations", "2,7", "--interval", "60"} + framing);
    QVERIFY2(address.startsWith(scheme + QStringLiteral("127.0.0.1:")),
             qPrintable(QStringLiteral("first line: \"%1\"; stderr: %2").arg(address, m_proc->readAllStandardError())));
    const auto parsed = ParseNetworkAddress(address);
    QVERIFY(parsed && parsed->port > 0);

    NetworkPort port(*parsed);
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    Link link;
    link.setPort(&port);
    QVERIFY(link.startOperation());
    QCOMPARE(link.request(hex("02 03 00 2D 00 01 14 30"), 200).toHex(' '), hex("02 03 02 00 3C FC 55").toHex(' '));
    QCOMPARE(link.request(BuildRead(7, 3, 45, 1), 200), withCrc("07 03 02 00 3C"));
    QCOMPARE(link.request(BuildRead(1, 3, 45, 1), 200), QByteArray());
    port.close();
    m_proc->terminate();
    QVERIFY(m_proc->waitForFinished(5000));
    QCOMPARE(m_proc->exitCode(), 0);
}

void TestSimTool::badOptionsFailWithAMessage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("words");
    QTest::newRow("fault") << QStringList{"--fault", "loud"} << "loud";
    QTest::newRow("station") << QStringList{"--station", "0"} << "--station";
    QTest::newRow("records") << QStringList{"--records", "6000"} << "--records";
    QTest::newRow("interval") << QStringList{"--interval", "x"} << "--interval";
    QTest::newRow("unknown option") << QStringList{"--speed", "1"} << "speed";
    QTest::newRow("stations repeated") << QStringList{"--stations", "2,2"} << "--stations";
    QTest::newRow("stations and station") << QStringList{"--stations", "2,7", "--station", "3"} << "exclude";
    QTest::newRow("format") << QStringList{"--format", "7N1"} << "--format";
    QTest::newRow("wrong rate") << QStringList{"--wrong-rate", "noise"} << "--wrong-rate";
    QTest::newRow("tcp without a port") << QStringList{"--tcp", "127.0.0.1"} << "--tcp";
    QTest::newRow("tcp framing unknown") << QStringList{"--tcp", "127.0.0.1:0", "--tcp-framing", "udp"}
                                         << "--tcp-framing";
    QTest::newRow("tcp framing alone") << QStringList{"--tcp-framing", "modbus-tcp"} << "--tcp";
    // A pseudo-terminal drops the parity a program sets: no program could reach it.
    QTest::newRow("even parity on a pseudo-terminal") << QStringList{"--format", "8E1"} << "carries no parity";
    QTest::newRow("odd parity on a pseudo-terminal") << QStringList{"--format", "8O2"} << "carries no parity";
}

void TestSimTool::badOptionsFailWithAMessage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, words);
    m_proc->setArguments(args);
    m_proc->start();
    QVERIFY(m_proc->waitForFinished(5000));
    QCOMPARE(m_proc->exitCode(), 2);
    QCOMPARE(m_proc->readAllStandardOutput(), QByteArray());
    QVERIFY(QString::fromLocal8Bit(m_proc->readAllStandardError()).contains(words));
}

void TestSimTool::helpGoesToStdout()
{
    m_proc->setArguments({"--help"});
    m_proc->start();
    QVERIFY(m_proc->waitForFinished(5000));
    QCOMPARE(m_proc->exitCode(), 0);
    const QString help = QString::fromLocal8Bit(m_proc->readAllStandardOutput());
    for (const char *option : {"--station", "--stations", "--baud", "--format", "--wrong-rate", "--records",
                               "--interval", "--fault", "--tcp", "--tcp-framing"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

// A format the pseudo-terminal carries is served: the recorder at 8N2 answers a program
// that sets two stop bits, and not one that sends 8N1.
void TestSimTool::twoStopBitsServed()
{
    const QString device = start({"--format", "8N2", "--records", "0"});
    QVERIFY2(device.startsWith(QLatin1Char('/')), qPrintable(m_proc->readAllStandardError()));
    TtyPort port([device](int) { return device; });
    port.setPortNumber(1);
    QVERIFY(port.setLineFormat({Parity::None, 2}));
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    Link link;
    link.setPort(&port);
    QVERIFY(link.startOperation());
    QCOMPARE(link.request(BuildRead(1, 3, 45, 1), 200).size(), 7);
    QVERIFY(port.setLineFormat({Parity::None, 1}));
    QCOMPARE(link.request(BuildRead(1, 3, 45, 1), 200), QByteArray());
    port.close();
}

QTEST_GUILESS_MAIN(TestSimTool)
#include "tst_sim_tool.moc"
