// qd4715-sim: serves the simulated recorder on a pseudo-terminal (or a TCP port) until
// SIGINT or SIGTERM. stdout carries one line, the device path (or the network address);
// everything else goes to stderr.
#include "../Faults.h"
#include "../Recorder.h"
#include "../TcpLine.h"
#include "PtyLine.h"
#include "SimOptions.h"
#include "appinfo/Language.h"
#include "appinfo/LogLines.h"
#include "appinfo/VersionText.h"
#include "modbus/LineFormat.h"
#include "settings/LanguageSetting.h"
#include "settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <QStringList>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The texts of this file for the translations (context "qd::sim::Main").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::sim::Main)
};

int g_signalPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &c, 1);
}

// Signals only write a byte; the event loop reads it and ends the program cleanly.
bool installStopSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char c;
        [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &c, 1);
        app.quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &sa, nullptr) == 0 && ::sigaction(SIGTERM, &sa, nullptr) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qd4715-sim"));
    qd::HideLogLinesUnlessAsked();
    const QStringList args = QCoreApplication::arguments();

    // The run's language before any text is made, the help's included: --lang, else the
    // program folder's language.set (looked up, never created: --version writes nothing).
    QString lang = qd::LanguageArgument(args).value_or(QString());
    if (!qd::IsKnownLanguage(lang))
        lang = args.contains(QLatin1String("--version")) ? QString()
                                                         : qd::ChosenLanguage({}, qd::FindProgramFolder(args), nullptr);
    if (!lang.isEmpty() && !qd::InstallLanguage(lang))
        std::fprintf(stderr, "qd4715-sim: %s\n", qPrintable(Tr::tr("the %1 translation cannot be loaded").arg(lang)));

    QString error;
    const auto options = qd::sim::ParseSimOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "qd4715-sim: %s\n%s\n", qPrintable(error), qPrintable(Tr::tr("Try qd4715-sim --help.")));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(options->helpText), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("%s\n", qPrintable(qd::VersionText(QStringLiteral("qd4715-sim"))));
        return 0;
    }

    // One recorder per station, each with its own memory, all on one line.
    std::vector<std::unique_ptr<qd::sim::Recorder>> recorders;
    for (int station : options->stations) {
        auto recorder = std::make_unique<qd::sim::Recorder>();
        recorder->setStation(quint8(station));
        recorder->setInterval(options->interval);
        recorder->loadDemoRecords(options->records);
        recorder->setFaults(options->faults);
        recorder->setOwnBaud(options->baud);
        recorder->setOwnFormat(options->format);
        recorder->setWrongRateGarbage(options->wrongRateGarbage);
        recorders.push_back(std::move(recorder));
    }
    qd::sim::Recorder &recorder = *recorders.front();

    // The line: a pseudo-terminal, or a TCP port with the recorders on its serial side.
    std::unique_ptr<qd::sim::PtyLine> pty;
    std::unique_ptr<qd::sim::TcpLine> tcp;
    QString where;
    if (options->tcp) {
        tcp = std::make_unique<qd::sim::TcpLine>(options->tcpFraming, options->baud, options->format);
        for (const auto &r : recorders)
            tcp->addRecorder(r.get());
        if (!tcp->listen(options->tcpHost, options->tcpPort, &error)) {
            std::fprintf(stderr, "qd4715-sim: %s\n", qPrintable(error));
            return 1;
        }
        where = tcp->address().text();
    } else {
        pty = std::make_unique<qd::sim::PtyLine>(&recorder, options->baud);
        for (const auto &r : recorders)
            pty->addRecorder(r.get());
        if (!pty->open(&error)) {
            std::fprintf(stderr, "qd4715-sim: %s\n", qPrintable(error));
            return 1;
        }
        // A recorder no program could reach is refused, not served.
        if (!pty->canCarry(options->format)) {
            std::fprintf(stderr, "qd4715-sim: %s\n",
                         qPrintable(Tr::tr("--format %1 cannot be served: a pseudo-terminal carries no parity, so "
                                           "no program could reach the recorder; use --format 8N1 or 8N2")
                                        .arg(qd::LineFormatText(options->format))));
            return 2;
        }
        where = pty->devicePath();
    }
    if (!installStopSignals(app)) {
        std::fprintf(stderr, "qd4715-sim: %s\n", qPrintable(Tr::tr("cannot watch for the stop signals")));
        return 1;
    }
    std::printf("%s\n", qPrintable(where));
    std::fflush(stdout);
    QStringList stationList;
    for (int station : options->stations)
        stationList << QString::number(station);
    std::fprintf(stderr, "qd4715-sim: %s\n",
                 qPrintable(Tr::tr("recorder at station %1 on %2, %3 baud %4, %5 records, interval %6 s, "
                                   "faults: %7 (Ctrl+C stops it)")
                                .arg(stationList.join(QLatin1Char(',')), where)
                                .arg(options->baud)
                                .arg(qd::LineFormatText(options->format))
                                .arg(recorder.recordCount())
                                .arg(options->interval)
                                .arg(qd::sim::DescribeFaults(options->faults))));
    return app.exec();
}
