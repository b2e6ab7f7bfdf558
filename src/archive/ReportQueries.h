#pragma once
// Everything the reports ask the archive, in one place: the records of a period with the
// download that brought each, those downloads, the records of the period without a valid
// time, and a recorder's latest record and download. A change of the archive's tables
// touches this file and History.cpp only.
#include "Archive.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace qd::archive {

// One download as a report names it, with the clock drift found at that visit and the
// recording interval read then (empty for downloads made before the archive kept them).
struct ReportDownload {
    qint64 id = 0;
    QString startedAt; // ISO 8601 local time of the computer that downloaded
    QString user;
    qint64 records = 0;                      // records of the period it brought
    std::optional<qint64> clockDriftSeconds; // recorder's clock minus the computer's
    std::optional<qint64> intervalSeconds;   // the recording interval read then
};

struct LatestRecord {
    qint64 recordedAt = 0;
    quint16 raw1 = 0;
    quint16 raw2 = 0;
};

struct RecorderLatest {
    std::optional<LatestRecord> record;         // the newest dated record
    std::optional<ReportDownload> lastDownload; // records left 0 here
};

class ReportQueries {
public:
    explicit ReportQueries(const Archive &archive) : m_archive(&archive) {}

    // The dated records of [from, to) in time order (then in the order stored), a page at
    // a time, with the id of the download that brought each. False with *error.
    bool forEachRecord(qint64 recorderId, qint64 from, qint64 to,
                       const std::function<void(qint64 at, quint16 raw1, quint16 raw2, qint64 download)> &each,
                       QString *error = nullptr, int pageSize = 65536) const;

    // The downloads of the ids with their record counts, by time.
    std::optional<QVector<ReportDownload>> downloads(const QHash<qint64, qint64> &recordsByDownload,
                                                     QString *error = nullptr) const;

    // The records without a valid time that lie, in the recorder's memory, among records
    // of [from, to): placed by the nearest dated record stored before them (after them
    // when none is before).
    std::optional<qint64> undatedCount(qint64 recorderId, qint64 from, qint64 to, QString *error = nullptr) const;

    std::optional<RecorderLatest> latest(qint64 recorderId, QString *error = nullptr) const;

private:
    const Archive *m_archive;
};

} // namespace qd::archive
