// archive: the record archive from the command line: its recorders, the records of a
// range, their export, the integrity check, a recorder's name and the server password.
#include "ArchiveAccess.h"
#include "Commands.h"
#include "ExitCode.h"
#include "StoredSettings.h"
#include "Terminal.h"
#include "archive/Archive.h"
#include "archive/ArchiveImport.h"
#include "archive/History.h"
#include "archive/HistoryExport.h"
#include "archive/HistoryModel.h"
#include "credentials/KeychainCredentialStore.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace {
// The texts of this file for the translations (context "qd::cli::ArchiveCommands").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ArchiveCommands)
};
} // namespace

namespace qd::cli {

using namespace qd::archive;

namespace {

QJsonValue TimeJson(const std::optional<qint64> &t)
{
    // A missing time becomes null instead of dropping the key, so the objects have the same keys
    // whether or not a time is known.
    return t ? QJsonValue(IsoTime(*t)) : QJsonValue(QJsonValue::Null);
}

// "2025-03-01", "2025-03-01 08:00", "2025-03-01T08:00:00"; a date alone is its first
// second, or (endOfDay) the first second of the next day.
std::optional<qint64> ReadTime(const QString &text, bool endOfDay)
{
    const QString t = text.trimmed();
    // A text with a time of day does not match this format and goes on to the loop below. As the
    // end of a range "2025-03-01" gives 2025-03-02 00:00:00, which puts the whole named day before
    // the end.
    const QDate date = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        return SecondsOf(QDateTime(endOfDay ? date.addDays(1) : date, QTime(0, 0), Qt::UTC));
    // A time given as the end is moved on by one second, so that the named second itself lies
    // before the end: 08:30 becomes 08:30:01. It does not stretch to the rest of the minute.
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return SecondsOf(dt) + (endOfDay ? 1 : 0);
    }
    return std::nullopt;
}

// Carries out one archive command. run() picks the command from the first word and brings the
// archive to the state that command needs; the private methods do the work, write their results
// through m_out and return the exit code. The methods that read or change records expect m_archive
// to be open already, except check() and importFiles(), which open it themselves.
class ArchiveCommand {
public:
    ArchiveCommand(const CommandLine &line, const Output &out, const QString &programDir)
        : m_line(line), m_out(out), m_dir(programDir)
    {
    }

    int run()
    {
        const QStringList &words = m_line.args.positionals;
        const QString what = words.value(0);
        // Import is handled before the word count is checked, because its further words are the
        // files to read. With no words at all, what is empty and the count check below reports the
        // usage.
        if (what == QLatin1String("import"))
            return importFiles(words.mid(1));
        if (words.size() != 1) {
            m_out.message(Tr::tr("archive needs one of: recorders, list, export, check, rename, password, import"));
            return ExitUsage;
        }
        // Storing the password works without opening the archive, which may be impossible until
        // that password has been stored.
        if (what == QLatin1String("password"))
            return password();
        // An unknown word is refused before the archive is opened, since opening has effects of
        // its own: it can set a damaged file aside. A new command has to be added to this list as
        // well as to the branches below.
        if (what != QLatin1String("recorders") && what != QLatin1String("list") && what != QLatin1String("export") &&
            what != QLatin1String("check") && what != QLatin1String("rename")) {
            m_out.message(Tr::tr("unknown archive command \"%1\"").arg(what));
            return ExitUsage;
        }
        // The check opens the archive read-only by itself, so it must branch off before the
        // ordinary open().
        if (what == QLatin1String("check"))
            return check();
        if (const int opened = open(); opened != ExitDone)
            return opened;
        if (what == QLatin1String("recorders"))
            return recorders();
        const auto recorder = pickRecorder();
        if (!recorder)
            return ExitUsage;
        // Renaming takes no time range, so --from and --to are not read for it.
        if (what == QLatin1String("rename"))
            return rename(*recorder);
        const auto range = readRange(recorder->id);
        if (!range)
            return ExitUsage;
        if (what == QLatin1String("list"))
            return list(*range);
        return exportRange(*range);
    }

private:
    // An archive that cannot be opened ends with ExitUsage; the message has been written by then.
    int open() { return OpenCliArchive(m_archive, m_dir, m_out) ? ExitDone : ExitUsage; }

