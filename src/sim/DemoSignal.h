#pragma once
// The curves the simulated recorder measures: a daily temperature cycle on channel 1
// and a slowly drying soil on channel 2, in hundredths, with a little sensor noise.
#include <QDateTime>

namespace qd::sim {

// Air temperature: about 18 degrees before dawn, 26 degrees at three in the afternoon.
int DemoTemperature(const QDateTime &time);

// Soil moisture in percent: 40 % at epoch, drying by about 0.1 % an hour (wetter before).
int DemoMoisture(const QDateTime &time, const QDateTime &epoch);

// Raw voltage readings that go with the values (calibration inputs).
int DemoVoltage1(int temperature);
int DemoVoltage2(int moisture);

} // namespace qd::sim
