/*
 * Computes the demo readings from the time alone, with no stored state, so asking again for the
 * same moment gives the same value.
 */
#include "DemoSignal.h"

#include <QtMath>

namespace qd::sim {

namespace {
// Repeatable noise of -amplitude..amplitude hundredths for a second of time.
int noise(qint64 second, int salt, int amplitude)
{
    // The unsigned products wrap on purpose-free terms defined by C++. The salt gives each channel
    // its own noise; amplitude 8 takes the remainder by 17, 0..16, down to -8..8.
    quint32 x = quint32(second) * 2654435761u ^ quint32(salt) * 40503u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return int(x % quint32(2 * amplitude + 1)) - amplitude;
}
} // namespace

int DemoTemperature(const QDateTime &time)
{
    const QTime t = time.time();
    const double hours = t.hour() + t.minute() / 60.0 + t.second() / 3600.0;
    // The cosine peaks at 15:00 with 26 degrees and is lowest at 3:00 with 18.
    const double celsius = 22.0 + 4.0 * qCos(2.0 * M_PI * (hours - 15.0) / 24.0);
    return qRound(celsius * 100.0) + noise(time.toSecsSinceEpoch(), 1, 8);
}

int DemoMoisture(const QDateTime &time, const QDateTime &epoch)
{
    const double hoursSince = epoch.msecsTo(time) / 3'600'000.0;
    // Ten hours after epoch this is 39 %, so 3900. The noise comes after the limits and can pass
    // them by 0.04.
    const double percent = qBound(5.0, 40.0 - 0.1 * hoursSince, 95.0);
    return qRound(percent * 100.0) + noise(time.toSecsSinceEpoch(), 2, 4);
}

int DemoVoltage1(int temperature)
{
    // 26 degrees is 2600, which gives 352 + 1040 = 1392; the limits keep the result within 16
    // bits.
    return qBound(0, 352 + temperature * 40 / 100, 65535);
}

int DemoVoltage2(int moisture)
{
    return qBound(0, 500 + moisture * 30 / 100, 65535);
}

} // namespace qd::sim
