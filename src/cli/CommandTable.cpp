/*
 * Builds the table that describes the command line: an entry for each command word, the global
 * options, and the texts on the program, its environment variables and its files. Small builder
 * functions fill one CommandDoc each, and CommandDocs gathers them in a list that is made at its
 * first use and then stays in place, so FindCommandDoc can hand out pointers into it. The texts
 * are kept in English and only marked for translation. TableText looks a translation up at the
 * moment it is called, so a translator has to be installed before that call, not before the table
 * is built. Nothing here parses or runs a command.
 */
#include "CommandTable.h"

#include <QCoreApplication>

namespace qd::cli {

namespace {

// Makes the entry of one option. The name is given without its leading dashes. A null value stands
// for a flag that takes nothing after it, as in Option("yes", nullptr, ...), while Option("count",
// "N", ...) describes an option with a value shown as N. The callers here give a word list
// together with Completion::Words and leave it empty otherwise.
OptionDoc Option(const char *name, const char *value, const char *help, Completion completion = Completion::Nothing,
                 const QStringList &words = {})
{
    // The braces fill OptionDoc by position, so a change in the order of its members has to be
    // followed here. QLatin1String reads the bytes as Latin-1, so names and placeholders must stay
    // within that set. The help text is passed on untouched because it is the key that TableText
    // translates later.
    return {QLatin1String(name), value ? QLatin1String(value) : QString(), help, completion, words};
}

// The smallest entry, and the pattern of the other builders: a name, then the forms, each made of
// a usage tail and its summary. The tail leaves out the command word itself, so a command without
// words or options has an empty QString there. Members that a builder does not set keep what
// CommandDoc starts with.
CommandDoc InfoCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("info");
    // QT_TRANSLATE_NOOP gives back its literal unchanged; it only lets lupdate collect the text
    // under the named context. The context must be spelled exactly as TableText spells it, else
    // the lookup finds nothing and the English text is shown.
    c.forms = {
        {QString(), QT_TRANSLATE_NOOP("qd::cli::CommandTable", "record count, pointer and pages")},
    };
    return c;
}

CommandDoc ClockCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("clock");
    // The bar between --set-now and --set tells the reader that they are alternatives, but it is
    // only text. The option entries below carry no rule that one excludes the other, so a check
    // for both being given cannot come from this table.
    c.forms = {
        {QStringLiteral("[--set-now | --set \"YYYY-MM-DD hh:mm:ss\"]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "read the recorder's clock, or write it")},
    };
    // TIME holds a space between day and hour, so a shell passes it as one word only inside
    // quotes. That is why the escaped quotes belong to the form and the help text and are not
    // decoration.
    c.options = {
        Option("set-now", nullptr, QT_TRANSLATE_NOOP("qd::cli::CommandTable", "write the computer's present time")),
        Option("set", "TIME", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "write TIME, \"YYYY-MM-DD hh:mm:ss\"")),
    };
    return c;
}

CommandDoc IntervalCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("interval");
    // SECONDS is a positional word, so it appears in the form alone and has no option entry. No
    // completion is set for it either, as a free number has no list to choose from.
    c.forms = {
        {QStringLiteral("[SECONDS]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "read the recording interval, or write it")},
    };
    return c;
}

CommandDoc ParamsCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("params");
    // The seven parameters travel as a single value joined by commas, so --set is followed by one
    // word. The order A, B, VMIN, VMAX, DMIN, DMAX, TYPE is written both here and in the option's
    // placeholder, and the two must be changed together.
    c.forms = {
        {QStringLiteral("CHANNEL [--set A,B,VMIN,VMAX,DMIN,DMAX,TYPE]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "read channel 1 or 2's parameters, or write them")},
    };
    c.options = {
        Option("set", "A,B,VMIN,VMAX,DMIN,DMAX,TYPE",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "write the channel's seven parameters")),
    };
    // Words is the kind of completion that needs a list, which positionalWords supplies. The
    // channels are given as the user types them, counted from 1 and held as text.
    c.positional = Completion::Words;
    c.positionalWords = {QStringLiteral("1"), QStringLiteral("2")};
    return c;
}

CommandDoc LiveCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("live");
    c.forms = {
        {QStringLiteral("[--count N] [--period MS]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "live values, one line per read")},
    };
    // The defaults are told in the help text only: these entries have no place for a default
    // value, so nothing is set from here. If the code that runs the command changes its default of
    // 1 read or 1000 ms, these sentences must be changed by hand. The same holds for the defaults
    // quoted by chart, scan and stats.
    c.options = {
        Option("count", "N",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "how many reads (default 1; 0 reads until Ctrl-C)")),
        Option("period", "MS",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "milliseconds from one read to the next (default 1000)")),
    };
    return c;
}

// Takes neither options nor words, so the usage tail is empty as in InfoCommand. It has no --yes,
// which belongs to the two clear commands.
CommandDoc ManualRecordCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("manual-record");
    c.forms = {
        {QString(), QT_TRANSLATE_NOOP("qd::cli::CommandTable", "make the recorder store one record now")},
    };
    return c;
}

