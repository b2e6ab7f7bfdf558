#pragma once
// The recorder as one object: it owns the link (the transaction cycle on the port) and
// the line scheduler that gives the line to one exchange at a time, and offers the
// recorder's operations as typed calls, numbers in and numbers out, no box texts. Each
// call is one operation of the transaction cycle (or its fixed sequence) and asks the
// station source for the address as its frames are built, so an address changed while
// the call waited for the line is the one used. A call runs on the line at once; the
// front ends hand their work to submit(), which runs it when the line is free.
//
// The results say what the front ends need to keep their boxes as the recorder's
// program kept them: sent or not (port closed, no address), the reply itself (short
// replies fill what they hold, exception replies are told apart by the decoders), the
// decoded numbers.
#include "Fingerprint.h"
#include "config/Calibration.h"
#include "config/ClockDevice.h"
#include "config/ParamDevice.h"
#include "config/RecordInterval.h"
#include "live/ReadModule.h"
#include "live/StartMonitor.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
#include "modbus/Writers.h"
#include "records/BlockReader.h"
#include "records/Counters.h"
#include "records/RecordRun.h"

#include <QObject>
#include <array>
#include <optional>

namespace qd {
class SerialPort;
}

namespace qd::device {

struct RecordCountRead {
    bool sent = false; // false: the port was closed, or there was no address
    QByteArray reply;
    std::optional<quint16> count;
};

// The recorder's clock against the computer's, read as "读时钟" reads it.
struct ClockDriftRead {
    bool sent = false;
    std::optional<qint64> drift; // recorder minus computer, seconds; none without a usable time
};

struct ClearCountResult {
    WriteResult count; // register 38 set to 0
    WriteResult coil;  // coil 3 on
    bool noStation = false;
};

// One try of the recorder search: the record count read of a station with its own wait.
struct ProbeResult {
    QByteArray frame; // empty when nothing was sent (port closed)
    QByteArray reply;
    double replyMs = -1;  // from sending to the last reply byte; -1 when nothing came
    QByteArray discarded; // bytes of an earlier try still coming in, dropped before this one
    qint64 sentNs = 0;    // the clock in force when the frame went out
    LinkError error = LinkError::PortClosed;
    std::optional<quint16> recordCount; // a complete, matching reply's value
};

class RecorderDevice : public QObject {
    Q_OBJECT
public:
    explicit RecorderDevice(QObject *parent = nullptr);

    // The port the link talks to (not owned), and the link's timing.
    void setPort(SerialPort *port);
    SerialPort *port() const;
    bool portOpen() const;
    void setTiming(const LinkTiming &timing);
    const LinkTiming &timing() const;

    // Where the address of each frame comes from: asked as the frame is built; nullopt
    // means no usable address, and that frame (and the operation's later ones) is not sent.
    void setStationSource(records::StationSource source);
    void setStation(int station); // a fixed address
    std::optional<int> station() const;
    const records::StationSource &stationSource() const { return m_station; }

    // The transaction cycle's signals (the echo boxes, the monitor, the statistics listen
    // to them) and the scheduler of the line.
    Link &link() { return m_link; }
    LineScheduler &line() { return m_sharedLine ? *m_sharedLine : m_line; }
    // Recorders on one line take turns on it: a device given the scheduler of another on
    // the same port runs its work there, one exchange at a time with the other's (not
    // owned; nullptr: its own again).
    void shareLine(LineScheduler *line) { m_sharedLine = line; }
    LineScheduler::Outcome submit(LineScheduler::Unit unit,
                                  LineScheduler::Origin origin = LineScheduler::Origin::Button);

