#pragma once
// A new-records-only download: read only the blocks past what the archive holds. Before
// trusting the archive the first block and the last archived block are read again and
// compared with it; when they match, the download goes on from the block holding the
// first new record to the record pointer; when they differ (the memory was cleared, or
// it is another recorder) everything is read, and the operator is told why.
//
// The blocks are the page loop's: 200 bytes (100 registers) at i * 200.
#include "Archive.h"
#include "records/BlockReader.h"

#include <QString>
#include <QVector>
#include <optional>

namespace qd::archive {

struct NewRecordsPlan {
    // true: read everything (PageLoopPlan as usual); reason says why.
    bool full = true;
    QString reason;
    // Read first and give to VerifyAgainstArchive: block 0 and the last archived block.
    QVector<records::BlockRange> verify;
    // Read after a match: the rest up to the block holding the pointer. The verify blocks
    // are never repeated here; their new records count too.
    QVector<records::BlockRange> resume;
    int firstNewOffset = 0; // the archive's end: where the first new record lies
    // Every block the plan reads when the archive matches.
    int blockCount() const { return int(verify.size() + resume.size()); }
};

// pointer: the record pointer read just before (txtRecPoint).
NewRecordsPlan PlanNewRecords(const RecorderKnowledge &known, std::optional<long long> pointer);

struct Verification {
    bool match = false;
    QString reason; // when not: why everything is read again
};

// Compares the blocks read again (their data, as the block reader gives it) with the
// archived records they overlap. A block that came back short, or that overlaps no
// archived record, does not match.
Verification VerifyAgainstArchive(const RecorderKnowledge &known, const QVector<ArchiveBlock> &read);

// The bytes the blocks read from offset from up to end (the record pointer; all that
// was read when not known), stopping at the first byte not read: the listing of a
// new-records-only download decodes the new records only (from = plan.firstNewOffset).
QByteArray DataFrom(const QVector<ArchiveBlock> &blocks, int from, std::optional<long long> end = std::nullopt);

} // namespace qd::archive