// clear-count and clear-pointer: the same question before either.
CommandDoc ClearCommand(const char *name, const char *summary)
{
    // Only name and summary differ between the two commands, so sharing the rest keeps their
    // option and warning the same. The summary arrives already marked by QT_TRANSLATE_NOOP at the
    // call in CommandDocs: lupdate collects literals, and marking the parameter here would give it
    // nothing to collect.
    CommandDoc c;
    c.name = QLatin1String(name);
    // The outer braces are the list of forms and the inner ones its single form, a usage tail with
    // its summary.
    c.forms = {{QStringLiteral("[--yes]"), summary}};
    c.options = {
        Option("yes", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "clear without asking (needed without a terminal)")),
    };
    // The compiler joins adjacent pieces into one string, and that whole string is the translation
    // key. Changing one word, or losing the space at the end of a piece, makes a new key, and the
    // translation of the old one is no longer found until the translation files follow.
    c.details = QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                  "It ends the stored records: it asks on a terminal; without a terminal "
                                  "it needs --yes.");
    return c;
}

CommandDoc DownloadCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("download");
    // There are two forms because a run either handles one recorder or, with --all, goes through
    // the site list; --new is the only option written in both. The options below are one flat list
    // for the command, so the table itself does not say that --raw or --recorder belong to the
    // first form.
    c.forms = {
        {QStringLiteral("[--new] [--recorder R] [--raw FILE] [--listing FILE] [--xls | --xls-out FILE]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "read all records (counters, pages, decoding) and keep them in the record archive, "
                           "under the recorder its settings and records name (said, and in download.log)")},
        {QStringLiteral("--all [--new]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "every recorder of the site list fetched by download --all, one after another, "
                           "each over its own link, only the records the archive does not hold yet; a "
                           "recorder that does not answer is skipped and told; one summary at the end (new "
                           "records, outcome, time per recorder), one line per recorder in download.log; "
                           "with an empty site list the recorder of comm.set and ModSet.set")},
    };
    // An entry either takes a value or is a flag, never an option with a value that may be left
    // out. The workbook therefore has two names: --xls is the flag that uses DIR/data, and
    // --xls-out demands a FILE.
    c.options = {
        Option("recorder", "R",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "this recorder of the archive (its number or name), or a new one named R")),
        Option("new", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "only the records the archive does not hold yet (says why when it reads "
                                 "all)")),
        Option("raw", "FILE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the raw text (the data-source box)"),
               Completion::File),
        Option("listing", "FILE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the listing (else on standard output)"),
               Completion::File),
        Option("xls", nullptr, QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the workbook in DIR/data")),
        Option("xls-out", "FILE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the workbook at FILE"), Completion::File),
        Option("all", nullptr, QT_TRANSLATE_NOOP("qd::cli::CommandTable", "every recorder of the site list")),
    };
    // The two line breaks part this one text into three notes. They belong to the translation key,
    // so a translation has to carry its own breaks to keep the notes apart.
    c.details = QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                  "With --new the files hold the new records only.\n"
                                  "Ctrl-C stops after the current block, keeps and archives what was "
                                  "read; a second Ctrl-C ends at once.\n"
                                  "One line per run goes to DIR/download.log, also for a run that never "
                                  "reached the recorder: its outcome word is the one of its exit status.");
    return c;
}

