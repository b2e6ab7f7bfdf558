// The recorder model against the byte examples of the recorder's protocol and the
// behaviour of its record memory and clock.
#include "common/Bytes.h"
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "sim/Faults.h"
#include "sim/Recorder.h"
#include "sim/RecorderMap.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::sim;

// Feeds request frames to a Recorder in the same process and compares the returned bytes, then
// checks the effect on its registers, record memory, pointer and clock. init() gives each case a
// recorder with known station, live values and 400 demo records, and automatic recording off, so
// offsets and replies can be written as constants. Small decoders turn stored records back into
// times and values without using the model's own encoder. The last tests cover the words that
// describe simulated faults; the declaration here lets a Faults value be a test data column.
Q_DECLARE_METATYPE(qd::sim::Faults)

namespace {
// Each half of the byte is one decimal digit: 0x45 gives 4 * 10 + 5 = 45. Halves above 9 are not
// rejected.
int bcd(quint8 b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}

// Bytes 0 and 1 are the 5B 5D header; year, month, day, hour, minute and second follow, one BCD
// byte each. The year has two digits and is read as 20xx: 12 05 03 14 30 00 is 2012-05-03
// 14:30:00.
QDateTime recordTime(const QByteArray &rec)
{
    return QDateTime(QDate(2000 + bcd(rec[2]), bcd(rec[3]), bcd(rec[4])), QTime(bcd(rec[5]), bcd(rec[6]), bcd(rec[7])));
}

// Channels count from 0 and take two bytes each from offset 8, high byte first. This is not
// ordinary two's complement: a high byte above 0x30 already means negative. So 30 FF is 12543,
// while 31 00 is 12544 - 65536 = -52992 and FF 38 is 65336 - 65536 = -200.
int recordValue(const QByteArray &rec, int channel)
{
    const int hi = quint8(rec[8 + 2 * channel]), lo = quint8(rec[9 + 2 * channel]);
    return hi > 0x30 ? hi * 256 + lo - 65536 : hi * 256 + lo;
}
} // namespace

class TestRecorder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void byteExamples_data();
    void byteExamples();
    void writesTakeEffect();
    void manualRecordStoresPresentValues();
    void memoryReadsAreByteOffsets_data();
    void memoryReadsAreByteOffsets();
    void recordEncoding_data();
    void recordEncoding();
    void clockSettingAppliedByCoil8();
    void invalidClockSettingIsRefused();
    void recordStartTimeReadsBack();
    void startCountdownDelaysRecording();
    void memoryFullStopsRecording();
    void pointerClearRestartsAtZeroKeepingOldBytes();
    void countClearResetsCountOnly();
    void demoMemoryEndsNow();
    void recordingTimerAppends();
    void broadcastWritesWithoutReply();
    void faultWords_data();
    void faultWords();

private:
    std::unique_ptr<Recorder> m_rec;
};

// The expected bytes in this class rest on these settings: station 2 is the first byte of the
// frames, 2534 and 4000 read back as 09 E6 and 0F A0, and the voltages 2352 and 50000 as 09 30 and
// C3 50. Recording is switched off so that the timer cannot add a record in the middle of a test.
void TestRecorder::init()
{
    m_rec = std::make_unique<Recorder>();
    m_rec->setRecording(false);
    m_rec->setStation(2);
    m_rec->setLiveValues(2534, 4000);
    m_rec->setLiveVoltages(2352, 50000);
}

