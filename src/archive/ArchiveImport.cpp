#include "ArchiveImport.h"

#include "SqlRun.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace {
// The texts of this file for the translations (context "qd::archive::ArchiveImport").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::ArchiveImport)
};
} // namespace

namespace qd::archive {
namespace {

// The place given to a record the file puts nowhere sensible (a listing's numbers far
// out, or twice): after the last record placed.
constexpr int FarOffset = 1 << 24;

// The bytes of the recorder's archived records over the times of the file's records.
QSet<QByteArray> HeldBytes(const QSqlDatabase &db, qint64 recorderId, const QVector<FileRecord> &records)
{
    std::optional<qint64> lo, hi;
    bool undated = false;
    for (const FileRecord &r : records) {
        const auto at = DecodeRecord(r.bytes).recordedAt;
        if (!at) {
            undated = true;
            continue;
        }
        lo = lo ? std::min(*lo, *at) : *at;
        hi = hi ? std::max(*hi, *at) : *at;
    }
    QSet<QByteArray> held;
    if (lo) {
        QSqlQuery q = Run(db,
                          QStringLiteral("SELECT bytes FROM record WHERE recorder_id = ? AND recorded_at >= ?"
                                         " AND recorded_at <= ?"),
                          {qlonglong(recorderId), qlonglong(*lo), qlonglong(*hi)});
        while (q.next())
            held.insert(q.value(0).toByteArray());
    }
    if (undated) {
        QSqlQuery q = Run(db, QStringLiteral("SELECT bytes FROM record WHERE recorder_id = ? AND recorded_at IS NULL"),
                          {qlonglong(recorderId)});
        while (q.next())
            held.insert(q.value(0).toByteArray());
    }
    return held;
}

int CountHeld(const QSet<QByteArray> &held, const QVector<FileRecord> &records)
{
    return int(
        std::count_if(records.begin(), records.end(), [&](const FileRecord &r) { return held.contains(r.bytes); }));
}

// The records as blocks of the memory: each at its own place, once; records that follow
// each other in one block.
QVector<ArchiveBlock> BlocksOf(QVector<FileRecord> records)
{
    QSet<int> used;
    int last = -RecordSize;
    for (const FileRecord &r : records)
        if (r.offset < FarOffset)
            last = std::max(last, r.offset);
    for (FileRecord &r : records) {
        if (r.offset < 0 || r.offset >= FarOffset || r.offset % RecordSize != 0 || used.contains(r.offset))
            r.offset = (last += RecordSize);
        used.insert(r.offset);
    }
    std::sort(records.begin(), records.end(),
              [](const FileRecord &a, const FileRecord &b) { return a.offset < b.offset; });
    QVector<ArchiveBlock> blocks;
    for (const FileRecord &r : records) {
        if (!blocks.isEmpty() && blocks.last().start + blocks.last().bytes.size() == r.offset)
            blocks.last().bytes += r.bytes;
        else
            blocks.append({r.offset, r.bytes});
    }
    return blocks;
}

} // namespace

QVector<ImportCandidate> RecordersHolding(const Archive &archive, const QVector<FileRecord> &records, QString *error)
{
    QVector<ImportCandidate> out;
    if (records.isEmpty())
        return out;
    QString why;
    const QVector<RecorderInfo> all = archive.recorders(&why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return out;
    }
    try {
        for (const RecorderInfo &r : all)
            if (const int holds = CountHeld(HeldBytes(archive.database(), r.id, records), records); holds > 0)
                out.append({r, holds});
    } catch (const SqlFailure &f) {
        if (error)
            *error = archive.dialect().cause(f.error);
        return {};
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ImportCandidate &a, const ImportCandidate &b) { return a.holds > b.holds; });
    return out;
}

std::optional<RecorderInfo> MatchedRecorder(const QVector<ImportCandidate> &candidates)
{
    if (candidates.isEmpty() || (candidates.size() > 1 && candidates[1].holds == candidates[0].holds))
        return std::nullopt;
    return candidates.first().recorder;
}

ImportOutcome ImportRecordFile(Archive &archive, const RecordFile &file, const ImportTarget &target,
                               const QString &user)
{
    ImportOutcome out;
    out.unreadable = file.unreadable;
    out.duplicates = file.repeated;
    if (!archive.isOpen()) {
        out.error = archive.error().isEmpty() ? Tr::tr("记录存档未打开") : archive.error();
        return out;
    }
    // Made nowhere: no port, no station, no computer; the recorder keeps where it was
    // last seen by a download.
    DownloadToArchive d;
    d.recorder = RecorderKey{QString(), 0};
    d.user = user;
    d.end = QString::fromUtf16(ImportEnd);
    if (target.recorderId != 0) {
        const auto recorder = archive.recorder(target.recorderId);
        if (!recorder) {
            out.error = Tr::tr("存档中没有编号为 %1 的记录仪").arg(target.recorderId);
            return out;
        }
        d.recorderId = recorder->id;
        out.recorderId = recorder->id;
        out.recorderName = recorder->name;
        // A file the recorder holds all of stores nothing, not even a download.
        try {
            const QSet<QByteArray> held = HeldBytes(archive.database(), recorder->id, file.records);
            if (CountHeld(held, file.records) == file.records.size()) {
                out.duplicates += int(file.records.size());
                out.ok = true;
                return out;
            }
        } catch (const SqlFailure &f) {
            out.error = archive.dialect().cause(f.error);
            return out;
        }
    } else {
        const QString name = target.newName.trimmed();
        if (name.isEmpty()) {
            out.error = Tr::tr("记录仪的名称不能为空");
            return out;
        }
        d.newRecorder = true;
        d.recorderName = name;
        out.recorderName = name;
    }
    if (file.records.isEmpty()) {
        out.ok = true;
        return out;
    }
    // All of them: those the recorder holds already at the places the file gives them tie
    // the file to the memory run they belong to; the store keeps each record once.
    d.blocks = BlocksOf(file.records);
    d.blocksPlanned = int(d.blocks.size());
    const ArchiveResult stored = archive.storeDownload(d);
    if (!stored.ok) {
        out.error = stored.error;
        return out;
    }
    out.ok = true;
    out.recorderId = stored.recorderId;
    out.stored = stored.stored;
    out.duplicates += stored.duplicates;
    return out;
}

QString ImportSummary(const ImportOutcome &outcome)
{
    return Tr::tr("%1 条新记录，%2 条已在存档中，%3 条无法读取")
        .arg(outcome.stored)
        .arg(outcome.duplicates)
        .arg(outcome.unreadable);
}

} // namespace qd::archive
