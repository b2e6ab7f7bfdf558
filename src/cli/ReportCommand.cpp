// report: the reports of the record archive without a window: one recorder's (or every
// recorder's) period as a PDF with the CSV of its daily statistics, or the static web
// site of every recorder, regenerated in place (only changed files are written).
#include "ArchiveAccess.h"
#include "Commands.h"
#include "ExitCode.h"
#include "StoredSettings.h"
#include "archive/Archive.h"
#include "archive/History.h"
#include "charts/Limits.h"
#include "reports/DailyCsv.h"
#include "reports/FileUpdate.h"
#include "reports/ReportPeriod.h"
#include "reports/render/ChartedReport.h"
#include "reports/render/PdfReport.h"
#include "reports/render/SiteWriter.h"
#include "site/SiteStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// The texts of this file for the translations (context "qd::cli::ReportCommand").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ReportCommand)
};
} // namespace

namespace qd::cli {

using namespace qd::reports;

namespace {

// "2025-03-01" (its first second; with endOfDay the first second of the next day), or a
// time "2025-03-01 08:30[:ss]" of the recorder's clock.
std::optional<qint64> ReadMoment(const QString &text, bool endOfDay)
{
    const QString t = text.trimmed();
    const QDate day = QDate::fromString(t, Qt::ISODate);
    // The end moves to the next day's start, so --from and --to naming the same day make a period
    // of one day and not an empty one.
    if (day.isValid())
        return DayStart(endOfDay ? day.addDays(1) : day);
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return archive::SecondsOf(dt) + (endOfDay ? 1 : 0);
    }
    return std::nullopt;
}

// One run of the command. run() picks site() or pdf(), and both keep the same order: check the
// options, open the archive, choose the recorders, call prepare() for labels and limits, then
// build and write. m_args and m_out are references, so the command line and the output must
// outlive the object; RunReport uses it as a temporary within one expression.
class ReportCommand {
public:
    ReportCommand(const CommandLine &line, const Output &out, const QString &programDir)
        : m_args(line.args), m_out(out), m_dir(programDir)
    {
    }

    int run()
    {
        if (!m_args.positionals.isEmpty()) {
            m_out.message(Tr::tr("report takes no words besides its options (\"%1\")").arg(m_args.positionals.first()));
            return ExitUsage;
        }
        // Drawing needs a QApplication, not just a QCoreApplication. The cast gives null for the
        // wrong kind and also when there is no application at all.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
            m_out.message(Tr::tr("report: no drawing application"));
            return ExitUsage;
        }
        return has("site") ? site() : pdf();
    }

private:
    bool has(const char *name) const { return m_args.has(QLatin1String(name)); }
    QString value(const char *name) const { return m_args.value(QLatin1String(name)); }

    // True when one of the names was given, after a message about the first of them; the caller
    // then only has to return its status. why must hold a %1 for the option's name.
    bool refuse(std::initializer_list<const char *> names, const QString &why) const
    {
        for (const char *name : names)
            if (has(name)) {
                m_out.message(why.arg(QLatin1String(name)));
                return true;
            }
        return false;
    }

    // Empty both when --period is absent and when its word is unknown, with a message only for the
    // second. Callers ask has("period") first, so that for them empty means refused.
    std::optional<PeriodKind> periodKind() const
    {
        if (!has("period"))
            return std::nullopt;
        const auto kind = PeriodKindOf(value("period").trimmed());
        if (!kind)
            m_out.message(Tr::tr("--period needs day, week or month, not \"%1\"").arg(value("period")));
        return kind;
    }

    // Fills m_labels, m_alarms and m_limits, which hold only their defaults before, so it has to
    // run before a report or the site is built. Problems in the settings or limits are printed and
    // the run goes on with what was read.
    void prepare()
    {
        const StoredSettings settings = ReadStoredSettings(m_dir);
        for (const QString &problem : settings.problems)
            m_out.message(problem);
        m_labels = {archive::ChannelLabelFor(settings.sensor1Type, 0),
                    archive::ChannelLabelFor(settings.sensor2Type, 1)};
        const charts::AlarmLimitsRead limits = charts::ReadAlarmLimits(m_dir);
        for (const QString &problem : limits.problems)
            m_out.message(problem);
        // pdf() asks m_alarms for the limits of each recorder; site() hands on m_limits, one set
        // for the whole site.
        m_alarms = limits.limits;
        m_limits = limits.limits.all;
    }