void TestRecorder::byteExamples_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    // Reads of the default recorder: interval 300 s, 400 demo records.
    QTest::newRow("read interval") << hex("02 03 00 2D 00 01 14 30") << withCrc("02 03 02 01 2C");
    // 400 records are 0x0190.
    QTest::newRow("read record count") << hex("02 03 00 26 00 01 65 F2") << withCrc("02 03 02 01 90");
    // The pointer is a byte offset: 400 records of 12 bytes end at 4800, which is 0x12C0. The
    // register after it reads 0.
    QTest::newRow("read pointer and companion") << hex("02 03 00 27 00 02 74 33") << withCrc("02 03 04 12 C0 00 00");
    // Register 41 is 0 with no start pending, and 42 holds the interval, 300 = 0x012C.
    QTest::newRow("start monitor") << hex("02 03 00 29 00 02 15 F0") << withCrc("02 03 04 00 00 01 2C");
    QTest::newRow("live values") << hex("02 03 00 00 00 02 C4 38") << withCrc("02 03 04 09 E6 0F A0");
    QTest::newRow("live voltage 1") << BuildRead(2, 3, 8, 1) << withCrc("02 03 02 09 30");
    QTest::newRow("live voltage 2") << BuildRead(2, 3, 9, 1) << withCrc("02 03 02 C3 50");
    QTest::newRow("parameters channel 1")
        << BuildRead(2, 3, 49, 7) << withCrc("02 03 0E 27 10 00 00 00 00 13 88 00 00 13 88 00 06");
    // Each channel has seven registers, so channel 2 starts at 49 + 7 = 56; seven registers make
    // the byte count 0E, or 14.
    QTest::newRow("parameters channel 2")
        << BuildRead(2, 3, 56, 7) << withCrc("02 03 0E 27 10 00 00 00 00 13 88 00 00 13 88 00 03");
    // Writes are echoed.
    QTest::newRow("manual record coil") << hex("02 05 00 00 FF 00 8C 09") << hex("02 05 00 00 FF 00 8C 09");
    QTest::newRow("count cleared coil") << hex("02 05 00 03 FF 00 7C 09") << hex("02 05 00 03 FF 00 7C 09");
    QTest::newRow("clear count") << hex("02 10 00 26 00 01 02 00 00 B5 A6") << withCrc("02 10 00 26 00 01");
    QTest::newRow("clear pointer") << hex("02 10 00 27 00 02 04 00 00 00 00 BF 15") << withCrc("02 10 00 27 00 02");
    QTest::newRow("write interval") << BuildWriteRegister(2, 45, 60) << BuildWriteRegister(2, 45, 60);
    // Exceptions.
    QTest::newRow("unknown function") << withCrc("02 07") << withCrc("02 87 01");
    // An exception reply repeats the function with its top bit set, 02 becoming 82, followed by
    // the exception code.
    QTest::newRow("function 2") << BuildRead(2, 2, 0, 1) << withCrc("02 82 01");
    QTest::newRow("register past the map") << BuildRead(2, 3, 63, 1) << withCrc("02 83 02");
    // Register 62 is the last one. A read of 60 to 64 is refused as a whole, not cut short.
    QTest::newRow("read running past the map") << BuildRead(2, 3, 60, 5) << withCrc("02 83 02");
    QTest::newRow("read of no registers") << BuildRead(2, 3, 0, 0) << withCrc("02 83 03");
    QTest::newRow("unknown coil") << BuildWriteCoil(2, 5, 1) << withCrc("02 85 02");
    // Only FF 00 and 00 00 are accepted as coil values; anything else gives code 03, while an
    // unknown coil gives 02.
    QTest::newRow("coil value neither on nor off") << withCrc("02 05 00 00 12 34") << withCrc("02 85 03");
    QTest::newRow("write to the clock") << BuildWriteRegister(2, 28, 1) << withCrc("02 86 02");
    QTest::newRow("write past the map") << BuildWriteRegister(2, 100, 1) << withCrc("02 86 02");
    QTest::newRow("function 16 over a read-only register")
        << BuildWriteRegisters(2, 40, 2, hex("00 00 00 00")) << withCrc("02 90 02");
    // One register needs two data bytes, but the count byte claims four.
    QTest::newRow("function 16 byte count wrong") << withCrc("02 10 00 26 00 01 04 00 00") << withCrc("02 90 03");
    // Silence.
    QTest::newRow("another station") << hex("01 03 00 00 00 01 84 0A") << QByteArray();
    // The right CRC, 14 30, with its bytes swapped.
    QTest::newRow("bad CRC") << hex("02 03 00 2D 00 01 30 14") << QByteArray();
    QTest::newRow("too short to be a frame") << hex("02 03") << QByteArray();
}

