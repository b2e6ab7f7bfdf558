#pragma once
// The raw record text (the hex bytes read from the recorder's record memory) cut into
// segments at the record marker and decoded, one segment at a time, into listing lines.
#include "StoredRecord.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace qd {

// One line of the listing: the segment number, the timestamp text and the values that
// made it onto the line, in channel order (fewer than the channel count when the line
// ended early at a token that is not hex).
struct ListedRecord {
    int number = 0;
    QString timestamp;
    QVector<double> values;
};

class RecordDecoder {
public:
    // Indexes every record marker once, so decoding all segments stays linear in the text.
    explicit RecordDecoder(const QString &raw, int channelCount = ChannelCount);

    // Number of segments: -1 for an empty text, 0 when the text holds no marker.
    int total() const { return m_total; }
    int channelCount() const { return m_channelCount; }

    // Segment n (from 1). nullopt when the segment gives no line (it holds "0D0A" or has
    // fewer than 9 tokens) or n is out of range.
    std::optional<ListedRecord> decode(int n) const;

private:
    QString m_raw;
    int m_channelCount;
    int m_total;
    QVector<qsizetype> m_starts; // text position just after each marker
};

// The marker that starts every stored record, as it appears in the raw text.
inline constexpr char16_t RecordMarker[] = u"5B 5D ";

// A value with at least two integer digits and exactly two decimals: 25.00, -02.00, 00.05.
QString FormatListingValue(double value);

// Timestamp, a space, each value and a space, "@n", CR LF.
QString ListingLine(const ListedRecord &record);

// The whole listing of a raw text. recordLimit is the record count C: when C > 0 the
// segments after C are not decoded. perRecord receives every listed line in order.
QString ListingOf(const QString &raw, long long recordLimit,
                  const std::function<void(const ListedRecord &)> &perRecord = {}, int channelCount = ChannelCount);

// What "处理数据" makes of a raw text: the segments found, the listing and its records.
struct ProcessedRecords {
    int total = -1;  // segments: -1 for an empty text, 0 without a marker
    QString listing; // the display box's text
    QVector<ListedRecord> records;
};

// The listing of a raw text; recordLimit > 0 stops after that many segments.
ProcessedRecords ProcessRaw(const QString &raw, long long recordLimit, int channelCount = ChannelCount);

} // namespace qd