CommandDoc DecodeCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("decode");
    c.forms = {
        {QStringLiteral("RAWFILE [--records N]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the listing of a raw text on standard output")},
    };
    c.options = {
        Option("records", "N", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the first N records only (0: all)")),
    };
    // The positional word is RAWFILE, so file names are what completion should offer.
    c.positional = Completion::File;
    // The input is a file, not a recorder on a line. The six commands that clear this flag, namely
    // decode, export, chart, archive, report and site, are the same six that ProgramNotes lists as
    // needing no login. That list is written out by hand, so a change of the flag has to be
    // carried over to it.
    c.recorder = false;
    return c;
}

CommandDoc ExportCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("export");
    // This is the command word export, which works on a raw text. The archive command has an
    // action of the same name, but there the word is a positional one and never reaches
    // FindCommandDoc as a command by way of this table.
    c.forms = {
        {QStringLiteral("RAWFILE [--records N] [--out FILE]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the workbook of a raw text (in DIR/data, or FILE)")},
    };
    // The help of --records is word for word the one in DecodeCommand. The same text in the same
    // context is one translation entry, so a change in only one of the two places creates a second
    // entry to translate.
    c.options = {
        Option("records", "N", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the first N records only (0: all)")),
        Option("out", "FILE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the workbook at FILE"), Completion::File),
    };
    c.positional = Completion::File;
    c.recorder = false;
    return c;
}

