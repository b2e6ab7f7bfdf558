/*
 * Works out block ranges from page and record numbers, without touching the line. Starts past
 * 65535 are cut off or give nullopt, so the blocks returned fit a 16-bit address.
 */
#include "DownloadPlans.h"

#include "RecordMemory.h"

#include <cfenv>
#include <cmath>

namespace qd::records {

LoopPlan PageLoopPlan(long long lastIndex)
{
    LoopPlan plan;
    for (long long i = 0; i <= lastIndex; ++i) {
        const long long start = i * LoopBlockBytes;
        const BlockRange block{int(std::min<long long>(start, 1LL << 30)), LoopBlockRegisters};
        // At 200 bytes a block, i = 327 starts at 65400 and is kept; i = 328 starts at 65600 and
        // becomes the cut.
        if (start > MaxBlockStart) {
            plan.cut = block;
            break;
        }
        plan.blocks.append(block);
    }
    return plan;
}

std::optional<BlockRange> SinglePageBlock(double page, int channelCount)
{
    // The address is the unrounded page's offset, rounded to a whole byte (halves to even).
    std::fesetround(FE_TONEAREST);
    // With 120-byte pages, page 2.5 starts at byte 180.
    const double start = std::nearbyint((page - 1) * PageBytes(channelCount));
    if (!std::isfinite(start) || start < 0 || start > MaxBlockStart)
        return std::nullopt;
    return BlockRange{int(start), SinglePageRegisters(channelCount)};
}

std::optional<BlockRange> RecordBlock(long long n, int channelCount)
{
    // Bounding n first keeps the multiplication below from overflowing.
    if (n < 1 || n > MaxBlockStart)
        return std::nullopt;
    const long long start = (n - 1) * RecordSizeFor(channelCount);
    if (start > MaxBlockStart)
        return std::nullopt;
    return BlockRange{int(start), RecordSizeFor(channelCount) / 2};
}

} // namespace qd::records