    // The period of --from with --period or --to; without any, the recorder's records.
    std::optional<ReportPeriod> period(const ReportRecorder &recorder) const
    {
        if (has("period") && !has("from")) {
            m_out.message(Tr::tr("--period needs --from, the first day of the period"));
            return std::nullopt;
        }
        if (has("period") && has("to")) {
            m_out.message(Tr::tr("give either --period or --to, not both"));
            return std::nullopt;
        }
        std::optional<qint64> from, to;
        // Both options share the reading and the message; only "to" asks for the end of a day. An
        // unreadable value returns at once, so after the loop an empty from or to means that the
        // option was not given.
        for (const char *name : {"from", "to"}) {
            if (!has(name))
                continue;
            const auto t = ReadMoment(value(name), QLatin1String(name) == QLatin1String("to"));
            if (!t) {
                m_out.message(Tr::tr("--%1 needs a day such as 2025-03-01 or a time such as \"2025-03-01 08:30\", "
                                     "not \"%2\"")
                                  .arg(QLatin1String(name), value(name)));
                return std::nullopt;
            }
            (QLatin1String(name) == QLatin1String("from") ? from : to) = *t;
        }
        if (has("period")) {
            const auto kind = periodKind();
            if (!kind)
                return std::nullopt;
            // from is set here: --period without --from was refused above, and an unreadable
            // --from has returned in the loop.
            const QDate first = DayOf(*from);
            // A period counts whole days from first, so a moment within a day is refused rather
            // than rounded down to its start.
            if (*from != DayStart(first)) {
                m_out.message(Tr::tr("with --period, --from is a day such as 2025-03-01"));
                return std::nullopt;
            }
            return PeriodFrom(*kind, first);
        }
        // The default start is the beginning of the day of the recorder's first record, or of
        // today when it has none.
        if (!from)
            from = recorder.firstAt ? DayStart(DayOf(*recorder.firstAt)) : DayStart(QDate::currentDate());
        // The default end is the start of the day after the last record, but at least 86400 s
        // after from. Records from 1 March 10:00 to 3 March 15:00 give 1 March 00:00 to 4 March
        // 00:00. With --from 2025-03-10 and the same records the second value wins and the end is
        // 11 March 00:00, so the period is not empty even without records.
        if (!to)
            to = std::max(recorder.lastAt ? DayStart(DayOf(*recorder.lastAt).addDays(1)) : 0, *from + 86400);
        // Only a given --to can fail this test, as the default end lies a day or more after from.
        if (*from >= *to) {
            m_out.message(Tr::tr("--from must come before --to"));
            return std::nullopt;
        }
        return SecondsPeriod(*from, *to);
    }

    // Every recorder the reports cover: those of the site list, each as the recorder last
    // downloaded at its place and under the site's name, when there is a list; else every
    // recorder of the archive.
    std::optional<QVector<ReportRecorder>> everyRecorder(const archive::Archive &store, QString *error) const
    {
        const site::SiteLoaded loaded = site::LoadSite(m_dir, &store);
        for (const QString &problem : loaded.problems)
            m_out.message(problem);
        // The archive's own list is used only when the site list has no entries. When it has some
        // but none is found in the archive, the result is an empty list without an error, and the
        // caller decides what that means.
        if (loaded.entries.isEmpty())
            return ArchiveRecorders(store, error);
        QVector<ReportRecorder> recorders;
        for (const site::SiteEntry &e : loaded.entries) {
            const auto info = store.findRecorder({e.link, e.station});
            if (!info) {
                m_out.message(Tr::tr("%1 (%2) of the site list has nothing in the archive yet: left out")
                                  .arg(e.shownName(), e.place()));
                continue;
            }
            ReportRecorder r = ReportRecorderOf(*info);
            // A blank name in the site list keeps the name that came from the archive.
            if (!e.name.trimmed().isEmpty())
                r.name = e.name.trimmed();
            recorders.append(r);
        }
        return recorders;
    }

