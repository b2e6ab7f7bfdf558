// clock, interval, params: the instrument settings of the recorder, through the
// instrument settings core.
#include "ArchiveAccess.h"
#include "Commands.h"
#include "ExchangeLog.h"
#include "ExitCode.h"
#include "Session.h"
#include "archive/Archive.h"
#include "config/ClockDrift.h"
#include "download/DownloadJob.h"
#include "modbus/Frames.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSysInfo>

namespace {
// The texts of this file for the translations (context "qd::cli::InstrumentCommands").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::InstrumentCommands)
};
} // namespace

namespace qd::cli {

namespace {

// A sequence of writes is done only when the recorder echoed every one of them.
int writesOutcome(const ExchangeLog &log, const WriteResult &last, const Output &out)
{
    if (!last.sent()) {
        out.message(DescribeLinkError(last.refused));
        return ExitFor(last.refused);
    }
    if (log.firstError() != LinkError::None) {
        out.message(log.describeFirstError());
        return ExitFor(log.firstError());
    }
    return ExitDone;
}

// A read whose reply is not a complete, matching answer says why.
int readOutcome(const ExchangeLog &log, bool sent, bool decoded, const Output &out)
{
    if (!sent) {
        out.message(DescribeLinkError(LinkError::PortClosed));
        return ExitFor(LinkError::PortClosed);
    }
    if (log.firstError() != LinkError::None || !decoded) {
        out.message(log.describeFailure());
        return ExitFor(log.failure());
    }
    return ExitDone;
}

QString twoDigits(const std::optional<QString> &box)
{
    return box ? box->rightJustified(2, u'0') : QStringLiteral("??");
}

int readClock(Session &session, const Output &out)
{
    ExchangeLog log(session.device().link());
    config::TimeReadResult read;
    QDateTime now;
    session.device().submit([&] {
        read = session.device().readClock();
        now = QDateTime::currentDateTime();
    });
    const config::TimeFill fill = config::TimeFillOf(read.fields);
    const bool complete = std::all_of(fill.begin(), fill.end(), [](const auto &box) { return box.has_value(); });
    const int status = readOutcome(log, read.sent, complete, out);
    if (status != ExitDone)
        return status;
    using namespace config;
    // The boxes' digits, as the recorder keeps them (BCD shown as hex).
    const QString shown = QStringLiteral("20%1-%2-%3 %4:%5:%6")
                              .arg(twoDigits(fill[Year]), twoDigits(fill[Month]), twoDigits(fill[Day]),
                                   twoDigits(fill[Hour]), twoDigits(fill[Minute]), twoDigits(fill[Second]));
    QJsonObject result{{QStringLiteral("clock"), shown}, {QStringLiteral("weekday"), *fill[Weekday]}};
    QString text = Tr::tr("clock: %1\nweekday: %2").arg(shown, *fill[Weekday]);
    if (const auto time = TimeFromBlockReply(read.reply)) {
        const qint64 drift = now.secsTo(*time);
        result.insert(QStringLiteral("driftSeconds"), drift);
        result.insert(QStringLiteral("drift"), DriftText(drift));
        text += Tr::tr("\ndrift: %1").arg(DriftText(drift));
    }
    out.result(result, text);
    return ExitDone;
}

} // namespace

int RunClock(Session &session, const CommandLine &line, const Output &out)
{
    const bool setNow = line.args.has(QStringLiteral("set-now"));
    const bool setGiven = line.args.has(QStringLiteral("set"));
    if (!line.args.positionals.isEmpty() || (setNow && setGiven)) {
        out.message(Tr::tr("clock takes --set-now or --set \"YYYY-MM-DD hh:mm:ss\", not both"));
        return ExitUsage;
    }
    if (!setNow && !setGiven)
        return readClock(session, out);

    QDateTime time = QDateTime::currentDateTime();
    if (setGiven) {
        const QString text = line.args.value(QStringLiteral("set")).trimmed();
        time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!time.isValid()) {
            out.message(
                Tr::tr("--set needs a time \"YYYY-MM-DD hh:mm:ss\" that exists, not \"%1\"; nothing sent").arg(text));
            return ExitUsage;
        }
    }
    if (time.date().year() < 2000 || time.date().year() > 2099) {
        out.message(Tr::tr("the recorder keeps the years 2000 to 2099, not %1; nothing sent").arg(time.date().year()));
        return ExitUsage;
    }
    // "当前时间" fills the boxes from a time; "写时钟" sends them.
    const config::TimeTexts boxes = config::ComputerTimeTexts(time);
    QString error;
    const auto bytes = config::PrepareTimeWrite(boxes, &error);
    if (!bytes) {
        out.message(error);
        return ExitUsage;
    }
    ExchangeLog log(session.device().link());
    WriteResult write;
    session.device().submit([&] { write = session.device().writeClock(*bytes); });
    const int status = writesOutcome(log, write, out);
    if (status == ExitDone) {
        const QString shown = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        out.result(QJsonObject{{QStringLiteral("clockSet"), shown}}, Tr::tr("clock set: %1").arg(shown));
    }
    return status;
}

