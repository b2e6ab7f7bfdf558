// site: the site's recorders from the command line: the list, an entry added by hand or
// from the archive's recorders, one removed, and the overview of every recorder
// (status). With archive.set the list is the shared archive's (site.set follows it).
#include "ArchiveAccess.h"
#include "Commands.h"
#include "ExitCode.h"
#include "StoredSettings.h"
#include "TextTable.h"
#include "archive/Archive.h"
#include "archive/ArchiveLocation.h"
#include "charts/Limits.h"
#include "modbus/StationAddress.h"
#include "site/OverviewText.h"
#include "site/SiteFile.h"
#include "site/SiteLink.h"
#include "site/SiteStore.h"
#include "site/VisitNotes.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace {
// The texts of this file for the translations (context "qd::cli::SiteCommands").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::SiteCommands)
};
} // namespace

namespace qd::cli {

using namespace qd::site;

namespace {

// Holds the stored name, where the text line of the list has shownName(), and the period in
// milliseconds.
QJsonObject EntryJson(const SiteEntry &e)
{
    return {{QStringLiteral("link"), e.link},
            {QStringLiteral("station"), e.station},
            {QStringLiteral("name"), e.name},
            {QStringLiteral("fetched"), e.fetched},
            {QStringLiteral("period"), e.livePeriodMs}};
}

// One run of the site command. load() opens the archive and reads the list, the method changes its
// copy, and save() writes it through the same archive object, so load() must come before save().
// Every failure ends in ExitUsage.
class SiteCommand {
public:
    SiteCommand(const CommandLine &line, const Output &out, const QString &programDir)
        : m_args(line.args), m_out(out), m_dir(programDir)
    {
    }

    int run()
    {
        // value(0) is an empty string when no word was given, so a bare "site" falls through to
        // the message that lists the commands.
        const QString what = m_args.positionals.value(0);
        if (what == QLatin1String("list"))
            return list();
        if (what == QLatin1String("add"))
            return add();
        if (what == QLatin1String("remove"))
            return remove();
        if (what == QLatin1String("status"))
            return status();
        m_out.message(what.isEmpty() ? Tr::tr("site needs one of: list, add, remove, status")
                                     : Tr::tr("unknown site command \"%1\"").arg(what));
        return ExitUsage;
    }

private:
    bool has(const char *name) const { return m_args.has(QLatin1String(name)); }
    QString value(const char *name) const { return m_args.value(QLatin1String(name)); }

    // The shared archive when archive.set names one (or any archive, for status); a
    // server that cannot be reached leaves site.set in force, told.
    void openArchive(bool always)
    {
        // Without archive.set the archive stays closed and LoadSite gets it that way; status and
        // --from-archive pass always to get past this check.
        if (!always && !QFileInfo::exists(QDir(m_dir).filePath(QString::fromUtf16(archive::ArchiveSettingsName))))
            return;
        QString error, notice;
        // The failure is told but not returned. A caller that can't do without the archive must
        // ask m_archive.isOpen() itself.
        if (!OpenCliArchive(m_archive, m_dir, &error, &notice))
            m_out.message(Tr::tr("the record archive cannot be opened (%1); the site list of %2 is used")
                              .arg(error, SiteFileName()));
        else if (!notice.isEmpty())
            m_out.message(notice);
    }

    // Problems in the list are told and do not stop the command; it goes on with the entries that
    // were read.
    SiteEntries load(bool alwaysArchive = false)
    {
        openArchive(alwaysArchive);
        SiteLoaded loaded = LoadSite(m_dir, &m_archive);
        for (const QString &problem : loaded.problems)
            m_out.message(problem);
        return loaded.entries;
    }

    // Prints the reason itself, so callers add no message of their own.
    bool save(const SiteEntries &entries)
    {
        QString error;
        if (!SaveSite(m_dir, &m_archive, entries, &error)) {
            m_out.message(error);
            return false;
        }
        return true;
    }

    int list()
    {
        // The word "list" is itself the first positional, so one is the count with nothing after
        // it.
        if (m_args.positionals.size() != 1) {
            m_out.message(Tr::tr("site list takes no further words"));
            return ExitUsage;
        }
        const SiteEntries entries = load();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const SiteEntry &e = entries.at(i);
            m_out.result(EntryJson(e), Tr::tr("%1\t%2\t%3\t%4\tlive every %5 ms")
                                           .arg(i + 1)
                                           .arg(e.place(), e.shownName(),
                                                e.fetched ? Tr::tr("fetched by download --all")
                                                          : Tr::tr("not fetched by download --all"))
                                           .arg(e.livePeriodMs));
        }
        // With JSON an empty list gives no output at all, not a message.
        if (entries.isEmpty() && !m_out.json())
            m_out.message(Tr::tr("the site list is empty: qd4715-cli site add LINK STATION adds a recorder"));
        return ExitDone;
    }