    std::optional<QVector<ReportRecorder>> chosenRecorders(const archive::Archive &store) const
    {
        if (has("all-recorders")) {
            if (has("recorder")) {
                m_out.message(Tr::tr("give either --recorder or --all-recorders"));
                return std::nullopt;
            }
            QString error;
            // No value is a failure that error explains; an empty list is a successful read with
            // nothing to report on. Each has its own message, and both end the command.
            auto all = everyRecorder(store, &error);
            if (!all)
                m_out.message(error);
            else if (all->isEmpty())
                m_out.message(Tr::tr("the archive holds no recorder yet"));
            if (!all || all->isEmpty())
                return std::nullopt;
            return all;
        }
        const auto one = PickArchiveRecorder(store, m_args, m_out);
        if (!one)
            return std::nullopt;
        return QVector<ReportRecorder>{ReportRecorderOf(*one)};
    }

    // Options are checked before the archive is opened, and every recorder's report is built
    // before a file is written, so a bad period or a failed report for the last recorder leaves no
    // new PDF. The PDF is written before the CSV: when only the CSV fails, the status is ExitUsage
    // although the PDF is there.
    int pdf()
    {
        if (refuse({"html"}, Tr::tr("--%1 is for the web site: give --site too")))
            return ExitUsage;
        const QString path = value("out");
        // The ending is compared in lower case, so Report.PDF is accepted as well.
        if (path.isEmpty() || QFileInfo(path).suffix().toLower() != QLatin1String("pdf")) {
            m_out.message(Tr::tr("report needs --out FILE.pdf (or --site --html DIR)"));
            return ExitUsage;
        }
        if (has("csv") && value("csv").isEmpty()) {
            m_out.message(Tr::tr("--csv needs a file"));
            return ExitUsage;
        }
        archive::Archive store;
        if (!OpenCliArchive(store, m_dir, m_out))
            return ExitUsage;
        const auto recorders = chosenRecorders(store);
        if (!recorders)
            return ExitUsage;
        prepare();
        QVector<ChartedReport> reports;
        QJsonArray about;
        qint64 records = 0;
        QByteArray csv;
        for (const ReportRecorder &recorder : *recorders) {
            // Worked out anew for each recorder, because an end that was not given comes from that
            // recorder's own first or last record. Recorders in one PDF can therefore cover
            // different days.
            const auto p = period(recorder);
            if (!p)
                return ExitUsage;
            QString error;
            // The recorder's own limits (recorderlimits.set) when it has them.
            const charts::Limits limits =
                m_alarms.forRecorder(charts::RecorderRef{recorder.archiveId, recorder.port, recorder.station});
            auto charted = BuildChartedReport(store, {recorder, *p, m_labels, limits}, &error);
            if (!charted) {
                m_out.message(error);
                return ExitUsage;
            }
            // r refers into *charted, so every use of it has to come before the std::move at the
            // end of the loop.
            const RecorderReport &r = charted->report;
            // A period without records is only mentioned: its report still goes into the PDF, the
            // CSV and the result.
            if (r.records == 0)
                m_out.message(
                    Tr::tr("the archive holds no records of %1 in %2").arg(recorder.name, PeriodText(r.period)));
            records += r.records;
            // One CSV for all: the recorders one after the other, each with its heading line.
            QByteArray part = DailyCsv(r);
            // Counts on DailyCsv starting each part with a mark of exactly 3 bytes; if it stopped
            // doing so, this would cut into the heading line of every recorder after the first.
            if (!csv.isEmpty())
                part = part.mid(3); // one byte order mark at the start
            csv += part;
            about.append(QJsonObject{{QStringLiteral("recorder"), recorder.archiveId},
                                     {QStringLiteral("name"), recorder.name},
                                     {QStringLiteral("period"), PeriodText(r.period)},
                                     {QStringLiteral("records"), r.records},
                                     {QStringLiteral("undated"), r.undated},
                                     {QStringLiteral("excursions"), qint64(r.excursions.size())},
                                     {QStringLiteral("gaps"), qint64(r.gaps.size())},
                                     {QStringLiteral("downloads"), qint64(r.downloads.size())}});
            reports.append(std::move(*charted));
        }
        QString error;
        if (!WritePdfReport(reports, path, QDateTime::currentDateTime(), &error)) {
            m_out.message(error);
            return ExitUsage;
        }
        const QString written = QFileInfo(path).absoluteFilePath();
        QJsonObject result{{QStringLiteral("pdf"), written}, {QStringLiteral("reports"), about}};
        if (has("csv")) {
            QSaveFile file(value("csv"));
            // The order matters: commit() is reached only after the full length was taken. If a
            // step before it fails, QSaveFile drops its temporary file and a CSV already under
            // that name stays as it was.
            if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
                m_out.message(
                    Tr::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(value("csv")), file.errorString()));
                return ExitUsage;
            }
            result.insert(QStringLiteral("csv"), QFileInfo(value("csv")).absoluteFilePath());
        }
        m_out.message(Tr::tr("report of %1 records written to %2").arg(records).arg(written));
        m_out.result(result, written);
        return ExitDone;
    }

    // The counterpart of pdf() for the web site. It refuses the options that narrow or redirect a
    // PDF, since it takes whatever everyRecorder() returns; unlike chosenRecorders() it also goes
    // on with an empty list.
    int site()
    {
        if (refuse({"out", "csv", "from", "to", "recorder", "all-recorders"},
                   Tr::tr("--%1 is for the PDF; the web site covers every recorder and all their records")))
            return ExitUsage;
        const QString folder = value("html");
        if (folder.isEmpty()) {
            m_out.message(Tr::tr("report --site needs --html DIR, the site's folder"));
            return ExitUsage;
        }
        // Without --period the site's report pages are by month.
        PeriodKind kind = PeriodKind::Month;
        if (has("period")) {
            const auto k = periodKind();
            if (!k)
                return ExitUsage;
            kind = *k;
        }
        archive::Archive store;
        if (!OpenCliArchive(store, m_dir, m_out))
            return ExitUsage;
        QString error;
        const auto recorders = everyRecorder(store, &error);
        if (!recorders) {
            m_out.message(error);
            return ExitUsage;
        }
        prepare();
        SiteRequest request;
        request.folder = folder;
        request.kind = kind;
        request.recorders = *recorders;
        request.labels = m_labels;
        request.limits = m_limits;
        const SiteResult done = WriteSite(store, request);
        if (!done.ok) {
            m_out.message(done.error);
            return ExitUsage;
        }
        // Made absolute, so the printed path holds whatever folder the command was started in.
        const QString index = QFileInfo(done.index).absoluteFilePath();
        m_out.message(Tr::tr("web site of %1 recorders (%2 report pages): %3 files written, %4 unchanged")
                          .arg(recorders->size())
                          .arg(done.reports)
                          .arg(done.written)
                          .arg(done.unchanged));
        m_out.result(QJsonObject{{QStringLiteral("site"), index},
                                 {QStringLiteral("recorders"), qint64(recorders->size())},
                                 {QStringLiteral("pages"), done.reports},
                                 {QStringLiteral("written"), done.written},
                                 {QStringLiteral("unchanged"), done.unchanged}},
                     index);
        return ExitDone;
    }

    const ParsedArgs &m_args;
    const Output &m_out;
    QString m_dir;
    std::array<archive::ChannelLabel, 2> m_labels;
    charts::Limits m_limits{}; // for every recorder (limits.set)
    charts::AlarmLimits m_alarms;
};

} // namespace

int RunReport(const CommandLine &line, const Output &out, const QString &programDir)
{
    return ReportCommand(line, out, programDir).run();
}

} // namespace qd::cli