CommandDoc ChartCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("chart");
    // The forms differ in where the records come from: a RAWFILE, or --archive in its place.
    // --records stands only in the first and --recorder only in the second. --out has no brackets
    // in either form, so it is required, which the option entry itself cannot express.
    c.forms = {
        {QStringLiteral("RAWFILE --out FILE.png|svg|pdf [--from TIME] [--to TIME] [--width W] "
                        "[--height H] [--records N]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "a chart of the records of a raw text (the window's chart; titles from "
                           "ModSet.set, alarm limits from limits.set); needs no display")},
        {QStringLiteral("--archive [--recorder R] [--from TIME] [--to TIME] --out "
                        "FILE.png|svg|pdf [--width W] [--height H]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the same chart of the record archive: the records of recorder R (as in "
                           "archive list) in the range")},
    };
    // The picture's format follows from the extension of FILE, so chart has no --format option as
    // archive has. The same extensions are named in both forms above.
    c.options = {
        Option("out", "FILE",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the picture: PNG, SVG or PDF by the extension"),
               Completion::File),
        Option("from", "TIME",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the first time shown: \"YYYY-MM-DD hh:mm[:ss]\" or a day YYYY-MM-DD")),
        Option("to", "TIME", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the last time shown, in the same form")),
        Option("width", "W", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the picture's width (default 1200)")),
        Option("height", "H", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the picture's height (default 700)")),
        Option("records", "N", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the first N records of the raw text only")),
        Option("archive", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the records of the record archive instead of a raw text")),
        Option("recorder", "R",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "with --archive: the recorder, its number or name")),
    };
    // This hint serves the form that begins with RAWFILE. It is set once for the command, so it
    // stays the same when --archive is given and no file is expected.
    c.positional = Completion::File;
    c.recorder = false;
    return c;
}

CommandDoc ArchiveCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("archive");
    // Each form begins with the action word, and what follows applies to that action alone. The
    // forms stand in the same order as positionalWords below.
    c.forms = {
        {QStringLiteral("recorders"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the recorders of the record archive (archive.db, or the PostgreSQL "
                           "server of archive.set)")},
        {QStringLiteral("list [--recorder R] [--from DATE] [--to DATE]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the archived records of a range, in time order (records without a "
                                                    "valid time last)")},
        {QStringLiteral("export --format xls|csv [--recorder R] [--from DATE] [--to DATE] "
                        "[--out FILE]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the range as a workbook or a CSV file (DIR/data, or FILE)")},
        {QStringLiteral("check"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "integrity check and counts; a damaged archive.db is told (exit 2) and left as it is")},
        {QStringLiteral("rename --recorder R --name NAME"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the name a recorder is shown with")},
        {QStringLiteral("password"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "keep the server password of archive.set in the system's credential "
                           "storage (QD4715_ARCHIVE_PASSWORD, or asked)")},
        {QStringLiteral("import [--recorder R] FILE..."),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "old files into the archive: raw texts (download --raw, a saved txtReceive), "
                           "page.txt, listings and the program's workbooks; each for recorder R (a name "
                           "the archive does not know makes a new recorder), else for the recorder that "
                           "holds its records; a record archived already is a duplicate; a file that "
                           "cannot be read whole stores nothing")},
    };
    // One list serves all seven actions. Where an option belongs to a single action the help
    // begins with its name, as "export:" or "rename:" does; --recorder, --from and --to have no
    // such prefix because several actions take them. A new option for one action should follow
    // that habit, since the entry has no other mark for it.
    c.options = {
        Option("recorder", "R",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the recorder: its number or name, as archive recorders lists them")),
        Option("from", "DATE",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the first day, 2025-03-01, or time, \"2025-03-01 08:30\"")),
        Option("to", "DATE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the last day (included) or time")),
        Option("format", "xls|csv", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "export: a workbook or a CSV file"),
               Completion::Words, {QStringLiteral("xls"), QStringLiteral("csv")}),
        Option("out", "FILE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "export: the file (else one in DIR/data)"),
               Completion::File),
        Option("name", "NAME", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "rename: the recorder's new name")),
    };
    c.positional = Completion::Words;
    // These are the action words of the forms above, repeated because a usage tail is plain text
    // from which they are not taken. A new action must be added in both places, or it is missing
    // from either the help or the completion.
    c.positionalWords = {QStringLiteral("recorders"), QStringLiteral("list"),   QStringLiteral("export"),
                         QStringLiteral("check"),     QStringLiteral("rename"), QStringLiteral("password"),
                         QStringLiteral("import")};
    c.recorder = false;
    return c;
}

CommandDoc ReportCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("report");
    // The brackets and bars hold the choices: one recorder or all, and an end given either by --to
    // or by --period. The second form is another kind of output, so --out gives way to --site with
    // --html.
    c.forms = {
        {QStringLiteral("[--recorder R | --all-recorders] [--from DATE] [--to DATE | --period "
                        "day|week|month] --out FILE.pdf [--csv FILE]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "a PDF report of the archive: header, the records chart, per channel "
                           "and day minimum, maximum, mean and their times, the time outside the "
                           "alarm limits (limits.set) with each excursion, the data gaps, the "
                           "records without a valid time, the downloads")},
        {QStringLiteral("--site --html DIR [--period day|week|month]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "a static web site of every recorder in DIR: index.html with the newest "
                           "values, last download and alarm state, one page per recorder and month "
                           "(or week, day) with its chart (SVG) and daily statistics (CSV); only "
                           "files that changed are written; the site list's recorders when there is "
                           "one, else every recorder of the archive")},
    };
    // Option entries belong to their command, so --period can mean a day, week or month here and
    // milliseconds in live and site. Within report it has two uses as well, and as there is one
    // entry for both, its help must tell both. The placeholder and the three completion words name
    // the same choices and must stay in step.
    c.options = {
        Option("recorder", "R",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the recorder: its number or name, as archive recorders lists them")),
        Option("all-recorders", nullptr, QT_TRANSLATE_NOOP("qd::cli::CommandTable", "every recorder of the archive")),
        Option("from", "DATE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the first day of the report")),
        Option("to", "DATE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the last day of the report (included)")),
        Option("period", "day|week|month",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the report's length from the day of --from; with --site the length of "
                                 "a page"),
               Completion::Words, {QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month")}),
        Option("out", "FILE.pdf", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the PDF report"), Completion::File),
        Option("csv", "FILE", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the daily statistics as CSV"),
               Completion::File),
        Option("site", nullptr, QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the static web site instead of a PDF")),
        Option("html", "DIR", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "with --site: the web site's folder"),
               Completion::Folder),
    };
    // Tells what leaving out the range means, which the brackets in the form cannot show: they
    // only say that --from and --to may be missing.
    c.details = QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                  "Without --from and --to a report holds all of the recorder's records.");
    // The report is made from the archive, so the flag is cleared as for the other commands that
    // ProgramNotes frees from a login. There is no positional word to complete either, as both
    // forms consist of options only.
    c.recorder = false;
    return c;
}

