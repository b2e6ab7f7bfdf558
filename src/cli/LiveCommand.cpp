// live: the present channel values, as "单次" and "循环" read them.
#include "Commands.h"
#include "ExchangeLog.h"
#include "ExitCode.h"
#include "InterruptWatch.h"
#include "Session.h"
#include "modbus/LinkError.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace {
// The texts of this file for the translations (context "qd::cli::LiveCommand").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::LiveCommand)
};
} // namespace

namespace qd::cli {

namespace {

// Waits the period, ending early on Ctrl-C.
void pause(int ms, InterruptWatch &watch)
{
    if (ms <= 0 || watch.interrupted())
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QObject::connect(&watch, &InterruptWatch::interrupt, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int RunLive(Session &session, const CommandLine &line, const Output &out)
{
    if (!line.args.positionals.isEmpty()) {
        out.message(Tr::tr("live takes no argument \"%1\"").arg(line.args.positionals.first()));
        return ExitUsage;
    }
    long long count = 1;
    long long period = 1000;
    if (line.args.has(QStringLiteral("count"))) {
        const auto n = ReadNumber(line.args.value(QStringLiteral("count")));
        if (!n || *n < 0 || *n != double((long long)*n)) {
            out.message(Tr::tr("--count needs a whole number of reads (0: until Ctrl-C)"));
            return ExitUsage;
        }
        count = (long long)*n;
    }
    if (line.args.has(QStringLiteral("period"))) {
        const auto n = ReadNumber(line.args.value(QStringLiteral("period")));
        if (!n || *n < 0 || *n > 65535 || *n != double((long long)*n)) {
            out.message(Tr::tr("--period needs a whole number of milliseconds from 0 to 65535"));
            return ExitUsage;
        }
        period = (long long)*n;
    }

    const ChannelTitles &titles = session.titles();
    const std::array<int, live::kChannels> divisors{ChannelDivisor(titles, 0), ChannelDivisor(titles, 1)};
    InterruptWatch watch;
    int status = ExitDone;
    for (long long read = 1; (count == 0 || read <= count) && !watch.interrupted(); ++read) {
        if (read > 1)
            pause(int(period), watch);
        if (watch.interrupted())
            break;
        // The window's initial request boxes: start 1, function 3, data length 2.
        live::LiveRequest request;
        request.station = quint8(session.station());
        const QByteArray frame = live::BuildLiveRequest(request);
        live::LiveRead reading;
        session.device().submit([&] { reading = session.device().readLive(request, divisors); },
                                LineScheduler::Origin::Tick);
        const LinkError error = reading.sent ? ClassifyReply(frame, reading.reply) : LinkError::PortClosed;
        if (error != LinkError::None) {
            status = ExitFor(error);
            out.message(DescribeExchange(error, frame, reading.reply));
            continue;
        }
        QJsonArray channels;
        QStringList text;
        for (int k = 0; k < live::kChannels; ++k) {
            QJsonObject channel{{QStringLiteral("title"), titles.title.at(k)},
                                {QStringLiteral("unit"), titles.unit.at(k)}};
            // A channel whose type gives no divisor keeps no value, as its box would.
            const QString shown = reading.decoded.boxText.at(k).value_or(QStringLiteral("-"));
            if (reading.decoded.boxText.at(k))
                channel.insert(QStringLiteral("value"), shown.toDouble());
            channels.append(channel);
            text << QStringLiteral("%1: %2 %3").arg(titles.title.at(k).trimmed(), shown, titles.unit.at(k).trimmed());
        }
        out.result(QJsonObject{{QStringLiteral("read"), read}, {QStringLiteral("channels"), channels}},
                   text.join(QStringLiteral("    ")));
    }
    return status;
}

} // namespace qd::cli