    // LINK STATION from the words after add or remove; nullopt after a message.
    std::optional<std::pair<QString, int>> place(const QString &command)
    {
        // Three words: the command, LINK and STATION.
        if (m_args.positionals.size() != 3) {
            m_out.message(Tr::tr("site %1 needs LINK STATION (e.g. COM3 2, or tcp://10.0.0.5:4001 1)").arg(command));
            return std::nullopt;
        }
        QString problem;
        // The text CheckSiteLink returns, not the word as typed, is what entries are searched and
        // stored by. addFromArchive() does the same, so both ways meet at the same entry.
        const auto link = CheckSiteLink(m_args.positionals.at(1), &problem);
        if (!link) {
            m_out.message(problem);
            return std::nullopt;
        }
        const auto station = ReadWholeNumber(m_args.positionals.at(2));
        // Both readings of the word must agree, so a text that one of them takes for another
        // number is refused.
        if (!station || *station != ReadNumber(m_args.positionals.at(2)) || !StationAddress::Unicast(*station)) {
            m_out.message(Tr::tr("the station must be a whole number from 1 to 247, not \"%1\"")
                              .arg(SafeShown(m_args.positionals.at(2))));
            return std::nullopt;
        }
        return std::make_pair(link->text, int(*station));
    }

    // Adds a recorder or changes the one already at that link and station. The place is checked
    // before load(), so a mistyped one never opens the archive.
    int add()
    {
        if (has("from-archive"))
            return addFromArchive();
        const auto at = place(QStringLiteral("add"));
        if (!at)
            return ExitUsage;
        SiteEntries entries = load();
        const qsizetype known = FindEntry(entries, at->first, at->second);
        // A known entry is the starting point, so options not given keep their values: adding a
        // known place with only --name changes the name and leaves its period and fetching alone.
        SiteEntry e = known >= 0 ? entries.at(known) : SiteEntry{at->first, at->second};
        if (has("name")) {
            e.name = value("name").trimmed();
            // Checked after trimming, so the name judged is the one stored.
            if (const QString why = NameProblem(e.name); !why.isEmpty()) {
                m_out.message(why);
                return ExitUsage;
            }
        }
        // --no-fetch wins when both are given; with neither, the entry keeps what it had.
        if (has("no-fetch"))
            e.fetched = false;
        else if (has("fetch"))
            e.fetched = true;
        if (has("period")) {
            const auto ms = ReadWholeNumber(value("period"));
            // The limits are in the message too, taken from the same constants.
            if (!ms || *ms < LivePeriodFirstMs || *ms > LivePeriodLastMs) {
                m_out.message(Tr::tr("--period needs milliseconds from %1 to %2, not \"%3\"")
                                  .arg(LivePeriodFirstMs)
                                  .arg(LivePeriodLastMs)
                                  .arg(SafeShown(value("period"))));
                return ExitUsage;
            }
            e.livePeriodMs = int(*ms);
        }
        // The result tells a new entry from a changed one, for the wording below. Up to here only
        // the copy in memory was touched, so each earlier return leaves the stored list as it was.
        const bool added = AddEntry(entries, e);
        if (!save(entries))
            return ExitUsage;
        m_out.message(added ? Tr::tr("added %1 (%2) to the site").arg(e.shownName(), e.place())
                            : Tr::tr("changed %1 (%2)").arg(e.shownName(), e.place()));
        return ExitDone;
    }

    // Every recorder of the archive (or --recorder R) at the place it was last downloaded.
    int addFromArchive()
    {
        if (m_args.positionals.size() != 1) {
            m_out.message(Tr::tr("site add --from-archive takes no LINK STATION"));
            return ExitUsage;
        }
        // The archive is the source here, so it is opened even without archive.set.
        SiteEntries entries = load(true);
        // openArchive() has already told why.
        if (!m_archive.isOpen())
            return ExitUsage;
        QVector<archive::RecorderInfo> recorders;
        if (has("recorder")) {
            const auto one = PickArchiveRecorder(m_archive, m_args, m_out);
            if (!one)
                return ExitUsage;
            recorders << *one;
        } else {
            QString error;
            // The error text decides, not the list: an archive without recorders gives an empty
            // list as well.
            recorders = m_archive.recorders(&error);
            if (!error.isEmpty()) {
                m_out.message(error);
                return ExitUsage;
            }
        }
        int added = 0, leftOut = 0;
        for (const archive::RecorderInfo &r : recorders) {
            // A recorder whose port or station can't stand in a site is told and counted, and the
            // others are still added.
            const auto link = CheckSiteLink(r.key.port);
            if (!link || !StationAddress::Unicast(r.key.station)) {
                m_out.message(Tr::tr("recorder %1 (%2) was last seen at \"%3\", which is no link of a site: left out")
                                  .arg(r.id)
                                  .arg(r.name, SafeShown(r.key.port)));
                ++leftOut;
                continue;
            }
            // Unlike add(), this never changes an existing entry, so names and periods set by hand
            // survive. The search covers entries added in this loop, so two recorders at one place
            // give one entry. Neither counter is raised.
            if (FindEntry(entries, link->text, r.key.station) >= 0)
                continue;
            // A name the site would refuse is left empty; the recorder itself is still added.
            SiteEntry e{link->text, r.key.station, NameProblem(r.name).isEmpty() ? r.name : QString()};
            AddEntry(entries, e);
            ++added;
            m_out.message(Tr::tr("added %1 (%2) to the site").arg(e.shownName(), e.place()));
        }
        // Saved once for the whole loop, and also when nothing was added.
        if (!save(entries))
            return ExitUsage;
        // With three recorders, two known and one refused, added is 0 and leftOut is 1. The second
        // wording is used then, since not each of them is in the site.
        if (added == 0 && leftOut == 0)
            m_out.message(Tr::tr("no recorder of the archive was added: each is in the site already"));
        else if (added == 0)
            m_out.message(Tr::tr("no recorder of the archive was added"));
        return ExitDone;
    }

