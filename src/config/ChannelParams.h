#pragma once
// The seven parameters of a channel (registers 49 + 7 * channel onward) and how box
// texts become register values and back. The recorder relies on these encodings:
// a negative number travels as x + 65535 (not 65536) and a signed field reads back
// negative only from 35000 up.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qd::config {

// Offset in the block = index of the box array.
enum ParamField { Coefficient = 0, Offset, VoltageMin, VoltageMax, DisplayMin, DisplayMax, Type };
constexpr int kParamFields = 7;

using ParamTexts = std::array<QString, kParamFields>;
// What a read puts into the boxes; nullopt: that box keeps its text.
using ParamFill = std::array<std::optional<QString>, kParamFields>;
// The seven register values of a block, by field.
using ParamValues = std::array<quint16, kParamFields>;
// The registers a read reply holds; nullopt: that register is not in the reply.
using ParamRegisters = std::array<std::optional<quint16>, kParamFields>;

// First register of a channel's block: 49 or 56.
quint16 ParamBlockStart(int channel);

// The control array of a field: "txtVoltageA", "txtVoltageB", "txtVoltageH",
// "txtVoltageL", "txtDisplayH", "txtDisplayL", "txtUnit".
QString ParamBoxName(int field);

// The caption of a field's box on the channel's panel (channel 1 labels the display
// boxes as resistances).
QString ParamCaption(int channel, int field);

// Fields read back with the signed rule (all but coefficient and voltage minimum).
bool ParamSigned(int field);

// A number as its register value: below 0 add 65535, round halves to even. nullopt when
// the result falls outside 0..65535.
std::optional<quint16> EncodeParam(double x);

// A register value as its box text: r for unsigned fields; r - 65535 for signed fields
// when r >= 35000.
QString DecodeParam(int field, quint16 r);

// The registers of a read reply: nothing when byte 1 is not 3; a field whose two bytes
// are not both there has no value.
ParamRegisters DecodeParamRegisters(const QByteArray &reply);
// The box texts of those registers (DecodeParam), nullopt where a box keeps its text.
ParamFill ParamFillOf(const ParamRegisters &registers);
// DecodeParamRegisters, as box texts.
ParamFill DecodeParamBlock(const QByteArray &reply);

// The 14 data bytes of a block write, each register high byte first.
QByteArray ParamBlockData(const ParamValues &values);

// What "参数复位" puts into the channel's boxes.
ParamTexts ResetValues(int channel);

struct ParamWritePlan {
    ParamValues registers; // the encoded boxes
    QStringList warnings;  // the range warnings to show, in order; the write goes on
};

// Checks all seven boxes first: empty, not a number, or an encoded value outside
// 0..65535 refuses the write with *error naming the box. Then lists the range warnings.
std::optional<ParamWritePlan> PrepareParamWrite(int channel, const ParamTexts &boxes, QString *error = nullptr);

} // namespace qd::config
