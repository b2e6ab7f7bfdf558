/*
 * Weighs the recorders of the archive against what was read from the one connected. The
 * fingerprint methods turn the raw reply into comparable bytes, with which SettingsAgree can
 * compare kept and read settings. Decide works only on the facts already filled into its
 * candidates: it scores and sorts them, then picks an answer by stricter rules than the score. The
 * texts of Identification are drawn from that result, and likely() relies on its sorted order.
 */
#include "Identity.h"

#include "export/StoredRecord.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// The texts of this file for the translations (context "qd::archive::Identity").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::Identity)
};
} // namespace

namespace qd::archive {
namespace {

// Appends each register high byte first, so 0x1234 becomes 12 34 on any computer and kept settings
// can be compared byte by byte.
void PutRegisters(QByteArray &out, const quint16 *values, int count)
{
    for (int i = 0; i < count; ++i) {
        out += char(values[i] >> 8);
        out += char(values[i] & 0xFF);
    }
}

// The length is tested first, so a short block is never read past its end. The markers are cast to
// char because a byte above 0x7F may be negative as a char and would not equal the plain number.
bool IsRecord(const QByteArray &bytes, int at)
{
    return at + RecordSize <= bytes.size() && bytes[at] == char(RecordMarker1) && bytes[at + 1] == char(RecordMarker2);
}

} // namespace

QByteArray RecorderFingerprint::settings() const
{
    // One missing part voids the whole value, and an empty value agrees with nothing in
    // SettingsAgree.
    if (!params[0] || !params[1] || !recordStart || !interval)
        return {};
    QByteArray out;
    // The channel blocks have to come first: SettingsAgree finds them at bytes 0 to 13 and 14 to
    // 27.
    for (const auto &p : params)
        PutRegisters(out, p->data(), int(p->size()));
    PutRegisters(out, recordStart->data(), int(recordStart->size()));
    PutRegisters(out, &*interval, 1);
    return out;
}

std::optional<QByteArray> RecorderFingerprint::firstRecord() const
{
    if (!firstBlock || !IsRecord(*firstBlock, 0))
        return std::nullopt;
    return firstBlock->left(RecordSize);
}

QVector<QByteArray> RecorderFingerprint::blockRecords() const
{
    QVector<QByteArray> out;
    if (!firstBlock)
        return out;
    // A slot without the marker is skipped but the ones after it are still looked at; an
    // incomplete slot at the end is ignored.
    for (int at = 0; at + RecordSize <= firstBlock->size(); at += RecordSize)
        if (IsRecord(*firstBlock, at))
            out.append(firstBlock->mid(at, RecordSize));
    return out;
}

bool SettingsAgree(const QByteArray &kept, const QByteArray &read, int ignoreChannel)
{
    // Two empty values do not agree either: settings that were not read prove nothing.
    if (kept.isEmpty() || kept.size() != read.size())
        return false;
    if (ignoreChannel != 0 && ignoreChannel != 1)
        return kept == read;
    constexpr int Block = 14; // seven registers of a channel
    const int from = Block * ignoreChannel;
    // Compares what lies before and after the ignored block. For channel 1 that is bytes 0 to 13
    // and 28 to 37; for channel 0 the first part is empty on both sides.
    return kept.left(from) == read.left(from) && kept.mid(from + Block) == read.mid(from + Block);
}

QString RecorderPlace::line() const
{
    // The station is left out on purpose of the comparison by line: recorders at different
    // stations of one adapter share the same line, such as "PC|COM4".
    return host + u'|' + (devicePath.isEmpty() ? port : devicePath);
}

Identification Decide(QVector<Candidate> candidates, bool readEmpty, const QString &newName)
{
    for (Candidate &c : candidates) {
        c.score = 0;
        // A single shared record gives 1010, more than the 140 that settings, place and clearing
        // reach together. Three shared records with agreeing settings at the same place make 1030
        // + 100 + 30 = 1160.
        if (c.memoryRecords > 0)
            c.score += 1000 + 10 * c.memoryRecords;
        if (c.settingsAgree)
            c.score += 100;
        if (c.samePlace)
            c.score += 30;
        if (c.clearedSince && c.settingsAgree)
            c.score += 10;
        if (c.elsewhereNow)
            c.score -= 5000; // listed, last: the operator may know better
    }
    // Equal scores go to the recorder seen last, then to the later download; full ties keep the
    // order they came in.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.lastSeenUtc != b.lastSeenUtc)
            return a.lastSeenUtc > b.lastSeenUtc;
        return a.lastDownload > b.lastDownload;
    });

    Identification id;
    // The answer starts as a new recorder with id 0 and stays so unless take is called below.
    id.ok = true;
    id.name = newName;
    id.newName = newName;
    const auto take = [&](const Candidate &c, MatchKind kind) {
        id.kind = kind;
        id.recorderId = c.id;
        id.name = c.name;
    };
    const auto eligible = [](const Candidate &c) { return !c.elsewhereNow; };

    // 1. Its records are in the archive: that recorder, whatever its settings say now.
    for (const Candidate &c : candidates)
        if (eligible(c) && c.memoryRecords > 0) {
            take(c, MatchKind::Memory);
            id.candidates = candidates;
            return id;
        }
    // 2. The settings agree and no memory differs (nothing archived for it, or both
    // memories empty): fresh units, told apart by the place.
    QVector<const Candidate *> fits;
    // fits points into candidates, which must not be sorted or changed until the choice is made.
    // The sorted order carries over.
    for (const Candidate &c : candidates)
        if (eligible(c) && c.settingsAgree && (c.records == 0 || (readEmpty && c.storedEmpty)))
            fits.append(&c);
    const auto here = std::find_if(fits.begin(), fits.end(), [](const Candidate *c) { return c->samePlace; });
    // A single fit is taken wherever it was seen. Among several, only one seen at this place will
    // do, the best ranked first; two fits both seen elsewhere leave the answer at new.
    if (fits.size() == 1 || here != fits.end())
        take(fits.size() == 1 ? *fits.first() : **here, MatchKind::Fingerprint);
    // 3. Otherwise a new recorder. Settings that agree with a memory that differs are not
    // enough: two units with the same settings are met on one port (the window asks,
    // with the likely one first).
    id.candidates = candidates;
    return id;
}

