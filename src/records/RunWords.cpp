#include "RunWords.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::records::RunWords").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::records::RunWords)
};
} // namespace

namespace qd::records {

namespace {
// A function, not a constant: the translation is chosen after start-up.
QString NothingRead()
{
    return Tr::tr("\n未读取记录。");
}

RunWords CountersWords(const RunResult &r)
{
    if (!r.counters || r.counters->noStation)
        return {};
    if (!r.counters->sent)
        return {DescribeLinkError(LinkError::PortClosed) + NothingRead()};
    if (!r.counters->pointer) {
        // A pointer missing from a reply that checks cannot be; without a reply it is no reply.
        LinkError why = r.counters->pointerError == LinkError::None ? LinkError::NoReply : r.counters->pointerError;
        if (r.counters->deviceGone)
            why = LinkError::DeviceGone;
        return {Tr::tr("未能读取记录信息（记录指针）：") + DescribeLinkError(why) + NothingRead()};
    }
    return {}; // the plan hook refused: its owner says why
}

RunWords EndOfDataWords(const RunResult &r)
{
    const int start = r.download ? r.download->block.start : 0;
    if (r.mode == RunMode::SinglePage)
        return {Tr::tr("第 %1 页（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。").arg(r.number).arg(start),
                false};
    if (r.mode == RunMode::SingleRecord && !r.tick)
        return {Tr::tr("第 %1 条记录（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。").arg(r.number).arg(start),
                false};
    return {};
}
} // namespace

RunWords DescribeRunEnd(const RunResult &r)
{
    const bool record = r.mode == RunMode::SingleRecord || r.mode == RunMode::RecordByRecord;
    switch (r.end) {
    case RunEnd::Completed:
    case RunEnd::Stopped:
    case RunEnd::Skipped:
    case RunEnd::CountReached:
        return {};
    case RunEnd::Refused:
        if (r.refusal != RunRefusal::AddressRange)
            return {};
        if (r.mode == RunMode::SinglePage)
            return {Tr::tr("第 %1 页的起始地址不在 0 到 65535 之间，未发送。").arg(r.pageAsked, 0, 'g', 15)};
        return {Tr::tr("第 %1 条记录的起始地址不在 0 到 65535 之间，未发送。").arg(r.number)};
    case RunEnd::CountersFailed:
        return CountersWords(r);
    case RunEnd::EndOfData:
        return EndOfDataWords(r);
    case RunEnd::Failed:
    case RunEnd::AddressLimit:
        break;
    }
    if (!r.download)
        return {};
    return {DescribeDownloadEnd(*r.download, record, r.number)};
}

namespace {

QString WordOf(RunEnd end)
{
    switch (end) {
    case RunEnd::Completed:
        return QStringLiteral("completed");
    case RunEnd::EndOfData:
        return QStringLiteral("end-of-data");
    case RunEnd::Stopped:
        return QStringLiteral("stopped");
    case RunEnd::AddressLimit:
        return QStringLiteral("address-limit");
    case RunEnd::Skipped:
        return QStringLiteral("skipped");
    case RunEnd::Failed:
    case RunEnd::CountReached:
    case RunEnd::Refused:
    case RunEnd::CountersFailed:
        break;
    }
    return QStringLiteral("failed");
}

} // namespace

// The block engine's word where it has one (a closed port, a lost address).
QString RunEndWord(const RunResult &r)
{
    if (r.end == RunEnd::Failed && r.download) {
        if (r.download->end == DownloadEnd::PortClosed)
            return QStringLiteral("port-closed");
        if (r.download->end == DownloadEnd::NoStation)
            return QStringLiteral("no-station");
    }
    return WordOf(r.end);
}

} // namespace qd::records