void TestRecorder::byteExamples()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QSignalSpy handled(m_rec.get(), &Recorder::requestHandled);
    // Compared as hex text so that a mismatch prints readable bytes.
    QCOMPARE(m_rec->handle(request).toHex(' '), reply.toHex(' '));
    // An exception counts as a handled request too; the signal stays away only when there is no
    // reply.
    QCOMPARE(handled.count(), reply.isEmpty() ? 0 : 1);
}

void TestRecorder::writesTakeEffect()
{
    m_rec->handle(BuildWriteRegister(2, 45, 60));
    QCOMPARE(m_rec->interval(), 60);
    QCOMPARE(m_rec->handle(BuildRead(2, 3, 41, 2)), withCrc("02 03 04 00 00 00 3C"));
    // Includes FF FE, so a value with the top bit set must also come back unchanged.
    QByteArray params = hex("27 10 FF FE 00 64 13 88 FF FE 00 77 00 0D");
    m_rec->handle(BuildWriteRegisters(2, 49, 7, params));
    // Skips the station, function and byte count, then takes the 14 data bytes and leaves out the
    // CRC.
    QCOMPARE(m_rec->handle(BuildRead(2, 3, 49, 7)).mid(3, 14), params);
    QCOMPARE(m_rec->registerValue(Reg::ParamsChannel2 + 6), quint16(3)); // channel 2 untouched
}

void TestRecorder::manualRecordStoresPresentValues()
{
    QSignalSpy stored(m_rec.get(), &Recorder::recordStored);
    // The clock runs during the test, so the record's time is checked to lie between this reading
    // and a later one.
    const QDateTime before = m_rec->clock();
    m_rec->handle(hex("02 05 00 00 FF 00 8C 09"));
    QCOMPARE(stored.count(), 1);
    // The signal carries the offset the record was written at, 400 * 12 = 4800; the pointer has
    // then moved on 12 bytes to 4812.
    QCOMPARE(stored.at(0).at(0).toInt(), 4800);
    QCOMPARE(m_rec->pointer(), 4812);
    QCOMPARE(m_rec->recordCount(), 401);
    const QByteArray rec = m_rec->memory().mid(4800, 12);
    QCOMPARE(rec.left(2), hex("5B 5D"));
    QVERIFY(recordTime(rec) >= before && recordTime(rec) <= m_rec->clock());
    QCOMPARE(rec.mid(8), hex("09 E6 0F A0"));
    // The coil off does nothing but is echoed.
    QCOMPARE(m_rec->handle(BuildWriteCoil(2, 0, 0)), BuildWriteCoil(2, 0, 0));
    QCOMPARE(m_rec->pointer(), 4812);
}

void TestRecorder::memoryReadsAreByteOffsets_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::newRow("first record") << 0 << 6;
    // The start is in bytes but the count is in registers of two: this reads bytes 7 to 12, ending
    // in the next record.
    QTest::newRow("odd offset inside a record") << 7 << 3;
    QTest::newRow("page of ten records") << 120 << 60;
    QTest::newRow("block of 200 bytes") << 200 << 100;
    // Six pattern bytes up to 4799, then six bytes of FF.
    QTest::newRow("past the stored records") << 4794 << 6;
    // Three registers from 65530 end exactly at the last byte; the next row asks for six bytes
    // more than there are.
    QTest::newRow("end of the memory") << 65530 << 3;
    QTest::newRow("running past the end") << 65530 << 6;
    // One stored byte, 34, is filled up with FF to a whole register.
    QTest::newRow("last byte") << 65535 << 1;
}

