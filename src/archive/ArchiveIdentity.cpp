// The archive's side of telling which recorder answered: the facts about every recorder
// it holds (its stored fingerprint, the records of block 0 it holds, where it was seen
// last and a moment ago), weighed by Decide (Identity.cpp).
#include "Archive.h"
#include "ArchiveTime.h"
#include "SqlRun.h"

#include <QCoreApplication>
#include <QHash>

namespace {
// The texts of this file for the translations (context "qd::archive::ArchiveIdentity").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::ArchiveIdentity)
};
} // namespace

namespace qd::archive {
namespace {

bool SamePlace(const RecorderPlace &a, const RecorderPlace &b)
{
    if (a.host != b.host || a.station != b.station)
        return false;
    if (!a.devicePath.isEmpty() && !b.devicePath.isEmpty())
        return a.devicePath == b.devicePath;
    return a.port == b.port;
}

} // namespace

Identification Archive::identify(const IdentifyRequest &request) const
{
    Identification none;
    if (!m_open) {
        none.error = m_error.isEmpty() ? Tr::tr("记录存档未打开") : m_error;
        return none;
    }
    const RecorderFingerprint &read = request.fingerprint;
    const RecorderPlace &place = request.place;
    const QByteArray settings = read.settings();
    const QVector<QByteArray> blockRecords = read.blockRecords();
    const bool readEmpty = read.firstBlock.has_value() && blockRecords.isEmpty();
    std::optional<qint64> firstAt;
    if (const auto first = read.firstRecord())
        firstAt = DecodeRecord(*first).recordedAt;
    const QString visitStart = StoredTimeOf(request.when.addSecs(-SameVisitSeconds)).utc;

    QVector<Candidate> candidates;
    try {
        const QSqlDatabase db = database();
        // Which recorders hold the records of block 0 (the same 12 bytes: time and values).
        QHash<qint64, int> hits;
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.prepare(QStringLiteral("SELECT recorder_id FROM record WHERE bytes = ?")))
                throw SqlFailure{q.lastError()};
            for (const QByteArray &record : blockRecords) {
                Run(q, {record});
                while (q.next())
                    ++hits[q.value(0).toLongLong()];
            }
        }
        QSqlQuery q =
            Run(db, QStringLiteral("SELECT r.id, r.name, r.settings, r.first_record,"
                                   " (SELECT COUNT(*) FROM record x WHERE x.recorder_id = r.id),"
                                   " (SELECT MAX(x.recorded_at) FROM record x WHERE x.recorder_id = r.id),"
                                   " l.port, l.station, l.device_path, l.host_name, l.started_at, l.utc_offset, l.id"
                                   " FROM recorder r LEFT JOIN download l ON l.id ="
                                   " (SELECT MAX(d.id) FROM download d WHERE d.recorder_id = r.id AND d.port <> '')"
                                   " ORDER BY r.id"));
        while (q.next()) {
            Candidate c;
            c.id = q.value(0).toLongLong();
            c.name = q.value(1).toString();
            const QVariant stored = q.value(2);
            c.settingsAgree = !stored.isNull() && SettingsAgree(stored.toByteArray(), settings, request.ignoreChannel);
            c.storedEmpty = !stored.isNull() && q.value(3).isNull();
            c.records = q.value(4).toLongLong();
            const QVariant newest = q.value(5);
            c.lastPlace = {q.value(6).toString(), q.value(8).toString(), q.value(7).toInt(), q.value(9).toString()};
            if (!q.value(10).isNull()) {
                c.lastSeenUtc = q.value(10).toString();
                c.lastSeen = LocalTimeText(c.lastSeenUtc, q.value(11).toInt());
            }
            c.lastDownload = q.value(12).toLongLong();
            c.memoryRecords = hits.value(c.id);
            c.samePlace = !c.lastSeenUtc.isEmpty() && SamePlace(c.lastPlace, place);
            c.clearedSince = readEmpty || (firstAt && (newest.isNull() || *firstAt > newest.toLongLong()));
            candidates.append(c);
        }
        q.finish();
        // A recorder seen at another station of this line a moment ago is answering there.
        QSqlQuery busy(db);
        busy.setForwardOnly(true);
        const bool byDevice = !place.devicePath.isEmpty();
        if (!busy.prepare(QStringLiteral("SELECT COUNT(*) FROM download WHERE recorder_id = ? AND host_name = ?"
                                         " AND station <> ? AND started_at >= ? AND ") +
                          (byDevice ? QStringLiteral("(device_path = ? OR (device_path = '' AND port = ?))")
                                    : QStringLiteral("port = ?"))))
            throw SqlFailure{busy.lastError()};
        for (Candidate &c : candidates) {
            QVector<QVariant> values{qlonglong(c.id), place.host, place.station, visitStart};
            if (byDevice)
                values << place.devicePath << place.port;
            else
                values << place.port;
            Run(busy, values);
            c.elsewhereNow = busy.next() && busy.value(0).toLongLong() > 0;
            busy.finish();
        }
    } catch (const SqlFailure &f) {
        none.error = m_dialect.cause(f.error);
        return none;
    }
    return Decide(candidates, readEmpty, DefaultRecorderName({place.port, place.station}));
}

bool Archive::paramsWritten(const IdentifyRequest &after, QString *error)
{
    const Identification who = identify(after);
    if (!who.ok) {
        if (error)
            *error = who.error;
        return false;
    }
    // Only a recorder the archive is sure of takes the new values.
    const QByteArray settings = after.fingerprint.settings();
    if ((who.kind != MatchKind::Memory && who.kind != MatchKind::Fingerprint) || settings.isEmpty())
        return false;
    try {
        QSqlQuery q =
            Run(database(), QStringLiteral("UPDATE recorder SET settings = ?, fingerprint_at = ? WHERE id = ?"),
                {settings, StoredTimeOf(QDateTime::currentDateTime()).utc, qlonglong(who.recorderId)});
        return q.numRowsAffected() == 1;
    } catch (const SqlFailure &f) {
        if (error)
            *error = m_dialect.cause(f.error);
        return false;
    }
}

} // namespace qd::archive
