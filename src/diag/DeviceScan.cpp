/*
 * Walks a plan of ports, rates and stations one probe at a time. next() hands runTry() to the
 * device's line scheduler, and runTry() posts next() back through the event loop until the steps
 * and the retries run out or a stop is asked for, when finish() restores the port. m_index numbers
 * the planned steps, m_retries holds extra tries that go first, and m_done and m_total drive the
 * progress and must change together with them. Replies seen in a try feed back into the margin,
 * the retries, the notes and the findings.
 */
#include "DeviceScan.h"

#include "device/RecorderDevice.h"
#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "modbus/SerialPort.h"
#include "modbus/StationAddress.h"

#include <QTimer>
#include <cmath>
#include <utility>

namespace qd::diag {

namespace {

// Tries remembered at a rate, to know a late answer by its station.
constexpr int kRecentTries = 8;
// A try's reply: station, 3, 2, the record count, CRC.
constexpr int kProbeReplyLength = 7;
// A good reply this far into its try's wait came only just in time: the margin grows.
constexpr double kNearlyLateShare = 0.8;

// A try's request and reply on the wire.
double ProbeWireMs(qint32 baud, const LineFormat &format)
{
    // 8 request bytes and 7 reply bytes: at 9600 baud and 10 bits per character, 150 bits take
    // 15.6 ms. A rate of 0 or less counts as 9600, so the division holds.
    return (8 + kProbeReplyLength) * format.bitsPerChar() * 1000.0 / (baud > 0 ? baud : 9600);
}

// The stations whose complete answer to a try (the record count read, or an exception
// reply to it) is somewhere in the bytes.
QList<int> AnswersIn(const QByteArray &bytes)
{
    QList<int> stations;
    // Slides over the bytes one at a time, so a frame is found behind noise or a cut-off frame.
    // Only a matching CRC makes a candidate count; the function and length bytes alone could be
    // chance.
    for (int at = 0; at + kExceptionReplyLength <= bytes.size(); ++at) {
        const quint8 function = quint8(bytes[at + 1]);
        int length = 0;
        if (function == Function::ReadHolding && quint8(bytes[at + 2]) == 2)
            length = kProbeReplyLength;
        else if (function == (Function::ReadHolding | Function::ExceptionBit))
            length = kExceptionReplyLength;
        if (length == 0 || at + length > bytes.size() || !ReplyCrcOk(bytes.mid(at, length)))
            continue;
        stations << quint8(bytes[at]);
        // With the loop's own increment this lands on the byte after the frame, so its content is
        // not searched for another one.
        at += length - 1;
    }
    return stations;
}

} // namespace

QList<qint32> ScanBaudOrder(qint32 saved)
{
    QList<qint32> order;
    // A saved rate goes first even if the list lacks it; 19200 gives 19200, 9600, 4800 and so on,
    // with no rate twice.
    if (saved > 0)
        order << saved;
    for (qint32 b : {9600, 19200, 4800, 38400, 57600, 115200, 2400, 1200})
        if (!order.contains(b))
            order << b;
    return order;
}

QList<LineFormat> ScanFormats(bool all)
{
    if (!all)
        return {LineFormat{}};
    return {LineFormat{}, LineFormat{Parity::Even, 1}, LineFormat{Parity::Odd, 1}, LineFormat{Parity::None, 2}};
}

int ScanTryTimeoutMs(qint32 baud, const LineFormat &format, int marginMs)
{
    // At 9600 baud, 10 bits per character and the starting margin of 25 ms: 15.6 is rounded up to
    // 16, giving 41 ms.
    return qMin(kMaxTryTimeoutMs, int(std::ceil(ProbeWireMs(baud, format))) + marginMs);
}

int AdaptedMarginMs(double replyEndMs, qint32 baud, const LineFormat &format)
{
    // A reply ending 60 ms after its request at 9600 baud (15.6 ms on the wire) leaves a
    // turnaround of 44.4 ms; 1.5 times that plus 10 is 76.6, rounded up to a margin of 80 ms. A
    // reply faster than the computed wire time counts as turnaround 0.
    const double turnaround = qMax(0.0, replyEndMs - ProbeWireMs(baud, format));
    return qMax(kScanMarginMs, int(std::ceil((1.5 * turnaround + 10) / 5)) * 5);
}

int SuggestedTryTimeoutMs(double lateMs)
{
    // 63 ms late gives 126, rounded up to 130 ms; the result stays within the limits start()
    // accepts for a plan's own wait.
    return qBound(kMinTryTimeoutMs, int(std::ceil(2 * lateMs / 10.0)) * 10, kMaxTryTimeoutMs);
}

DeviceScan::DeviceScan(device::RecorderDevice *device, QObject *parent) : QObject(parent), m_device(device) {}

int DeviceScan::ratesPerPort() const
{
    return int(m_plan.bauds.size() * m_plan.formats.size());
}

int DeviceScan::stationsPerRate() const
{
    return m_plan.lastStation - m_plan.firstStation + 1;
}

qint32 DeviceScan::baudOf(int rateIndex) const
{
    // The formats vary fastest: with 2 formats, rate indexes 0 and 1 are the first baud rate and 2
    // and 3 the second. formatOf() must split the index the same way.
    return m_plan.bauds.at(rateIndex / int(m_plan.formats.size()));
}

LineFormat DeviceScan::formatOf(int rateIndex) const
{
    return m_plan.formats.at(rateIndex % int(m_plan.formats.size()));
}

DeviceScan::Step DeviceScan::stepAt(int index) const
{
    // Ports are the outer loop, then rates, then stations. With 2 rates and stations 1 to 10 a
    // port has 20 steps, so index 27 is port 1, rate 0, station 8. Calling it needs a plan that
    // start() has checked, since an empty one would divide by zero.
    const int perPort = ratesPerPort() * stationsPerRate();
    const int port = index / perPort;
    const int inPort = index % perPort;
    return {m_plan.ports.isEmpty() ? -1 : port, inPort / stationsPerRate(),
            m_plan.firstStation + inPort % stationsPerRate()};
}

bool DeviceScan::start(const ScanPlan &plan)
{
    if (m_running || !m_device || !m_device->port())
        return false;
    if (plan.bauds.isEmpty() || plan.formats.isEmpty() || !StationAddress::Unicast(plan.firstStation) ||
        !StationAddress::Unicast(plan.lastStation) || plan.firstStation > plan.lastStation ||
        (plan.tryTimeoutMs != 0 && (plan.tryTimeoutMs < kMinTryTimeoutMs || plan.tryTimeoutMs > kMaxTryTimeoutMs)))
        return false;
    m_plan = plan;
    m_running = true;
    m_stopping = false;
    m_done = 0;
    m_index = 0;
    // -2 stands for no port at all, because -1 already means the link's port as it is. The same
    // holds for the other port indexes reset here.
    m_openPortIndex = -2;
    m_foundAtRate = -1;
    m_foundPortIndex = -2;
    m_findings.clear();
    m_notes.clear();
    m_covered.clear();
    m_retries.clear();
    m_recent.clear();
    m_recentPort = -2;
    m_recentRate = -1;
    m_retried.clear();
    m_redoing = false;
    m_marginMs = kScanMarginMs;
    m_marginPort = -2;
    m_widened = false;
    m_steps = int(qMax<qsizetype>(1, plan.ports.size())) * ratesPerPort() * stationsPerRate();
    m_total = m_steps;
    SerialPort *port = m_device->port();
    // Taken before the first try touches the port; giveBackBetweenTries() and finish() restore
    // from these values.
    m_savedNumber = port->portNumber();
    m_savedBaud = port->baudRate();
    m_savedFormat = port->lineFormat();
    m_savedOpen = port->isOpen();
    emit progress(0, m_total, msLeft());
    next();
    return true;
}

void DeviceScan::stop()
{
    // Only sets a flag: a try under way completes, and next() then goes to finish(), which emits
    // finished(true).
    if (m_running)
        m_stopping = true;
}

bool DeviceScan::cut(const Step &step) const
{
    // Compares the port too, so a rate found on one port does not cut the rates of the next.
    return m_plan.stopAtFirstRate && m_foundAtRate >= 0 && step.portIndex == m_foundPortIndex &&
           step.rateIndex != m_foundAtRate;
}

qint64 DeviceScan::msLeft() const
{
    qint64 ms = 0;
    const int perRate = stationsPerRate();
    for (int i = m_index; i < m_steps;) {
        // Goes rate by rate, not step by step: the first round takes the stations left at the
        // current rate (at station 4 of 1 to 10, n is 7), the later ones whole rates. Each try is
        // charged its full wait, with the margin as it is now.
        const Step s = stepAt(i);
        const int n = qMin(perRate - (s.station - m_plan.firstStation), m_steps - i);
        if (!cut(s))
            ms += qint64(n) * timeoutFor(s.rateIndex);
        i += n;
    }
    for (const Retry &r : m_retries)
        ms += r.timeoutMs;
    return ms;
}

int DeviceScan::timeoutFor(int rateIndex) const
{
    if (m_plan.tryTimeoutMs > 0)
        return m_plan.tryTimeoutMs;
    return ScanTryTimeoutMs(baudOf(rateIndex), formatOf(rateIndex), m_marginMs);
}

void DeviceScan::adaptMargin(const Step &step, double replyEndMs)
{
    if (m_plan.tryTimeoutMs > 0)
        return;
    const int margin = AdaptedMarginMs(replyEndMs, baudOf(step.rateIndex), formatOf(step.rateIndex));
    // The margin only grows here, so a fast recorder does not shorten the wait a slower one needs.
    // Once the wait has reached the maximum, a larger margin would change nothing.
    if (margin > m_marginMs && timeoutFor(step.rateIndex) < kMaxTryTimeoutMs) {
        m_marginMs = margin;
        m_widened = true;
    }
}

void DeviceScan::noteWidened(const Step &step)
{
    // The exchange clears the flag even when no note is made, so a widening is not reported later
    // for another port.
    if (!std::exchange(m_widened, false) || m_index >= m_steps || stepAt(m_index).portIndex != step.portIndex)
        return; // no further try on the port waits it
    const Step next = stepAt(m_index);
    SerialPort *port = m_device->port();
    ScanNote n;
    n.kind = ScanNote::Kind::Widened;
    n.comNumber = port->portNumber();
    n.device = port->deviceName();
    n.baud = baudOf(next.rateIndex);
    n.format = formatOf(next.rateIndex);
    n.fromStation = next.station;
    n.timeoutMs = timeoutFor(next.rateIndex);
    m_notes << n;
}

void DeviceScan::next()
{
    if (!m_running)
        return;
    // Retries still waiting keep the search alive after the last planned step, as a late station
    // may be found only then. A stop drops them.
    if (m_stopping || (m_index >= m_steps && m_retries.empty())) {
        finish();
        return;
    }
    m_device->submit([this] { runTry(); });
}

bool DeviceScan::preparePort(int portIndex)
{
    // The outcome is remembered for the port, so one that failed to open is not opened again for
    // every station. Setting m_openPortIndex to -2 elsewhere forces a fresh opening.
    if (portIndex == m_openPortIndex)
        return m_portUsable;
    m_openPortIndex = portIndex;
    // Coming back to the port where stations answered keeps its rate, so the cut stays in force
    // after a reopening.
    if (portIndex != m_foundPortIndex)
        m_foundAtRate = -1;
    SerialPort *port = m_device->port();
    // A plan without ports (-1) keeps the port as it is and opens it only if it is closed.
    if (portIndex >= 0) {
        port->close();
        port->setPortNumber(m_plan.ports.at(portIndex));
    }
    m_portUsable = port->isOpen() || port->open();
    if (!m_portUsable)
        emit portFailed(port->portNumber());
    return m_portUsable;
}

void DeviceScan::skipRestOfPort(int portIndex)
{
    const int perPort = ratesPerPort() * stationsPerRate();
    // The end is the first step of the next port; -1 counts as port 0, the only one such a plan
    // has.
    const int end = (qMax(0, portIndex) + 1) * perPort;
    // Tries cut when stations answered are off the total already; the others count as done.
    m_redoing = false;
    for (; m_index < end; ++m_index)
        if (!cut(stepAt(m_index)))
            ++m_done;
}

void DeviceScan::runTry()
{
    // Checked again because a stop can come while this unit waits for the line.
    if (!m_running || m_stopping || (m_index >= m_steps && m_retries.empty())) {
        QTimer::singleShot(0, this, &DeviceScan::next);
        return;
    }
    // A station tried again comes before the search goes on.
    const bool again = !m_retries.empty();
    const Retry planned = again ? m_retries.front() : Retry{stepAt(m_index), 0};
    if (again)
        m_retries.pop_front();
    const Step step = planned.step;
    // A retry that can't be made counts as one try done and leaves m_index alone; a planned step
    // takes the rest of its port with it.
    const auto skipped = [&] {
        if (again)
            ++m_done;
        else
            skipRestOfPort(step.portIndex);
        emit progress(m_done, m_total, msLeft());
        QTimer::singleShot(0, this, &DeviceScan::next);
    };
    // A cut step also skips to the end of the port: rates are walked in order, so the steps left
    // there belong to rates that are cut as well. Retries are exempt from the cut.
    if (!preparePort(step.portIndex) || (!again && cut(step))) {
        skipped();
        return;
    }
    SerialPort *port = m_device->port();
    if (!port->isOpen()) {
        // The port went away under the search (an adapter pulled out): its tries end here.
        m_openPortIndex = -2;
        emit portFailed(port->portNumber());
        m_retries.clear();
        skipped();
        return;
    }
    const qint32 baud = baudOf(step.rateIndex);
    const LineFormat format = formatOf(step.rateIndex);
    if (port->baudRate() != baud)
        port->setBaudRate(baud);
    if (!(port->lineFormat() == format))
        port->setLineFormat(format);
    if (step.portIndex != m_marginPort) {
        // Another line, other recorders: the margin starts anew.
        m_marginPort = step.portIndex;
        m_marginMs = kScanMarginMs;
    }
    // Late answers are matched by station alone, so tries from another port or rate must not stay
    // in the list. A station may also be retried anew at the new rate.
    if (step.portIndex != m_recentPort || step.rateIndex != m_recentRate) {
        m_recent.clear();
        m_retried.clear();
        m_recentPort = step.portIndex;
        m_recentRate = step.rateIndex;
    }

    const int timeoutMs = again ? planned.timeoutMs : timeoutFor(step.rateIndex);
    const device::ProbeResult probe = m_device->probe(step.station, timeoutMs, again || m_redoing);
    // replyMs is -1 when nothing came; the lower bound keeps the end from falling before the
    // sending.
    const qint64 replyEndNs = probe.sentNs + qint64(qMax(0.0, probe.replyMs) * 1e6);
    const bool disturbed = recogniseLate(step, probe.reply, replyEndNs, probe.discarded, probe.sentNs);
    // Added after recogniseLate(), so dropped bytes from this same station are measured from its
    // earlier try, not from the one just sent.
    m_recent.append({step.station, probe.sentNs});
    if (m_recent.size() > kRecentTries)
        m_recent.removeFirst();
    if (probe.recordCount) {
        // A retry leaves m_index on a step not tried yet; a planned try is itself at m_index, so
        // the untried steps begin one further.
        addFinding(step, *probe.recordCount, probe.replyMs, again, again ? m_index : m_index + 1);
        // With a wait of 41 ms the limit is 32.8 ms: a reply at 35 ms raises the margin from 25 to
        // 40 ms and the next waits at 9600 baud to 56 ms.
        if (!again && probe.replyMs > kNearlyLateShare * timeoutMs)
            adaptMargin(step, probe.replyMs); // only just in time: the next as slow would be late
    } else if (!disturbed && !probe.reply.isEmpty() && AnswersIn(probe.reply).isEmpty())
        noteUnreadable(step);
    if (!probe.discarded.isEmpty() && AnswersIn(probe.discarded).isEmpty())
        noteUnreadable(step);
    giveBackBetweenTries();
    ++m_done;
    if (!again) {
        cover(step);
        // A step is made again at most once: if the second try is disturbed too, the search moves
        // on. The repeat is an extra try, hence the larger total, and m_index stays where it is.
        if (disturbed && !m_redoing) {
            // A late reply ran into this try: it is made again after the late station's.
            m_redoing = true;
            ++m_total;
        } else {
            m_redoing = false;
            ++m_index;
        }
    }
    noteWidened(step);
    emit progress(m_done, m_total, msLeft());
    // The next try starts from the event loop, not inside this unit.
    QTimer::singleShot(0, this, &DeviceScan::next);
}

bool DeviceScan::recogniseLate(const Step &step, const QByteArray &reply, qint64 replyEndNs, const QByteArray &dropped,
                               qint64 droppedNs)
{
    bool inReply = false;
    const auto look = [&](const QByteArray &bytes, qint64 arrivedNs, bool isReply) {
        for (int station : AnswersIn(bytes)) {
            if (isReply && station == step.station)
                continue; // the try's own answer
            // Searched from the newest try back, so a station tried twice is measured from its
            // latest request.
            auto tried = std::find_if(m_recent.crbegin(), m_recent.crend(),
                                      [station](const Tried &t) { return t.station == station; });
            if (tried == m_recent.crend())
                continue; // not one of the tries at this rate
            // Only bytes in the reply disturb the try; dropped ones were cleared before its frame
            // went out.
            inReply = inReply || isReply;
            const double lateMs = (arrivedNs - tried->sentNs) / 1e6;
            adaptMargin(step, lateMs);
            SerialPort *port = m_device->port();
            auto note = std::find_if(m_notes.begin(), m_notes.end(), [&](const ScanNote &n) {
                return n.kind == ScanNote::Kind::Late && n.station == station && n.comNumber == port->portNumber() &&
                       n.baud == baudOf(step.rateIndex) && n.format == formatOf(step.rateIndex);
            });
            // Computed after adaptMargin(), so the retry waits at least 10 ms longer than a normal
            // try does now, up to the maximum.
            const int retryMs =
                qMax(SuggestedTryTimeoutMs(lateMs), qMin(kMaxTryTimeoutMs, timeoutFor(step.rateIndex) + 10));
            if (note == m_notes.end()) {
                ScanNote n;
                n.kind = ScanNote::Kind::Late;
                n.comNumber = port->portNumber();
                n.device = port->deviceName();
                n.baud = baudOf(step.rateIndex);
                n.format = formatOf(step.rateIndex);
                n.station = station;
                n.lateMs = lateMs;
                n.suggestedTimeoutMs = retryMs;
                m_notes << n;
            } else if (lateMs > note->lateMs) {
                // One note per station, port, rate and format; it keeps the worst delay and the
                // longest suggested wait.
                note->lateMs = lateMs;
                note->suggestedTimeoutMs = qMax(note->suggestedTimeoutMs, retryMs);
            }
            // Once, with a wait long enough for it.
            if (!m_retried.contains(station)) {
                m_retried.insert(station);
                m_retries.push_back({Step{step.portIndex, step.rateIndex, station}, retryMs});
                ++m_total;
            }
        }
    };
    // The dropped bytes came before this try's frame went out, so its sending time serves as their
    // arrival and the delay is an upper estimate.
    look(dropped, droppedNs, false);
    look(reply, replyEndNs, true);
    return inReply;
}

void DeviceScan::noteUnreadable(const Step &step)
{
    SerialPort *port = m_device->port();
    for (ScanNote &n : m_notes) {
        if (n.kind == ScanNote::Kind::Unreadable && n.comNumber == port->portNumber() &&
            n.baud == baudOf(step.rateIndex) && n.format == formatOf(step.rateIndex)) {
            ++n.tries;
            return;
        }
    }
    ScanNote n;
    n.kind = ScanNote::Kind::Unreadable;
    n.comNumber = port->portNumber();
    n.device = port->deviceName();
    n.baud = baudOf(step.rateIndex);
    n.format = formatOf(step.rateIndex);
    n.tries = 1;
    m_notes << n;
}

void DeviceScan::cover(const Step &step)
{
    SerialPort *port = m_device->port();
    const qint32 baud = baudOf(step.rateIndex);
    const LineFormat format = formatOf(step.rateIndex);
    // Steps run in station order within a rate, so comparing with the last entry is enough to grow
    // a range; a repeated station changes nothing.
    if (!m_covered.isEmpty()) {
        ScanCovered &last = m_covered.last();
        if (last.comNumber == port->portNumber() && last.baud == baud && last.format == format) {
            last.firstStation = qMin(last.firstStation, step.station);
            last.lastStation = qMax(last.lastStation, step.station);
            return;
        }
    }
    m_covered << ScanCovered{port->portNumber(), port->deviceName(), baud, format, step.station, step.station};
}

void DeviceScan::addFinding(const Step &step, int recordCount, double replyMs, bool late, int nextIndex)
{
    SerialPort *port = m_device->port();
    for (const ScanFinding &f : std::as_const(m_findings))
        if (f.comNumber == port->portNumber() && f.baud == baudOf(step.rateIndex) &&
            f.format == formatOf(step.rateIndex) && f.station == step.station)
            return; // found already
    ScanFinding f;
    f.comNumber = port->portNumber();
    f.device = port->deviceName();
    f.baud = baudOf(step.rateIndex);
    f.format = formatOf(step.rateIndex);
    f.station = step.station;
    f.recordCount = recordCount;
    f.replyMs = replyMs;
    f.late = late;
    m_findings << f;
    // Runs for the first finding on a port, so the cut tries leave the total once. The rate must
    // be set before the loop because cut() reads it. With 3 rates of 10 stations and a find at
    // index 3, indexes 10 to 29 go, 20 tries.
    if (m_foundAtRate < 0 || m_foundPortIndex != step.portIndex) {
        // Recorders on one line share its rate: the port's other rates are not tried.
        m_foundAtRate = step.rateIndex;
        m_foundPortIndex = step.portIndex;
        for (int i = nextIndex; i < m_steps && stepAt(i).portIndex == step.portIndex; ++i)
            if (cut(stepAt(i)))
                --m_total;
    }
    emit found(f);
}

// Work of the window that runs between two tries (a button's read, a timer tick) finds
// the line as the operator set it: the rate and format go back after every try, and the
// port too when work is waiting for the line.
void DeviceScan::giveBackBetweenTries()
{
    SerialPort *port = m_device->port();
    if (!port)
        return;
    if (port->baudRate() != m_savedBaud)
        port->setBaudRate(m_savedBaud);
    if (!(port->lineFormat() == m_savedFormat))
        port->setLineFormat(m_savedFormat);
    // Without waiting work the searched port stays open for the next try.
    if (m_device->line().queued() > 0 && !m_plan.ports.isEmpty() && port->portNumber() != m_savedNumber) {
        port->close();
        port->setPortNumber(m_savedNumber);
        if (m_savedOpen)
            port->open();
        m_openPortIndex = -2; // the next try opens its port again
    }
}

void DeviceScan::finish()
{
    // The port goes back to what it was, through the line like every change of it.
    const bool stopped = m_stopping;
    // Cleared before the unit is handed over, so running() is already false when finished() is
    // emitted; the reason is kept in stopped.
    m_running = false;
    m_stopping = false;
    m_device->submit([this, stopped] {
        SerialPort *port = m_device->port();
        if (port) {
            if (!m_plan.ports.isEmpty() && port->portNumber() != m_savedNumber) {
                port->close();
                port->setPortNumber(m_savedNumber);
            }
            // The number, rate and format go back before the port is opened or closed to match its
            // earlier state, and finished() comes last, so its listeners find the port restored.
            port->setBaudRate(m_savedBaud);
            port->setLineFormat(m_savedFormat);
            if (m_savedOpen && !port->isOpen())
                port->open();
            else if (!m_savedOpen && port->isOpen())
                port->close();
        }
        emit finished(stopped);
    });
}

} // namespace qd::diag
