#include "SimOptions.h"

#include "../Faults.h"
#include "../Recorder.h"
#include "appinfo/Language.h"

#include <QCommandLineParser>

namespace qd::sim {

std::optional<SimOptions> ParseSimOptions(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The QD4715 recorder, simulated on a pseudo-terminal. The first line of the output is the "
                       "device to open; the recorder answers until it is stopped (Ctrl+C)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption station(QStringLiteral("station"),
                                     QStringLiteral("Station address, 1 to 247 (default 1)."), QStringLiteral("N"),
                                     QStringLiteral("1"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Baud rate the replies are paced at (default 9600)."),
                                  QStringLiteral("N"), QStringLiteral("9600"));
    const QCommandLineOption records(
        QStringLiteral("records"),
        QStringLiteral("Demo records in the memory at start, 0 to %1; 0 for an empty memory (default %2).")
            .arg(Recorder::kMaxRecords)
            .arg(Recorder::kDefaultDemoRecords),
        QStringLiteral("N"), QString::number(Recorder::kDefaultDemoRecords));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        QStringLiteral("Recording interval in seconds, 0 to 65535; 0 stores no records by itself (default %1).")
            .arg(Recorder::kDefaultInterval),
        QStringLiteral("S"), QString::number(Recorder::kDefaultInterval));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("Faults, comma separated: none, silent, exception[:CODE], badcrc, "
                                                  "short[:BYTES], slow:MS, drop:K (default none)."),
                                   QStringLiteral("FAULTS"), QStringLiteral("none"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the program's version and the Qt it runs on."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the texts: en, zh_CN (the recorder's own) or system."),
                                  QStringLiteral("LANG"));
    parser.addOptions({help, version, station, baud, records, interval, fault, lang});

    SimOptions o;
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
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    if (!ReadWholeInRange(parser.value(station), 1, 247, &o.station)) {
        *error = QStringLiteral("--station must be a whole number from 1 to 247");
        return std::nullopt;
    }
    if (!ReadWholeInRange(parser.value(baud), 300, 4000000, &o.baud)) {
        *error = QStringLiteral("--baud must be a whole number from 300 to 4000000");
        return std::nullopt;
    }
    if (!ReadWholeInRange(parser.value(records), 0, Recorder::kMaxRecords, &o.records)) {
        *error = QStringLiteral("--records must be a whole number from 0 to %1").arg(Recorder::kMaxRecords);
        return std::nullopt;
    }
    if (!ReadWholeInRange(parser.value(interval), 0, 65535, &o.interval)) {
        *error = QStringLiteral("--interval must be a whole number of seconds from 0 to 65535");
        return std::nullopt;
    }
    if (parser.isSet(lang)) {
        if (!IsKnownLanguage(parser.value(lang))) {
            *error = UnknownLanguageMessage(parser.value(lang));
            return std::nullopt;
        }
        o.lang = parser.value(lang);
    }
    const auto faults = ParseFaults(parser.value(fault), error);
    if (!faults)
        return std::nullopt;
    o.faults = *faults;
    return o;
}

} // namespace qd::sim
