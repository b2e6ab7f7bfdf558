#pragma once
// Who a recorder is, told by what it holds rather than by where it answers: its settings
// (the two channel parameter blocks, set per unit at calibration; the record start time;
// the recording interval) and its memory (the records of block 0). One laptop with one
// adapter meets many recorders on station 1; one recorder is met through COM4 and
// /dev/ttyUSB0, or from two computers sharing a server. The place (computer, device,
// station) is kept with each download as where the recorder was seen, never as its key;
// it only tells apart recorders whose settings and memories agree (fresh units).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace qd::archive {

// What was read from the recorder; a part is missing when its reply did not come back whole.
struct RecorderFingerprint {
    std::array<std::optional<std::array<quint16, 7>>, 2> params;
    std::optional<std::array<quint16, 4>> recordStart;
    std::optional<quint16> interval;
    std::optional<QByteArray> firstBlock; // block 0 of the record memory, as read

    // The settings as one value (28 + 8 + 2 bytes), empty unless every part was read.
    QByteArray settings() const;
    // The first stored record (offset 0) when block 0 holds one whole, with its marker.
    std::optional<QByteArray> firstRecord() const;
    // The whole records of block 0 (offsets 0, 12, ...), in order.
    QVector<QByteArray> blockRecords() const;
};

// Where a recorder was seen: the port as the operator named it ("COM4", "/dev/ttyUSB0",
// "tcp://10.0.0.5:4001"), the device that means (through ports.set, links followed;
// empty when none), the station address, and the computer.
struct RecorderPlace {
    QString port;
    QString devicePath;
    int station = 1;
    QString host;

    // The line the place is on: the computer and the device (the port when no device).
    QString line() const;
};

// How an identification came about.
enum class MatchKind {
    Memory,      // the archive holds records of block 0 for that recorder
    Fingerprint, // settings agree and no memory differs (fresh units; the place told them apart)
    Chosen,      // named by the operator (--recorder, the window's question)
    New,         // nothing fits for sure: a new recorder (the window asks when the archive has any)
};

// One recorder of the archive as a possible answer, with the facts that weigh.
struct Candidate {
    qint64 id = 0;
    QString name;
    RecorderPlace lastPlace; // where it was seen last
    QString lastSeen;        // when, as that computer showed it
    QString lastSeenUtc;     // the same as kept (sorts)
    qint64 lastDownload = 0; // its latest download (sorts within a second)
    qint64 records = 0;      // its records in the archive
    int memoryRecords = 0;   // records of block 0 the archive holds for it
    bool settingsAgree = false;
    bool storedEmpty = false;  // its memory was empty when it was seen last
    bool samePlace = false;    // seen last at this very place
    bool elsewhereNow = false; // seen at another station of this line a moment ago: another unit
    bool clearedSince = false; // block 0 is empty, or its first record is newer than its newest archived one
    int score = 0;
};

struct IdentifyRequest {
    RecorderFingerprint fingerprint;
    RecorderPlace place;
    QDateTime when = QDateTime::currentDateTime();
    // A channel whose parameters were just written: its block is left out of the comparison.
    int ignoreChannel = -1;
};

// Whether settings kept and settings read agree; the parameters of ignoreChannel (0 or 1)
// are not compared.
bool SettingsAgree(const QByteArray &kept, const QByteArray &read, int ignoreChannel = -1);

struct Identification {
    bool ok = false;
    QString error; // when !ok: why the archive could not be asked
    MatchKind kind = MatchKind::New;
    qint64 recorderId = 0;         // the automatic answer; 0 for a new recorder
    QString name;                  // its name, or the name a new one gets
    QString newName;               // what a new recorder would be called ("Station 1 on COM4")
    QVector<Candidate> candidates; // every recorder of the archive, best first
    // Whether the operator should be asked (the window asks; the command line takes the
    // automatic answer and says so).
    bool uncertain() const { return kind == MatchKind::New && !candidates.isEmpty(); }
    // The operator's words for the answer ("recognised by its memory as ...").
    QString describe() const;
    // The recorder the archive would take if the operator said so: the best candidate when
    // its settings agree and it was seen here last (its memory cleared since?); 0 for none.
    qint64 likely() const;
    // The fixed word for download.log: memory, fingerprint, chosen, new.
    QString word() const;
};

// The operator's answer to "new or known?": a recorder of the archive, or a new one.
struct RecorderChoice {
    qint64 recorderId = 0; // 0: a new recorder
    QString name;          // the new recorder's name, or a new name for the one chosen; empty keeps it
};

// How long after a recorder was seen at one station of a line another station of the
// same line cannot be that recorder: one visit of a site.
inline constexpr int SameVisitSeconds = 6 * 3600;

// The candidates scored and sorted, best first, and the automatic answer. readEmpty:
// block 0 holds no whole record. newName: what a new recorder is called.
Identification Decide(QVector<Candidate> candidates, bool readEmpty, const QString &newName);

} // namespace qd::archive
