#include "RecordDecoder.h"

#include <QStringView>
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
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else
            return std::nullopt;
        if (value > (qint64(1) << 55))
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// "#00": a whole decimal number gets at least two digits (5 -> 05, 007 -> 07); any
// other token (1A, 3.5, empty) is written unchanged.
QString TimeField(QStringView token)
{
    QStringView digits = token;
    bool negative = false;
    if (!digits.isEmpty() && (digits[0] == u'-' || digits[0] == u'+')) {
        negative = digits[0] == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return token.toString();
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return token.toString();
    while (digits.size() > 1 && digits[0] == u'0')
        digits = digits.mid(1);
    QString out = digits.toString();
    if (out.size() < 2)
        out.prepend(u'0');
    if (negative && out != u"00")
        out.prepend(u'-');
    return out;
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
    const QString cleaned = FoldDoubleSpaces(TrimSpaces(QStringView(m_raw).mid(from, to - from)));
    if (cleaned.contains(u"0D0A"))
        return std::nullopt;

    // Only the time tokens and the channel pairs are needed; the rest is just counted.
    const qsizetype wanted = 6 + 2 * qsizetype(m_channelCount);
    QVector<QStringView> tokens;
    tokens.reserve(wanted);
    qsizetype count = 0;
    if (!cleaned.isEmpty()) {
        qsizetype start = 0;
        for (;;) {
            const qsizetype space = cleaned.indexOf(u' ', start);
            const qsizetype end = space < 0 ? cleaned.size() : space;
            if (count < wanted)
                tokens.append(QStringView(cleaned).mid(start, end - start));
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
    // "20" + Y + "年" + M + "月" + D + "日" + h + "时" + m + "分" + s + "秒"
    static const char16_t *const units[6] = {u"年", u"月", u"日", u"时", u"分", u"秒"};
    record.timestamp = QStringLiteral("20");
    for (int t = 0; t < 6; ++t) {
        record.timestamp += TimeField(tokens[t]);
        record.timestamp += QStringView(units[t]);
    }
    for (int i = 0; i < m_channelCount; ++i) {
        const qsizetype k = 6 + 2 * qsizetype(i);
        if (count < k + 2)
            break;
        const auto first = ReadHex(tokens[k]);
        if (!first)
            break; // the line ends here with the values so far
        QString hiText = tokens[k].toString();
        if (*first > 255)
            hiText.remove(QStringLiteral("0D")); // a stray CR byte glued to the high byte
        double value = 0.0;                      // the decoded table starts zero-filled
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
    QString digits = QString::number(std::abs(value), 'f', 2);
    if (digits.indexOf(u'.') < 2)
        digits.prepend(u'0');
    const bool zero = digits == u"00.00";
    if (value < 0 && !zero)
        digits.prepend(u'-');
    return digits;
}

QString ListingLine(const ListedRecord &record)
{
    QString line = record.timestamp;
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
