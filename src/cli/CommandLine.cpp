/*
 * Turns the program's arguments into a command, its own options and the global settings. The words
 * are split at the command: those before it may only be global options, while those after it may
 * be global or the command's own. ParseArgs checks both parts against rules built from the command
 * table, then the global options of both are joined and converted in one step. The monitor command
 * leaves this path early and has its own parser.
 */
#include "CommandLine.h"

#include "CommandTable.h"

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

// The options of the table as the parser knows them.
QList<OptionRule> RulesOf(const QList<OptionDoc> &options)
{
    // An option takes a value exactly when its table entry names one, so the help text and the
    // parser cannot disagree on that.
    QList<OptionRule> rules;
    for (const OptionDoc &o : options)
        rules.append({o.name, !o.value.isEmpty()});
    return rules;
}

QList<OptionRule> globalRules()
{
    return RulesOf(GlobalOptionDocs());
}

bool isGlobal(const QString &name)
{
    for (const OptionRule &option : globalRules())
        if (option.name == name)
            return true;
    return false;
}

// Reads a whole number within low and high, both included. The cast to long long cuts off a
// fraction, so 2.5 becomes 2, differs from the original and is refused. The bounds must fit an
// int, as the result is returned as one.
std::optional<int> wholeIn(const QString &text, long long low, long long high)
{
    const auto v = ReadNumber(text);
    if (!v || *v != double((long long)*v) || *v < double(low) || *v > double(high))
        return std::nullopt;
    return int(*v);
}

// Converts the option texts into typed settings and checks their values. The hash has no fixed
// order, so with several bad values it is open which one is reported. After a failure g may be
// partly filled and must not be used. A name without a branch here would be accepted and have no
// effect.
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
            // Unlike the port, the folder is taken as typed, spaces included.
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
            // Zero is a valid wait; the upper end is one day.
            const auto seconds = wholeIn(value, 0, 86400);
            if (!seconds) {
                *error = Tr::tr("--wait needs whole seconds from 0 to 86400, not \"%1\"").arg(value);
                return false;
            }
            g.waitSeconds = *seconds;
        }
    }
    // Tested after the loop because --sim-fault may come out of the hash before --simulate. An
    // empty text, as from "--sim-fault=", counts as not given.
    if (!g.simulate && (!g.simFault.isEmpty() || !g.simMemory.isEmpty() || !g.simStations.isEmpty() || g.simBaud)) {
        *error = Tr::tr("--sim-fault, --sim-memory, --sim-stations and --sim-baud need --simulate");
        return false;
    }
    return true;
}

} // namespace

// A command without options and an unknown command both give an empty list; *known tells them
// apart, so the pointer must not be null.
QList<OptionRule> CommandOptions(const QString &command, bool *known)
{
    const CommandDoc *doc = FindCommandDoc(command);
    *known = doc != nullptr;
    return doc ? RulesOf(doc->options) : QList<OptionRule>();
}

std::optional<CommandLine> ParseCommandLine(const QStringList &args, QString *error)
{
    CommandLine line;
    // The words before the command are global options (with their values).
    int commandAt = -1;
    // This first pass just looks for the command. It has to know which global options take a
    // value, or that value would be mistaken for the command: in "--port COM3 chart", COM3 is
    // stepped over and commandAt becomes 2.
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
        // If the value is missing at the end of the line, i runs past the last word and the loop
        // ends with no command found. ParseArgs below then reports the missing value.
        for (const OptionRule &option : globalRules())
            if (option.name == name && option.takesValue && !inlineValue)
                ++i;
    }
    const QStringList before = commandAt < 0 ? args : args.mid(0, commandAt);
    auto globals = ParseArgs(before, globalRules(), error);
    if (!globals)
        return std::nullopt;
    // Without a command, the line is valid only when it asks for help or the version; command then
    // stays empty.
    if (commandAt < 0) {
        if (!applyGlobals(*globals, line.global, error))
            return std::nullopt;
        if (!line.global.help && !line.global.version) {
            *error = Tr::tr("no command given");
            return std::nullopt;
        }
        return line;
    }

    // The monitor parser gets all the words and the position of the command, since it reads the
    // global options again itself. Those before the command have passed ParseArgs by now, but
    // their values have not been checked.
    if (args.at(commandAt) == QLatin1String("monitor"))
        return ParseMonitorLine(args, commandAt, error);
    line.command = args.at(commandAt);
    bool known = false;
    QList<OptionRule> options = CommandOptions(line.command, &known);
    if (!known) {
        *error = Tr::tr("unknown command \"%1\"").arg(line.command);
        return std::nullopt;
    }
    // The global rules are added so that "chart --json" works as well as "--json chart". A
    // command's option must not share a global name, because the loop below would file it under
    // the globals.
    options += globalRules();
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
        // ParseArgs sees repeats within one part only. "--port COM3 chart --port COM4" passes both
        // calls and is caught here.
        if (globals->values.contains(it.key())) {
            *error = Tr::tr("option --%1 given twice").arg(it.key());
            return std::nullopt;
        }
        globals->values.insert(it.key(), it.value());
    }
    // Applied once, after the join, so that --sim-fault before the command and --simulate after it
    // are judged together.
    if (!applyGlobals(*globals, line.global, error))
        return std::nullopt;
    line.args = after;
    return line;
}

} // namespace qd::cli
