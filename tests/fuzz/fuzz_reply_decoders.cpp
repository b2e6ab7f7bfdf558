// The decoders of replies, which take whatever bytes arrived: record count and pointer,
// the clock block, a channel's parameter block and the live values. No crash, nothing
// read from bytes that did not arrive, and each box text readable again.
#include "FuzzInput.h"
#include "config/ChannelParams.h"
#include "config/ClockText.h"
#include "live/LiveValues.h"
#include "text/TextNumber.h"
#include "records/Counters.h"

using namespace qd;

namespace {

// Registers start at byte 3, high byte first, so register 1 is bytes 5 and 6. The caller must have
// made sure that byte 4 + 2 * k arrived.
quint16 Register(const QByteArray &reply, int k)
{
    return quint16(quint8(reply[3 + 2 * k]) << 8 | quint8(reply[4 + 2 * k]));
}

// Looks at the function code alone (3, read registers); the length byte and the CRC are not
// compared with what arrived.
bool ReadReply(const QByteArray &reply)
{
    return reply.size() >= 2 && quint8(reply[1]) == 3;
}

void Counters(const QByteArray &reply)
{
    const auto first = records::FirstRegister(reply);
    fuzz::Check(first.has_value() == (reply.size() >= 5 && ReadReply(reply)), "count read only from bytes 3 and 4");
    if (first) {
        fuzz::Check(*first == Register(reply, 0), "count is bytes 3 and 4");
        for (int pageBytes : {120, 200}) {
            // The page count has to be count / pageBytes + 1: a count of 0 needs one page, and 120
            // with pages of 120 bytes needs two, because the pointer itself must lie inside the
            // last page.
            const long long pages = records::PagesFor(*first, pageBytes);
            fuzz::Check(pages >= 1 && (pages - 1) * pageBytes <= *first && *first < pages * pageBytes,
                        "pages cover the pointer");
        }
    }
}

void Clock(const QByteArray &reply)
{
    // Indexed by time field. Within a register the high byte comes first, which is why the minute
    // (3) stands before the second (4).
    static const int byteOf[config::kTimeFields] = {4, 3, 6, 7, 5, 8, 10}; // second .. year
    for (bool weekday : {true, false}) {
        const config::TimeFill fill = config::DecodeTimeBlock(reply, weekday);
        for (int f = 0; f < config::kTimeFields; ++f) {
            // Boxes are judged byte by byte, not by register: a reply of 4 bytes fills the minute
            // and leaves the second alone.
            const bool due = ReadReply(reply) && byteOf[f] < reply.size() && (weekday || f != config::Weekday);
            fuzz::Check(fill[f].has_value() == due, "a box filled exactly when its byte arrived");
            if (fill[f]) {
                const auto back = config::ReadBcdBox(*fill[f]);
                fuzz::Check(back && *back == quint8(reply[byteOf[f]]), "a box reads back as its byte", *fill[f]);
            }
        }
    }
}

void Params(const QByteArray &reply)
{
    const config::ParamFill fill = config::DecodeParamBlock(reply);
    for (int k = 0; k < config::kParamFields; ++k) {
        // Here the whole register must be there: 6 bytes fill parameter 0 but not parameter 1,
        // whose high byte is the last to arrive.
        const bool due = ReadReply(reply) && 4 + 2 * k < reply.size();
        fuzz::Check(fill[k].has_value() == due, "a parameter box filled exactly when its two bytes arrived");
        if (!fill[k])
            continue;
        const auto v = ReadWholeNumber(*fill[k]);
        fuzz::Check(v.has_value(), "a parameter box holds a whole number", *fill[k]);
        const quint16 r = Register(reply, k);
        // Written back, the box gives the register again (a signed 65535 shows 0).
        const auto encoded = config::EncodeParam(double(*v));
        fuzz::Check(encoded.has_value(), "a read parameter can be written back", *fill[k]);
        // EncodeParam adds 65535 to a negative number, so -1 gives 65534 and no negative whole
        // number gives 65535. That one signed register therefore cannot survive the round trip.
        const bool zeroCase = config::ParamSigned(k) && r == 65535;
        fuzz::Check(zeroCase ? *encoded == 0 : *encoded == r, "a parameter box writes back its register", *fill[k]);
    }
}

void Live(const QByteArray &reply, int maxLength, const std::array<int, live::kChannels> &divisors)
{
    const live::LiveDecode d = live::DoData(reply, maxLength, divisors);
    // Works from the size alone, without the function code. Under 6 bytes nothing counts, even
    // though 5 bytes hold a register; 9 bytes with maxLength 2 give min(2, 3) = 2.
    const int present = reply.size() < 6 ? 0 : std::max(0, std::min<int>(maxLength, int(reply.size() - 3) / 2));
    fuzz::Check(d.values.size() == present, "one value per register that arrived");
    for (int k = 0; k < live::kChannels; ++k) {
        // A divisor of 0 must leave the box unchanged; it also keeps the division below from being
        // reached with 0.
        const bool due = k < present && divisors[std::size_t(k)] != 0;
        fuzz::Check(d.boxText[std::size_t(k)].has_value() == due, "a value box changes only with its register");
        if (due) {
            const auto shown = ReadNumber(*d.boxText[std::size_t(k)]);
            const double want = double(d.values[k]) / divisors[std::size_t(k)];
            // Half a unit of the second decimal, plus a little for floating point: 2345 / 1000 may
            // show as 2.34 or 2.35.
            fuzz::Check(shown && std::abs(*shown - want) <= 0.005 + 1e-9, "the box shows value / divisor",
                        *d.boxText[std::size_t(k)]);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input in(data, size);
    const int maxLength = in.byte();
    std::array<int, live::kChannels> divisors{};
    static const int usual[] = {0, 1, 100, 1000};
    for (int &d : divisors) {
        const quint8 pick = in.byte();
        // Picks below 240 take a usual divisor, 0 among them; the other 16 of 256 spend two more
        // bytes on any signed 16-bit value.
        d = pick < 0xF0 ? usual[pick % 4] : qint16(in.u16()); // ChannelDivisor is 16-bit signed
    }
    // Has to come after maxLength and the divisors, since rest() uses up the input.
    const QByteArray reply = in.rest();
    Counters(reply);
    Clock(reply);
    Params(reply);
    Live(reply, maxLength, divisors);
    return 0;
}
