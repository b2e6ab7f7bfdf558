/*
 * Converts a channel's seven parameters between box texts and register values, in both directions.
 * A read reply is split into registers and then into texts, with gaps kept as empty optionals so
 * that a short reply fills only part of the boxes. A write goes the other way: the texts are
 * checked and encoded into a plan, whose registers are then laid out as data bytes. The field
 * number is the shared index of the boxes, registers, names and captions, so their orders must
 * stay the same.
 */
#include "ChannelParams.h"

#include "ConfigMap.h"
#include "modbus/Frames.h"
#include "text/TextNumber.h"

#include <cfenv>
#include <cmath>

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::config::ChannelParams").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::config::ChannelParams)
};
} // namespace

namespace qd::config {

namespace {
// With the bias below, a signed field reads back as written only from -30535 to 34999: 35000 comes
// back as -30535.
constexpr int kSignedFrom = 35000;
constexpr int kNegativeBias = 65535; // the recorder's own rule, one short of 65536
} // namespace

quint16 ParamBlockStart(int channel)
{
    return quint16(Address::Params + Address::ParamBlockSize * channel);
}

// The order is by register, which puts txtVoltageH at VoltageMin and txtVoltageL at VoltageMax;
// the display boxes pair the same way.
QString ParamBoxName(int field)
{
    static const std::array<QString, kParamFields> names = {
        QStringLiteral("txtVoltageA"), QStringLiteral("txtVoltageB"), QStringLiteral("txtVoltageH"),
        QStringLiteral("txtVoltageL"), QStringLiteral("txtDisplayH"), QStringLiteral("txtDisplayL"),
        QStringLiteral("txtUnit")};
    return names.at(field);
}

QString ParamCaption(int channel, int field)
{
    if (channel == 0 && field == DisplayMin)
        return Tr::tr("低温电阻值");
    if (channel == 0 && field == DisplayMax)
        return Tr::tr("高温电阻值");
    static const std::array<QString, kParamFields> captions = {
        Tr::tr("校正系数"),   Tr::tr("偏移量"),     Tr::tr("电压最小值"), Tr::tr("电压最大值"),
        Tr::tr("显示最小值"), Tr::tr("显示最大值"), Tr::tr("测点类型")};
    return captions.at(field);
}

bool ParamSigned(int field)
{
    return field != Coefficient && field != VoltageMin;
}

// -1 becomes 65534 and -65535 becomes 0, while -70000 stays at -4465 and is refused.
std::optional<quint16> EncodeParam(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    if (x < 0)
        x += kNegativeBias;
    // nearbyint follows the current rounding mode, so it is set first: 2.5 gives 2 and 3.5 gives
    // 4. The mode stays set after the return.
    std::fesetround(FE_TONEAREST);
    const double n = std::nearbyint(x);
    if (n < 0 || n > 65535)
        return std::nullopt;
    return quint16(n);
}

QString DecodeParam(int field, quint16 r)
{
    if (ParamSigned(field) && r >= kSignedFrom)
        return QString::number(int(r) - kNegativeBias);
    return QString::number(r);
}

ParamRegisters DecodeParamRegisters(const QByteArray &reply)
{
    ParamRegisters registers;
    if (reply.size() < 2 || quint8(reply[1]) != Function::ReadHolding)
        return registers;
    for (int k = 0; k < kParamFields; ++k) {
        // Data starts after station, function and byte count: field 0 is in bytes 3 and 4, field 6
        // in bytes 15 and 16.
        const int high = 3 + 2 * k;
        if (high + 1 < reply.size())
            registers[k] = quint16(quint8(reply[high]) << 8 | quint8(reply[high + 1]));
    }
    return registers;
}

ParamFill ParamFillOf(const ParamRegisters &registers)
{
    ParamFill fill;
    for (int k = 0; k < kParamFields; ++k)
        if (registers[k])
            fill[k] = DecodeParam(k, *registers[k]);
    return fill;
}

ParamFill DecodeParamBlock(const QByteArray &reply)
{
    return ParamFillOf(DecodeParamRegisters(reply));
}

QByteArray ParamBlockData(const ParamValues &values)
{
    QByteArray data;
    data.reserve(2 * kParamFields);
    // 10000 is 0x2710, so it goes out as 27 then 10.
    for (quint16 v : values) {
        data.append(char(v >> 8));
        data.append(char(v & 0xFF));
    }
    return data;
}

ParamTexts ResetValues(int channel)
{
    return {QStringLiteral("10000"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("5000"),
            QStringLiteral("0"),
            QStringLiteral("5000"),
            channel == 0 ? QStringLiteral("6") : QStringLiteral("3")};
}

// Stops at the first field that fails, so a plan exists only when all seven registers are encoded.
// Warnings do not stop it; the caller gets them with the plan.
std::optional<ParamWritePlan> PrepareParamWrite(int channel, const ParamTexts &boxes, QString *error)
{
    auto refuse = [&](int field, const QString &why) -> std::optional<ParamWritePlan> {
        if (error)
            *error = Tr::tr("通道%1的“%2”%3，参数未写入。").arg(channel + 1).arg(ParamCaption(channel, field), why);
        return std::nullopt;
    };
    std::array<double, kParamFields> x{};
    ParamWritePlan plan;
    for (int k = 0; k < kParamFields; ++k) {
        if (boxes[k].trimmed().isEmpty())
            return refuse(k, Tr::tr("不能为空"));
        const auto v = ReadNumber(boxes[k]);
        if (!v)
            return refuse(k, Tr::tr("必须是数字"));
        const auto r = EncodeParam(*v);
        if (!r)
            return refuse(k, Tr::tr("超出可写入的范围（-65535 到 65535）"));
        x[k] = *v;
        plan.registers[k] = *r;
    }
    // The range checks use the typed numbers, not the registers: an offset of -5000 is encoded as
    // 60535 but must not count as above 20000.
    if (x[Coefficient] < 1 || x[Coefficient] > 65530)
        plan.warnings << Tr::tr("电压系数范围为1-65530，对应系数为0.001-6.553，您设置的系数不在范围内");
    if (x[Offset] > 20000)
        plan.warnings << Tr::tr("电压系数范围为-20000-20000，  您设置的参数不在范围内");
    if (x[VoltageMin] > 50000)
        plan.warnings << Tr::tr("电压系数范围为0-50000，  您设置的参数不在范围内");
    if (x[VoltageMax] > 60000)
        plan.warnings << Tr::tr("电压系数范围为0-60000，  您设置的参数不在范围内");
    return plan;
}

} // namespace qd::config
