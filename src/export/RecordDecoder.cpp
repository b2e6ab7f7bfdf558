#include "RecordDecoder.h"

#include "text/Hex.h"

#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace qd {
namespace {

constexpr qsizetype MarkerLength = 6;
constexpr int MinimumTokens = 9; // six time tokens, then at least one channel pair

// Spaces only, as the recorder's program trims; other white space stays part of a token.
QStringView TrimSpaces(QStringView s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == u' ')
        ++from;
    while (to > from && s[to - 1] == u' ')
        --to;
    return s.mid(from, to - from);
}

// One left-to-right pass that turns each pair of spaces into one: three spaces become
// two, four become two, so empty tokens can remain.
QString FoldDoubleSpaces(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        out.append(s[i]);
        if (s[i] == u' ' && i + 1 < s.size() && s[i + 1] == u' ')
            ++i;
    }
    return out;
}

// Hex digits only, either case; empty text, other characters or a number too large to
// hold are not readable.
std::optional<qint64> ReadHex(QStringView token)
{
    if (token.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : token) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        if (value > (qint64(1) << 55))
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// "#00": a whole decimal number gets at least two digits (5 -> 05, 007 -> 07); any
// other token (1A, 3.5, empty) is written unchanged.
void AppendTimeField(QString &out, QStringView token)
{
    QStringView digits = token;
    bool negative = false;
    if (!digits.isEmpty() && (digits[0] == u'-' || digits[0] == u'+')) {
        negative = digits[0] == u'-';
        digits = digits.mid(1);
    }
    const bool whole =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!whole) {
        out += token;
        return;
    }
    while (digits.size() > 1 && digits[0] == u'0')
        digits = digits.mid(1);
    if (negative && digits != u"0")
        out += u'-';
    if (digits.size() < 2)
        out += u'0';
    out += digits;
}

// Hundredths in 16 bits, signed by the recorder's own rule: a high byte above 0x30 is
// negative (0x30FF is 125.43, 0x3100 is -529.92). Kept as the 32-bit float the listing
// has always been computed with.
double ChannelValue(qint64 hi, qint64 lo)
{
    double raw = 256.0 * double(hi) + double(lo);
    if (hi > 0x30)
        raw -= 65536.0;
    return double(float(raw / 100.0));
}

} // namespace

RecordDecoder::RecordDecoder(const QString &raw, int channelCount)
    : m_raw(raw), m_channelCount(channelCount < 0 ? 0 : channelCount)
{
    if (raw.isEmpty()) {
        m_total = -1;
        return;
    }
    const QStringView marker(RecordMarker);
    for (qsizetype at = raw.indexOf(marker); at >= 0; at = raw.indexOf(marker, at + MarkerLength))
        m_starts.append(at + MarkerLength);
    m_total = int(m_starts.size());
}

