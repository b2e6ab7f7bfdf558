#include "DoneData.h"

#include "export/RecordDecoder.h"

namespace qd::records {

QString DoneData(const QString &blockText, long long recordNumber, int channelCount)
{
    if (blockText.isEmpty())
        return {};
    // The block text begins with a space; the decoder's marker is "5B 5D " inside it.
    const RecordDecoder decoder(blockText, channelCount);
    if (decoder.total() < 1)
        return {};
    std::optional<ListedRecord> record = decoder.decode(1);
    if (!record)
        return {};
    record->number = int(recordNumber);
    QString line = ListingLine(*record);
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

} // namespace qd::records
