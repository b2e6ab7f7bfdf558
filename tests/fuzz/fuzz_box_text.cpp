// The readers of box texts the operator types: hex time boxes, decimal parameter and
// request boxes. No crash; a text is taken only when it gives a value in range.
#include "FuzzInput.h"
#include "config/ChannelParams.h"
#include "config/ClockText.h"
#include "live/LiveRequest.h"
#include "modbus/Crc16.h"
#include "modbus/HexText.h"
#include "text/TextNumber.h"

#include <cmath>

using namespace qd;

namespace {

// Sends all 256 byte values through both writers of a box text, BcdText and FormatHex, and wants
// the same byte back from either form. The fuzz input plays no part.
void HexForms()
{
    static bool done = false;
    if (done)
        return;
    // The outcome depends on no input, so one sweep per process is enough.
    done = true;
    for (int b = 0; b < 256; ++b) {
        const auto shown = config::ReadBcdBox(config::BcdText(quint8(b)));
        const auto padded = config::ReadBcdBox(FormatHex(quint8(b)));
        fuzz::Check(shown && *shown == b && padded && *padded == b, "a byte's box text reads back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    HexForms();
    fuzz::Input in(data, size);
    // Box f serves as time field f and box k as parameter k below, so neither kTimeFields nor
    // kParamFields may exceed 7. A short input leaves the later boxes empty.
    QString box[7];
    for (QString &t : box)
        t = in.text(24);

    for (const QString &t : box) {
        // A refusal is not questioned here; an accepted text must agree with Qt's base 16 reading,
        // so "12" has to give 18.
        if (const auto b = config::ReadBcdBox(t)) {
            bool ok = false;
            const uint v = t.trimmed().toUInt(&ok, 16);
            fuzz::Check(ok && v == *b, "a hex box is its hex value", t);
        }
        if (const auto v = ReadNumber(t)) {
            fuzz::Check(std::isfinite(*v), "numbers are finite", t);
            if (const auto r = config::EncodeParam(*v)) {
                // Negative values are moved up by 65535, not 65536: -1 is expected as 65534. The
                // tolerance of 0.5 accepts either neighbour of a value halfway between two whole
                // numbers.
                const double x = *v < 0 ? *v + 65535 : *v;
                fuzz::Check(std::abs(double(*r) - x) <= 0.5, "encoded is the nearest whole number", t);
            }
        }
    }

    config::TimeTexts times;
    for (int f = 0; f < config::kTimeFields; ++f)
        times[f] = box[f];
    QString error;
    if (const auto bytes = config::PrepareTimeWrite(times, &error)) {
        const auto regs = config::TimeBlockRegisters(*bytes);
        fuzz::Check(regs[3] >> 8 == 0x20, "the century byte is 0x20");
        for (int f : {config::Second, config::Minute, config::Hour, config::Day, config::Month, config::Year}) {
            const auto b = config::ReadBcdBox(times[f]);
            fuzz::Check(b && *b == bytes->field[f], "a visible time box is sent as its hex value", times[f]);
        }
    } else {
        fuzz::Check(!error.isEmpty(), "a refused time write says why");
    }

    config::ParamTexts params;
    for (int k = 0; k < config::kParamFields; ++k)
        params[k] = box[k];
    // A message left by a refused time write would otherwise let a parameter refusal without a
    // reason pass.
    error.clear();
    if (const auto plan = config::PrepareParamWrite(int(size % 2), params, &error))
        fuzz::Check(qd::config::ParamBlockData(plan->registers).size() == 14, "seven registers of two bytes");
    else
        fuzz::Check(!error.isEmpty(), "a refused parameter write says why");

    const live::RequestParse request = live::ParseLiveRequest({box[0], box[1], box[2], box[3]});
    if (request.ok()) {
        const QByteArray frame = live::BuildLiveRequest(*request.request);
        fuzz::Check(frame.size() == 8, "a live request has 8 bytes");
        // The CRC covers the six bytes before it and is stored low byte first.
        const Crc crc = Crc16(frame, 5);
        fuzz::Check(quint8(frame[6]) == crc.lo && quint8(frame[7]) == crc.hi, "the request carries its CRC");
        // Both forms spend three characters on a byte: 8 * 3 = 24.
        fuzz::Check(RequestEcho(frame).size() == 24 && ShowHex(frame).size() == 24, "hex forms of 8 bytes");
    }
    return 0;
}
