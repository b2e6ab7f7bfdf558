#pragma once
// The calibration assistant of channel 1: coefficient and offset from two calibration
// points, and the live voltage reads (register 8 + channel) that fill the voltage boxes.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qd {
class Link;
}

namespace qd::config {

struct CalibrationResult {
    QString coefficient; // floor(k * 1 000 000), k = dR / dV
    QString offset;      // floor(b * 100), b = R2 - V2 * k kept in single precision
};

// nullopt when V2 - V1 is not above 0 (the "除数不能为零" case).
std::optional<CalibrationResult> Calibrate(double v1, double v2, double r1, double r2);

// The message when the higher voltage is not above the lower one.
QString DivisorZeroMessage();

struct CalibrationOutcome {
    std::optional<CalibrationResult> result;
    QString message;       // why nothing was computed
    bool badInput = false; // a box was empty or not a number (otherwise: dV <= 0)
};

// The four boxes of channel 1's panel: V1 电压最小值, V2 电压最大值, R1 低温电阻值,
// R2 高温电阻值. An empty or non-numeric box gives a message naming it.
CalibrationOutcome CalibrateBoxes(const QString &v1, const QString &v2, const QString &r1, const QString &r2);

// The live voltage of a function-3 reply: only a reply whose byte 1 is 3 and which
// holds bytes 3 and 4; anything else leaves the box as it was.
std::optional<quint16> DecodeVoltage(const QByteArray &reply);

struct VoltageRead {
    bool sent = false;
    QByteArray reply;
    std::optional<quint16> value;
};

// Function 3, register 8 + channel, count 1, wait 200 ms; reply shown whatever it holds.
VoltageRead ReadVoltage(Link &link, int station, int channel);

} // namespace qd::config