void TestRecorder::memoryReadsAreByteOffsets()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QByteArray memory(kMemorySize, char(0xFF));
    // Steps of 7 give 256 different values before repeating, so a read that is off by a byte shows
    // up.
    for (int i = 0; i < 4800; ++i)
        memory[i] = char(i * 7 + 3);
    memory[65534] = char(0x12);
    memory[65535] = char(0x34);
    m_rec->setMemory(memory);

    const QByteArray reply = m_rec->handle(BuildRead(2, 4, quint16(start), quint16(count)));
    QVERIFY(ReplyCrcOk(reply));
    // Station, function, byte count and two CRC bytes surround the data.
    QCOMPARE(reply.size(), 5 + 2 * count);
    QCOMPARE(reply.left(3), hex("02 04") + char(2 * count));
    QByteArray expected = memory.mid(start, 2 * count);
    // mid() stops at the end of the memory; the rest of the reply is expected as FF. For a read
    // that lies inside, nothing is appended.
    expected.append(QByteArray(2 * count - expected.size(), char(0xFF)));
    QCOMPARE(reply.mid(3, 2 * count).toHex(' '), expected.toHex(' '));
}

void TestRecorder::recordEncoding_data()
{
    QTest::addColumn<int>("channel1");
    QTest::addColumn<int>("channel2");
    QTest::addColumn<QByteArray>("values");
    QTest::newRow("25.00 and 60.00") << 2500 << 6000 << hex("09 C4 17 70");
    QTest::newRow("-2.00 and 0.05") << -200 << 5 << hex("FF 38 00 05");
    // The two sides of the split: 0x30FF is 12543, and -52992 + 65536 = 12544 is 0x3100. Values
    // beyond either limit are stored as that limit, as the next row shows.
    QTest::newRow("largest and smallest") << 12543 << -52992 << hex("30 FF 31 00");
    QTest::newRow("clamped beyond the range") << 20000 << -60000 << hex("30 FF 31 00");
}

void TestRecorder::recordEncoding()
{
    QFETCH(int, channel1);
    QFETCH(int, channel2);
    QFETCH(QByteArray, values);
    // Values are in hundredths, so 2500 stands for 25.00; the time is stored as BCD digits.
    const QByteArray rec = EncodeRecord({QDateTime(QDate(2012, 5, 3), QTime(14, 30, 0)), channel1, channel2});
    QCOMPARE(rec.toHex(' '), (hex("5B 5D 12 05 03 14 30 00") + values).toHex(' '));
}

void TestRecorder::clockSettingAppliedByCoil8()
{
    QSignalSpy changed(m_rec.get(), &Recorder::clockChanged);
    // As the window writes it: year first, then weekday|month, day|hour, minute|second.
    m_rec->handle(BuildWriteRegister(2, 37, 0x2024));
    m_rec->handle(BuildWriteRegister(2, 36, 0x0603));
    m_rec->handle(BuildWriteRegister(2, 35, 0x1509));
    // Minute 45, second 05 in BCD. Registers 34 to 37 only hold the setting until coil 8 is
    // written.
    m_rec->handle(BuildWriteRegister(2, 34, 0x4505));
    QCOMPARE(changed.count(), 0); // the setting alone does not change the clock
    QCOMPARE(m_rec->handle(BuildWriteCoil(2, 8, 1)), BuildWriteCoil(2, 8, 1));
    QCOMPARE(changed.count(), 1);

    // The running clock is read from 28 to 31 in the same layout as the setting: four registers,
    // eight data bytes, 13 with the framing.
    const QByteArray reply = m_rec->handle(BuildRead(2, 3, 28, 4));
    QCOMPARE(reply.size(), 13);
    QCOMPARE(quint8(reply[3]), quint8(0x45));                      // minute
    QVERIFY(quint8(reply[4]) >= 0x05 && quint8(reply[4]) <= 0x09); // second, ticking
    QCOMPARE(reply.mid(5, 6), hex("15 09 06 03 20 24"));           // day hour weekday month century year
    QCOMPARE(m_rec->clock().date(), QDate(2024, 3, 15));
}