std::optional<ListedRecord> RecordDecoder::decode(int n) const
{
    if (n < 1 || n > m_total)
        return std::nullopt;
    const qsizetype from = m_starts[n - 1];
    const qsizetype to = n < m_total ? m_starts[n] - MarkerLength : m_raw.size();
    const QStringView trimmed = TrimSpaces(QStringView(m_raw).mid(from, to - from));
    // Most segments hold single spaces only; fold into a copy just for the others.
    QString folded;
    QStringView cleaned = trimmed;
    if (trimmed.contains(u"  ")) {
        folded = FoldDoubleSpaces(trimmed);
        cleaned = folded;
    }
    if (cleaned.contains(u"0D0A"))
        return std::nullopt;

    // Only the time tokens and the channel pairs are needed; the rest is just counted.
    const qsizetype wanted = 6 + 2 * qsizetype(m_channelCount);
    QVarLengthArray<QStringView, 16> tokens;
    qsizetype count = 0;
    if (!cleaned.isEmpty()) {
        qsizetype start = 0;
        for (;;) {
            const qsizetype space = cleaned.indexOf(u' ', start);
            const qsizetype end = space < 0 ? cleaned.size() : space;
            if (count < wanted)
                tokens.append(cleaned.mid(start, end - start));
            ++count;
            if (space < 0)
                break;
            start = space + 1;
        }
    }
    if (count < MinimumTokens)
        return std::nullopt;

    ListedRecord record;
    record.number = n;
    record.values.reserve(m_channelCount);
    // "20" + Y + "年" + M + "月" + D + "日" + h + "时" + m + "分" + s + "秒"
    static const char16_t units[] = u"年月日时分秒";
    record.timestamp.reserve(32);
    record.timestamp += QStringLiteral("20");
    for (int t = 0; t < 6; ++t) {
        AppendTimeField(record.timestamp, tokens[t]);
        record.timestamp += QChar(units[t]);
    }
    for (int i = 0; i < m_channelCount; ++i) {
        const qsizetype k = 6 + 2 * qsizetype(i);
        if (count < k + 2)
            break;
        const auto first = ReadHex(tokens[k]);
        if (!first)
            break; // the line ends here with the values so far
        QString stripped;
        QStringView hiText = tokens[k];
        if (*first > 255) {
            stripped = hiText.toString().remove(QStringLiteral("0D")); // a stray CR byte glued to the high byte
            hiText = stripped;
        }
        double value = 0.0; // the decoded table starts zero-filled
        if (!hiText.isEmpty()) {
            const auto hi = ReadHex(hiText);
            const auto lo = ReadHex(tokens[k + 1]);
            if (!hi || !lo)
                break;
            value = ChannelValue(*hi, *lo);
        }
        record.values.append(value);
    }
    return record;
}

QString FormatListingValue(double value)
{
    // Decoded values are whole hundredths; those are printed from the integer directly.
    // Anything else (a half hundredth, a huge number) goes through the exact decimal form.
    const double scaled = std::abs(value) * 100.0;
    const double cents = std::round(scaled);
    QString digits;
    if (cents < 1e12 && std::abs(scaled - cents) < 1e-3) {
        const qint64 c = qint64(cents);
        digits = QString::number(c / 100);
        digits += u'.';
        digits += QChar(u'0' + int(c % 100 / 10));
        digits += QChar(u'0' + int(c % 10));
    } else {
        digits = QString::number(std::abs(value), 'f', 2);
    }
    if (digits.indexOf(u'.') < 2)
        digits.prepend(u'0');
    const bool zero = digits == u"00.00";
    if (value < 0 && !zero)
        digits.prepend(u'-');
    return digits;
}

QString ListingLine(const ListedRecord &record)
{
    QString line;
    line.reserve(record.timestamp.size() + 12 + 8 * record.values.size());
    line += record.timestamp;
    line += u' ';
    for (double v : record.values) {
        line += FormatListingValue(v);
        line += u' ';
    }
    line += u'@';
    line += QString::number(record.number);
    line += QStringLiteral("\r\n");
    return line;
}

ProcessedRecords ProcessRaw(const QString &raw, long long recordLimit, int channelCount)
{
    ProcessedRecords p;
    p.total = RecordDecoder(raw, channelCount).total();
    p.listing = ListingOf(
        raw, recordLimit, [&](const ListedRecord &r) { p.records.append(r); }, channelCount);
    return p;
}

QString ListingOf(const QString &raw, long long recordLimit, const std::function<void(const ListedRecord &)> &perRecord,
                  int channelCount)
{
    const RecordDecoder decoder(raw, channelCount);
    QString listing;
    for (int n = 1; n <= decoder.total(); ++n) {
        if (recordLimit > 0 && n > recordLimit)
            break;
        const auto record = decoder.decode(n);
        if (!record)
            continue;
        listing += ListingLine(*record);
        if (perRecord)
            perRecord(*record);
    }
    return listing;
}

} // namespace qd
