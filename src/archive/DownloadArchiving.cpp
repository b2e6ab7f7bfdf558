/*
 * Turns a finished run into the download the archive stores, and steers a run that should read
 * only new records. The steps object keeps its state between calls: plan() chooses between
 * comparing a few blocks and reading everything, next() judges the compared blocks once and
 * returns what is still to read, and download() and listingData() then rely on what those two
 * decided. They therefore have to be called in that order on one object per run.
 */
#include "DownloadArchiving.h"

#include "records/Counters.h"
#include "records/RecordMemory.h"
#include "records/RunWords.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::archive::DownloadArchiving").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::DownloadArchiving)
};
} // namespace

namespace qd::archive {

using namespace qd::records;

bool ArchivesRun(const RunResult &result)
{
    const bool loop =
        result.mode == RunMode::PageLoop || result.mode == RunMode::OneClick || result.mode == RunMode::RecordByRecord;
    return loop && result.loopStarted && !result.blocks.isEmpty();
}

DownloadToArchive DownloadOf(const RunResult &result, const DownloadContext &context, int skipBlocks)
{
    DownloadToArchive d;
    d.recorder = context.recorder;
    d.devicePath = context.devicePath;
    d.host = context.host;
    d.version = context.version;
    d.recorderId = context.recorderId;
    d.newRecorder = context.newRecorder;
    d.recorderName = context.recorderName;
    d.identifiedBy = context.identifiedBy;
    d.fingerprint = context.fingerprint;
    d.clockDrift = context.clockDrift;
    d.interval = context.interval;
    d.when = context.started;
    d.user = context.user;
    d.recordCount = context.recordCount;
    d.pointer = context.pointer;
    // Counters the run read itself replace those known beforehand, each on its own, so a missing
    // one keeps the context's value.
    if (result.counters) {
        if (result.counters->count)
            d.recordCount = *result.counters->count;
        if (result.counters->pointer)
            d.pointer = *result.counters->pointer;
    }
    for (int i = skipBlocks; i < result.blocks.size(); ++i)
        d.blocks.append({result.blocks[i].block.start, result.blocks[i].data});
    // Skipped blocks leave the planned number too: 12 planned with 2 skipped are stored as 10.
    d.blocksPlanned = std::max(0, result.planned - skipBlocks);
    d.end = RunEndWord(result);
    d.complete = RunComplete(result);
    return d;
}

NewRecordsSteps::NewRecordsSteps(KnowledgeAnswer answer, int channelCount)
    : m_answer(std::move(answer)), m_channelCount(channelCount)
{
}

std::optional<RunPlan> NewRecordsSteps::plan(const RecordInfo &counters)
{
    if (counters.pointer)
        m_pointer = *counters.pointer;
    const RunPlan all = PagesPlan(PagesFor(m_pointer.value_or(0), PageBytes(m_channelCount)), m_pointer);
    // Returning from here or from the full plan below leaves m_full at its initial true, so next()
    // adds nothing and the download is not marked as new records only.
    const QString &error = m_answer.error;
    if (!m_answer.open || !error.isEmpty()) {
        m_reason =
            Tr::tr("记录存档无法查询%1，读取全部记录。").arg(error.isEmpty() ? QString() : Tr::tr("（%1）").arg(error));
        return all;
    }
    m_plan = PlanNewRecords(m_answer.known, m_pointer);
    if (m_plan.full) {
        m_reason = m_plan.reason;
        return all;
    }
    m_full = false;
    RunPlan compare;
    compare.blocks = m_plan.verify;
    compare.pointer = m_pointer;
    // Block 0 was just read for the fingerprint: when every record in it is archived (the
    // last archived block lies past it) it is compared as read, not read again.
    if (m_firstBlock.size() >= LoopBlockBytes && compare.blocks.size() > 1 && compare.blocks.first().start == 0) {
        // The size check above also keeps the plan from becoming empty: a lone block 0 is read
        // again.
        compare.blocks.removeFirst();
        m_firstBlockUsed = true;
    }
    return compare;
}

// Gives at most one further plan; the call after that returns nullopt and so ends the run.
std::optional<RunPlan> NewRecordsSteps::next(const RunResult &soFar)
{
    if (m_full || m_compared)
        return std::nullopt;
    m_compared = true;
    QVector<ArchiveBlock> read;
    // Block 0 is missing from the run's own blocks in this case, so it is put in front of them for
    // the comparison.
    if (m_firstBlockUsed)
        read.append({0, m_firstBlock.left(LoopBlockBytes)});
    for (const RunBlock &b : soFar.blocks)
        read.append({b.block.start, b.data});
    const Verification v = VerifyAgainstArchive(m_answer.known, read);
    if (v.match) {
        // Nothing to resume means the compared blocks already reach the newest record.
        if (m_plan.resume.isEmpty())
            return std::nullopt;
        RunPlan rest;
        rest.blocks = m_plan.resume;
        rest.firstIndex = m_plan.resume.first().start / LoopBlockBytes;
        rest.pointer = m_pointer;
        return rest;
    }
    m_full = true;
    m_reason = v.reason;
    // Only blocks this run read are counted, not a block 0 handed in earlier. The full plan reads
    // them all again, and skipping them keeps them from being stored twice.
    m_skip = int(soFar.blocks.size());
    return PagesPlan(PagesFor(m_pointer.value_or(0), PageBytes(m_channelCount)), m_pointer);
}

DownloadToArchive NewRecordsSteps::download(const RunResult &result, const DownloadContext &context) const
{
    DownloadToArchive d = DownloadOf(result, context, m_skip);
    d.newOnly = !m_full;
    return d;
}

QByteArray NewRecordsSteps::listingData(const RunResult &result) const
{
    if (m_full) {
        QByteArray data;
        for (int i = m_skip; i < result.blocks.size(); ++i)
            data += result.blocks[i].data;
        return data;
    }
    QVector<ArchiveBlock> blocks;
    for (const RunBlock &b : result.blocks)
        blocks.append({b.block.start, b.data});
    // The compared blocks also hold records already archived; the offset of the first new one
    // tells where the listing starts.
    return DataFrom(blocks, m_plan.firstNewOffset, m_pointer);
}

} // namespace qd::archive
