#include "ArchiveImport.h"

#include "ArchiveLog.h"
#include "SqlRun.h"
#include "modbus/StationAddress.h"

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

// A new recorder's place in the archive: "import" and the first station not taken.
std::optional<RecorderKey> NewImportKey(const Archive &archive)
{
    QSet<int> taken;
    for (const RecorderInfo &r : archive.recorders())
        if (r.key.port == QLatin1String("import"))
            taken.insert(r.key.station);
    for (int s = StationAddress::UnicastFirst; s <= StationAddress::UnicastLast; ++s)
        if (!taken.contains(s))
            return RecorderKey{QStringLiteral("import"), s};
    return std::nullopt;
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
    DownloadToArchive d;
    d.user = user;
    d.end = QString::fromUtf16(ImportEnd);
    QVector<FileRecord> fresh = file.records;
    if (target.recorderId != 0) {
        const auto recorder = archive.recorder(target.recorderId);
        if (!recorder) {
            out.error = Tr::tr("存档中没有编号为 %1 的记录仪").arg(target.recorderId);
            return out;
        }
        d.recorder = recorder->key;
        out.recorderId = recorder->id;
        out.recorderName = recorder->name;
        // The records the recorder holds already are told as such, whatever places the
        // file gave them; the store finds those another program stored meanwhile.
        try {
            const QSet<QByteArray> held = HeldBytes(archive.database(), recorder->id, fresh);
            fresh.removeIf([&](const FileRecord &r) { return held.contains(r.bytes); });
            out.duplicates += int(file.records.size() - fresh.size());
        } catch (const SqlFailure &f) {
            out.error = archive.dialect().cause(f.error);
            return out;
        }
    } else {
        const QString name = target.newName.trimmed();
        const auto key = name.isEmpty() ? std::nullopt : NewImportKey(archive);
        if (!key) {
            out.error = name.isEmpty() ? Tr::tr("记录仪的名称不能为空") : Tr::tr("存档中已没有空位给新的记录仪");
            return out;
        }
        d.recorder = *key;
        out.recorderName = name;
    }
    if (fresh.isEmpty()) {
        out.ok = true;
        return out;
    }
    d.blocks = BlocksOf(fresh);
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
    if (target.recorderId == 0) {
        QString why;
        if (!archive.renameRecorder(stored.recorderId, out.recorderName, &why))
            qCWarning(lcArchive) << "imported recorder keeps its first name:" << why;
    }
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
