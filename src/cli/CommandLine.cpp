#include "CommandLine.h"

#include "Commands.h"

#include "appinfo/Language.h"
#include "modbus/StationAddress.h"
#include "text/TextNumber.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::cli::CommandLine").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::CommandLine)
};
} // namespace

namespace qd::cli {

namespace {

QList<OptionSpec> globalSpecs()
{
    return {{QStringLiteral("port"), true},         {QStringLiteral("baud"), true},
            {QStringLiteral("station"), true},      {QStringLiteral("data-dir"), true},
            {QStringLiteral("simulate"), false},    {QStringLiteral("fast"), false},
            {QStringLiteral("json"), false},        {QStringLiteral("help"), false},
            {QStringLiteral("sim-fault"), true},    {QStringLiteral("sim-memory"), true},
            {QStringLiteral("sim-stations"), true}, {QStringLiteral("sim-baud"), true},
            {QStringLiteral("stats"), false},       {QStringLiteral("version"), false},
            {QStringLiteral("lang"), true},         {QStringLiteral("unattended"), false},
            {QStringLiteral("wait"), true}};
}

bool isGlobal(const QString &name)
{
    for (const OptionSpec &option : globalSpecs())
        if (option.name == name)
            return true;
    return false;
}

std::optional<int> wholeIn(const QString &text, long long low, long long high)
{
    const auto v = ReadNumber(text);
    if (!v || *v != double((long long)*v) || *v < double(low) || *v > double(high))
        return std::nullopt;
    return int(*v);
}

bool applyGlobals(const ParsedArgs &parsed, GlobalOptions &g, QString *error)
{
    for (auto it = parsed.values.cbegin(); it != parsed.values.cend(); ++it) {
        const QString &name = it.key();
        const QString &value = it.value();
        if (name == QLatin1String("port")) {
            if (value.trimmed().isEmpty()) {
                *error = Tr::tr("--port needs COMn, a device path or a network address");
                return false;
            }
            g.port = value.trimmed();
        } else if (name == QLatin1String("baud")) {
            const auto baud = wholeIn(value, 1, 4'000'000);
            if (!baud) {
                *error = Tr::tr("--baud needs a baud rate such as 9600, not \"%1\"").arg(value);
                return false;
            }
            g.baud = *baud;
        } else if (name == QLatin1String("station")) {
            const auto station = wholeIn(value, StationAddress::WireFirst, StationAddress::WireLast);
            if (!station) {
                *error = Tr::tr("--station needs a device address from 0 to 255, not \"%1\"").arg(value);
                return false;
            }
            g.station = *station;
        } else if (name == QLatin1String("data-dir")) {
            if (value.isEmpty()) {
                *error = Tr::tr("--data-dir needs a folder");
                return false;
            }
            g.dataDir = value;
        } else if (name == QLatin1String("simulate")) {
            g.simulate = true;
        } else if (name == QLatin1String("fast")) {
            g.fast = true;
        } else if (name == QLatin1String("json")) {
            g.json = true;
        } else if (name == QLatin1String("help")) {
            g.help = true;
        } else if (name == QLatin1String("version")) {
            g.version = true;
        } else if (name == QLatin1String("lang")) {
            if (!IsKnownLanguage(value)) {
                *error = UnknownLanguageMessage(value);
                return false;
            }
            g.lang = value;
        } else if (name == QLatin1String("sim-fault")) {
            g.simFault = value;
        } else if (name == QLatin1String("sim-memory")) {
            g.simMemory = value;
        } else if (name == QLatin1String("sim-stations")) {
            g.simStations = value;
        } else if (name == QLatin1String("sim-baud")) {
            const auto baud = wholeIn(value, 300, 4'000'000);
            if (!baud) {
                *error = Tr::tr("--sim-baud needs a baud rate such as 19200, not \"%1\"").arg(value);
                return false;
            }
            g.simBaud = *baud;
        } else if (name == QLatin1String("stats")) {
            g.stats = true;
        } else if (name == QLatin1String("unattended")) {
            g.unattended = true;
        } else if (name == QLatin1String("wait")) {
            const auto seconds = wholeIn(value, 0, 86400);
            if (!seconds) {
                *error = Tr::tr("--wait needs whole seconds from 0 to 86400, not \"%1\"").arg(value);
                return false;
            }
            g.waitSeconds = *seconds;
        }
    }
    if (!g.simulate && (!g.simFault.isEmpty() || !g.simMemory.isEmpty() || !g.simStations.isEmpty() || g.simBaud)) {
        *error = Tr::tr("--sim-fault, --sim-memory, --sim-stations and --sim-baud need --simulate");
        return false;
    }
    return true;
}

} // namespace

QList<OptionSpec> CommandOptions(const QString &command, bool *known)
{
    *known = true;
    if (command == QLatin1String("info") || command == QLatin1String("manual-record"))
        return {};
    if (command == QLatin1String("clock"))
        return {{QStringLiteral("set-now"), false}, {QStringLiteral("set"), true}};
    if (command == QLatin1String("interval"))
        return {};
    if (command == QLatin1String("params"))
        return {{QStringLiteral("set"), true}};
    if (command == QLatin1String("live"))
        return {{QStringLiteral("count"), true}, {QStringLiteral("period"), true}};
    if (command == QLatin1String("clear-count") || command == QLatin1String("clear-pointer"))
        return {{QStringLiteral("yes"), false}};
    if (command == QLatin1String("download"))
        return {{QStringLiteral("raw"), true},  {QStringLiteral("listing"), true},
                {QStringLiteral("xls"), false}, {QStringLiteral("xls-out"), true},
                {QStringLiteral("new"), false}, {QStringLiteral("recorder"), true},
                {QStringLiteral("all"), false}};
    if (command == QLatin1String("decode"))
        return {{QStringLiteral("records"), true}};
    if (command == QLatin1String("export"))
        return {{QStringLiteral("records"), true}, {QStringLiteral("out"), true}};
    if (command == QLatin1String("scan"))
        return {{QStringLiteral("all-ports"), false},
                {QStringLiteral("bauds"), true},
                {QStringLiteral("stations"), true},
                {QStringLiteral("formats"), false}};
    if (command == QLatin1String("stats"))
        return {{QStringLiteral("count"), true}};
    if (command == QLatin1String("chart"))
        return ChartOptions();
    if (command == QLatin1String("report"))
        return ReportOptions();
    if (command == QLatin1String("site"))
        return SiteOptions();
    if (command == QLatin1String("archive"))
        return {{QStringLiteral("recorder"), true}, {QStringLiteral("from"), true}, {QStringLiteral("to"), true},
                {QStringLiteral("format"), true},   {QStringLiteral("out"), true},  {QStringLiteral("name"), true}};
    *known = false;
    return {};
}

std::optional<CommandLine> ParseCommandLine(const QStringList &args, QString *error)
{
    CommandLine line;
    // The words before the command are global options (with their values).
    int commandAt = -1;
    for (int i = 0; i < args.size(); ++i) {
        const QString &word = args.at(i);
        if (!word.startsWith(QLatin1String("--"))) {
            commandAt = i;
            break;
        }
        QString name = word.mid(2);
        const bool inlineValue = name.contains(u'=');
        name = name.section(u'=', 0, 0);
        if (!isGlobal(name)) {
            *error = word == QLatin1String("--") ? Tr::tr("a command is needed before \"--\"")
                                                 : Tr::tr("unknown option %1 (before the command)").arg(word);
            return std::nullopt;
        }
        for (const OptionSpec &option : globalSpecs())
            if (option.name == name && option.takesValue && !inlineValue)
                ++i;
    }
    const QStringList before = commandAt < 0 ? args : args.mid(0, commandAt);
    auto globals = ParseArgs(before, globalSpecs(), error);
    if (!globals)
        return std::nullopt;
    if (commandAt < 0) {
        if (!applyGlobals(*globals, line.global, error))
            return std::nullopt;
        if (!line.global.help && !line.global.version) {
            *error = Tr::tr("no command given");
            return std::nullopt;
        }
        return line;
    }

    if (args.at(commandAt) == QLatin1String("monitor"))
        return ParseMonitorLine(args, commandAt, error);
    line.command = args.at(commandAt);
    bool known = false;
    QList<OptionSpec> options = CommandOptions(line.command, &known);
    if (!known) {
        *error = Tr::tr("unknown command \"%1\"").arg(line.command);
        return std::nullopt;
    }
    options += globalSpecs();
    auto rest = ParseArgs(args.mid(commandAt + 1), options, error);
    if (!rest)
        return std::nullopt;
    // Global options after the command join those before it.
    ParsedArgs after;
    after.positionals = rest->positionals;
    for (auto it = rest->values.cbegin(); it != rest->values.cend(); ++it) {
        if (!isGlobal(it.key())) {
            after.values.insert(it.key(), it.value());
            continue;
        }
        if (globals->values.contains(it.key())) {
            *error = Tr::tr("option --%1 given twice").arg(it.key());
            return std::nullopt;
        }
        globals->values.insert(it.key(), it.value());
    }
    if (!applyGlobals(*globals, line.global, error))
        return std::nullopt;
    line.args = after;
    return line;
}

QString UsageText()
{
    return Tr::tr("Usage: qd4715-cli [global options] COMMAND [options]\n"
                  "\n"
                  "The QD4715 recorder's work without a window: the same exchanges as the window's buttons.\n"
                  "\n"
                  "Global options:\n"
                  "  --port COMn|DEVICE|ADDRESS\n"
                  "                      serial port (default: the port of comm.set); a COM number is mapped\n"
                  "                      to a device through ports.set or the serial devices present; a\n"
                  "                      network link is tcp://HOST:PORT (a serial device server, RTU over\n"
                  "                      TCP) or modbus-tcp://HOST:PORT (a Modbus TCP gateway)\n"
                  "  --baud N            baud rate (default: comm.set)\n"
                  "  --station N         device address (default: the address in ModSet.set)\n"
                  "  --data-dir DIR      the program's folder (settings, accounts, page.txt, data/)\n"
                  "  --simulate          talk to the built-in simulated recorder\n"
                  "  --fast              end each wait as soon as a complete reply is in\n"
                  "  --json              one JSON object per result on standard output\n"
                  "  --sim-fault WORDS   faults of the simulated recorder: silent, exception, badcrc, short,\n"
                  "                      slow:MS, drop:K, disconnect:K (comma separated)\n"
                  "  --sim-memory FILE   the simulated recorder's record memory from a file of raw bytes\n"
                  "  --sim-stations LIST several simulated recorders on the line (e.g. 2,7)\n"
                  "  --sim-baud N        the simulated recorders' own rate; at another they do not answer\n"
                  "  --stats             after the command, the link statistics on standard error\n"
                  "  --unattended        never ask on the terminal (for a timer): the login comes from\n"
                  "                      QD4715_USER and QD4715_PASSWORD or the remembered login, else\n"
                  "                      exit 3; clear-count and clear-pointer need --yes\n"
                  "  --wait SECONDS      wait up to SECONDS for a serial port that another run of\n"
                  "                      qd4715-cli holds (default 0: exit 4 at once)\n"
                  "  --lang LANG         the language of the texts: en, zh_CN (the recorder's own) or\n"
                  "                      system (default: language.set, else en)\n"
                  "  --version           the program's version and the Qt it runs on\n"
                  "  --help              this text\n"
                  "\n"
                  "Commands:\n"
                  "  info                          record count, pointer and pages\n"
                  "  clock [--set-now | --set \"YYYY-MM-DD hh:mm:ss\"]\n"
                  "                                read the recorder's clock, or write it\n"
                  "  interval [SECONDS]            read the recording interval, or write it\n"
                  "  params CHANNEL [--set A,B,VMIN,VMAX,DMIN,DMAX,TYPE]\n"
                  "                                read channel 1 or 2's parameters, or write them\n"
                  "  live [--count N] [--period MS]\n"
                  "                                live values, one line per read (default: 1 read,\n"
                  "                                1000 ms apart; --count 0 reads until Ctrl-C)\n"
                  "  manual-record                 make the recorder store one record now\n"
                  "  clear-count [--yes]           clear the record count\n"
                  "  clear-pointer [--yes]         clear the record pointer\n"
                  "                                both end the stored records: they ask on a terminal;\n"
                  "                                without a terminal they need --yes\n"
                  "  download [--new] [--recorder R] [--raw FILE] [--listing FILE] [--xls | --xls-out FILE]\n"
                  "                                read all records (counters, pages, decoding) and keep\n"
                  "                                them in the record archive, under the recorder its\n"
                  "                                settings and records name (said, and in download.log):\n"
                  "                                --recorder R    this recorder of the archive (number or\n"
                  "                                                name), or a new one named R\n"
                  "                                --new           only the records the archive does not\n"
                  "                                                hold yet (says why when it reads all)\n"
                  "                                --raw FILE      the raw text (the data-source box)\n"
                  "                                --listing FILE  the listing (else on standard output)\n"
                  "                                --xls           the workbook in DIR/data\n"
                  "                                --xls-out FILE  the workbook at FILE\n"
                  "                                with --new the files hold the new records only\n"
                  "                                Ctrl-C stops after the current block, keeps and\n"
                  "                                archives what was read; a second Ctrl-C ends at once;\n"
                  "                                one line per run goes to DIR/download.log\n"
                  "  download --all [--new]        every recorder of the site list fetched by download --all,\n"
                  "                                one after another, each over its own link, only the\n"
                  "                                records the archive does not hold yet; a recorder that\n"
                  "                                does not answer is skipped and told; one summary at the\n"
                  "                                end (new records, outcome, time per recorder), one line\n"
                  "                                per recorder in download.log; with an empty site list\n"
                  "                                the recorder of comm.set and ModSet.set\n"
                  "  decode RAWFILE [--records N]  the listing of a raw text on standard output\n"
                  "                                (--records N: the first N records; 0: all)\n"
                  "  export RAWFILE [--records N] [--out FILE]\n"
                  "                                the workbook of a raw text (in DIR/data, or FILE)\n"
                  "  chart RAWFILE --out FILE.png|svg|pdf [--from TIME] [--to TIME] [--width W]\n"
                  "        [--height H] [--records N]\n"
                  "                                a chart of the records (the window's chart; titles\n"
                  "                                from ModSet.set, alarm limits from limits.set);\n"
                  "                                TIME \"YYYY-MM-DD hh:mm[:ss]\" or a day YYYY-MM-DD;\n"
                  "                                size default 1200 x 700; needs no display\n"
                  "  chart --archive [--recorder R] [--from TIME] [--to TIME] --out FILE.png|svg|pdf\n"
                  "        [--width W] [--height H]\n"
                  "                                the same chart of the record archive: the records of\n"
                  "                                recorder R (as in archive list) in the range\n"
                  "  archive recorders             the recorders of the record archive (archive.db, or the\n"
                  "                                PostgreSQL server of archive.set)\n"
                  "  archive list [--recorder R] [--from DATE] [--to DATE]\n"
                  "                                the archived records of a range, in time order (records\n"
                  "                                without a valid time last); R: number or name\n"
                  "  archive export --format xls|csv [--recorder R] [--from DATE] [--to DATE]\n"
                  "                 [--out FILE]\n"
                  "                                the range as a workbook or a CSV file (DIR/data, or FILE)\n"
                  "  archive check                 integrity check and counts\n"
                  "  archive rename --recorder R --name NAME\n"
                  "                                the name a recorder is shown with\n"
                  "  archive password              keep the server password of archive.set in the system's\n"
                  "                                credential storage (QD4715_ARCHIVE_PASSWORD, or asked)\n"
                  "                                DATE: 2025-03-01 or \"2025-03-01 08:30\"; --to DATE\n"
                  "                                includes that day\n"
                  "  report [--recorder R | --all-recorders] [--from DATE] [--to DATE | --period day|week|month]\n"
                  "         --out FILE.pdf [--csv FILE]\n"
                  "                                a PDF report of the archive: header, the records chart,\n"
                  "                                per channel and day minimum, maximum, mean and their\n"
                  "                                times, the time outside the alarm limits (limits.set)\n"
                  "                                with each excursion, the data gaps, the records without\n"
                  "                                a valid time, the downloads; --period from the day of\n"
                  "                                --from; without --from and --to all of R's records;\n"
                  "                                --csv FILE: the daily statistics as CSV\n"
                  "  report --site --html DIR [--period day|week|month]\n"
                  "                                a static web site of every recorder in DIR: index.html\n"
                  "                                with the newest values, last download and alarm state,\n"
                  "                                one page per recorder and month (or week, day) with its\n"
                  "                                chart (SVG) and daily statistics (CSV); only files that\n"
                  "                                changed are written; the site list's recorders when\n"
                  "                                there is one, else every recorder of the archive\n"
                  "  site list                     the site's recorders: link, station, name, fetched by\n"
                  "                                download --all or not, the live reading's period\n"
                  "  site add LINK STATION [--name NAME] [--fetch | --no-fetch] [--period MS]\n"
                  "                                add a recorder (or change the one there): LINK is COMn,\n"
                  "                                a serial device under /dev, tcp://HOST:PORT or\n"
                  "                                modbus-tcp://HOST:PORT\n"
                  "  site add --from-archive [--recorder R]\n"
                  "                                the archive's recorders, each where it was last downloaded\n"
                  "  site remove LINK STATION      take a recorder off the list\n"
                  "  site status                   the site at a glance: last download (when, by whom,\n"
                  "                                outcome), records not yet archived, latest values and\n"
                  "                                alarm state, clock drift, memory fullness and the day\n"
                  "                                it is full; the list is site.set, or with archive.set\n"
                  "                                the shared archive's\n"
                  "\n"
                  "Results go to standard output; messages go to standard error.\n"
                  "\n"
                  "Commands that talk to the recorder need an account of login.set: QD4715_USER and\n"
                  "QD4715_PASSWORD, else the remembered login, else asked on the terminal (the password\n"
                  "is not shown; never with --unattended). decode, export, chart, archive, report and\n"
                  "site need no login. A first run in an empty folder makes login.set from\n"
                  "default-account.set.\n"
                  "\n"
                  "A command that opens a serial port holds it for the whole run (a lock file in the\n"
                  "temporary folder, per device; a lock of a run that died is taken over).\n"
                  "\n"
                  "Exit status: 0 done; 1 the recorder did not answer, answered with an exception, did not\n"
                  "echo a write, or a download stopped short; 2 a usage or input error; 3 the login was\n"
                  "refused (or, with --unattended, none was given); 4 the port was busy (another program\n"
                  "holds it, or another run of qd4715-cli beyond --wait), nothing was sent; 5 the\n"
                  "download could not be written to the record archive (its raw text, listing, workbook\n"
                  "and page.txt were kept).\n");
}

} // namespace qd::cli