int RunInterval(Session &session, const CommandLine &line, const Output &out)
{
    const QStringList &words = line.args.positionals;
    if (words.size() > 1) {
        out.message(Tr::tr("interval takes at most one SECONDS"));
        return ExitUsage;
    }
    ExchangeLog log(session.device().link());
    if (words.isEmpty()) {
        config::IntervalRead read;
        session.device().submit([&] { read = session.device().readInterval(); });
        const int status = readOutcome(log, read.sent, read.seconds.has_value(), out);
        if (status == ExitDone)
            out.result(QJsonObject{{QStringLiteral("interval"), int(*read.seconds)}},
                       Tr::tr("interval: %1").arg(*read.seconds));
        return status;
    }
    QString error;
    const auto seconds = config::IntervalFromText(words.first(), &error);
    if (!seconds) {
        out.message(error);
        return ExitUsage;
    }
    // Outside the hinted range: said, and written all the same, as the window does.
    if (const QString warning = config::IntervalWarning(*seconds); !warning.isEmpty())
        out.message(warning);
    WriteResult write;
    session.device().submit([&] { write = session.device().writeInterval(*seconds); });
    const int status = writesOutcome(log, write, out);
    if (status == ExitDone)
        out.result(QJsonObject{{QStringLiteral("intervalSet"), int(*seconds)}},
                   Tr::tr("interval set: %1").arg(*seconds));
    return status;
}

namespace {
const std::array<const char *, config::kParamFields> kParamKeys{"a", "b", "vmin", "vmax", "dmin", "dmax", "type"};

// New parameters change the recorder's fingerprint: it is read again and the record
// archive, when it can be opened, moves the recorder it is sure of to the new settings,
// so a recalibrated recorder stays itself. The write is done whatever happens here.
void TellArchiveParamsWritten(Session &session, int channel)
{
    archive::Archive store;
    QString error, notice;
    if (!OpenCliArchive(store, session.programDir(), &error, &notice))
        return;
    device::Fingerprint read;
    session.device().submit([&] { read = session.device().fingerprint(); });
    archive::IdentifyRequest after;
    after.fingerprint = download::FingerprintOf(read);
    after.place = {session.givenPort(), session.devicePath(), session.station(), QSysInfo::machineHostName()};
    after.ignoreChannel = channel;
    store.paramsWritten(after);
}
} // namespace

int RunParams(Session &session, const CommandLine &line, const Output &out)
{
    const QStringList &words = line.args.positionals;
    const auto channelNumber = words.size() == 1 ? ReadNumber(words.first()) : std::nullopt;
    if (!channelNumber || (*channelNumber != 1 && *channelNumber != 2)) {
        out.message(Tr::tr("params needs CHANNEL 1 or 2"));
        return ExitUsage;
    }
    const int channel = int(*channelNumber) - 1;
    ExchangeLog log(session.device().link());

    if (!line.args.has(QStringLiteral("set"))) {
        config::ParamRead read;
        session.device().submit([&] { read = session.device().readParams(channel); });
        const config::ParamFill fill = config::ParamFillOf(read.registers);
        const bool complete = std::all_of(fill.begin(), fill.end(), [](const auto &box) { return box.has_value(); });
        const int status = readOutcome(log, read.sent, complete, out);
        if (status != ExitDone)
            return status;
        QJsonObject result{{QStringLiteral("channel"), channel + 1}};
        QStringList text{Tr::tr("channel: %1").arg(channel + 1)};
        for (int k = 0; k < config::kParamFields; ++k) {
            const QString &shown = *fill[k];
            result.insert(QLatin1String(kParamKeys[k]), shown.toLongLong());
            text << QStringLiteral("%1 (%2): %3")
                        .arg(QString::fromLatin1(kParamKeys[k]).toUpper(), config::ParamCaption(channel, k), shown);
        }
        out.result(result, text.join(u'\n'));
        return ExitDone;
    }

    const QStringList parts = line.args.value(QStringLiteral("set")).split(u',');
    if (parts.size() != config::kParamFields) {
        out.message(Tr::tr("--set needs seven values A,B,VMIN,VMAX,DMIN,DMAX,TYPE; nothing sent"));
        return ExitUsage;
    }
    config::ParamTexts boxes;
    for (int k = 0; k < config::kParamFields; ++k)
        boxes[k] = parts.at(k).trimmed();
    QString error;
    const auto plan = config::PrepareParamWrite(channel, boxes, &error);
    if (!plan) {
        out.message(error);
        return ExitUsage;
    }
    // The window's range warnings: shown, and the write goes on.
    for (const QString &warning : plan->warnings)
        out.message(warning);
    WriteResult write;
    session.device().submit([&] { write = session.device().writeParams(channel, plan->registers); });
    const int status = writesOutcome(log, write, out);
    if (status == ExitDone) {
        QJsonArray written;
        for (int k = 0; k < config::kParamFields; ++k)
            written.append(int(plan->registers[std::size_t(k)]));
        out.result(QJsonObject{{QStringLiteral("channel"), channel + 1}, {QStringLiteral("paramsSet"), written}},
                   Tr::tr("params set: channel %1").arg(channel + 1));
        TellArchiveParamsWritten(session, channel);
    }
    return status;
}

} // namespace qd::cli
