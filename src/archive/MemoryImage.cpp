/*
 * Rebuilds a partly read memory from blocks and takes its records apart. add() fills two arrays of
 * equal length, the data and one flag per byte; has() reads the flags, which is how records()
 * tells a zero that was read from a gap padded with zeros. DecodeRecord() then splits one record's
 * bytes into the packed time, the seconds and the raw values that TimeText() and
 * RecordHundredths() accept.
 */
#include "MemoryImage.h"

#include "text/Hex.h"

#include <QDateTime>
#include <QTimeZone>

namespace qd::archive {

void MemoryImage::add(int start, const QByteArray &bytes)
{
    if (start < 0 || bytes.isEmpty())
        return;
    const qsizetype needed = qsizetype(start) + bytes.size();
    if (m_bytes.size() < needed) {
        // Bytes between the old end and start become zero in both arrays, so they count as not
        // read until a later block covers them.
        m_bytes.resize(needed, char(0));
        m_present.resize(needed, char(0));
    }
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + start);
    std::fill(m_present.begin() + start, m_present.begin() + needed, char(1));
}

bool MemoryImage::has(int from, int length) const
{
    // The sum is widened before comparing so that a large from plus length cannot overflow int.
    if (from < 0 || length < 0 || qsizetype(from) + length > m_present.size())
        return false;
    for (int i = from; i < from + length; ++i)
        if (!m_present[i])
            return false;
    return true;
}

QByteArray MemoryImage::bytes(int from, int length) const
{
    return m_bytes.mid(from, length);
}

QVector<MemoryRecord> MemoryImage::records(std::optional<long long> end, int recordSize) const
{
    QVector<MemoryRecord> out;
    const long long limit = end ? std::min<long long>(*end, m_bytes.size()) : m_bytes.size();
    // A record cut off by the limit is left out: with 12-byte records and a limit of 30, offsets 0
    // and 12 are tried, but 24 + 12 = 36 is too far.
    for (long long at = 0; at + recordSize <= limit; at += recordSize) {
        const int o = int(at);
        if (!has(o, recordSize) || m_bytes[o] != char(RecordMarker1) || m_bytes[o + 1] != char(RecordMarker2))
            continue;
        out.append({o, m_bytes.mid(o, recordSize)});
    }
    return out;
}

namespace {

std::optional<int> Bcd(quint8 b)
{
    // Either half above 9 is no decimal digit: 0x12 gives 12, 0x2A gives nothing.
    if ((b >> 4) > 9 || (b & 0x0F) > 9)
        return std::nullopt;
    return (b >> 4) * 10 + (b & 0x0F);
}

// The Julian day of 1 January 1970.
constexpr qint64 UnixEpochDay = 2440588;

} // namespace

RecordFields DecodeRecord(const QByteArray &bytes)
{
    RecordFields f;
    if (bytes.size() < RecordSize)
        return f;
    const auto u = [&](int i) { return quint8(bytes[i]); };
    for (int i = 0; i < 6; ++i)
        f.timeRead = f.timeRead << 8 | u(2 + i);
    std::optional<int> v[6];
    for (int i = 0; i < 6; ++i)
        v[i] = Bcd(u(2 + i));
    if (v[0] && v[1] && v[2] && v[3] && v[4] && v[5]) {
        const QDate date(2000 + *v[0], *v[1], *v[2]);
        const QTime time(*v[3], *v[4], *v[5]);
        // Digits may be decimal and still form no date, such as month 13; recordedAt then stays
        // empty while timeRead keeps the bytes. For 1 January 2000, 2451545 - 2440588 = 10957
        // days, or 946684800 seconds.
        if (date.isValid() && time.isValid())
            f.recordedAt = (date.toJulianDay() - UnixEpochDay) * 86400 + time.msecsSinceStartOfDay() / 1000;
    }
    f.raw1 = quint16(u(8) << 8 | u(9));
    f.raw2 = quint16(u(10) << 8 | u(11));
    return f;
}

QString TimeText(qint64 timeRead)
{
    // "20" YY "年" MM "月" DD "日" hh "时" mm "分" ss "秒": the fields' hex digits as read.
    static const char16_t names[6] = {u'年', u'月', u'日', u'时', u'分', u'秒'};
    char16_t text[20] = {u'2', u'0'};
    for (int i = 0; i < 6; ++i) {
        // The first byte sits highest, so i = 0 shifts by 40 bits; i = 5 fills text[17] to
        // text[19], the last of the 20 characters.
        const int b = int(timeRead >> (8 * (5 - i)) & 0xFF);
        text[2 + 3 * i] = HexDigitChar(b >> 4).unicode();
        text[3 + 3 * i] = HexDigitChar(b).unicode();
        text[4 + 3 * i] = names[i];
    }
    return QString(reinterpret_cast<const QChar *>(text), 20);
}

int RecordHundredths(quint16 raw)
{
    // 0xFF9C is 65436 and becomes -100, or -1.00 in the unit; 0x30FF is the highest positive raw
    // value, 12543.
    return (raw >> 8) > 0x30 ? int(raw) - 65536 : int(raw);
}

double RecordValue(quint16 raw)
{
    return RecordHundredths(raw) / 100.0;
}

} // namespace qd::archive