    std::optional<RecorderInfo> pickRecorder() { return PickArchiveRecorder(m_archive, m_line.args, m_out); }

    std::optional<HistoryRange> readRange(qint64 recorder)
    {
        // An option that is not given leaves its end of the range unset, and the range is then
        // open on that side.
        HistoryRange range{recorder};
        for (const char *name : {"from", "to"}) {
            const QString option = QLatin1String(name);
            if (!m_line.args.has(option))
                continue;
            const auto t = ReadTime(m_line.args.value(option), option == QLatin1String("to"));
            if (!t) {
                m_out.message(Tr::tr("--%1 needs a date such as 2025-03-01 or \"2025-03-01 08:30\", not \"%2\"")
                                  .arg(option, m_line.args.value(option)));
                return std::nullopt;
            }
            (option == QLatin1String("from") ? range.from : range.to) = *t;
        }
        // The same date for both options passes, because --to has already been moved to the next
        // midnight: 2025-03-01 twice covers that one day. The same time twice covers one second.
        if (range.from && range.to && *range.from >= *range.to) {
            m_out.message(Tr::tr("--from must come before --to"));
            return std::nullopt;
        }
        return range;
    }

    std::array<ChannelLabel, 2> labels() const
    {
        // The headings follow the sensor types in the settings stored now; they are not taken from
        // the records being exported.
        const StoredSettings s = ReadStoredSettings(m_dir);
        return {ChannelLabelFor(s.sensor1Type, 0), ChannelLabelFor(s.sensor2Type, 1)};
    }

    int recorders()
    {
        QString error;
        const QVector<RecorderInfo> all = m_archive.recorders(&error);
        if (!error.isEmpty()) {
            m_out.message(error);
            return ExitUsage;
        }
        for (const RecorderInfo &r : all) {
            const QJsonObject o{{QStringLiteral("recorder"), r.id},
                                {QStringLiteral("port"), r.key.port},
                                {QStringLiteral("station"), r.key.station},
                                {QStringLiteral("device"), r.devicePath},
                                {QStringLiteral("host"), r.host},
                                {QStringLiteral("lastSeen"), r.lastSeen},
                                {QStringLiteral("name"), r.name},
                                {QStringLiteral("records"), r.records},
                                {QStringLiteral("downloads"), r.downloads},
                                {QStringLiteral("first"), TimeJson(r.firstAt)},
                                {QStringLiteral("last"), TimeJson(r.lastAt)}};
            // Tab-separated columns in a fixed order, with port/station after the name so that
            // recorders can be told apart by their connection too. A dash stands for a time that
            // is not known.
            m_out.result(o, Tr::tr("%1\t%2\t%3\t%4 records\t%5 downloads\t%6 .. %7")
                                .arg(r.id)
                                .arg(r.name, QStringLiteral("%1/%2").arg(r.key.port).arg(r.key.station))
                                .arg(r.records)
                                .arg(r.downloads)
                                .arg(r.firstAt ? IsoTime(*r.firstAt) : QStringLiteral("-"),
                                     r.lastAt ? IsoTime(*r.lastAt) : QStringLiteral("-")));
        }
        // With JSON output an empty archive gives no recorder objects and no message.
        if (all.isEmpty() && !m_out.json())
            m_out.message(Tr::tr("the archive holds no recorder yet"));
        return ExitDone;
    }

    QJsonObject summaryJson(const HistorySummary &s) const
    {
        return {{QStringLiteral("count"), s.count},
                {QStringLiteral("first"), TimeJson(s.first)},
                {QStringLiteral("last"), TimeJson(s.last)},
                {QStringLiteral("undated"), s.undated}};
    }
    QString summaryText(const HistorySummary &s) const
    {
        return Tr::tr("records: %1, first: %2, last: %3, without a valid time: %4")
            .arg(s.count)
            .arg(s.first ? IsoTime(*s.first) : QStringLiteral("-"), s.last ? IsoTime(*s.last) : QStringLiteral("-"))
            .arg(s.undated);
    }

