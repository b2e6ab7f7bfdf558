/*
 * Gives the register addresses their meaning: registerValue() computes live values, counters and
 * the clock when they are read and takes the rest from m_regs, and writeRegister() hands the
 * count, pointer and interval to their setters. The clock is kept as an offset from the
 * computer's, so it ticks without a timer. Writing a time block changes nothing else by itself;
 * applyClockSetting() and armStart() act on it when their coil is switched on.
 */
#include "Recorder.h"

#include "BcdTime.h"
#include "DemoSignal.h"
#include "SimLog.h"

// The holding registers: what each address reads as, which may be written, and the
// clock, interval and live values behind them.
namespace qd::sim {

namespace {

// A live register value as the live reading reads it back: above 40000 means negative.
quint16 liveRegister(int hundredths)
{
    // The range is -25535..40000; -50 becomes 65486 and 45000 is cut to 40000.
    const int v = qBound(40001 - 65536, hundredths, 40000);
    return quint16(v < 0 ? v + 65536 : v);
}

} // namespace

bool Recorder::registerWritable(int a)
{
    return (a >= Reg::RecordStart && a < Reg::RecordStart + Reg::TimeBlockSize) ||
           (a >= Reg::ClockSetting && a < Reg::ClockSetting + Reg::TimeBlockSize) || a == Reg::RecordCount ||
           a == Reg::Pointer || a == Reg::PointerHigh || a == Reg::Interval ||
           (a >= Reg::ParamsChannel1 && a < Reg::ParamsChannel2 + Reg::ParamBlockSize);
}

quint16 Recorder::registerValue(int a) const
{
    if (a < 0 || a >= Reg::Count)
        return 0;
    switch (a) {
    case Reg::LiveChannel1:
    case Reg::LiveChannel2:
        return liveRegister(liveValue(a - Reg::LiveChannel1));
    case Reg::LiveVoltage1:
    case Reg::LiveVoltage2: {
        const int channel = a - Reg::LiveVoltage1;
        if (m_fixedVoltage)
            return (*m_fixedVoltage)[channel];
        // Without fixed voltages the reading follows the live value, so setLiveValues() moves it
        // too.
        return quint16(channel == 0 ? DemoVoltage1(liveValue(0)) : DemoVoltage2(liveValue(1)));
    }
    case Reg::RecordCount:
        return quint16(m_count);
    case Reg::Pointer:
        // A pointer of 65536, a memory filled to its last byte, does not fit one word and reads as
        // 65535.
        return quint16(qMin(m_pointer, 0xFFFF));
    case Reg::PointerHigh:
        return 0;
    case Reg::Countdown:
        return quint16(countdown());
    case Reg::CountdownStep:
    case Reg::Interval:
        return quint16(m_interval);
    default:
        break;
    }
    if (a >= Reg::Clock && a < Reg::Clock + Reg::TimeBlockSize)
        return TimeBlock(clock())[a - Reg::Clock];
    return m_regs[a];
}

bool Recorder::writeRegister(int a, quint16 value)
{
    if (!registerWritable(a))
        return false;
    switch (a) {
    case Reg::RecordCount:
        setRecordCount(value);
        break;
    case Reg::Pointer:
        setPointer(value);
        break;
    case Reg::PointerHigh:
        break; // the memory is 64 KiB: the pointer needs no high word
    case Reg::Interval:
        setInterval(value);
        break;
    default:
        m_regs[a] = value;
        break;
    }
    return true;
}

QDateTime Recorder::clock() const
{
    const QDateTime now = QDateTime::currentDateTime().addMSecs(m_clockOffsetMs);
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

void Recorder::setClock(const QDateTime &time)
{
    // Due times are on the computer's clock, so this changes the stamps of coming records but not
    // when they are stored. Setting 11:30 at 12:00 gives an offset of -1800000 ms.
    m_clockOffsetMs = QDateTime::currentDateTime().msecsTo(time);
    qCInfo(lcSim) << "clock set to" << time.toString(Qt::ISODate);
    emit clockChanged(time);
}

bool Recorder::applyClockSetting()
{
    const QDateTime t = FromTimeBlock(&m_regs[Reg::ClockSetting]);
    if (!t.isValid()) {
        qCInfo(lcSim) << "clock setting is no valid time; clock unchanged";
        return false;
    }
    setClock(t);
    return true;
}

void Recorder::armStart()
{
    const QDateTime t = FromTimeBlock(&m_regs[Reg::RecordStart]);
    // A start that is invalid, past or just now leaves no wait. The timer is not restarted, so the
    // next record still comes at its tick.
    m_startAt = t.isValid() && t > clock() ? t : QDateTime();
    qCInfo(lcSim) << "recording starts" << (m_startAt.isValid() ? m_startAt.toString(Qt::ISODate) : "now");
}

int Recorder::countdown() const
{
    if (!m_startAt.isValid())
        return 0;
    return int(qBound(qint64(0), clock().secsTo(m_startAt), qint64(0xFFFF)));
}

void Recorder::setInterval(int seconds)
{
    // Interval 0 stops the timer while m_recording stays as it is, so a later nonzero interval can
    // start it again, a full interval from then.
    m_interval = qBound(0, seconds, 0xFFFF);
    restartTimer();
}

int Recorder::liveValue(int channel) const
{
    return liveValueAt(channel, clock());
}

int Recorder::liveValueAt(int channel, const QDateTime &time) const
{
    // Fixed values also go into stored records, not just the live registers; the mask keeps the
    // index inside the two-element array.
    if (m_fixedLive)
        return (*m_fixedLive)[channel & 1];
    return channel == 0 ? DemoTemperature(time) : DemoMoisture(time, m_signalEpoch);
}

void Recorder::setLiveValues(int channel1, int channel2)
{
    m_fixedLive = std::array<int, 2>{channel1, channel2};
}

void Recorder::setLiveVoltages(quint16 channel1, quint16 channel2)
{
    m_fixedVoltage = std::array<quint16, 2>{channel1, channel2};
}

void Recorder::followDemoSignal()
{
    m_fixedLive.reset();
    m_fixedVoltage.reset();
}

} // namespace qd::sim
