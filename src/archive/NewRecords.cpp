/*
 * Decides whether reading only the new records will do, and checks that choice against the
 * archive. The verify blocks of the plan have to be read and passed to VerifyAgainstArchive()
 * before its resume blocks are of use; DataFrom() then cuts the new bytes out of the blocks read.
 * Both results start as a refusal (full is true, match is false) and change only after the last
 * check has passed, so an early return means reading everything.
 */
#include "NewRecords.h"

#include "records/RecordMemory.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::archive::NewRecords").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::NewRecords)
};
} // namespace

namespace qd::archive {
namespace {

using records::BlockRange;
constexpr int Block = records::LoopBlockBytes;

BlockRange LoopBlock(int index)
{
    return {index * Block, records::LoopBlockRegisters};
}

} // namespace

NewRecordsPlan PlanNewRecords(const RecorderKnowledge &known, std::optional<long long> pointer)
{
    NewRecordsPlan plan;
    if (!pointer) {
        plan.reason = Tr::tr("未读到记录指针，读取全部记录。");
        return plan;
    }
    if (known.runId == 0 || known.end <= 0) {
        plan.reason = Tr::tr("存档中还没有这台记录仪的记录，读取全部记录。");
        return plan;
    }
    // A pointer equal to the archive's end passes: there is nothing new, and the plan holds verify
    // blocks only.
    if (*pointer < known.end) {
        plan.reason = Tr::tr("记录指针（%1）小于存档中已有记录的末尾（%2）：记录仪的记忆已清除，"
                             "或是另一台记录仪，读取全部记录。")
                          .arg(*pointer)
                          .arg(known.end);
        return plan;
    }
    if (*pointer > records::MaxBlockStart + 1) {
        plan.reason = Tr::tr("记录指针超出地址范围，读取全部记录。");
        return plan;
    }
    plan.full = false;
    plan.firstNewOffset = known.end;
    // The block where the last archived record starts, which needs end to be above zero as checked
    // earlier. With 12-byte records, an end of 1212 gives 1200 / 200 = 6, and an end of 204 gives
    // 0, so block 0 is then listed once.
    const int lastArchived = (known.end - RecordSize) / Block;
    plan.verify.append(LoopBlock(0));
    if (lastArchived > 0)
        plan.verify.append(LoopBlock(lastArchived));
    // From the block holding the first new record to the one holding the pointer's last byte.
    if (*pointer > known.end) {
        const int first = known.end / Block;
        // The pointer is one past the last byte, hence the - 1: 1600 ends in block 7, not 8. With
        // an end of 1212 and a pointer of 1500, blocks 6 to 7 are considered and 6 is skipped as
        // already in verify.
        const int last = int((*pointer - 1) / Block);
        for (int i = first; i <= last; ++i)
            if (i != 0 && i != lastArchived)
                plan.resume.append(LoopBlock(i));
    }
    return plan;
}

Verification VerifyAgainstArchive(const RecorderKnowledge &known, const QVector<ArchiveBlock> &read)
{
    Verification v;
    if (read.isEmpty()) {
        v.reason = Tr::tr("未能再次读取用于核对的数据块，读取全部记录。");
        return v;
    }
    for (const ArchiveBlock &b : read) {
        const QByteArray &bytes = b.bytes;
        if (bytes.size() < Block) {
            v.reason = Tr::tr("起始地址为 %1 的数据块未能完整读回，无法与存档核对，读取全部记录。").arg(b.start);
            return v;
        }
        int compared = 0;
        for (auto it = known.records.constBegin(); it != known.records.constEnd(); ++it) {
            // Only the shared bytes are compared, because records can straddle two blocks: a
            // 12-byte record at 192 has 8 bytes in block 0 and 4 in the next.
            const int from = std::max(it.key(), b.start);
            const int to = std::min<int>(it.key() + int(it.value().size()), b.start + int(bytes.size()));
            if (from >= to)
                continue;
            ++compared;
            if (bytes.mid(from - b.start, to - from) != it.value().mid(from - it.key(), to - from)) {
                v.reason = Tr::tr("起始地址为 %1 的数据块与存档不同：记录仪的记忆已清除，或是另一台记录仪，"
                                  "读取全部记录。")
                               .arg(b.start);
                return v;
            }
        }
        // Without this count a block that overlaps no archived record would pass as a match though
        // nothing was compared.
        if (compared == 0) {
            v.reason = Tr::tr("存档中没有起始地址为 %1 的数据块里的记录，无法核对，读取全部记录。").arg(b.start);
            return v;
        }
    }
    v.match = true;
    return v;
}

QByteArray DataFrom(const QVector<ArchiveBlock> &blocks, int from, std::optional<long long> end)
{
    MemoryImage image;
    for (const ArchiveBlock &b : blocks)
        image.add(b.start, b.bytes);
    const long long stop = end ? std::min<long long>(*end, image.end()) : image.end();
    long long at = std::max(0, from);
    const long long first = at;
    // The bound is tested first, which keeps at within the image and so within int; a from at or
    // past stop yields an empty array.
    while (at < stop && image.has(int(at), 1))
        ++at;
    return image.bytes(int(first), int(at - first));
}

} // namespace qd::archive
