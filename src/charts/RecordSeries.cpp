/*
 * Turns listed or raw records into columns of times and channel values, sorted by time. Each
 * timestamp text is split into date and time, converted to epoch milliseconds with a remembered
 * zone offset and appended; a record whose timestamp fails is only counted in undated. take() ends
 * the collecting and sorts when needed, and the binary search in IndexRange() relies on that
 * order.
 */
#include "RecordSeries.h"

#include <QTimeZone>
#include <algorithm>
#include <numeric>

namespace qd::charts {

void RecordSeries::reserve(qsizetype n)
{
    time.reserve(n);
    for (auto &v : value)
        v.reserve(n);
}

void RecordSeries::append(qint64 t, const std::array<float, kChartChannels> &values)
{
    time.append(t);
    for (int c = 0; c < kChartChannels; ++c)
        value[std::size_t(c)].append(values[std::size_t(c)]);
}

void RecordSeries::clear()
{
    time.clear();
    for (auto &v : value)
        v.clear();
    undated = 0;
}

namespace {

// Reads exactly two decimal digits at pos followed by the unit character.
bool TwoDigits(const QString &text, qsizetype &pos, char16_t unit, int &out)
{
    if (pos + 3 > text.size())
        return false;
    const QChar a = text.at(pos), b = text.at(pos + 1);
    // isDigit() also accepts digits of other scripts; the comparison with '9' keeps to ASCII,
    // which the subtraction below needs.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9' || text.at(pos + 2) != QChar(unit))
        return false;
    out = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    pos += 3;
    return true;
}

struct Fields {
    QDate date;
    QTime time;
};

std::optional<Fields> ParseFields(const QString &timestamp)
{
    if (!timestamp.startsWith(QLatin1String("20")))
        return std::nullopt;
    qsizetype pos = 2;
    int y, mo, d, h, mi, s;
    // pos passes from field to field, so the order of these calls is the order of the text; the
    // last test rejects anything after the seconds.
    if (!TwoDigits(timestamp, pos, u'年', y) || !TwoDigits(timestamp, pos, u'月', mo) ||
        !TwoDigits(timestamp, pos, u'日', d) || !TwoDigits(timestamp, pos, u'时', h) ||
        !TwoDigits(timestamp, pos, u'分', mi) || !TwoDigits(timestamp, pos, u'秒', s) || pos != timestamp.size())
        return std::nullopt;
    const QDate date(2000 + y, mo, d);
    const QTime time(h, mi, s);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return Fields{date, time};
}

} // namespace

std::optional<QDateTime> ParseRecordTime(const QString &timestamp)
{
    const auto f = ParseFields(timestamp);
    if (!f)
        return std::nullopt;
    return QDateTime(f->date, f->time);
}

qint64 LocalClock::toMsecs(const QDate &date, const QTime &time)
{
    const qint64 hourKey = date.toJulianDay() * 24 + time.hour();
    if (hourKey != m_hourKey) {
        m_hourKey = hourKey;
        const QDateTime local(date, QTime(time.hour(), 0));
        m_offsetMs = qint64(local.offsetFromUtc()) * 1000;
    }
    // The wall clock counted as if it were UTC, then moved by the offset: 08:00 on 1970-01-01 at
    // UTC+8 gives 28,800,000 - 28,800,000 = 0.
    const qint64 wall =
        (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86'400'000LL + time.msecsSinceStartOfDay();
    return wall - m_offsetMs;
}

void RecordSeriesBuilder::add(const ListedRecord &record)
{
    const auto f = ParseFields(record.timestamp);
    if (!f) {
        ++m_series.undated;
        return;
    }
    std::array<float, kChartChannels> values;
    for (int c = 0; c < kChartChannels; ++c)
        values[std::size_t(c)] = c < record.values.size() ? float(record.values.at(c)) : kNoValue;
    m_series.append(m_clock.toMsecs(f->date, f->time), values);
}

RecordSeries RecordSeriesBuilder::take()
{
    RecordSeries s = std::move(m_series);
    // Starts the builder afresh; undated is a plain number that a move only copies, so it would
    // otherwise be counted again.
    m_series = {};
    if (std::is_sorted(s.time.cbegin(), s.time.cend())) {
        // Growing left up to half the room unused: give it back, the chart keeps these.
        s.time.squeeze();
        for (auto &column : s.value)
            column.squeeze();
        return s;
    }
    // The recorder's clock was set back while it recorded: show the records in time order.
    QVector<qsizetype> order(s.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return s.time[a] < s.time[b]; });
    RecordSeries sorted;
    sorted.undated = s.undated;
    sorted.reserve(s.size());
    // Both channels are written out here: with a higher kChartChannels the further values would
    // become 0, not kNoValue.
    for (qsizetype i : order)
        sorted.append(s.time[i], {s.value[0][i], s.value[1][i]});
    return sorted;
}

RecordSeries SeriesOfRecords(const QVector<ListedRecord> &records)
{
    RecordSeriesBuilder b;
    b.reserve(records.size());
    for (const ListedRecord &r : records)
        b.add(r);
    return b.take();
}

RecordSeries SeriesOfRaw(const QString &raw, long long recordLimit, int channelCount)
{
    const RecordDecoder decoder(raw, channelCount);
    RecordSeriesBuilder b;
    const int total = decoder.total();
    b.reserve(std::max(total, 0));
    for (int n = 1; n <= total; ++n) {
        if (recordLimit > 0 && n > recordLimit)
            break;
        if (const auto r = decoder.decode(n))
            b.add(*r);
    }
    return b.take();
}

std::pair<qsizetype, qsizetype> IndexRange(const QVector<qint64> &time, qint64 from, qint64 to)
{
    const auto first = std::lower_bound(time.cbegin(), time.cend(), from);
    // Searching from first on keeps the range empty, not reversed, when to lies before from. Times
    // 10, 20, 20, 30 with from = to = 20 give {1, 3}.
    const auto last = std::upper_bound(first, time.cend(), to);
    return {first - time.cbegin(), last - time.cbegin()};
}

} // namespace qd::charts
