/*
 * Turns two calibration points typed as text into coefficient and offset texts, and reads a
 * channel's live voltage over the link. The boxes are parsed first, and the calculation runs only
 * when all four hold numbers. The voltage read is independent of it: one request, then the first
 * register of the reply.
 */
#include "Calibration.h"

#include "ConfigMap.h"
#include "RecordInterval.h"
#include "modbus/Frames.h"
#include "modbus/Link.h"
#include "text/TextNumber.h"

#include <array>
#include <cmath>

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::config::Calibration").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::config::Calibration)
};
} // namespace

namespace qd::config {

namespace {
// Floor rounds towards minus infinity, so -1.5 gives -2; format 'f' keeps large values out of
// exponent notation.
QString wholeText(double v)
{
    return QString::number(std::floor(v), 'f', 0);
}
} // namespace

// Points (0, 10) and (1000, 510) give k = 0.5 and b = 10, hence the texts 500000 and 1000.
std::optional<CalibrationResult> Calibrate(double v1, double v2, double r1, double r2)
{
    const double dR = r2 - r1;
    const double dV = v2 - v1;
    // Negated so that a NaN difference is refused along with zero and negative ones.
    if (!(dV > 0))
        return std::nullopt;
    const double k = dR / dV;
    // The intercept is kept in single precision before scaling, as the recorder's
    // program has always done; 9700 / -9400 for the 20000..22000 example depends on it.
    const float b = float(r2 - v2 * k);
    return CalibrationResult{wholeText(k * 1'000'000.0), wholeText(double(b) * 100.0)};
}

QString DivisorZeroMessage()
{
    return Tr::tr("除数不能为零");
}

CalibrationOutcome CalibrateBoxes(const QString &v1, const QString &v2, const QString &r1, const QString &r2)
{
    CalibrationOutcome out;
    // Same order as Calibrate's arguments; the first bad box in it is the one reported.
    const std::array<std::pair<const QString *, QString>, 4> boxes = {
        std::pair{&v1, Tr::tr("电压最小值")}, std::pair{&v2, Tr::tr("电压最大值")},
        std::pair{&r1, Tr::tr("低温电阻值")}, std::pair{&r2, Tr::tr("高温电阻值")}};
    std::array<double, 4> x{};
    for (int i = 0; i < 4; ++i) {
        const auto v = ReadNumber(*boxes[i].first);
        if (!v) {
            out.badInput = true;
            out.message = boxes[i].first->trimmed().isEmpty()
                              ? Tr::tr("“%1”不能为空，无法计算参数。").arg(boxes[i].second)
                              : Tr::tr("“%1”必须是数字，无法计算参数。").arg(boxes[i].second);
            return out;
        }
        x[i] = *v;
    }
    out.result = Calibrate(x[0], x[1], x[2], x[3]);
    if (!out.result)
        out.message = DivisorZeroMessage();
    return out;
}

std::optional<quint16> DecodeVoltage(const QByteArray &reply)
{
    return FirstRegister(reply);
}

VoltageRead ReadVoltage(Link &link, int station, int channel)
{
    VoltageRead r;
    if (!link.startOperation())
        return r;
    // Set before the request, so a missing value with sent true means the reply held none.
    r.sent = true;
    r.reply = link.request(
        BuildRead(quint8(station), Function::ReadHolding, quint16(Address::LiveVoltage + channel), 1), Waits::Read);
    r.value = DecodeVoltage(r.reply);
    return r;
}

} // namespace qd::config
