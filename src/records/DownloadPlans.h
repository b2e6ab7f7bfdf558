#pragma once
// Which blocks each download reads.
#include "BlockReader.h"
#include "export/StoredRecord.h"

#include <QVector>
#include <optional>

namespace qd::records {

struct LoopPlan {
    QVector<BlockRange> blocks;
    std::optional<BlockRange> cut; // first block left out: its start would pass 65535
};

// "按页读取所有记录": blocks i = 0 .. lastIndex of 200 bytes at i * 200. A negative
// lastIndex reads nothing.
LoopPlan PageLoopPlan(long long lastIndex);

// "单页": the page numbered page (not rounded: a fractional page starts between pages),
// 10 records. nullopt when the start falls outside 0..65535.
std::optional<BlockRange> SinglePageBlock(double page, int channelCount = ChannelCount);

// "单条": record n (from 1). nullopt when the start falls outside 0..65535.
std::optional<BlockRange> RecordBlock(long long n, int channelCount = ChannelCount);

} // namespace qd::records