qint64 Identification::likely() const
{
    if (candidates.isEmpty())
        return 0;
    const Candidate &best = candidates.first();
    // Only the first candidate is considered, so this gives 0 when the best one fails a condition,
    // even if a later one would meet them all.
    return best.settingsAgree && best.samePlace && !best.elsewhereNow ? best.id : 0;
}

QString Identification::describe() const
{
    switch (kind) {
    case MatchKind::Memory:
        return Tr::tr("记录仪“%1”（编号 %2）：存档中有它记忆里的记录。").arg(name).arg(recorderId);
    case MatchKind::Fingerprint:
        return Tr::tr("记录仪“%1”（编号 %2）：参数与存档中的一致。").arg(name).arg(recorderId);
    case MatchKind::Chosen:
        return Tr::tr("记录仪“%1”（编号 %2）：由操作员指定。").arg(name).arg(recorderId);
    case MatchKind::New:
        break;
    }
    // A nonzero id means candidates is not empty and its first entry is the recorder meant, so
    // first() can be used for the name.
    if (const qint64 id = likely())
        return Tr::tr("新的记录仪“%1”：参数与上次在这里读取的“%2”（编号 %3）相同，但记忆不同（已清除，或是另一台），"
                      "作为新的记录仪存档。")
            .arg(name, candidates.first().name)
            .arg(id);
    return Tr::tr("新的记录仪“%1”：存档中没有与它相符的记录仪。").arg(name);
}

QString Identification::word() const
{
    switch (kind) {
    case MatchKind::Memory:
        // These words are not translated, unlike those of describe(), so the log reads the same in
        // every language.
        return QStringLiteral("memory");
    case MatchKind::Fingerprint:
        return QStringLiteral("fingerprint");
    case MatchKind::Chosen:
        return QStringLiteral("chosen");
    case MatchKind::New:
        break;
    }
    return QStringLiteral("new");
}

} // namespace qd::archive