    int list(const HistoryRange &range)
    {
        const HistoryQuery query(m_archive, range);
        QString error;
        // The summary is asked for first, so that an archive that cannot answer is reported before
        // any row is written.
        const auto summary = query.summary(&error);
        if (!summary) {
            m_out.message(error);
            return ExitUsage;
        }
        // Rows are written as the query delivers them. If it fails midway, the rows already
        // written stay in the output, and the exit code is what tells the caller that the list is
        // incomplete.
        const bool ok = query.forEach(
            [&](const HistoryRow &row) {
                const QJsonObject o{
                    {QStringLiteral("time"), TimeJson(row.recordedAt)},
                    {QStringLiteral("timestamp"), RecorderTimeText(row)},
                    {QStringLiteral("values"), QJsonArray{RecordValue(row.raw1), RecordValue(row.raw2)}},
                    {QStringLiteral("offset"), row.offset},
                    {QStringLiteral("download"), row.downloadId}};
                // A row without a valid time shows the recorder's own time text in the first
                // column, so it still appears in the list; in JSON its time is null and timestamp
                // carries the text.
                m_out.result(o, QStringLiteral("%1\t%2\t%3\t#%4")
                                    .arg(row.recordedAt ? IsoTime(*row.recordedAt) : RecorderTimeText(row),
                                         ValueText(row.raw1), ValueText(row.raw2))
                                    .arg(row.downloadId));
            },
            &error);
        if (!ok) {
            m_out.message(error);
            return ExitUsage;
        }
        // In JSON the summary is one more object, told from the rows by its single key. As text it
        // goes to stderr, so that the standard output holds nothing but rows for the next program.
        if (m_out.json())
            m_out.result(QJsonObject{{QStringLiteral("summary"), summaryJson(*summary)}}, {});
        else
            WriteStderr(summaryText(*summary) + u'\n');
        return ExitDone;
    }

    int exportRange(const HistoryRange &range)
    {
        const QString format = m_line.args.value(QStringLiteral("format"));
        if (format != QLatin1String("xls") && format != QLatin1String("csv")) {
            m_out.message(Tr::tr("archive export needs --format xls or --format csv"));
            return ExitUsage;
        }
        const QString outPath = m_line.args.value(QStringLiteral("out"));
        const HistoryQuery query(m_archive, range);
        // The summary is an extra here: if it cannot be read the export still runs, and the result
        // simply comes without it.
        const auto summary = query.summary();
        ExportDone done;
        if (format == QLatin1String("csv")) {
            QString path = outPath;
            // Without --out a new path is made for the program folder, for CSV here and for the
            // workbook below.
            if (path.isEmpty())
                path = NewCsvPath(m_dir);
            done = ExportCsv(query, labels(), path);
        } else {
            // The channels headed with their measurement types, as the window's history does.
            done = ExportWorkbookTo(query, labels(), outPath.isEmpty() ? NewWorkbookPath(m_dir) : outPath, m_dir);
        }
        if (!done.ok) {
            m_out.message(done.error);
            return ExitUsage;
        }
        // The path reported is the one the export returned, made absolute, so the caller learns
        // the name even when it was chosen here.
        QJsonObject o{{QStringLiteral("file"), QFileInfo(done.path).absoluteFilePath()},
                      {QStringLiteral("rows"), done.rows}};
        if (summary)
            o.insert(QStringLiteral("summary"), summaryJson(*summary));
        m_out.result(o, QFileInfo(done.path).absoluteFilePath());
        if (summary && !m_out.json())
            WriteStderr(summaryText(*summary) + u'\n');
        return ExitDone;
    }