CommandDoc SiteCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("site");
    // There are five forms but only four action words below, because add is written twice: once
    // with a LINK and STATION, and once taking both from the archive. LINK and STATION together
    // name a recorder, so remove asks for the two of them.
    c.forms = {
        {QStringLiteral("list"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the site's recorders: link, station, name, fetched by download "
                                                    "--all or not, the live reading's period")},
        {QStringLiteral("add LINK STATION [--name NAME] [--fetch | --no-fetch] [--period MS]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "add a recorder (or change the one there): LINK is COMn, a serial device under "
                           "/dev, tcp://HOST:PORT or modbus-tcp://HOST:PORT")},
        {QStringLiteral("add --from-archive [--recorder R]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the archive's recorders, each where it was last downloaded")},
        {QStringLiteral("remove LINK STATION"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "take a recorder off the list")},
        {QStringLiteral("status"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the site at a glance: last download (when, by whom, outcome), records not yet "
                           "archived, latest values and alarm state, clock drift, memory fullness and the day "
                           "it is full")},
    };
    // --fetch and --no-fetch are a pair of flags rather than one option with a yes or no value.
    // The help marks --fetch as the default, so leaving both out reads the same as giving it. The
    // options here concern add alone, whose name stands in the help of those that lack the
    // --from-archive hint.
    c.options = {
        Option("name", "NAME", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "add: the name the recorder is shown with")),
        Option("fetch", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "add: fetched by download --all (default)")),
        Option("no-fetch", nullptr, QT_TRANSLATE_NOOP("qd::cli::CommandTable", "add: left out of download --all")),
        Option("period", "MS",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "add: the live reading's period in milliseconds")),
        Option("from-archive", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "add: the archive's recorders instead of one link")),
        Option(
            "recorder", "R",
            QT_TRANSLATE_NOOP("qd::cli::CommandTable", "with --from-archive: only this recorder, its number or name")),
    };
    c.details = QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                  "The list is site.set in the program folder, or, with archive.set, the "
                                  "shared archive's.");
    // As in ArchiveCommand, the action words are repeated from the forms and must be kept in step
    // with them. Completion offers only these words, not the LINK and STATION that follow add or
    // remove.
    c.positional = Completion::Words;
    c.positionalWords = {QStringLiteral("list"), QStringLiteral("add"), QStringLiteral("remove"),
                         QStringLiteral("status")};
    c.recorder = false;
    return c;
}

CommandDoc ScanCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("scan");
    // The size of the search follows from the defaults told below: the eight listed rates times
    // 247 station addresses make 1976 combinations on one port, and --all-ports or --formats
    // multiply that. Narrowing --bauds or --stations is what cuts it down: two rates and addresses
    // 1-10 leave 20.
    c.forms = {
        {QStringLiteral("[--all-ports] [--bauds LIST] [--stations FIRST-LAST] [--formats] [--timeout MS]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "search for recorders as the window's device search does: one harmless "
                           "read of the record count at every baud rate and station address, and a "
                           "list of every recorder that answered; a recorder that answers late is "
                           "found with a longer wait and told with the --timeout that would do, and "
                           "when nothing is found the search says what it tried")},
    };
    // --bauds and --stations take a list and a range, and are options of their own beside the
    // global --baud and --station, which hold one value each. The names differ by a single letter,
    // so they must be compared whole and not by their beginning. The limits of 10 to 5000 ms are
    // told here, not enforced.
    c.options = {
        Option("all-ports", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "every port the program knows, not only the chosen one")),
        Option("bauds", "LIST",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the baud rates to try, comma separated (default: the saved one first, "
                                 "then 9600, 19200, 4800, 38400, 57600, 115200, 2400, 1200)")),
        Option("stations", "FIRST-LAST",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the station addresses to try (default 1-247)")),
        Option("formats", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "also the other parities and stop bits, not only 8N1")),
        Option("timeout", "MS",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the longest each try waits for its reply, 10 to 5000 ms (default: fitted to "
                                 "the rate, and longer once a recorder answered late or only just in time)")),
    };
    return c;
}

