// qd4715-cli stats: a row of harmless reads, then the link statistics; and the same
// statistics after any command run with --stats.
#include "Commands.h"
#include "ExitCode.h"
#include "InterruptWatch.h"
#include "Session.h"
#include "diag/LinkStats.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {
// The texts of this file for the translations (context "qd::cli::StatsCommand").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::StatsCommand)
};
} // namespace

namespace qd::cli {

namespace {

QJsonObject StatsObject(const diag::LinkStats &s)
{
    QJsonObject exceptions;
    for (auto it = s.exceptions().cbegin(); it != s.exceptions().cend(); ++it)
        exceptions.insert(QString::number(it.key()), it.value());
    const diag::ReplyTimes t = s.replyTimes();
    QJsonObject o{{QStringLiteral("requests"), s.requests()},
                  {QStringLiteral("good"), s.good()},
                  {QStringLiteral("timeouts"), s.timeouts()},
                  {QStringLiteral("crcErrors"), s.crcErrors()},
                  {QStringLiteral("shortReplies"), s.shortReplies()},
                  {QStringLiteral("longReplies"), s.count(LinkError::LongReply)},
                  {QStringLiteral("mergedReplies"), s.count(LinkError::MergedReply)},
                  {QStringLiteral("wrongStation"), s.count(LinkError::WrongStation)},
                  {QStringLiteral("wrongFunction"), s.count(LinkError::WrongFunction)},
                  {QStringLiteral("notEchoed"), s.count(LinkError::WrongReply)},
                  {QStringLiteral("mismatched"), s.count(LinkError::Mismatch)},
                  {QStringLiteral("exceptions"), exceptions},
                  {QStringLiteral("retries"), s.retries()},
                  {QStringLiteral("staleDrops"), s.staleDrops()},
                  {QStringLiteral("staleBytes"), s.staleBytes()}};
    if (t.count > 0)
        o.insert(QStringLiteral("replyMs"), QJsonObject{{QStringLiteral("min"), t.minMs},
                                                        {QStringLiteral("median"), t.medianMs},
                                                        {QStringLiteral("p95"), t.p95Ms},
                                                        {QStringLiteral("max"), t.maxMs}});
    QJsonArray breakdown;
    for (auto it = s.perStationAndFunction().cbegin(); it != s.perStationAndFunction().cend(); ++it) {
        QJsonObject failures;
        for (auto f = it->failures.cbegin(); f != it->failures.cend(); ++f)
            failures.insert(LinkErrorWord(f.key()), f.value());
        breakdown.append(QJsonObject{{QStringLiteral("station"), it.key() >> 8},
                                     {QStringLiteral("function"), it.key() & 0xFF},
                                     {QStringLiteral("requests"), it->requests},
                                     {QStringLiteral("good"), it->good},
                                     {QStringLiteral("failures"), failures}});
    }
    o.insert(QStringLiteral("perStationAndFunction"), breakdown);
    if (const auto why = s.diagnosis())
        o.insert(QStringLiteral("diagnosis"), *why);
    if (const auto slow = s.slowWarning())
        o.insert(QStringLiteral("warning"), *slow);
    if (const auto hint = s.fastModeHint())
        o.insert(QStringLiteral("fastModeSavesMs"), qRound64(hint->savedMs));
    return o;
}

} // namespace

void PrintStats(const diag::LinkStats &stats, const Output &out, bool asResult)
{
    const QString text = Tr::tr("link statistics:\n  ") + stats.lines().join(QStringLiteral("\n  "));
    if (asResult)
        out.result(QJsonObject{{QStringLiteral("stats"), StatsObject(stats)}}, text);
    else
        out.message(text);
}

int RunStats(Session &session, const CommandLine &line, const Output &out)
{
    int count = 20;
    if (line.args.has(QStringLiteral("count"))) {
        const auto n = ReadWholeNumber(line.args.value(QStringLiteral("count")));
        if (!n || *n < 1 || *n > 100000) {
            out.message(Tr::tr("--count needs a number of reads from 1 to 100000"));
            return ExitUsage;
        }
        count = int(*n);
    }
    if (!line.args.positionals.isEmpty()) {
        out.message(Tr::tr("stats takes no argument \"%1\"").arg(line.args.positionals.first()));
        return ExitUsage;
    }
    diag::LinkStats stats;
    stats.attach(&session.device().link());
    InterruptWatch interrupt;
    for (int i = 0; i < count && !interrupt.interrupted(); ++i)
        session.device().submit([&] { session.device().readRecordCount(); });
    PrintStats(stats, out, true);
    return stats.good() > 0 ? ExitDone : ExitDevice;
}

} // namespace qd::cli