    // Looks at the archive as it is: a damaged file is checked, not set aside.
    int check()
    {
        QString error, notice;
        OpenOptions options;
        options.readOnly = true;
        if (!OpenCliArchive(m_archive, m_dir, &error, &notice, options)) {
            // notice serves as the error text of this second look-up, so that error keeps the
            // reason why the archive did not open. If the location cannot be found either, the
            // program folder is named instead.
            const auto location = CliArchiveLocation(m_dir, &notice);
            const QString where = location ? location->describe() : QDir::toNativeSeparators(m_dir);
            // The failure is written as a result and not as a message, so a JSON reader gets ok,
            // archive and problems here just as after a completed check.
            m_out.result(QJsonObject{{QStringLiteral("ok"), false},
                                     {QStringLiteral("archive"), where},
                                     {QStringLiteral("problems"), QJsonArray{error}}},
                         Tr::tr("archive: %1\nintegrity: FAILED\n%2").arg(where, error));
            return ExitUsage;
        }
        if (!notice.isEmpty())
            m_out.message(notice);
        const CheckResult c = m_archive.check();
        const QJsonObject counts{
            {QStringLiteral("recorders"), c.recorders},   {QStringLiteral("runs"), c.runs},
            {QStringLiteral("downloads"), c.downloads},   {QStringLiteral("blocks"), c.blocks},
            {QStringLiteral("records"), c.records},       {QStringLiteral("undated"), c.undatedRecords},
            {QStringLiteral("duplicates"), c.duplicates}, {QStringLiteral("misfiled"), c.misfiled},
            {QStringLiteral("shared"), c.shared}};
        // The text is put together from two translated strings, and each one numbers its
        // placeholders from %1, so the values have to be filled in separately before the strings
        // are joined.
        QString text = Tr::tr("archive: %1\nintegrity: %2\nrecorders: %3\nmemory runs: %4\ndownloads: %5\n"
                              "blocks: %6\nrecords: %7\nrecords without a valid time: %8")
                           .arg(m_archive.location().describe(), c.ok ? Tr::tr("ok") : Tr::tr("FAILED"))
                           .arg(c.recorders)
                           .arg(c.runs)
                           .arg(c.downloads)
                           .arg(c.blocks)
                           .arg(c.records)
                           .arg(c.undatedRecords) +
                       Tr::tr("\nrecords kept twice for one recorder: %1\nrecords filed under the wrong recorder: %2"
                              "\nrecords also archived under another recorder: %3")
                           .arg(c.duplicates)
                           .arg(c.misfiled)
                           .arg(c.shared);
        for (const QString &p : c.problems)
            text += u'\n' + p;
        // This hint is for the file archive, which the next ordinary open replaces; a server
        // archive does not get it. It is part of the text and not of the JSON problems.
        if (c.damaged && m_archive.location().engine == Engine::SQLite)
            text += u'\n' + Tr::tr("The next command or window that opens the archive sets the damaged file "
                                   "aside and carries the records still readable into a new archive.");
        m_out.result(QJsonObject{{QStringLiteral("ok"), c.ok},
                                 {QStringLiteral("archive"), m_archive.location().describe()},
                                 {QStringLiteral("problems"), QJsonArray::fromStringList(c.problems)},
                                 {QStringLiteral("counts"), counts}},
                     text);
        return c.ok ? ExitDone : ExitUsage;
    }

    int rename(const RecorderInfo &recorder)
    {
        if (!m_line.args.has(QStringLiteral("name"))) {
            m_out.message(Tr::tr("archive rename needs --name NAME"));
            return ExitUsage;
        }
        QString error;
        // Trimmed because --recorder is trimmed before it is compared with the names: a name kept
        // with outer spaces could not be picked by name afterwards.
        const QString name = m_line.args.value(QStringLiteral("name")).trimmed();
        if (!m_archive.renameRecorder(recorder.id, name, &error)) {
            m_out.message(error);
            return ExitUsage;
        }
        m_out.result(QJsonObject{{QStringLiteral("recorder"), recorder.id}, {QStringLiteral("name"), name}},
                     QStringLiteral("%1\t%2").arg(recorder.id).arg(name));
        return ExitDone;
    }