CommandDoc StatsCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("stats");
    // Not to be confused with the global --stats: that one adds the link statistics after
    // whichever command ran, while this command makes its own reads in order to have something to
    // measure.
    c.forms = {
        {QStringLiteral("[--count N]"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "measure the line: reads of the record count, then the link statistics "
                           "(replies, timeouts, CRC errors, reply times)")},
    };
    c.options = {
        Option("count", "N", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "how many reads (default 20)")),
    };
    return c;
}

CommandDoc MonitorCommand()
{
    CommandDoc c;
    c.name = QStringLiteral("monitor");
    c.forms = {
        {QStringLiteral("[--log FILE] [--errors] COMMAND ..."),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "run the command with every frame shown: its time, direction, hex and "
                           "meaning")},
    };
    // These two options must stand before COMMAND. ParseMonitorLine takes the monitor's own
    // options first and then the watched command, so the words after COMMAND are that command's
    // and are described by its own entry.
    c.options = {
        Option("log", "FILE",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the frames to FILE instead of standard error (FILE.csv: as CSV), each line "
                                 "written as it comes; a FILE that cannot be written is refused before "
                                 "anything is sent"),
               Completion::File),
        Option("errors", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "only the failed exchanges, each with its request, and the bytes dropped "
                                 "before a request")),
    };
    // What follows is another command word, so completion should offer the commands themselves. No
    // word list is set here, which spares a second copy of the names in CommandDocs.
    c.positional = Completion::Commands;
    return c;
}

} // namespace

// The help for the members of GlobalOptions in CommandLine.h: seventeen entries for seventeen
// members, with names such as data-dir for dataDir and wait for waitSeconds. Global options may
// stand after the command word too, so a command's option must not reuse one of these names; none
// does at present.
const QList<OptionDoc> &GlobalOptionDocs()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // good between calls; C++ makes that first initialization safe when threads meet in it. The
    // entries hold English keys, so it does no harm if the list is built before --lang has been
    // read. The completion words are suggestions: --baud offers three rates, although scan names
    // more.
    static const QList<OptionDoc> options{
        Option("port", "COMn|DEVICE|ADDRESS",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the port (default: the port of comm.set): COMn is the n-th serial "
                                 "device present (USB adapters first) unless ports.set maps it; a device "
                                 "path such as /dev/ttyUSB0 or /dev/serial/by-id/...; or a network link, "
                                 "tcp://HOST:PORT (a serial device server, RTU over TCP) or "
                                 "modbus-tcp://HOST:PORT (a Modbus TCP gateway)"),
               Completion::Port),
        Option("baud", "N", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "baud rate (default: comm.set)"),
               Completion::Words, {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400")}),
        Option("station", "N",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "device address (default: the address in ModSet.set)")),
        Option("data-dir", "DIR",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the program's folder (settings, accounts, page.txt, data/)"),
               Completion::Folder),
        Option("simulate", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "talk to the built-in simulated recorder; like a recorder it keeps its "
                                 "memory, clock and settings between runs (DIR/simulator.state)")),
        Option("fast", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "end each wait as soon as a complete reply is in")),
        Option("json", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "one JSON object per result on standard output")),
        Option("sim-fault", "WORDS",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "faults of the simulated recorder: silent, exception, badcrc, short, "
                                 "slow:MS, drop:K, disconnect:K (comma separated)"),
               Completion::Words,
               {QStringLiteral("none"), QStringLiteral("silent"), QStringLiteral("exception"), QStringLiteral("badcrc"),
                QStringLiteral("short"), QStringLiteral("slow:"), QStringLiteral("drop:"),
                QStringLiteral("disconnect:")}),
        Option("sim-memory", "FILE",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the simulated recorder's record memory from a file of raw bytes"),
               Completion::File),
        Option("sim-stations", "LIST",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "several simulated recorders on the line (e.g. 2,7)")),
        Option("sim-baud", "N",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the simulated recorders' own rate; at another they do not answer")),
        Option("stats", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "after the command, the link statistics on standard error")),
        Option("unattended", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "never ask on the terminal (for a timer): the login comes from "
                                 "QD4715_USER and QD4715_PASSWORD or the remembered login, else exit 3; "
                                 "clear-count and clear-pointer need --yes")),
        Option("wait", "SECONDS",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "wait up to SECONDS for a port that another run of qd4715-cli holds "
                                 "(default 0: exit 4 at once)")),
        Option("lang", "LANG",
               QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                                 "the language of the texts: en, zh_CN (the recorder's own) or system "
                                 "(default: language.set, else en)"),
               Completion::Words, {QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("system")}),
        Option("version", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the program's version and the Qt it runs on")),
        Option("help", nullptr,
               QT_TRANSLATE_NOOP("qd::cli::CommandTable", "this text; after a command, that command's own help")),
    };
    return options;
}

