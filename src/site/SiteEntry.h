#pragma once
// One recorder of the site: where it is reached (the link, a COM number, a serial device
// or a network address, and the station address on it), the name it is shown with,
// whether "download all" fetches it, and how often the live reading of the site asks it
// for its values.
#include <QString>
#include <QVector>

namespace qd::site {

// The live reading's period of a recorder, in milliseconds.
inline constexpr int DefaultLivePeriodMs = 10000;
inline constexpr int LivePeriodFirstMs = 1000;
inline constexpr int LivePeriodLastMs = 3600000;

struct SiteEntry {
    QString link; // as CheckSiteLink() writes it: "COM3", "/dev/ttyUSB0", "tcp://10.0.0.5:4001"
    int station = 1;
    QString name; // empty: shownName() makes one from the place
    bool fetched = true;
    int livePeriodMs = DefaultLivePeriodMs;

    // The same link and station: the same recorder of the site.
    bool samePlace(const SiteEntry &other) const { return link == other.link && station == other.station; }
    // The name, or "COM3 站号 2" for an entry without one.
    QString shownName() const;
    // "COM3 / 2": where it is reached.
    QString place() const;
    bool operator==(const SiteEntry &) const = default;
};

using SiteEntries = QVector<SiteEntry>;

// Adds the entry, or replaces the one at the same place (keeping its position); returns
// true when it was new.
bool AddEntry(SiteEntries &entries, const SiteEntry &entry);
// Removes the entry at that link and station; false when there is none.
bool RemoveEntry(SiteEntries &entries, const QString &link, int station);
// The index of the entry at that place, -1 when none.
qsizetype FindEntry(const SiteEntries &entries, const QString &link, int station);

} // namespace qd::site
