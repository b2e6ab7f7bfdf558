#pragma once
// The record archive: per recorder every download (with its raw blocks) and every stored
// record it read, each record kept once. One connection per Archive object, used from
// the thread that opened it.
#include "ArchiveLocation.h"
#include "Identity.h"
#include "MemoryImage.h"
#include "SqlDialect.h"

#include <QDateTime>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

namespace qd::archive {

// Where the program reaches a recorder: the port as named and the station address.
struct RecorderKey {
    QString port; // "COM1", or a device path
    int station = 1;
};

// The name a recorder gets until the operator gives it one: "Station 2 on COM1".
QString DefaultRecorderName(const RecorderKey &key);

struct RecorderInfo {
    qint64 id = 0;
    RecorderKey key; // where it was seen last (empty port: never downloaded)
    QString devicePath;
    QString host;
    QString lastSeen; // when, as that computer showed it
    QString name;
    qint64 records = 0;
    qint64 downloads = 0;
    std::optional<qint64> firstAt; // recorder's clock, seconds since 1970 (as UTC)
    std::optional<qint64> lastAt;
};

// One download, as the window or qd4715-cli made it.
struct DownloadToArchive {
    // Where it was made: port and station, the device, the computer, the program.
    RecorderKey recorder;
    QString devicePath;
    QString host;
    QString version;
    // Which recorder it is: recorderId when told (identify(), the operator, --recorder),
    // else newRecorder for a new one; with neither the recorder last seen at the port and
    // station (or a new one there), for callers that name recorders by their place.
    qint64 recorderId = 0;
    bool newRecorder = false;
    QString recorderName; // the new recorder's name, or a new name for the one told; empty keeps it
    QString identifiedBy; // Identification::word(), kept with the download
    // What was read from the recorder before the download: its settings and block 0 (the
    // recorder's stored fingerprint follows them), its clock and interval.
    std::optional<RecorderFingerprint> fingerprint;
    std::optional<qint64> clockDrift;              // recorder minus computer, seconds
    std::optional<int> interval;                   // seconds
    QDateTime when = QDateTime::currentDateTime(); // when the download started
    QString user;                                  // who was logged in
    std::optional<long long> recordCount;          // txtRecord as read before the download
    std::optional<long long> pointer;              // txtRecPoint as read before the download
    QVector<ArchiveBlock> blocks;                  // every block accepted, in reading order
    int blocksPlanned = 0;
    QString end = QStringLiteral("completed"); // how it ended, in one word
    bool complete = true;                      // false: it stopped short
    // A new-records-only download whose first block and last archived block matched the
    // archive (VerifyAgainstArchive): its records continue the archived memory run.
    bool newOnly = false;

    // Adds what a page loop read (blocks back to back from start) as one block.
    void addBytes(const QByteArray &bytes, int start = 0) { blocks.append({start, bytes}); }
};

struct ArchiveResult {
    bool ok = false;
    qint64 downloadId = 0;
    qint64 recorderId = 0;
    QString recorderName;
    bool newRecorder = false; // the download made the recorder
    int stored = 0;           // records new to the archive
    int duplicates = 0;       // records the archive held already
    bool newRun = false;      // the memory was cleared (or another recorder): a new memory run began
    bool complete = true;
    bool newOnly = false;    // only the new records were read (their duplicates are the blocks compared)
    bool archiveOpen = true; // false: the archive was not open, nothing was tried
    qint64 total = -1;       // new-records-only: the recorder's records in the archive after it
    QString error;           // when !ok: the cause in the operator's words; nothing was written

    // The operator's words for the outcome ("已存入记录存档 ...", or the failure). A
    // new-records-only download tells the archive's total instead of the records read again.
    // kept: what a failure says was kept of the download instead of the usual sentence
    // (the raw data, page.txt and the workbook kept as always).
    QString message(const QString &kept = {}) const;
};

// What the archive knows of a recorder's memory, for a new-records-only download.
struct RecorderKnowledge {
    qint64 runId = 0; // 0: nothing archived for this recorder
    int end = 0;      // one past the last archived record of the latest memory run
    // The archived records of that run lying in the first block and the last archived
    // block (offset -> its RecordSize bytes).
    QMap<int, QByteArray> records;
};

struct CheckResult {
    bool ok = false;
    QStringList problems; // from the database's integrity check, or why it could not run
    bool damaged = false; // the file itself is damaged (not only its contents wrong)
    qint64 recorders = 0, runs = 0, downloads = 0, blocks = 0, records = 0;
    qint64 undatedRecords = 0;
    // Records kept more than once for one recorder (the same time and 12 bytes).
    qint64 duplicates = 0;
    // Records filed under another recorder than the download or memory run that brought them.
    qint64 misfiled = 0;
    // Records that are also archived under another recorder: the same device filed as two,
    // or two devices with the same records (fresh units started together).
    qint64 shared = 0;
};

struct OpenOptions {
    int busyTimeoutMs = 5000;   // how long to wait for another program's write
    bool checkIntegrity = true; // SQLite: quick check at open; a damaged file is set aside
    // Only to be read (archive check): nothing is created, migrated or set aside, and a
    // damaged file is opened as it is.
    bool readOnly = false;
};

class Archive {
public:
    Archive();
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    // Opens (and when needed creates or migrates) the archive. An existing SQLite file is
    // looked at read-only first: one of a newer version is left as it is, and one in a
    // place that cannot be written is opened for reading only (readOnly(); notice() names
    // what is read-only). A file that is no database or fails the check is renamed aside
    // with the date ("archive.damaged-2026-12-31-081500.db"), never deleted, a new archive
    // starts and the records still readable from the damaged file are carried into it;
    // notice() says how many were saved and how many lost.
    bool open(const ArchiveLocation &location, const OpenOptions &options = {});
    void close();
    bool isOpen() const { return m_open; }
    // Why open failed, in the operator's words.
    QString error() const { return m_error; }
    // Something the operator should hear about the opening (a damaged file set aside).
    QString notice() const { return m_notice; }
    // Where a damaged file was moved, empty when none.
    QString setAsidePath() const { return m_setAside; }
    // Open for reading only: the place is read-only (why: readOnlyReason()) or it was asked.
    // An archive of version 1 is then read as it is, without an upgrade.
    bool readOnly() const { return m_readOnly; }
    int version() const { return m_version; }
    QString readOnlyReason() const { return m_readOnlyWhy; }
    const ArchiveLocation &location() const { return m_location; }
    const SqlDialect &dialect() const { return m_dialect; }
    QSqlDatabase database() const;
    QString connectionName() const { return m_connection; }