// The one place where a builder becomes known: a command whose builder is not listed here cannot
// be found by FindCommandDoc. The list keeps the order written below, with monitor last, the
// command that runs one of the others.
const QList<CommandDoc> &CommandDocs()
{
    // The static list is filled once and handed out as const, so its elements do not move
    // afterwards. The pointers from FindCommandDoc rely on that. The two ClearCommand calls mark
    // their summaries here because this is where the literals stand.
    static const QList<CommandDoc> commands{
        InfoCommand(),
        ClockCommand(),
        IntervalCommand(),
        ParamsCommand(),
        LiveCommand(),
        ManualRecordCommand(),
        ClearCommand("clear-count", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "clear the record count")),
        ClearCommand("clear-pointer", QT_TRANSLATE_NOOP("qd::cli::CommandTable", "clear the record pointer")),
        DownloadCommand(),
        DecodeCommand(),
        ExportCommand(),
        ChartCommand(),
        ArchiveCommand(),
        ReportCommand(),
        SiteCommand(),
        ScanCommand(),
        StatsCommand(),
        MonitorCommand(),
    };
    return commands;
}

// Goes through the list from the start and compares whole names with regard to case, so "Info" or
// "inf" does not find info. The names are all different, so at most one entry fits. The result
// points into the static list: the caller must not delete it and may keep it while the program
// runs.
const CommandDoc *FindCommandDoc(const QString &name)
{
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local object that is gone once the function returns.
    for (const CommandDoc &c : CommandDocs())
        if (c.name == name)
            return &c;
    // An unknown name ends here, and so does an empty one, since no entry has an empty name.
    // Callers must test for null before they use the result.
    return nullptr;
}

// A short line without a capital or full stop, made to stand beside a name. Like the texts below
// it is returned untranslated, and passing it through TableText gives the user's language.
const char *ProgramSummary()
{
    return QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the QD4715 recorder's work without a window");
}

// The same statement as ProgramSummary but as full sentences. The two are separate translation
// keys, so a change of wording has to be made, and translated, in both.
const char *ProgramDescription()
{
    return QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                             "The QD4715 recorder's work without a window: the same exchanges as the "
                             "window's buttons.");
}

// Returns a new list at each call, unlike the other tables. The pointers in it refer to string
// literals, which live as long as the program, so the texts remain good after the list is gone.
QList<const char *> ProgramNotes()
{
    // One element is one paragraph, in reading order. The second repeats facts kept elsewhere: the
    // commands without a login are those whose builder clears recorder, and the variable names are
    // those of EnvironmentDocs. The exit numbers in these texts are plain words as well and do not
    // follow a change in the code.
    return {
        QT_TRANSLATE_NOOP("qd::cli::CommandTable", "Results go to standard output; messages go to standard error."),
        QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                          "Commands that talk to the recorder need an account of login.set: "
                          "QD4715_USER and QD4715_PASSWORD, else the remembered login, else asked "
                          "on the terminal (the password is not shown; never with --unattended). "
                          "decode, export, chart, archive, report and site need no login. A first run "
                          "in an empty folder makes login.set from default-account.set."),
        QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                          "A command that opens a port holds it for the whole run: a lock file "
                          "per device in /run/lock (else /tmp), which any user's run takes over "
                          "once the run that held it has ended, however it ended. A serial device "
                          "is also held exclusively and with a flock while it is open, as "
                          "terminal programs hold it; a port another program holds is busy (exit "
                          "4), with the program named where the system shows it."),
    };
}

