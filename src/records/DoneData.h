#pragma once
// The display line of one record read record by record.
#include "export/StoredRecord.h"

#include <QString>

namespace qd::records {

// The block text of one record (" 5B 5D 14 03 08 09 10 11 00 FA 01 2C") as the
// listing shows it: date and time, each channel value, "@" and the record number, without
// the line end. Empty for an empty text or one that holds no complete record.
QString DoneData(const QString &blockText, long long recordNumber, int channelCount = ChannelCount);

} // namespace qd::records