    // Writes the download, its blocks and its complete records in one transaction
    // (retried while another program holds the write lock). On failure nothing of it
    // stays in the archive and the result names the cause.
    ArchiveResult storeDownload(const DownloadToArchive &download);

    QVector<RecorderInfo> recorders(QString *error = nullptr) const;
    std::optional<RecorderInfo> recorder(qint64 id) const;
    // The recorder last downloaded at that port and station (any device, any computer).
    std::optional<RecorderInfo> findRecorder(const RecorderKey &key) const;
    // The same at a place: the device (or the port) and station, on that computer.
    std::optional<RecorderInfo> findRecorderAt(const RecorderPlace &place) const;
    bool renameRecorder(qint64 id, const QString &name, QString *error = nullptr);

    // Which recorder of the archive answered with this fingerprint at that place
    // (ArchiveIdentity.cpp): the automatic answer and every recorder as a candidate.
    Identification identify(const IdentifyRequest &request) const;
    // The parameters of a channel (after.ignoreChannel) were written to a recorder with
    // this program, and its fingerprint read again (after): the recorder it is takes the
    // new settings, so it is known by them from now on. False when the archive is not
    // sure which recorder it is (nothing changes).
    bool paramsWritten(const IdentifyRequest &after, QString *error = nullptr);

    // The latest memory run's archived records near its start and end (see NewRecords.h).
    RecorderKnowledge knowledge(qint64 recorderId, QString *error = nullptr) const;
    // The same for the recorder last downloaded at that port and station.
    RecorderKnowledge knowledge(const RecorderKey &key, QString *error = nullptr) const;

    // Records the recorder holds that the archive does not: the count read minus the
    // records of its latest memory run archived at the places of those records (never
    // below 0). It trusts that the memory is that run (as after a download). nullopt
    // when the archive cannot be asked.
    std::optional<long long> unarchivedCount(qint64 recorderId, long long recordCountRead) const;
    // The same for the recorder last downloaded at that port and station (all of them
    // when there is none).
    std::optional<long long> unarchivedCount(const RecorderKey &key, long long recordCountRead) const;

    // The database's full integrity check and the counts of every table.
    CheckResult check() const;

private:
    enum class Access { ReadWrite, ReadOnly, Immutable };
    bool openConnection(QString *error, QSqlError *sqlError, Access access = Access::ReadWrite);
    bool openOnce(bool *busy);
    // SQLite: an existing file looked at read-only before anything is written.
    enum class Look { Writable, Damaged, Open, Failed };
    Look lookFirst(bool *busy, QString *damage);
    bool openForReading(const QString &why);
    // An archive opened for reading as it lies: version 1 through views of the present
    // one (VersionOneView.h); and the operator told so.
    bool readAsItIs(int version);
    // A server archive only looked at (options.readOnly): nullopt when it has no tables yet.
    std::optional<bool> lookAtServer(bool *busy);
    void tellReadAsItIs(const QString &readOnlyPlace);
    void carryDamagedRecords();
    bool setAsideDamaged(const QString &why);
    bool connectionAlive() const;
    ArchiveResult storeOnce(const DownloadToArchive &download, const QVector<MemoryRecord> &records);
    qint64 recorderFor(const DownloadToArchive &download, ArchiveResult *result);
    std::optional<qint64> recorderIdAt(const RecorderKey &key) const;

    ArchiveLocation m_location;
    OpenOptions m_options;
    SqlDialect m_dialect;
    QString m_connection;
    bool m_open = false;
    QString m_error;
    QString m_notice;
    QString m_setAside;
    bool m_readOnly = false;
    QString m_readOnlyWhy;
    int m_version = 0; // the version read (an archive read as it is can be older)
};

// The archive of the program's folder: archive.set when present (its password from the
// system's credential storage, service ArchiveCredentialService), else archive.db.
// False with *error (archive.set unreadable, or archive.error()); on success the
// archive's notice() may still have something to say (a damaged file set aside).
bool OpenProgramArchive(Archive &archive, const QString &programDir, CredentialStore *store, QString *error);

} // namespace qd::archive