// Pairs of a name and its meaning. The names are literal and stay as they are in every language,
// so only the second part is marked for translation.
const QList<NamedDoc> &EnvironmentDocs()
{
    // QT_LOGGING_RULES is read by Qt itself and not peculiar to this program; its rules select
    // logging categories by name. The escaped quotes show the value as it is typed in a shell,
    // where they keep the asterisk from being expanded.
    static const QList<NamedDoc> docs{
        {QStringLiteral("QD4715_USER"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the account of login.set to log in with")},
        {QStringLiteral("QD4715_PASSWORD"), QT_TRANSLATE_NOOP("qd::cli::CommandTable", "its password")},
        {QStringLiteral("QD4715_ARCHIVE_PASSWORD"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the password of the PostgreSQL archive of archive.set (archive "
                                                    "password keeps it in the credential storage)")},
        {QStringLiteral("QT_LOGGING_RULES"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "log lines the program hides unless asked: \"qd4715.*=true\" for all of "
                           "them, \"qd4715.modbus.frames.debug=true\" for the frames in hex")},
    };
    return docs;
}

// Built like EnvironmentDocs, with paths in place of variable names. DIR in them is a word for the
// reader and is not replaced by the real folder here.
const QList<NamedDoc> &FileDocs()
{
    // DIR comes first because the entries after it, and many option texts such as those of
    // download and export, use the word without explaining it. Only the last entry lies outside
    // that folder. The asterisk in it stands for the part of the name that differs from port to
    // port.
    static const QList<NamedDoc> docs{
        {QStringLiteral("DIR"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the program folder: beside the executable when that folder is writable "
                           "and no installed copy, else ~/.local/share/qd4715; --data-dir DIR "
                           "chooses another")},
        {QStringLiteral("DIR/comm.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the port number and baud rate, as the window saves them")},
        {QStringLiteral("DIR/ModSet.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the sensor types of the two channels and the default device address")},
        {QStringLiteral("DIR/link.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "fast timing, the pause between pages, and the parity and stop bits")},
        {QStringLiteral("DIR/ports.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "which device or network address a COM number means, one line per port: "
                           "1,\"/dev/ttyUSB0\"")},
        {QStringLiteral("DIR/login.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the accounts, their passwords as Argon2id hashes")},
        {QStringLiteral("DIR/startlogin.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the remembered login (its password in the system's credential storage)")},
        {QStringLiteral("DIR/default-account.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the first account of an empty folder; also read from beside the "
                                                    "executable and from /etc/qd4715/")},
        {QStringLiteral("DIR/language.set"), QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the language of the texts")},
        {QStringLiteral("DIR/simulator.state"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the simulated recorders' memory, clock and settings between runs of --simulate "
                           "(in the window too); without it they start with the demonstration memory")},
        {QStringLiteral("DIR/site.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the site's recorders: link, station, name, fetched by download --all, the live "
                           "reading's period (with archive.set the shared archive's list is the one in force)")},
        {QStringLiteral("DIR/sitevisits.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "each site recorder's last visit, also one that read nothing")},
        {QStringLiteral("DIR/limits.set"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the alarm limits of the two channels")},
        {QStringLiteral("DIR/archive.db"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "the record archive (SQLite); archive.set names a PostgreSQL server "
                           "instead")},
        {QStringLiteral("DIR/page.txt"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "every block of the last page download")},
        {QStringLiteral("DIR/data.txt"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the raw text of the last record-by-record download")},
        {QStringLiteral("DIR/download.log"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable",
                           "one line per download run: its time, port, station, outcome, blocks, "
                           "records stored, the recorder they went to and how it was told, and exit status")},
        {QStringLiteral("DIR/data/"), QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the exported workbooks")},
        {QStringLiteral("/run/lock/qd4715-port-*.lock"),
         QT_TRANSLATE_NOOP("qd::cli::CommandTable", "the port locks (in /tmp where /run/lock is missing)")},
    };
    return docs;
}

// The last step for a text of this table, turning the stored English key into the language in
// force. It is done at each call and nothing is cached, so the same entry can give another
// language once another translator is installed.
QString TableText(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks above letter for letter.
    // Without a fitting translation, translate gives back the English key, so a missing entry
    // shows English text and not a blank. A null pointer, for an entry that has no text, gives an
    // empty string.
    return text ? QCoreApplication::translate("qd::cli::CommandTable", text) : QString();
}

} // namespace qd::cli
