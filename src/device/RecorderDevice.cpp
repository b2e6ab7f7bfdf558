/*
 * Carries out the recorder's operations over one shared link. Apart from probe, which is given its
 * station, the operations get the address from the station source when they run, so a changed
 * address takes effect without setting up the device again. Without an address nothing is sent,
 * and the result reports that through its error or its default state. Single reads are handed to
 * the lower layers, while sequences such as the time block write and the fingerprint are put
 * together here. runSetup gives a longer run the same link, line and station source.
 */
#include "RecorderDevice.h"

#include "config/ClockDrift.h"
#include "config/ConfigMap.h"
#include "modbus/Frames.h"
#include "modbus/HexText.h"
#include "modbus/SerialPort.h"
#include "modbus/StationAddress.h"
#include "modbus/WaitMs.h"
#include "records/RecordMemory.h"

#include <QLoggingCategory>

namespace qd::device {

Q_LOGGING_CATEGORY(lcDevice, "qd4715.device", QtWarningMsg)

namespace {

// The link's timing for one search try: the fast rule, whatever the session uses.
class FastForTry {
public:
    // Saves the timing first, then changes a copy of it, so the other timing values stay as the
    // session set them.
    explicit FastForTry(Link &link) : m_link(link), m_saved(link.timing())
    {
        LinkTiming t = m_saved;
        t.fast = true;
        m_link.setTiming(t);
    }
    // Restoring in the destructor covers every way out of the scope, so a search try cannot leave
    // the session on the fast rule.
    ~FastForTry() { m_link.setTiming(m_saved); }
    FastForTry(const FastForTry &) = delete;
    FastForTry &operator=(const FastForTry &) = delete;

private:
    Link &m_link;
    // Held by value: a reference to the link's timing could change along with setTiming and leave
    // nothing to restore.
    LinkTiming m_saved;
};

// A write left unsent: the port closed, or an address or value that does not fit.
WriteResult Refused(LinkError why)
{
    WriteResult r;
    r.refused = why;
    return r;
}

// No usable address: nothing is sent.
WriteResult NoStation()
{
    return Refused(LinkError::BadArgument);
}

// Register k starts after station, function and byte count, so k = 2 uses bytes 7 and 8. The
// length is not checked here: call it only with a reply that ClassifyReply found whole. The quint8
// casts keep bytes from 0x80 up from being sign-extended.
quint16 RegisterAt(const QByteArray &reply, int k)
{
    return quint16(quint8(reply[3 + 2 * k]) << 8 | quint8(reply[4 + 2 * k]));
}

} // namespace

RecorderDevice::RecorderDevice(QObject *parent) : QObject(parent), m_link(this), m_line(this)
{
    // Station 1 applies until setStation or setStationSource replaces it.
    setStation(1);
}

void RecorderDevice::setPort(SerialPort *port)
{
    m_link.setPort(port);
}

SerialPort *RecorderDevice::port() const
{
    return m_link.port();
}

bool RecorderDevice::portOpen() const
{
    return m_link.portOpen();
}

void RecorderDevice::setTiming(const LinkTiming &timing)
{
    m_link.setTiming(timing);
}

const LinkTiming &RecorderDevice::timing() const
{
    return m_link.timing();
}

void RecorderDevice::setStationSource(records::StationSource source)
{
    m_station = std::move(source);
}

void RecorderDevice::setStation(int station)
{
    // A fixed number is wrapped as a source, so the rest of the class has one way to ask for the
    // address.
    m_station = [station] { return std::optional<int>(station); };
}

std::optional<int> RecorderDevice::station() const
{
    // A source that is not set counts as no address and is not called.
    return m_station ? m_station() : std::nullopt;
}

LineScheduler::Outcome RecorderDevice::submit(LineScheduler::Unit unit, LineScheduler::Origin origin)
{
    return line().submit(std::move(unit), origin);
}

// A one-frame operation of the lower layers, with the address asked for right before.
// Without an address nothing is sent and nothing on the link changes.
template <typename Result, typename Call> Result RecorderDevice::withStation(Call call)
{
    // The default Result has to read as "not sent", as IntervalRead and ParamRead do with sent
    // false. Keep that in mind when using this with a new result type.
    const std::optional<int> address = station();
    if (!address)
        return Result{};
    return call(*address);
}

// ---- the record counters ---------------------------------------------------------------

records::RecordInfo RecorderDevice::readRecordInfo()
{
    // The source itself is passed, not one address, so the lower layer can ask for it.
    return records::ReadRecordInfo(m_link, m_station);
}

RecordCountRead RecorderDevice::readRecordCount()
{
    const std::optional<int> address = station();
    RecordCountRead r;
    // The address is tested first: without one, startOperation is not called and the link stays as
    // it was.
    if (!address || !m_link.startOperation())
        return r;
    r.sent = true;
    r.reply = m_link.request(BuildRead(quint8(*address), Function::ReadHolding, records::Address::RecordCount, 1),
                             records::Waits::ReadCount);
    r.count = records::FirstRegister(r.reply);
    return r;
}

records::RecordInfo RecorderDevice::readPointer()
{
    const std::optional<int> address = station();
    if (!address) {
        records::RecordInfo info;
        // The flag lets the caller tell a missing address from a read that failed on the line.
        info.noStation = true;
        return info;
    }
    return records::ReadPointer(m_link, *address);
}

WriteResult RecorderDevice::clearPointer()
{
    const std::optional<int> address = station();
    if (!address)
        return NoStation();
    WriteResult r = ModbusSetRegs(m_link, *address, records::Address::RecordPointer, records::Address::PointerRegisters,
                                  QByteArray(4, '\0'));
    // A refused write has no reply, so there is text to show only after a frame went out.
    if (r.sent())
        m_link.showReplyText(r.replyText());
    return r;
}

// The address is asked for before each of the two writes.
ClearCountResult RecorderDevice::clearCount()
{
    ClearCountResult r;
    const std::optional<int> first = station();
    if (!first) {
        r.noStation = true;
        return r;
    }
    r.count = ModbusSetRegs(m_link, *first, records::Address::RecordCount, 1, QByteArray(2, '\0'));
    if (r.count.sent())
        m_link.showReplyText(r.count.replyText());
    // The address may disappear after the first write. The result then has noStation set and still
    // holds the outcome of the count write, so look at both.
    const std::optional<int> second = station();
    if (!second) {
        r.noStation = true;
        return r;
    }
    r.coil = ModbusSetCoil(m_link, *second, 0, records::Address::CountClearedCoil, 1);
    return r;
}

WriteResult RecorderDevice::manualRecord()
{
    // Going through writeCoil brings its address and range checks along.
    return writeCoil(records::Address::ManualRecordCoil, true);
}

// ---- clock, record start time ---------------------------------------------------------------

config::TimeReadResult RecorderDevice::readTimeBlock(const config::TimeBlockAddresses &block)
{
    return withStation<config::TimeReadResult>(
        [this, &block](int s) { return config::ReadTimeBlock(m_link, s, block); });
}

ClockDriftRead RecorderDevice::readClockDrift()
{
    ClockDriftRead r;
    const config::TimeReadResult read = readClock();
    r.sent = read.sent;
    // Taken after the read has returned, so the waiting time on the line is not counted as drift.
    const QDateTime computer = QDateTime::currentDateTime();
    // Positive means the recorder is ahead: recorder 12:00:05 against computer 12:00:00 gives 5. A
    // reply without a usable time leaves drift unset while sent still tells that the read went
    // out.
    if (const auto recorder = config::TimeFromBlockReply(read.reply))
        r.drift = computer.secsTo(*recorder);
    return r;
}

// Registers block.write + 3 down to block.write (the year first), each followed by a
// further pause, then the coil: one sequence to one address.
WriteResult RecorderDevice::writeTimeBlock(const config::TimeBlockAddresses &block, const config::TimeBlockBytes &bytes)
{
    // Asked for once, unlike in clearCount: the pauses below are long enough for the address to
    // change, and the coil must reach the recorder that took the registers.
    const std::optional<int> address = station();
    if (!address)
        return NoStation();
    if (!m_link.portOpen()) {
        m_link.clearEcho();
        return Refused(LinkError::PortClosed);
    }
    const auto regs = config::TimeBlockRegisters(bytes);
    // With block.write at 34 the registers go out as 37, 36, 35, 34; index 3 holds the year and
    // index 0 minute and second.
    for (int k = config::Address::TimeBlockSize - 1; k >= 0; --k) {
        const int reg = block.write + k;
        // Register and value are passed as high and low byte: register 37 is 0x00 and 0x25. Modbus
        // stations do not answer a broadcast, so for that address the check below asks only
        // whether the frame was sent.
        const WriteResult w = ModbusSetReg(m_link, *address, reg >> 8, reg & 0xFF, regs[std::size_t(k)] >> 8,
                                           regs[std::size_t(k)] & 0xFF);
        // The port went away, or the recorder did not take this register: the coil
        // must not follow, or it would apply a block that is only partly written.
        if (!w.sent() || (!config::IsBroadcast(*address) && w.outcome() != LinkError::None)) {
            qCWarning(lcDevice) << "time block write stopped at register" << reg;
            // The caller gets the result of the register that failed, not one for the whole block.
            return w;
        }
        // The pause also follows the last register, so the coil comes after four pauses, 2000 ms
        // in total.
        WaitMs(config::Waits::ClockPause);
    }
    // Reached only when no register stopped the loop, so the coil's result can stand for the whole
    // sequence.
    return ModbusSetCoil(m_link, *address, block.coil >> 8, block.coil & 0xFF, 1);
}

// ---- interval, parameters, calibration voltage -------------------------------------------------

config::IntervalRead RecorderDevice::readInterval()
{
    return withStation<config::IntervalRead>([this](int s) { return config::ReadInterval(m_link, s); });
}

WriteResult RecorderDevice::writeInterval(quint16 seconds)
{
    return writeRegister(config::Address::Interval, seconds);
}

config::ParamRead RecorderDevice::readParams(int channel)
{
    return withStation<config::ParamRead>([this, channel](int s) { return config::ReadParams(m_link, s, channel); });
}

WriteResult RecorderDevice::writeParams(int channel, const config::ParamValues &values)
{
    const std::optional<int> address = station();
    if (!address)
        return NoStation();
    WriteResult w = ModbusSetRegs(m_link, *address, config::ParamBlockStart(channel), config::Address::ParamBlockSize,
                                  config::ParamBlockData(values));
    if (w.sent())
        m_link.showReplyText(w.replyText());
    return w;
}

config::VoltageRead RecorderDevice::readVoltage(int channel)
{
    return withStation<config::VoltageRead>([this, channel](int s) { return config::ReadVoltage(m_link, s, channel); });
}

// ---- live values ---------------------------------------------------------------------------------

live::LiveRead RecorderDevice::readLive(live::LiveRequest request, const std::array<int, live::kChannels> &divisors,
                                        const std::function<void()> &afterWait)
{
    const std::optional<int> address = station();
    if (!address)
        return {};
    // request is this function's own copy, so whatever station the caller filled in is replaced
    // without changing the caller's object.
    request.station = quint8(*address);
    return live::ReadModule(m_link, request, divisors, afterWait);
}

live::StartMonitorValues RecorderDevice::readStartMonitor()
{
    return withStation<live::StartMonitorValues>([this](int s) { return live::ReadStartMonitor(m_link, quint8(s)); });
}

// ---- record memory, registers, coils -------------------------------------------------------------

records::BlockReply RecorderDevice::readRecordBlock(const records::BlockRange &block)
{
    const std::optional<int> address = station();
    if (!address) {
        records::BlockReply r;
        // The same error that NoStation gives for writes, so a missing address looks alike in
        // both.
        r.error = LinkError::BadArgument;
        return r;
    }
    return records::ReadRecordBlock(m_link, *address, block);
}

WriteResult RecorderDevice::writeRegister(int address, int value)
{
    const std::optional<int> s = station();
    if (!s)
        return NoStation();
    // The parameters are int so that a value that does not fit can be caught here. Split
    // unchecked, 65536 would give a high byte of 0x100.
    if (address < 0 || address > 0xFFFF || value < 0 || value > 0xFFFF) {
        m_link.clearEcho();
        return Refused(LinkError::BadArgument);
    }
    // A value of 300 is 0x012C and goes out as 0x01 and 0x2C.
    return ModbusSetReg(m_link, *s, address >> 8, address & 0xFF, value >> 8, value & 0xFF);
}

WriteResult RecorderDevice::writeCoil(int coil, bool on)
{
    const std::optional<int> s = station();
    if (!s)
        return NoStation();
    // The coil number is split into two bytes as well, so it has the same limits as a register
    // address.
    if (coil < 0 || coil > 0xFFFF) {
        m_link.clearEcho();
        return Refused(LinkError::BadArgument);
    }
    return ModbusSetCoil(m_link, *s, coil >> 8, coil & 0xFF, on ? 1 : 0);
}

// ---- identity -------------------------------------------------------------------------------------

Fingerprint RecorderDevice::fingerprint()
{
    // Starting from an empty fingerprint makes every part missing, so all of them are read.
    return fingerprintOnce(Fingerprint{});
}

// Parts already present in known are kept and not read again, so each pass asks just for what is
// still missing. attempts includes the first pass: 3 means at most two repeats.
Fingerprint RecorderDevice::fingerprint(const Fingerprint &known, int attempts)
{
    Fingerprint f = fingerprintOnce(known);
    // Repeating helps against a lost or damaged reply. A missing address or a closed port ends the
    // loop at once, as does a fingerprint that is complete.
    for (int attempt = 2; attempt <= attempts && f.sent && !f.complete() && f.error != LinkError::BadArgument &&
                          f.error != LinkError::PortClosed;
         ++attempt) {
        WaitMs(config::Waits::Read);
        f = fingerprintOnce(f);
    }
    return f;
}

Fingerprint RecorderDevice::fingerprintOnce(const Fingerprint &known)
{
    // sent is carried over with the parts, so after a repeat it tells whether any pass sent
    // something. The error is reset and describes this pass alone.
    Fingerprint f = known;
    f.error = LinkError::None;
    if (!m_link.startOperation()) {
        f.error = LinkError::PortClosed;
        return f;
    }
    // One operation: the command box ends up showing every frame of it.
    const auto read = [&](quint8 function, int start, int count, int waitMs,
                          ReplyEcho echo) -> std::optional<QByteArray> {
        // After a missing address the remaining parts still call this lambda, and each returns
        // here without sending.
        if (f.error == LinkError::BadArgument)
            return std::nullopt; // the address went away: nothing more is sent
        const std::optional<int> address = station();
        if (!address) {
            // Replaces an error noted earlier in the pass, because the repeat loop has to see the
            // missing address to stop.
            f.error = LinkError::BadArgument;
            return std::nullopt;
        }
        const QByteArray frame = BuildRead(quint8(*address), function, quint16(start), quint16(count));
        const QByteArray reply = m_link.request(frame, waitMs, echo);
        f.sent = true;
        // A reply is handed on only when it matches its request and is whole, which is what lets
        // RegisterAt index it below.
        const LinkError error = ClassifyReply(frame, reply);
        if (error != LinkError::None) {
            // The first failure is the one reported. The parts after it are still tried, so one
            // bad reply does not cost the others.
            if (f.error == LinkError::None)
                f.error = error;
            return std::nullopt;
        }
        return reply;
    };
    // The blocks start at registers 49 and 56. One that fails stays nullopt and is picked up by
    // the next pass.
    for (int channel = 0; channel < 2; ++channel) {
        if (f.params[std::size_t(channel)])
            continue;
        if (const auto reply = read(Function::ReadHolding, config::ParamBlockStart(channel),
                                    config::Address::ParamBlockSize, config::Waits::Read, ReplyEcho::Always)) {
            std::array<quint16, 7> values{};
            for (int k = 0; k < 7; ++k)
                values[std::size_t(k)] = RegisterAt(*reply, k);
            f.params[std::size_t(channel)] = values;
        }
    }
    if (!f.recordStart) {
        if (const auto reply = read(Function::ReadHolding, config::Address::RecordStart, config::Address::TimeBlockSize,
                                    config::Waits::Read, ReplyEcho::Always)) {
            std::array<quint16, 4> values{};
            for (int k = 0; k < 4; ++k)
                values[std::size_t(k)] = RegisterAt(*reply, k);
            f.recordStart = values;
        }
    }
    if (!f.interval) {
        if (const auto reply =
                read(Function::ReadHolding, config::Address::Interval, 1, config::Waits::Read, ReplyEcho::Always))
            f.interval = RegisterAt(*reply, 0);
    }
    const int registers = records::LoopBlockRegisters;
    if (!f.firstBlock) {
        // Unlike the parts above, this one is read with ReadInput, waits according to its register
        // count, and is kept as plain data bytes instead of register values.
        if (const auto reply =
                read(Function::ReadInput, 0, registers, records::BlockWaitMs(registers), ReplyEcho::WhenCrcOk))
            f.firstBlock = ReplyData(*reply);
    }
    return f;
}

// ---- a search try ---------------------------------------------------------------------------------

ProbeResult RecorderDevice::probe(int station, int timeoutMs, bool retry)
{
    ProbeResult r;
    // Tested before anything is connected or sent, so an unusable station number leaves the link
    // untouched.
    if (!StationAddress::OnWire(station)) {
        r.error = LinkError::BadArgument;
        return r;
    }
    const QByteArray frame = BuildRead(quint8(station), Function::ReadHolding, records::Address::RecordCount, 1);
    // The lambda writes into the local r while request() runs, so the connection must not outlive
    // this call.
    const auto timed = connect(&m_link, &Link::exchangeTimed, this, [&r](const ExchangeTiming &e) {
        r.replyMs = e.replyMs;
        r.discarded = e.discarded;
        r.sentNs = e.sentNs;
    });
    if (m_link.startOperation()) {
        // Lives to the end of this block, so the session's timing is back before the reply is
        // judged.
        FastForTry fast(m_link);
        r.frame = frame;
        if (retry)
            m_link.markRetry();
        r.reply = m_link.request(frame, timeoutMs);
    }
    // Without this, the next exchange on the link would write into an r that no longer exists.
    disconnect(timed);
    // The frame is filled in only once the operation has started. An empty one therefore means
    // nothing was sent and there is no reply to classify.
    if (r.frame.isEmpty())
        return r;
    r.error = ClassifyReply(frame, r.reply);
    // The count is taken only from a whole reply; otherwise it keeps its initial state and error
    // tells why.
    if (r.error == LinkError::None)
        r.recordCount = RegisterAt(r.reply, 0);
    return r;
}

records::RunSetup RecorderDevice::runSetup()
{
    records::RunSetup s;
    // Link and line are pointers to this device's own objects, so the device must outlive the run
    // that uses them.
    s.link = &m_link;
    s.line = &line();
    s.station = m_station;
    // Read at this moment: call runSetup after setTiming if the run is to use the new pause.
    s.pauseMs = m_link.timing().pagePauseMs;
    return s;
}

} // namespace qd::device