// The register write itself is not checked; the bad month is found when coil 8 applies the
// setting, which then answers with code 03 and leaves the clock running. One second of difference
// is allowed for ticking.
void TestRecorder::invalidClockSettingIsRefused()
{
    const QDateTime before = m_rec->clock();
    m_rec->handle(BuildWriteRegister(2, 36, 0x0613)); // month 13
    QCOMPARE(m_rec->handle(BuildWriteCoil(2, 8, 1)), withCrc("02 85 03"));
    QVERIFY(qAbs(m_rec->clock().secsTo(before)) <= 1);
}

void TestRecorder::recordStartTimeReadsBack()
{
    // Minute 30, second 00, day 01, hour 08, weekday 02, month 06, year 2025, as in the clock
    // registers. All eight bytes come back as written.
    const QByteArray block = hex("30 00 01 08 02 06 20 25");
    QCOMPARE(m_rec->handle(BuildWriteRegisters(2, 24, 4, block)), withCrc("02 10 00 18 00 04"));
    QCOMPARE(m_rec->handle(BuildRead(2, 3, 24, 4)), withCrc("02 03 08 30 00 01 08 02 06 20 25"));
}

void TestRecorder::startCountdownDelaysRecording()
{
    const QDateTime start = m_rec->clock().addSecs(120);
    const QDate d = start.date();
    const QTime t = start.time();
    // The reverse of bcd(): 45 becomes 4 << 4 | 5 = 0x45. Good for 0 to 99 only.
    const auto b = [](int v) { return quint16((v / 10) << 4 | v % 10); };
    m_rec->writeRegister(24, quint16(b(t.minute()) << 8 | b(t.second())));
    m_rec->writeRegister(25, quint16(b(d.day()) << 8 | b(t.hour())));
    // The weekday, the high byte, is left at 0; the countdown comes out right without it.
    m_rec->writeRegister(26, b(d.month()));
    m_rec->writeRegister(27, quint16(0x2000 | b(d.year() % 100)));
    m_rec->handle(BuildWriteCoil(2, 10, 1));
    // The start lies 120 s ahead, and up to two seconds may pass before the countdown is read.
    const int countdown = m_rec->registerValue(Reg::Countdown);
    QVERIFY2(countdown >= 118 && countdown <= 120, qPrintable(QString::number(countdown)));
}

void TestRecorder::memoryFullStopsRecording()
{
    // Room for exactly one more record: 65520 + 12 = 65532. The four bytes left cannot hold
    // another, so the memory then counts as full.
    m_rec->setPointer(65520);
    QVERIFY(m_rec->storeRecord());
    QCOMPARE(m_rec->pointer(), 65532);
    QVERIFY(m_rec->memoryFull());
    const QByteArray before = m_rec->memory();
    const int count = m_rec->recordCount();
    QSignalSpy stored(m_rec.get(), &Recorder::recordStored);
    // The coil is still acknowledged; nothing is stored and nothing wraps to offset 0.
    QCOMPARE(m_rec->handle(hex("02 05 00 00 FF 00 8C 09")), hex("02 05 00 00 FF 00 8C 09"));
    QVERIFY(!m_rec->storeRecord());
    QCOMPARE(stored.count(), 0);
    QCOMPARE(m_rec->pointer(), 65532);
    QCOMPARE(m_rec->recordCount(), count);
    QVERIFY(m_rec->memory() == before);
    // The pointer register still shows 65532, which is 0xFFFC.
    QCOMPARE(m_rec->handle(BuildRead(2, 3, 39, 1)), withCrc("02 03 02 FF FC"));
}

