// info, manual-record, clear-count, clear-pointer: the record counters of the recorder.
#include "Commands.h"
#include "ExchangeLog.h"
#include "ExitCode.h"
#include "Session.h"
#include "Terminal.h"
#include "records/RecordMemory.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {
// The texts of this file for the translations (context "qd::cli::CounterCommands").
struct Tr {
    // The macro gives Tr static tr() functions, so the free functions below can translate without
    // belonging to a QObject. The context string is the key the translations are looked up by;
    // changing it loses them.
    Q_DECLARE_TR_FUNCTIONS(qd::cli::CounterCommands)
};
} // namespace

namespace qd::cli {

namespace {

// False after naming the first stray word; the callers then return ExitUsage before anything is
// sent to the recorder.
bool noPositionals(const CommandLine &line, const Output &out)
{
    if (line.args.positionals.isEmpty())
        return true;
    out.message(Tr::tr("%1 takes no argument \"%2\"").arg(line.command, line.args.positionals.first()));
    return false;
}

// A write is done only when the recorder's reply echoes it.
int writeOutcome(const WriteResult &write, const Output &out)
{
    // The outcome decides both the message and the exit status, so a write that was sent but not
    // confirmed is reported with its frame and reply and never as done.
    const LinkError error = write.outcome();
    if (error == LinkError::None)
        return ExitDone;
    out.message(DescribeExchange(error, write.frame, write.reply));
    return ExitFor(error);
}

// The clears end the recorder's stored records: asked on a terminal, --yes otherwise.
std::optional<int> confirmClear(const CommandLine &line, const Output &out, const QString &what)
{
    // An empty result means go ahead; a value is the exit status the caller must return without
    // sending. --yes is looked at first, so it also skips the question on a terminal.
    if (line.args.has(QStringLiteral("yes")))
        return std::nullopt;
    if (!MayAsk()) {
        out.message(Tr::tr("%1 needs --yes when it is not run on a terminal (or runs --unattended)").arg(line.command));
        return ExitUsage;
    }
    if (!AskYes(what)) {
        out.message(Tr::tr("not cleared, nothing sent"));
        return ExitUsage;
    }
    return std::nullopt;
}

} // namespace

// Reads both counters and reports them together or not at all: one missing value or one failed
// exchange makes the whole command fail.
int RunInfo(Session &session, const CommandLine &line, const Output &out)
{
    if (!noPositionals(line, out))
        return ExitUsage;
    // The log must exist before the exchange, as it is what later tells whether a reply failed and
    // why.
    ExchangeLog log(session.device().link());
    records::RecordInfo info;
    // info is filled by reference inside the submitted function and used right after, so this
    // relies on submit returning only once the function has run.
    session.device().submit([&] { info = session.device().readRecordInfo(); });
    // Values from a reply that does not check (a bad CRC) are not reported as read.
    if (!info.count || !info.pointer || log.firstError() != LinkError::None) {
        out.message(log.describeFailure());
        return ExitFor(log.failure());
    }
    // The pages follow from the pointer, not from the record count. Both values may be
    // dereferenced only because the check above has returned when either is empty.
    const long long pages = records::PagesFor(*info.pointer, records::PageBytes(ChannelCount));
    out.result(QJsonObject{{QStringLiteral("records"), int(*info.count)},
                           {QStringLiteral("pointer"), int(*info.pointer)},
                           {QStringLiteral("pages"), pages}},
               Tr::tr("records: %1\npointer: %2\npages: %3").arg(*info.count).arg(*info.pointer).arg(pages));
    return ExitDone;
}

int RunManualRecord(Session &session, const CommandLine &line, const Output &out)
{
    if (!noPositionals(line, out))
        return ExitUsage;
    WriteResult write;
    session.device().submit([&] { write = session.device().manualRecord(); });
    const int status = writeOutcome(write, out);
    if (status == ExitDone)
        out.result(QJsonObject{{QStringLiteral("manualRecord"), true}}, Tr::tr("manual record: done"));
    return status;
}

// Nothing is sent until the confirmation has passed.
int RunClearCount(Session &session, const CommandLine &line, const Output &out)
{
    if (!noPositionals(line, out))
        return ExitUsage;
    if (auto refused = confirmClear(line, out,
                                    Tr::tr("clear-count: the recorder's number of valid records becomes 0, the stored "
                                           "records can no longer be read by their count. Go ahead?")))
        return *refused;
    device::ClearCountResult clear;
    session.device().submit([&] { clear = session.device().clearCount(); });
    // The clear consists of two writes, each with its own reply. The coil's outcome is looked at
    // only when the count was confirmed, so the first failure is the one told, and success needs
    // both.
    int status = writeOutcome(clear.count, out);
    if (status == ExitDone)
        status = writeOutcome(clear.coil, out);
    if (status == ExitDone)
        out.result(QJsonObject{{QStringLiteral("clearCount"), true}}, Tr::tr("clear count: done"));
    return status;
}

// Same order as clear-count, but with a single write to confirm.
int RunClearPointer(Session &session, const CommandLine &line, const Output &out)
{
    if (!noPositionals(line, out))
        return ExitUsage;
    if (auto refused = confirmClear(line, out,
                                    Tr::tr("clear-pointer: the recorder's record pointer becomes 0, new records will "
                                           "overwrite the stored ones. Go ahead?")))
        return *refused;
    WriteResult write;
    session.device().submit([&] { write = session.device().clearPointer(); });
    const int status = writeOutcome(write, out);
    if (status == ExitDone)
        out.result(QJsonObject{{QStringLiteral("clearPointer"), true}}, Tr::tr("clear pointer: done"));
    return status;
}

} // namespace qd::cli
