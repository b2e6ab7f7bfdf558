// qd4715-sim: serves the simulated recorder on a pseudo-terminal (or a TCP port) until
// SIGINT or SIGTERM. stdout carries one line, the device path (or the network address);
// everything else goes to stderr.
#include "../Recorder.h"
#include "../SimLog.h"
#include "../TcpLine.h"
#include "PtyLine.h"
#include "SimOptions.h"
#include "appinfo/Language.h"
#include "appinfo/VersionText.h"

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
        qCInfo(qd::sim::lcSim) << "stopping";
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

    QString error;
    const auto options = qd::sim::ParseSimOptions(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "qd4715-sim: %s\nTry qd4715-sim --help.\n", qPrintable(error));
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
    if (!options->lang.isEmpty() && !qd::InstallLanguage(options->lang))
        std::fprintf(stderr, "qd4715-sim: the %s translation cannot be loaded\n", qPrintable(options->lang));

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
        where = pty->devicePath();
    }
    if (!installStopSignals(app)) {
        std::fprintf(stderr, "qd4715-sim: cannot watch for the stop signals\n");
        return 1;
    }
    std::printf("%s\n", qPrintable(where));
    std::fflush(stdout);
    QStringList stationList;
    for (int station : options->stations)
        stationList << QString::number(station);
    qCInfo(qd::sim::lcSim).noquote() << "recorder at station" << stationList.join(QLatin1Char(',')) << "on" << where
                                     << "at" << options->baud << "baud," << recorder.recordCount()
                                     << "records, interval" << options->interval << "s, faults"
                                     << qd::sim::DescribeFaults(options->faults);
    return app.exec();
}