    int remove()
    {
        const auto at = place(QStringLiteral("remove"));
        if (!at)
            return ExitUsage;
        SiteEntries entries = load();
        // An unknown place returns before save(), so the stored list is not rewritten.
        if (!RemoveEntry(entries, at->first, at->second)) {
            m_out.message(
                Tr::tr("the site has no recorder at %1 / %2 (see \"site list\")").arg(at->first).arg(at->second));
            return ExitUsage;
        }
        if (!save(entries))
            return ExitUsage;
        m_out.message(Tr::tr("removed %1 / %2 from the site").arg(at->first).arg(at->second));
        return ExitDone;
    }

    int status()
    {
        if (m_args.positionals.size() != 1) {
            m_out.message(Tr::tr("site status takes no further words"));
            return ExitUsage;
        }
        OverviewInput in;
        // The overview draws on the archive, so it is opened even without archive.set. If that
        // fails, the status goes on without it.
        in.entries = load(true);
        const StoredSettings s = ReadStoredSettings(m_dir);
        // The second argument is the channel's index, 0 for sensor 1 and 1 for sensor 2.
        in.labels = {archive::ChannelLabelFor(s.sensor1Type, 0), archive::ChannelLabelFor(s.sensor2Type, 1)};
        // limits.set and the recorders' own in recorderlimits.set.
        const charts::AlarmLimitsRead limits = charts::ReadAlarmLimits(m_dir);
        for (const QString &problem : limits.problems)
            m_out.message(problem);
        in.limits = limits.limits;
        in.notes = ReadVisitNotes(m_dir);
        QString error;
        // A null pointer stands for an archive that is not open. No value means failure, while an
        // empty list of rows means a site without recorders.
        const auto rows = BuildOverview(m_archive.isOpen() ? &m_archive : nullptr, in, &error);
        if (!rows) {
            m_out.message(error);
            return ExitUsage;
        }
        if (rows->isEmpty()) {
            if (!m_out.json())
                m_out.message(Tr::tr("the site list is empty: qd4715-cli site add LINK STATION adds a recorder"));
            return ExitDone;
        }
        if (m_out.json()) {
            // One object for each recorder; the text is left empty because only the object counts
            // in this mode.
            for (const OverviewRow &row : *rows)
                m_out.result(OverviewJson(row, in.labels), {});
            return ExitDone;
        }
        QStringList headings;
        // Counts through the columns by number, so the values of OverviewColumn must run from 0 to
        // OverviewColumns - 1 without a gap.
        for (int c = 0; c < OverviewColumns; ++c)
            headings << OverviewHeading(OverviewColumn(c));
        // Attention is no OverviewColumn. It is appended here and once in each row below, and the
        // two must stay in step or the cells no longer match the headings.
        headings << Tr::tr("Attention");
        QVector<QStringList> cells;
        for (const OverviewRow &row : *rows) {
            QStringList line;
            for (int c = 0; c < OverviewColumns; ++c)
                line << OverviewCell(row, OverviewColumn(c), in.labels);
            line << AttentionWord(row.worst());
            cells << line;
        }
        m_out.data(TextTable(headings, cells));
        return ExitDone;
    }

    // References to the caller's objects, which must outlive this one; RunSite uses it within a
    // single expression.
    const ParsedArgs &m_args;
    const Output &m_out;
    QString m_dir;
    archive::Archive m_archive;
};

} // namespace

// The temporary lives until run() has returned, and its archive object goes with it.
int RunSite(const CommandLine &line, const Output &out, const QString &programDir)
{
    return SiteCommand(line, out, programDir).run();
}

} // namespace qd::cli