void TestRecorder::pointerClearRestartsAtZeroKeepingOldBytes()
{
    const QByteArray old = m_rec->memory();
    // Writes 0 to the pointer and its companion register. The record count is kept apart and stays
    // at 400.
    m_rec->handle(hex("02 10 00 27 00 02 04 00 00 00 00 BF 15"));
    QCOMPARE(m_rec->pointer(), 0);
    QCOMPARE(m_rec->recordCount(), 400);
    QVERIFY(m_rec->memory() == old);

    m_rec->handle(hex("02 05 00 00 FF 00 8C 09"));
    QCOMPARE(m_rec->pointer(), 12);
    QCOMPARE(m_rec->recordCount(), 401);
    QCOMPARE(m_rec->memory().mid(8, 4), hex("09 E6 0F A0"));
    // Only the first 12 bytes are replaced by the new record; the old ones after it can still be
    // read.
    QVERIFY(m_rec->memory().mid(12) == old.mid(12));
}

void TestRecorder::countClearResetsCountOnly()
{
    const QByteArray old = m_rec->memory();
    // The count is cleared in two requests: a write of 0 to register 38, then coil 3. The pointer
    // and the stored bytes stay, so the next record goes to 4800 although it is counted as the
    // first.
    m_rec->handle(hex("02 10 00 26 00 01 02 00 00 B5 A6"));
    m_rec->handle(hex("02 05 00 03 FF 00 7C 09"));
    QCOMPARE(m_rec->recordCount(), 0);
    QCOMPARE(m_rec->pointer(), 4800);
    QVERIFY(m_rec->memory() == old);
    m_rec->storeRecord();
    QCOMPARE(m_rec->recordCount(), 1);
    QCOMPARE(m_rec->pointer(), 4812);
}

void TestRecorder::demoMemoryEndsNow()
{
    // Not the recorder from init(): this one keeps its defaults, and answers as station 1 further
    // down.
    Recorder fresh;
    fresh.setRecording(false);
    QCOMPARE(fresh.recordCount(), Recorder::kDefaultDemoRecords);
    QCOMPARE(fresh.pointer(), Recorder::kDefaultDemoRecords * RecordSize);
    const QByteArray mem = fresh.memory();
    QDateTime previous;
    for (int i = 0; i < fresh.recordCount(); ++i) {
        const QByteArray rec = mem.mid(i * RecordSize, RecordSize);
        QCOMPARE(rec.left(2), hex("5B 5D"));
        const QDateTime t = recordTime(rec);
        QVERIFY(t.isValid());
        // No earlier time exists on the first pass; from then on the records must be exactly one
        // default interval apart.
        if (previous.isValid())
            QCOMPARE(previous.secsTo(t), qint64(Recorder::kDefaultInterval));
        previous = t;
        const int temperature = recordValue(rec, 0), moisture = recordValue(rec, 1);
        // In hundredths: between 15.00 and 30.00, and below between 30.00 and 50.00.
        QVERIFY2(temperature > 1500 && temperature < 3000, qPrintable(QString::number(temperature)));
        QVERIFY2(moisture > 3000 && moisture < 5000, qPrintable(QString::number(moisture)));
    }
    QVERIFY(qAbs(previous.secsTo(fresh.clock())) <= 2);
    // Everything past the pointer is still FF, as in memory never written.
    QVERIFY(mem.mid(fresh.pointer()) == QByteArray(kMemorySize - fresh.pointer(), char(0xFF)));
    // The soil dries: the first record is wetter than the last.
    QVERIFY(recordValue(mem.left(12), 1) > recordValue(mem.mid(fresh.pointer() - 12, 12), 1));
    // The record start time is the first record's time.
    const QByteArray start = fresh.handle(BuildRead(1, 3, 24, 4)).mid(3, 8);
    // The start time begins with minute and second, which a record holds at bytes 6 and 7.
    QCOMPARE(start.mid(0, 2).toHex(), mem.mid(6, 2).toHex()); // minute, second
    QCOMPARE(quint8(start[7]), quint8(mem[2]));               // year

    Recorder empty;
    // Loading no records also wipes the demo data from the constructor: the whole memory is FF
    // again.
    empty.loadDemoRecords(0);
    QCOMPARE(empty.pointer(), 0);
    QCOMPARE(empty.recordCount(), 0);
    QVERIFY(empty.memory() == QByteArray(kMemorySize, char(0xFF)));
}

