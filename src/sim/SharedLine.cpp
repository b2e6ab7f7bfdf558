#include "SharedLine.h"

#include "Recorder.h"
#include "modbus/StationAddress.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace qd::sim {

namespace {

// Line level of the sent characters at bit time k (k counted at the sender's rate).
class SentLine {
public:
    explicit SentLine(const QByteArray &bytes)
    {
        m_bits.assign(2, true); // idle before the first start bit
        for (char c : bytes) {
            m_bits.push_back(false);
            for (int b = 0; b < 8; ++b)
                m_bits.push_back((quint8(c) >> b) & 1);
            m_bits.push_back(true);
        }
    }
    int size() const { return int(m_bits.size()); }
    bool at(int bit) const { return bit < 0 || bit >= size() ? true : m_bits[std::size_t(bit)]; }

private:
    std::vector<bool> m_bits;
};

} // namespace

QByteArray ResampleBytes(const QByteArray &bytes, qint32 sentBaud, qint32 readBaud)
{
    if (sentBaud <= 0 || readBaud <= 0 || sentBaud == readBaud)
        return bytes;
    const SentLine line(bytes);
    const double sentBit = 1.0 / sentBaud, readBit = 1.0 / readBaud;
    auto level = [&](double t) { return line.at(int(std::floor(t / sentBit + 1e-9))); };
    QByteArray out;
    double t = 0;
    for (;;) {
        // The next falling edge: the first low sent bit at or after t.
        int bit = int(std::ceil(t / sentBit - 1e-9));
        while (bit < line.size() && line.at(bit))
            ++bit;
        if (bit >= line.size())
            break;
        const double start = qMax(t, bit * sentBit);
        quint8 value = 0;
        for (int b = 0; b < 8; ++b)
            if (level(start + (1.5 + b) * readBit))
                value |= quint8(1u << b);
        out.append(char(value)); // a framing error still delivers the byte, as most UARTs do
        // Wait for the stop bit's time, then for the line to be high again.
        t = start + 9.5 * readBit;
        int high = int(std::floor(t / sentBit + 1e-9));
        while (high < line.size() && !line.at(high))
            ++high;
        t = qMax(t, high * sentBit);
    }
    return out;
}

ShapedReply AnswerOnLine(const QList<QPointer<Recorder>> &recorders, const QByteArray &frame, qint32 lineBaud,
                         const LineFormat &lineFormat)
{
    ShapedReply out;
    for (Recorder *r : recorders) {
        if (!r)
            continue;
        const bool sameRate = r->ownBaud() <= 0 || r->ownBaud() == lineBaud;
        const bool sameFormat = r->ownFormat() == lineFormat;
        ShapedReply reply;
        if (sameRate && sameFormat) {
            reply = r->answer(frame);
        } else {
            // What the recorder's UART makes of the request; nearly always no valid frame.
            const QByteArray heard = sameRate ? QByteArray() : ResampleBytes(frame, lineBaud, r->ownBaud());
            reply = heard.isEmpty() ? ShapedReply{} : r->answer(heard);
            if (reply.bytes.isEmpty() && r->wrongRateGarbage())
                reply = r->answer(frame);
            if (!reply.bytes.isEmpty() && !sameRate)
                reply.bytes = ResampleBytes(reply.bytes, r->ownBaud(), lineBaud);
            else if (!reply.bytes.isEmpty())
                reply.bytes = QByteArray(reply.bytes.size(), char(0xFF)); // a wrong format: noise
        }
        if (!reply.bytes.isEmpty() && out.bytes.isEmpty())
            out = reply;
        out.hangUp = out.hangUp || reply.hangUp;
    }
    return out;
}

std::optional<QList<int>> ParseStations(const QString &text)
{
    QList<int> stations;
    const QStringList words = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &w : words) {
        int n = 0;
        if (!ReadWholeInRange(w.trimmed(), StationAddress::UnicastFirst, StationAddress::UnicastLast, &n) ||
            stations.contains(n))
            return std::nullopt;
        stations << n;
    }
    if (stations.isEmpty())
        return std::nullopt;
    return stations;
}

} // namespace qd::sim