    // ---- the record counters
    // "读记录信息": register 38, then 39 and 40, in one operation.
    records::RecordInfo readRecordInfo();
    // Register 38 alone (wait 200 ms): the harmless read of the statistics.
    RecordCountRead readRecordCount();
    // The hidden "读指针": 39 and 40, wait 300 ms.
    records::RecordInfo readPointer();
    // "清指针": registers 39 and 40 set to 0 (function 16, wait 200 ms); the reply shown.
    WriteResult clearPointer();
    // "清条数": register 38 set to 0 (the reply shown), then coil 3 on; the address is
    // asked for before each write.
    ClearCountResult clearCount();
    // "手动记录": coil 0 on.
    WriteResult manualRecord();

    // ---- the clock and the record start time (BCD time blocks: config::ClockBlock(),
    // config::RecordStartBlock())
    config::TimeReadResult readTimeBlock(const config::TimeBlockAddresses &block);
    // Registers block.write + 3 down to block.write (the year first), each followed by a
    // further 500 ms pause, then the coil switched on: one sequence of about 4.3 s to one
    // address, never split. A register write the recorder does not echo ends it there,
    // without the coil, so the coil never applies a half-written block (a broadcast is
    // never answered and goes on). Returns the last write sent: the coil when all went
    // through, else the register that failed; nothing is sent when the port is closed.
    WriteResult writeTimeBlock(const config::TimeBlockAddresses &block, const config::TimeBlockBytes &bytes);
    config::TimeReadResult readClock() { return readTimeBlock(config::ClockBlock()); }
    // readClock() and the computer's time when the reply came: how far the recorder is off.
    ClockDriftRead readClockDrift();
    WriteResult writeClock(const config::TimeBlockBytes &bytes) { return writeTimeBlock(config::ClockBlock(), bytes); }

    // ---- the recording interval (register 45, seconds)
    config::IntervalRead readInterval();
    // Function 6 to register 45, wait 500 ms.
    WriteResult writeInterval(quint16 seconds);

    // ---- a channel's parameter block (0 or 1: registers 49.. or 56..)
    config::ParamRead readParams(int channel);
    // Function 16, the seven registers, wait 200 ms; the reply goes to the reply box.
    WriteResult writeParams(int channel, const config::ParamValues &values);

    // ---- the calibration voltage of a channel (register 8 + channel)
    config::VoltageRead readVoltage(int channel);

    // ---- live values: the request as the operator describes it (its station is the
    // source's), the channels' divisors; afterWait runs once the wait is over.
    live::LiveRead readLive(live::LiveRequest request, const std::array<int, live::kChannels> &divisors,
                            const std::function<void()> &afterWait = {});
    live::StartMonitorValues readStartMonitor();

    // ---- the record memory
    records::BlockReply readRecordBlock(const records::BlockRange &block);

    // ---- single registers and coils, addresses and values as numbers (0 .. 65535), split
    // into the writers' bytes: function 6 (wait 500 ms), function 5 (wait 300 ms).
    WriteResult writeRegister(int address, int value);
    WriteResult writeCoil(int coil, bool on);

    // ---- what tells one recorder's memory from another's
    Fingerprint fingerprint();
    // Reads only the parts known lacks (a part that did not come back, or block 0 a
    // download has read already) and returns known completed. A part that does not come
    // back is asked again, up to attempts times in all, after a read's wait so a late reply
    // passes first.
    Fingerprint fingerprint(const Fingerprint &known, int attempts = 1);

    // ---- one try of the recorder search at the station given: fast timing (a complete
    // reply ends the wait) whatever the link's, waiting at most timeoutMs; retry: a station
    // tried again (the statistics count it).
    ProbeResult probe(int station, int timeoutMs, bool retry = false);

    // A download run's access to the recorder: the link, the line, the station source
    // and the pause between the blocks of a page loop.
    records::RunSetup runSetup();

private:
    template <typename Result, typename Call> Result withStation(Call call);
    Fingerprint fingerprintOnce(const Fingerprint &known);

    Link m_link;
    LineScheduler m_line;
    LineScheduler *m_sharedLine = nullptr;
    records::StationSource m_station;
};

} // namespace qd::device
