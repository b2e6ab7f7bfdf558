// live: the present channel values, as "单次" and "循环" read them.
#include "Commands.h"
#include "ExchangeLog.h"
#include "ExitCode.h"
#include "InterruptWatch.h"
#include "Session.h"
#include "export/RecordDecoder.h"
#include "modbus/Frames.h"
#include "modbus/TextNumber.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace qd::cli {

namespace {
// The live request of the window's initial boxes: start 1 (0 on the wire), count 2.
constexpr int kLiveStart = 0;
constexpr int kLiveCount = 2;
constexpr int kLiveWait = 200;
constexpr int kLiveMidway = 100;

// 65535 is 0, above 40000 negative.
int liveValue(quint16 raw)
{
    if (raw == 65535)
        return 0;
    return raw > 40000 ? int(raw) - 65536 : int(raw);
}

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
        out.message(QStringLiteral("live takes no argument \"%1\"").arg(line.args.positionals.first()));
        return ExitUsage;
    }
    long long count = 1;
    long long period = 1000;
    if (line.args.has(QStringLiteral("count"))) {
        const auto n = ReadNumber(line.args.value(QStringLiteral("count")));
        if (!n || *n < 0 || *n != double((long long)*n)) {
            out.message(QStringLiteral("--count needs a whole number of reads (0: until Ctrl-C)"));
            return ExitUsage;
        }
        count = (long long)*n;
    }
    if (line.args.has(QStringLiteral("period"))) {
        const auto n = ReadNumber(line.args.value(QStringLiteral("period")));
        if (!n || *n < 0 || *n > 65535 || *n != double((long long)*n)) {
            out.message(QStringLiteral("--period needs a whole number of milliseconds from 0 to 65535"));
            return ExitUsage;
        }
        period = (long long)*n;
    }

    const ChannelTitles &titles = session.titles();
    InterruptWatch watch;
    int failures = 0;
    for (long long read = 1; (count == 0 || read <= count) && !watch.interrupted(); ++read) {
        if (read > 1)
            pause(int(period), watch);
        if (watch.interrupted())
            break;
        const QByteArray frame = BuildRead(quint8(session.station()), Function::ReadHolding, kLiveStart, kLiveCount);
        QByteArray reply;
        session.line().submit(
            [&] {
                if (!session.link().startOperation())
                    return;
                reply = session.link().request(frame, kLiveWait, ReplyEcho::Always, kLiveMidway,
                                               [&] { session.link().raise(StatusLight::Green); });
            },
            LineScheduler::Origin::Tick);
        const LinkError error = ClassifyReply(frame, reply);
        if (error != LinkError::None) {
            ++failures;
            out.message(DescribeExchange(error, frame, reply));
            continue;
        }
        QJsonArray channels;
        QStringList text;
        for (int k = 0; k < kLiveCount; ++k) {
            const quint16 raw = quint16(quint8(reply[3 + 2 * k]) << 8 | quint8(reply[4 + 2 * k]));
            const int divisor = ChannelDivisor(titles, k);
            QJsonObject channel{{QStringLiteral("title"), titles.title.at(k)},
                                {QStringLiteral("unit"), titles.unit.at(k)}};
            QString shown = QStringLiteral("-");
            if (divisor != 0) {
                const double value = double(liveValue(raw)) / divisor;
                shown = FormatListingValue(value);
                channel.insert(QStringLiteral("value"), shown.toDouble());
            }
            channels.append(channel);
            text << QStringLiteral("%1: %2 %3").arg(titles.title.at(k).trimmed(), shown, titles.unit.at(k).trimmed());
        }
        out.result(QJsonObject{{QStringLiteral("read"), read}, {QStringLiteral("channels"), channels}},
                   text.join(QStringLiteral("    ")));
    }
    return failures > 0 ? ExitDevice : ExitDone;
}

} // namespace qd::cli