    // Keeps the server password of archive.set in the system's credential storage.
    int password()
    {
        QString error;
        // No credential store is passed, since only the engine and the key of the password are
        // needed here and a missing password must not stand in the way of storing one.
        const auto location = ArchiveLocationFor(m_dir, nullptr, &error);
        if (!location) {
            m_out.message(error);
            return ExitUsage;
        }
        if (location->engine != Engine::PostgreSQL) {
            m_out.message(Tr::tr("there is no archive.set: the archive is archive.db and needs no password"));
            return ExitUsage;
        }
        // The environment variable comes before the prompt, so a script can store the password
        // without anyone typing it. A blank value is refused below and does not lead to the
        // prompt.
        std::optional<QString> pw = ArchivePasswordFromEnvironment();
        if (!pw)
            pw = AskLine(Tr::tr("Password of %1: ").arg(PasswordKey(*location)), true);
        if (!pw || pw->isEmpty()) {
            m_out.message(Tr::tr("no password given"));
            return ExitUsage;
        }
        // The service name is the one CliArchiveLocation() reads with, and the key is built by
        // PasswordKey() from the same location; if either differed, later commands would not find
        // the password. It is stored without being tried on the server.
        KeychainCredentialStore store{QString::fromUtf16(ArchiveCredentialService)};
        if (!store.available() || !store.writePassword(PasswordKey(*location), *pw)) {
            m_out.message(Tr::tr("the system's credential storage cannot keep the password"));
            return ExitUsage;
        }
        m_out.result(QJsonObject{{QStringLiteral("kept"), PasswordKey(*location)}},
                     Tr::tr("password kept for %1").arg(PasswordKey(*location)));
        return ExitDone;
    }

    // Old files into the archive, each for the recorder of --recorder (a name the archive
    // does not know makes a new recorder) or for the recorder that holds its records.
    int importFiles(const QStringList &files)
    {
        if (files.isEmpty()) {
            m_out.message(Tr::tr("archive import needs one FILE or more (raw text, page.txt, listing, workbook)"));
            return ExitUsage;
        }
        if (const int opened = open(); opened != ExitDone)
            return opened;
        // Settled once for all files. Left empty, it makes the loop look for the recorder of each
        // file by the records in it.
        std::optional<ImportTarget> chosen;
        if (m_line.args.has(QStringLiteral("recorder"))) {
            chosen = importTarget(m_line.args.value(QStringLiteral("recorder")).trimmed());
            if (!chosen)
                return ExitUsage;
        }
        const QString user = qEnvironmentVariable("QD4715_USER");
        // A file that fails is skipped and the rest are still imported. A later success does not
        // reset the code, and with several failures the last one decides between ExitUsage and
        // ExitArchive.
        int status = ExitDone;
        ImportOutcome total;
        for (const QString &path : files) {
            const QString shown = QDir::toNativeSeparators(path);
            QString error;
            const auto file = ReadRecordFile(path, &error);
            if (!file) {
                m_out.message(Tr::tr("%1; nothing of it was stored").arg(error));
                status = ExitUsage;
                continue;
            }
            ImportTarget target;
            if (chosen) {
                target = *chosen;
            } else {
                // The file's own records tell where it belongs: the archive is asked which
                // recorders hold them. The file goes in when one recorder can be matched, and
                // otherwise the operator has to choose.
                const QVector<ImportCandidate> holding = RecordersHolding(m_archive, file->records, &error);
                const auto matched = MatchedRecorder(holding);
                if (!matched) {
                    // A failed look-up is told first, as it would otherwise read as if no recorder
                    // held the records. The last text names two candidates, so it relies on
                    // MatchedRecorder() having settled the case of a single one.
                    m_out.message(!error.isEmpty() ? error
                                  : holding.isEmpty()
                                      ? Tr::tr("%1: no recorder of the archive holds any of its records: name one with "
                                               "--recorder R (a new name makes a new recorder); nothing was stored")
                                            .arg(shown)
                                      : Tr::tr("%1: its records are held by \"%2\" and \"%3\" alike: choose one with "
                                               "--recorder R; nothing was stored")
                                            .arg(shown, holding[0].recorder.name, holding[1].recorder.name));
                    status = ExitUsage;
                    continue;
                }
                target.recorderId = matched->id;
            }
            // A recorderId of 0 asks for a new recorder with the target's name. Say the target is
            // {0, "North"} and the import returns id 7: the step below changes chosen to {7,
            // blank}, and the next file joins recorder 7. If this import fails, chosen keeps the 0
            // and the next file makes the attempt again.
            const ImportOutcome done = ImportRecordFile(m_archive, *file, target, user);
            if (!done.ok) {
                m_out.message(Tr::tr("%1: not imported, nothing of it was stored: %2").arg(shown, done.error));
                status = ExitArchive;
                continue;
            }
            // A new name is known from now on: the next file goes to the same recorder.
            if (chosen && chosen->recorderId == 0)
                chosen = ImportTarget{done.recorderId, {}};
            // Failed files have left the loop by now, so the totals count imported files alone.
            total.stored += done.stored;
            total.duplicates += done.duplicates;
            total.unreadable += done.unreadable;
            m_out.result(QJsonObject{{QStringLiteral("file"), QFileInfo(path).absoluteFilePath()},
                                     {QStringLiteral("recorder"), done.recorderId},
                                     {QStringLiteral("name"), done.recorderName},
                                     {QStringLiteral("stored"), done.stored},
                                     {QStringLiteral("duplicates"), done.duplicates},
                                     {QStringLiteral("unreadable"), done.unreadable}},
                         Tr::tr("%1\t%2\t%3 new, %4 duplicates, %5 unreadable")
                             .arg(shown, done.recorderName)
                             .arg(done.stored)
                             .arg(done.duplicates)
                             .arg(done.unreadable));
        }
        // A single file's line already says everything, so the totals appear for two files or
        // more. They go to stderr to keep the standard output to one line per imported file.
        if (files.size() > 1 && !m_out.json())
            WriteStderr(Tr::tr("imported: %1 new, %2 duplicates, %3 unreadable\n")
                            .arg(total.stored)
                            .arg(total.duplicates)
                            .arg(total.unreadable));
        return status;
    }

