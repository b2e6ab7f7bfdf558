// A page-loop download over a network link whose connection is lost again and again in
// the middle (the simulated server hangs up instead of a reply): the block engine's next
// attempt makes the connection again and the download resumes at the block it lost,
// with every byte of the memory read once, in order, over both framings.
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
#include "modbus/NetworkPort.h"
#include "records/BlockDownload.h"
#include "records/DownloadPlans.h"
#include "records/RecordMemory.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/TcpLine.h"

#include <QSignalSpy>
#include <QTest>

using namespace qd;
using namespace qd::records;

Q_DECLARE_METATYPE(qd::NetworkFraming)
Q_DECLARE_METATYPE(qd::records::DownloadResult)

class TestNetworkDownload : public QObject {
    Q_OBJECT
private slots:
    void lostConnectionsResumeAtTheBlock_data();
    void lostConnectionsResumeAtTheBlock();
};

void TestNetworkDownload::lostConnectionsResumeAtTheBlock_data()
{
    QTest::addColumn<NetworkFraming>("framing");
    QTest::newRow("rtu over tcp") << NetworkFraming::RtuOverTcp;
    QTest::newRow("modbus tcp") << NetworkFraming::ModbusTcp;
}

void TestNetworkDownload::lostConnectionsResumeAtTheBlock()
{
    QFETCH(NetworkFraming, framing);
    sim::Recorder recorder;
    recorder.setRecording(false);
    recorder.setStation(3);
    recorder.loadDemoRecords(120); // 1,440 bytes: 8 blocks of 200
    sim::Faults hangUp;
    hangUp.disconnectEvery = 3;
    recorder.setFaults(hangUp);
    sim::TcpLine server(framing, 115200);
    server.addRecorder(&recorder);
    QString error;
    QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));

    NetworkPort port(server.address());
    QVERIFY(port.open());
    Link link;
    link.setPort(&port);
    link.setTiming({true, 0});
    LineScheduler line;
    DownloadSetup setup;
    setup.link = &link;
    setup.line = &line;
    setup.station = [] { return std::optional<int>(3); };
    setup.pointer = recorder.pointer();
    // The blocks that hold records: below the pointer every lost block is tried again.
    const LoopPlan plan = PageLoopPlan((recorder.pointer() + LoopBlockBytes - 1) / LoopBlockBytes - 1);
    BlockDownload download(setup);
    QByteArray got;
    connect(&download, &BlockDownload::blockRead, this, [&](int, BlockRange, const QByteArray &data) { got += data; });
    qRegisterMetaType<DownloadResult>();
    QSignalSpy finished(&download, &BlockDownload::finished);
    download.start(plan.blocks);
    QVERIFY(finished.wait(30000));

    const auto result = finished.first().first().value<DownloadResult>();
    QCOMPARE(int(result.end), int(DownloadEnd::Completed));
    QCOMPARE(result.blocksRead, int(plan.blocks.size()));
    QCOMPARE(got.size(), plan.blocks.size() * LoopBlockBytes);
    QCOMPARE(got, recorder.memory().left(got.size()));
    const ConnectionState s = port.connectionState();
    QVERIFY2(s.drops >= plan.blocks.size() / 3 - 1, qPrintable(QString::number(s.drops)));
    QCOMPARE(s.remade, s.drops);
}

QTEST_GUILESS_MAIN(TestNetworkDownload)
#include "tst_network_download.moc"
