/*
 * Keeps the latest note per link and station in a settings file in the program folder. NoteVisits
 * reads the notes back, replaces or adds those of the run and writes the whole file again.
 * ReadVisitNotes passes over lines that do not parse, so such a line is gone after the next write.
 * Reader and writer share seven values in a fixed order, which has to change in both at once.
 */
#include "VisitNotes.h"

#include "SiteLink.h"
#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <QDir>
#include <QRegularExpression>

namespace qd::site {

namespace {

constexpr int ValuesPerLine = 7;

QString Kept(QString text)
{
    // The line form cannot hold a double quote; a control character has no place in it.
    text.replace(u'"', u'\'');
    // simplified() comes before the control check, so a line break or tab turns into a space and
    // not into "?"; the cut to 200 counts the collapsed text.
    QString kept;
    for (const QChar c : text.simplified().left(200))
        kept += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ? u'?' : c;
    return kept;
}

} // namespace

QVector<VisitNote> ReadVisitNotes(const QString &programDir)
{
    QVector<VisitNote> notes;
    const auto text = ReadSettingsText(QDir(programDir).filePath(VisitNotesFileName()));
    if (!text)
        return notes;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    for (const QString &line : text->split(lineEnd, Qt::SkipEmptyParts)) {
        const QStringList v = ReadSettingsValues(line);
        if (v.size() != ValuesPerLine)
            continue;
        // The check also yields the one spelling, so "com3" in the file becomes "COM3" and the
        // exact comparison in FindNote matches it.
        const auto link = CheckSiteLink(v.at(0));
        const auto station = ReadWholeNumber(v.at(1));
        const QDateTime when = QDateTime::fromString(v.at(2), Qt::ISODate);
        const auto records = ReadWholeNumber(v.at(5));
        if (!link || !station || !when.isValid() || !records)
            continue;
        notes.append({link->text, int(*station), when, v.at(3), v.at(4), int(*records), v.at(6)});
    }
    return notes;
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged.
const VisitNote *FindNote(const QVector<VisitNote> &notes, const QString &link, int station)
{
    for (const VisitNote &n : notes)
        if (n.link == link && n.station == station)
            return &n;
    return nullptr;
}

bool NoteVisits(const QString &programDir, const VisitSummary &summary, const QString &user, QString *error)
{
    QVector<VisitNote> notes = ReadVisitNotes(programDir);
    for (const Visit &v : summary.visits) {
        // A recorder the run did not reach keeps its earlier note.
        if (v.outcome == VisitOutcome::NotVisited)
            continue;
        VisitNote note{v.entry.link, v.entry.station, v.started, user, OutcomeWord(v.outcome), v.newRecords, v.detail};
        bool replaced = false;
        for (VisitNote &n : notes)
            if (n.link == note.link && n.station == note.station) {
                n = note;
                replaced = true;
            }
        if (!replaced)
            notes.append(note);
    }
    // The time is written with its UTC offset, such as 10:00:00+08:00: a local time in ISODate
    // form carries none and would name another moment when read in another zone. Fractions of a
    // second are not kept.
    QList<SettingsValues> lines;
    for (const VisitNote &n : notes)
        lines.append({n.link, n.station, n.when.toOffsetFromUtc(n.when.offsetFromUtc()).toString(Qt::ISODate),
                      Kept(n.user), n.outcome, n.newRecords, Kept(n.detail)});
    return WriteSettingsFile(QDir(programDir).filePath(VisitNotesFileName()), lines, error);
}

} // namespace qd::site
