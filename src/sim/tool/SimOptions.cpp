/*
 * Turns the command line into a checked SimOptions, or into one error text. The options are
 * declared with their defaults as strings, the parser reads the arguments, and the values are then
 * checked one after another, the first bad one ending the work. Because defaults run through the
 * same checks as typed values, isSet is asked wherever it matters whether the user gave an option.
 */
#include "SimOptions.h"

#include "../Faults.h"
#include "../Recorder.h"
#include "../SharedLine.h"
#include "../TcpLine.h"
#include "appinfo/Language.h"
#include "modbus/StationAddress.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::sim::SimOptions").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::sim::SimOptions)
};
// The parser's own words in the help, translated with ours.
[[maybe_unused]] const char *const kParserWords[] = {QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
                                                     QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
                                                     QT_TRANSLATE_NOOP("QCommandLineParser", "[options]")};
} // namespace

namespace qd::sim {

// Help and version return before the other values are checked, so those fields then still hold the
// struct's defaults. On nullopt the caller gets its message from *error.
std::optional<SimOptions> ParseSimOptions(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tr::tr("The QD4715 recorder, simulated on a pseudo-terminal or behind a TCP port. The first line of "
               "the output is the device or address to open; the recorder answers until it is stopped (Ctrl+C)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Tr::tr("Show this help."));
    // The default is a string because value() returns it when the option is absent; it is then
    // read and range-checked like typed input.
    const QCommandLineOption station(QStringLiteral("station"), Tr::tr("Station address, 1 to 247 (default 1)."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption stations(
        QStringLiteral("stations"),
        Tr::tr("Several recorders on the line, comma separated station addresses (e.g. 2,7), each with "
               "a memory of its own; instead of --station."),
        QStringLiteral("LIST"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  Tr::tr("The recorders' own baud rate: they answer only when the program "
                                         "sets the device to it (default 9600)."),
                                  QStringLiteral("N"), QStringLiteral("9600"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        Tr::tr("The recorders' own line format, 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2 (default 8N1); another "
               "format gets no answer. A pseudo-terminal carries no parity: there only 8N1 and 8N2 are "
               "served."),
        QStringLiteral("FORMAT"), QStringLiteral("8N1"));
    const QCommandLineOption wrongRate(
        QStringLiteral("wrong-rate"),
        Tr::tr("What the program sees at another rate: nothing (the recorders cannot read the request), "
               "or garbage (they answer anyway and the reply arrives misread). Default nothing."),
        QStringLiteral("nothing|garbage"), QStringLiteral("nothing"));
    // Limit and default come from Recorder's constants, so the help text and the value used cannot
    // drift apart.
    const QCommandLineOption records(
        QStringLiteral("records"),
        Tr::tr("Demo records in the memory at start, 0 to %1; 0 for an empty memory (default %2).")
            .arg(Recorder::kMaxRecords)
            .arg(Recorder::kDefaultDemoRecords),
        QStringLiteral("N"), QString::number(Recorder::kDefaultDemoRecords));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        Tr::tr("Recording interval in seconds, 0 to 65535; 0 stores no records by itself (default %1).")
            .arg(Recorder::kDefaultInterval),
        QStringLiteral("S"), QString::number(Recorder::kDefaultInterval));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   Tr::tr("Faults, comma separated: none, silent, exception[:CODE], badcrc, "
                                          "short[:BYTES], slow:MS, drop:K, disconnect:K (over --tcp the "
                                          "connection is closed instead of every K-th reply; default none)."),
                                   QStringLiteral("FAULTS"), QStringLiteral("none"));
    const QCommandLineOption tcp(
        QStringLiteral("tcp"),
        Tr::tr("Listen on a TCP port instead of a pseudo-terminal, as a serial device server or gateway "
               "with the recorders on its serial side at --baud (port 0 takes a free one). The first line "
               "of the output is the address to give as --port, e.g. tcp://127.0.0.1:5020."),
        QStringLiteral("HOST:PORT"));
    const QCommandLineOption tcpFraming(
        QStringLiteral("tcp-framing"),
        Tr::tr("What goes over --tcp: rtu (the RTU frames unchanged, as a serial device server) or "
               "modbus-tcp (Modbus TCP, as a gateway that converts). Default rtu."),
        QStringLiteral("rtu|modbus-tcp"), QStringLiteral("rtu"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     Tr::tr("Show the program's version and the Qt it runs on."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  Tr::tr("Language of the texts: en, zh_CN (the recorder's own) or system."),
                                  QStringLiteral("LANG"));
    // An option has to be registered here before parse, or the parser rejects it as unknown.
    parser.addOptions(
        {help, version, station, stations, baud, format, wrongRate, records, interval, fault, tcp, tcpFraming, lang});

    SimOptions o;
    // parse, unlike process, neither prints nor exits on an error, so the caller decides on output
    // and exit code. It also gives --help and --version no handling of their own; that follows
    // below.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        o.help = true;
        o.helpText = parser.helpText();
        return o;
    }
    if (parser.isSet(version)) {
        o.version = true;
        return o;
    }
    // No option takes a loose word, so a value separated by a stray space, as in "--stations 2,
    // 7", ends here with "7" as the unexpected argument.
    if (!parser.positionalArguments().isEmpty()) {
        *error = Tr::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    // Runs even when only --stations is given; the default 1 then passes and is replaced below.
    if (!ReadWholeInRange(parser.value(station), StationAddress::UnicastFirst, StationAddress::UnicastLast,
                          &o.station)) {
        *error = Tr::tr("--station must be a whole number from 1 to 247");
        return std::nullopt;
    }
    o.stations = {o.station};
    if (parser.isSet(stations)) {
        // The value of --station is never empty because of its default, so only isSet can tell
        // that both were given.
        if (parser.isSet(station)) {
            *error = Tr::tr("--station and --stations exclude each other");
            return std::nullopt;
        }
        const auto list = ParseStations(parser.value(stations));
        if (!list) {
            *error = Tr::tr("--stations needs station addresses from 1 to 247, comma separated, each once");
            return std::nullopt;
        }
        // Keeps the two fields in step: station is the first of stations. For "2,7" the list is
        // {2, 7} and station becomes 2.
        o.stations = *list;
        o.station = o.stations.constFirst();
    }
    // Trimmed and in capitals, so "8n1" is accepted as well.
    const QString formatText = parser.value(format).trimmed().toUpper();
    const auto parity = formatText.size() == 3 ? ParityFromText(formatText.mid(1, 1)) : std::nullopt;
    // The order of the tests matters: any length other than 3 leaves parity empty, which ends the
    // condition before at(2) could read past the text.
    if (!formatText.startsWith(QLatin1Char('8')) || !parity ||
        (formatText.at(2) != QLatin1Char('1') && formatText.at(2) != QLatin1Char('2'))) {
        *error = Tr::tr("--format must be 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2");
        return std::nullopt;
    }
    // For "8E2" the parity comes from the "E" in the middle and the stop bits from the last
    // character, 2.
    o.format = {*parity, formatText.at(2).digitValue()};
    const QString wrong = parser.value(wrongRate).trimmed().toLower();
    if (wrong != QLatin1String("nothing") && wrong != QLatin1String("garbage")) {
        *error = Tr::tr("--wrong-rate must be nothing or garbage");
        return std::nullopt;
    }
    // Only two words get past the check above, so a false here means "nothing".
    o.wrongRateGarbage = wrong == QLatin1String("garbage");
    if (!ReadWholeInRange(parser.value(baud), 300, 4000000, &o.baud)) {
        *error = Tr::tr("--baud must be a whole number from 300 to 4000000");
        return std::nullopt;
    }
    // ReadWholeInRange writes straight into the field; on failure o is dropped, so a half-filled
    // set never reaches the caller.
    if (!ReadWholeInRange(parser.value(records), 0, Recorder::kMaxRecords, &o.records)) {
        *error = Tr::tr("--records must be a whole number from 0 to %1").arg(Recorder::kMaxRecords);
        return std::nullopt;
    }
    if (!ReadWholeInRange(parser.value(interval), 0, 65535, &o.interval)) {
        *error = Tr::tr("--interval must be a whole number of seconds from 0 to 65535");
        return std::nullopt;
    }
    // There is no default to check: without the option the value is empty and lang stays empty.
    if (parser.isSet(lang)) {
        if (!IsKnownLanguage(parser.value(lang))) {
            *error = UnknownLanguageMessage(parser.value(lang));
            return std::nullopt;
        }
        o.lang = parser.value(lang);
    }
    // The host and port are filled only here; without --tcp they keep the struct's defaults and
    // the caller goes by the tcp flag.
    if (parser.isSet(tcp)) {
        o.tcp = true;
        if (!ParseListenAddress(parser.value(tcp), &o.tcpHost, &o.tcpPort)) {
            *error = Tr::tr("--tcp needs HOST:PORT, HOST an IPv4 address or localhost, PORT 0 to 65535");
            return std::nullopt;
        }
    }
    const QString framing = parser.value(tcpFraming).trimmed().toLower();
    if (framing == QLatin1String("modbus-tcp")) {
        // "rtu" needs no assignment, since RtuOverTcp is already the field's default; any other
        // word is refused.
        o.tcpFraming = NetworkFraming::ModbusTcp;
    } else if (framing != QLatin1String("rtu")) {
        *error = Tr::tr("--tcp-framing must be rtu or modbus-tcp");
        return std::nullopt;
    }
    // The framing always has a value through its default, so isSet is what shows that it was asked
    // for. Without --tcp it would have no effect, hence the error.
    if (parser.isSet(tcpFraming) && !o.tcp) {
        *error = Tr::tr("--tcp-framing needs --tcp HOST:PORT");
        return std::nullopt;
    }
    // ParseFaults receives the caller's error pointer, so no message is set here when it fails.
    const auto faults = ParseFaults(parser.value(fault), error);
    if (!faults)
        return std::nullopt;
    o.faults = *faults;
    return o;
}

} // namespace qd::sim