    // --recorder R of an import: the number or name of an archived recorder, else the
    // name of a new one. nullopt after a message.
    std::optional<ImportTarget> importTarget(const QString &wanted)
    {
        QString error;
        const QVector<RecorderInfo> all = m_archive.recorders(&error);
        if (!error.isEmpty()) {
            m_out.message(error);
            return std::nullopt;
        }
        bool number = false;
        // id is 0 for a text that is no number, so number must be tested along with it in the
        // loop.
        const qint64 id = wanted.toLongLong(&number);
        for (const RecorderInfo &r : all)
            if ((number && r.id == id) || r.name == wanted)
                return ImportTarget{r.id, {}};
        // A number that matches nothing is more likely a mistyped recorder number than a name.
        // Making a recorder called "12" would also leave --recorder 12 open to two readings, as a
        // number and as a name.
        if (number || wanted.isEmpty()) {
            m_out.message(Tr::tr("the archive has no recorder \"%1\" (see \"archive recorders\"); a new recorder "
                                 "needs a name that is not a number")
                              .arg(wanted));
            return std::nullopt;
        }
        // The 0 marks a recorder still to be made; nothing is created in the archive until a file
        // is imported with it.
        return ImportTarget{0, wanted};
    }

    // Both references belong to the caller. The command object must not outlive them, which holds
    // as RunArchive() uses it within a single expression.
    const CommandLine &m_line;
    const Output &m_out;
    QString m_dir;
    // Closed until open() or check() opens it. A new command that uses it has to come after one of
    // them in run().
    Archive m_archive;
};

} // namespace

int RunArchive(const CommandLine &line, const Output &out, const QString &programDir)
{
    return ArchiveCommand(line, out, programDir).run();
}

} // namespace qd::cli
