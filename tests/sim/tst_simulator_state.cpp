// The simulated recorders' memory between runs: what a recorder keeps comes back whole,
// the records due while the program was away are stored at their times, and a state
// file that is no state file leaves the recorders as they are.
#include "common/Bytes.h"
#include "modbus/Frames.h"
#include "sim/Recorder.h"
#include "sim/RecorderMap.h"
#include "sim/SimulatorState.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;
using namespace qd::sim;

namespace {
// The time of a stored record, its BCD bytes 2 to 7.
QDateTime RecordTime(const QByteArray &record)
{
    const auto bcd = [&](int at) { return (quint8(record[at]) >> 4) * 10 + (quint8(record[at]) & 0x0F); };
    return QDateTime(QDate(2000 + bcd(2), bcd(3), bcd(4)), QTime(bcd(5), bcd(6), bcd(7)));
}
} // namespace

class TestSimulatorState : public QObject {
    Q_OBJECT
private slots:
    void keptStateComesBackWhole();
    void recordsDueWhileAwayAreStoredAtTheirTimes();
    void writesAreKeptAtOnce();
    void fileThatIsNoStateIsRefused_data();
    void fileThatIsNoStateIsRefused();
};

void TestSimulatorState::keptStateComesBackWhole()
{
    Recorder before;
    before.setClock(QDateTime(QDate(2031, 2, 3), QTime(4, 5, 6)));
    before.handle(BuildWriteRegister(1, Reg::Interval, 60));
    before.handle(BuildWriteRegisters(1, Reg::ParamsChannel2, 2, hex("12 34 56 78")));
    before.storeRecord();
    const RecorderState kept = before.state();

    QString error;
    const auto decoded = DecodeSimulatorState(EncodeSimulatorState({kept, Recorder().state()}), &error);
    QVERIFY2(decoded, qPrintable(error));
    QCOMPARE(decoded->size(), 2);
    QCOMPARE(decoded->first(), kept);

    Recorder after;
    after.restore(decoded->first());
    QCOMPARE(after.memory(), before.memory());
    QCOMPARE(after.recordCount(), Recorder::kDefaultDemoRecords + 1);
    QCOMPARE(after.pointer(), before.pointer());
    QCOMPARE(after.interval(), 60);
    QCOMPARE(after.registerValue(Reg::ParamsChannel2 + 1), quint16(0x5678));
    QVERIFY(qAbs(after.clock().secsTo(before.clock())) <= 1);
    QVERIFY(after.nextRecordAt().isValid());
}

void TestSimulatorState::recordsDueWhileAwayAreStoredAtTheirTimes()
{
    Recorder before;
    before.handle(BuildWriteRegister(1, Reg::Interval, 600));
    RecorderState kept = before.state();
    // Away for a little over half an hour: three records fell due, ten minutes apart.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    kept.nextRecordMs = now - 2 * 600'000 - 30'000;

    Recorder after;
    after.restore(kept);
    QCOMPARE(after.recordCount(), Recorder::kDefaultDemoRecords + 3);
    const QByteArray third = after.memory().mid(after.pointer() - RecordSize, RecordSize);
    const QByteArray first = after.memory().mid(after.pointer() - 3 * RecordSize, RecordSize);
    const QDateTime firstDue = QDateTime::fromMSecsSinceEpoch(kept.nextRecordMs);
    QCOMPARE(RecordTime(first), firstDue.addMSecs(-firstDue.time().msec()));
    QCOMPARE(RecordTime(third), RecordTime(first).addSecs(1200));
    // The next one is due an interval after the last of them.
    QCOMPARE(after.nextRecordAt().toMSecsSinceEpoch(), kept.nextRecordMs + 3 * 600'000);

    // A recorder that was not recording stores nothing.
    kept.recording = false;
    Recorder idle;
    idle.restore(kept);
    QCOMPARE(idle.recordCount(), Recorder::kDefaultDemoRecords);
}

void TestSimulatorState::writesAreKeptAtOnce()
{
    // A run that is killed loses no write: each is in the file as soon as it is answered.
    QTemporaryDir dir;
    const QString path = SimulatorStatePath(dir.path());
    Recorder recorder;
    SimulatorKeeper keeper(path, {&recorder});
    recorder.handle(BuildRead(1, 3, Reg::Interval, 1));
    QVERIFY(!QFile::exists(path)); // a read changes nothing
    recorder.handle(BuildWriteRegister(1, Reg::Interval, 120));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const auto states = DecodeSimulatorState(file.readAll(), &error);
    QVERIFY2(states, qPrintable(error));
    QCOMPARE(states->first().interval, 120);

    Recorder next;
    SimulatorKeeper again(path, {&next});
    QVERIFY2(again.restore(&error), qPrintable(error));
    QCOMPARE(next.interval(), 120);
}

void TestSimulatorState::fileThatIsNoStateIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("4,9600\r\n");
    QTest::newRow("another program's") << QByteArray(R"({"format": "other", "version": 1, "recorders": []})");
    QTest::newRow("a later version") << QByteArray(R"({"format": "qd4715 simulated recorders", "version": 9})");
    QTest::newRow("memory cut short") << QByteArray(
        R"({"format": "qd4715 simulated recorders", "version": 1, "recorders": [{"memory": "AAAA"}]})");
}

void TestSimulatorState::fileThatIsNoStateIsRefused()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = SimulatorStatePath(dir.path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    Recorder recorder;
    const QByteArray demo = recorder.memory();
    SimulatorKeeper keeper(path, {&recorder});
    QString error;
    QVERIFY(!keeper.restore(&error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(recorder.memory(), demo);
    QCOMPARE(recorder.recordCount(), Recorder::kDefaultDemoRecords);
}

QTEST_GUILESS_MAIN(TestSimulatorState)
#include "tst_simulator_state.moc"