void TestRecorder::recordingTimerAppends()
{
    QSignalSpy stored(m_rec.get(), &Recorder::recordStored);
    // A one-second interval lets the timer fire well within the three seconds allowed below.
    m_rec->setInterval(1);
    m_rec->setRecording(true);
    QVERIFY(stored.wait(3000));
    QCOMPARE(stored.at(0).at(0).toInt(), 4800);
    QCOMPARE(m_rec->pointer(), 4812);
    m_rec->setRecording(false);
}

void TestRecorder::broadcastWritesWithoutReply()
{
    // Station 0 addresses every recorder: the write is carried out, but nothing is sent back. A
    // read sent that way has no effect to check, just silence.
    QCOMPARE(m_rec->handle(BuildWriteRegister(0, 45, 90)), QByteArray());
    QCOMPARE(m_rec->interval(), 90);
    QCOMPARE(m_rec->handle(BuildRead(0, 3, 45, 1)), QByteArray());
}

void TestRecorder::faultWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Faults>("faults");
    Faults f;
    QTest::newRow("none") << "none" << true << f;
    // f is shared by the rows and cleared between faults. Where the clearing is left out, the row
    // builds on the one before: "exception:2" keeps exception set and adds the code, and
    // "slow:800,drop:3" adds slowMs to dropEvery.
    f = {};
    f.silent = true;
    // Capitals and surrounding spaces are ignored.
    QTest::newRow("silent") << " Silent " << true << f;
    f = {};
    f.exception = true;
    QTest::newRow("exception") << "exception" << true << f;
    f.exceptionCode = 2;
    QTest::newRow("exception with code") << "exception:2" << true << f;
    f = {};
    f.badCrc = true;
    QTest::newRow("badcrc") << "badcrc" << true << f;
    f = {};
    f.shortReply = true;
    QTest::newRow("short") << "short" << true << f;
    f.shortKeep = 3;
    QTest::newRow("short to 3 bytes") << "short:3" << true << f;
    f = {};
    f.slowMs = 800;
    QTest::newRow("slow") << "slow:800" << true << f;
    f = {};
    f.dropEvery = 3;
    QTest::newRow("drop") << "drop:3" << true << f;
    f.slowMs = 800;
    QTest::newRow("two at once") << "slow:800,drop:3" << true << f;
    f = {};
    f.disconnectEvery = 4;
    QTest::newRow("disconnect") << "disconnect:4" << true << f;
    // Refused are an empty text (no faults is written "none"), a number that is missing, not
    // numeric, zero or negative, an unknown word, and a number after a word that takes none.
    for (const char *bad : {"", "slow", "slow:x", "drop:0", "loud", "silent:1", "slow:-5", "disconnect"})
        QTest::newRow(qPrintable(QStringLiteral("bad \"%1\"").arg(bad))) << bad << false << Faults{};
}

void TestRecorder::faultWords()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(Faults, faults);
    QString error;
    const auto parsed = ParseFaults(text, &error);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        // Compares the whole struct, so a fault switched on by mistake fails the row as well.
        QVERIFY(*parsed == faults);
        QCOMPARE(ParseFaults(DescribeFaults(*parsed)).value(), faults); // the words go both ways
    } else {
        // A refused text must come with a message for the user.
        QVERIFY(!error.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestRecorder)
#include "tst_recorder.moc"
