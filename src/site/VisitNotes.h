#pragma once
// sitevisits.set in the program folder: the last visit of "download all" to each
// recorder of the site, also one that read nothing (the archive keeps only downloads
// that read something), so the overview can tell that a recorder did not answer last
// night. One settings line per recorder:
//   "COM3",2,"2026-12-31T02:30:12+01:00","demo","no-answer",0,"记录仪没有应答"
// link, station, when, who, outcome word, new records, the cause.
#include "SiteVisit.h"

#include <QVector>

namespace qd::site {

struct VisitNote {
    QString link;
    int station = 1;
    QDateTime when;
    QString user;
    QString outcome; // OutcomeWord()
    int newRecords = 0;
    QString detail;
    bool ok() const { return outcome == QLatin1String("completed"); }
};

inline QString VisitNotesFileName()
{
    return QStringLiteral("sitevisits.set");
}

// Lines that cannot be read are left out.
QVector<VisitNote> ReadVisitNotes(const QString &programDir);
// The summary's visits (not those never begun) take the place of the notes of their
// recorders; the others stay. False with *error.
bool NoteVisits(const QString &programDir, const VisitSummary &summary, const QString &user, QString *error = nullptr);
// The note of the recorder at that place, nullptr when none.
const VisitNote *FindNote(const QVector<VisitNote> &notes, const QString &link, int station);

} // namespace qd::site
