// download: the one-click read ("一键读取所有记录"): the counters, the page loop, the
// decoding, and the files the operator asks for.
#include "Commands.h"
#include "ExchangeLog.h"
#include "ExitCode.h"
#include "InterruptWatch.h"
#include "Processing.h"
#include "ProgressBar.h"
#include "RawText.h"
#include "Session.h"
#include "records/BlockDownload.h"
#include "records/Counters.h"
#include "records/DownloadPlans.h"
#include "records/RecordMemory.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>

namespace qd::cli {

namespace {

QString endWord(records::DownloadEnd end)
{
    using records::DownloadEnd;
    switch (end) {
    case DownloadEnd::Completed:
        return QStringLiteral("completed");
    case DownloadEnd::EndOfData:
        return QStringLiteral("end-of-data");
    case DownloadEnd::Stopped:
        return QStringLiteral("stopped");
    case DownloadEnd::Failed:
        return QStringLiteral("failed");
    case DownloadEnd::PortClosed:
        return QStringLiteral("port-closed");
    case DownloadEnd::NoStation:
        return QStringLiteral("no-station");
    case DownloadEnd::AddressLimit:
        return QStringLiteral("address-limit");
    case DownloadEnd::Skipped:
        return QStringLiteral("skipped");
    }
    return {};
}

// Everything read arrived: the end of the plan, or the end of the data.
bool complete(const records::DownloadResult &r)
{
    using records::DownloadEnd;
    return r.end == DownloadEnd::Completed || r.end == DownloadEnd::EndOfData ||
           (r.end == DownloadEnd::AddressLimit && !r.dataLeftOut);
}

} // namespace

int RunDownload(Session &session, const CommandLine &line, const Output &out)
{
    if (!line.args.positionals.isEmpty()) {
        out.message(QStringLiteral("download takes no argument \"%1\"").arg(line.args.positionals.first()));
        return ExitUsage;
    }
    if (line.args.has(QStringLiteral("xls")) && line.args.has(QStringLiteral("xls-out"))) {
        out.message(QStringLiteral("download takes --xls or --xls-out FILE, not both"));
        return ExitUsage;
    }
    const QString rawPath = line.args.value(QStringLiteral("raw"));
    const QString listingPath = line.args.value(QStringLiteral("listing"));
    const bool workbook = line.args.has(QStringLiteral("xls")) || line.args.has(QStringLiteral("xls-out"));
    const QString workbookPath = line.args.value(QStringLiteral("xls-out"));

    // 1. "读记录信息": the count bounds the decoding, the pointer the page loop.
    records::RecordInfo info;
    {
        ExchangeLog log(session.link());
        session.line().submit([&] { info = records::ReadRecordInfo(session.link(), session.station()); });
        if (!info.count || !info.pointer || log.firstError() != LinkError::None) {
            out.message(log.describeFailure());
            return ExitDevice;
        }
    }
    const long long pages = records::PagesFor(*info.pointer, records::PageBytes(2));

    // 2. The page loop: 200-byte blocks, with its retries and stops.
    records::DownloadSetup setup;
    setup.link = &session.link();
    setup.line = &session.line();
    const int station = session.station();
    setup.station = [station] { return std::optional<int>(station); };
    setup.pageFile = QDir(session.programDir()).filePath(QStringLiteral("page.txt"));
    setup.pauseMs = session.link().timing().pagePauseMs;
    setup.pointer = *info.pointer;
    records::BlockDownload download(setup);
    const records::LoopPlan plan = records::PageLoopPlan(pages - 1);

    QString raw; // txtReceive: emptied, then each block's text appended
    ProgressBar bar;
    InterruptWatch watch;
    records::DownloadResult result;
    QEventLoop loop;
    QObject::connect(&download, &records::BlockDownload::blockRead, &loop,
                     [&](int, records::BlockSpec, const QString &text) { raw += text; });
    QObject::connect(&download, &records::BlockDownload::progress, &loop,
                     [&](int done, int total) { bar.update(done, total); });
    QObject::connect(&download, &records::BlockDownload::fileProblem, &loop,
                     [&](const QString &message) { out.message(message); });
    QObject::connect(&download, &records::BlockDownload::finished, &loop, [&](const records::DownloadResult &r) {
        result = r;
        loop.quit();
    });
    QObject::connect(&watch, &InterruptWatch::interrupt, &download, [&] {
        bar.finish();
        out.message(QStringLiteral("停止：当前数据块读完后结束，已读取的数据将保留"));
        download.stop();
    });
    download.start(plan.blocks, plan.cut);
    if (download.running())
        loop.exec();
    bar.finish();
    if (const QString why = records::DescribeDownloadEnd(result); !why.isEmpty())
        out.message(why);

    // 3. "处理数据" on what was read, also after a stop.
    const Processed processed = ProcessRaw(raw, *info.count);
    int status = complete(result) ? ExitDone : ExitDevice;
    if (result.end == records::DownloadEnd::Stopped)
        out.message(
            QStringLiteral("读取已停止：%1 个数据块中读取了 %2 个").arg(plan.blocks.size()).arg(result.blocksRead));

    QString error;
    if (!rawPath.isEmpty() && !WriteTextFile(rawPath, raw, &error)) {
        out.message(error);
        status = ExitUsage;
    }
    if (!listingPath.isEmpty() && !WriteTextFile(listingPath, processed.listing, &error)) {
        out.message(error);
        status = ExitUsage;
    }
    QString bookPath;
    if (workbook) {
        if (raw.isEmpty()) {
            out.message(EmptySourceMessage());
            if (status == ExitDone)
                status = ExitDevice;
        } else {
            const WorkbookWritten w = WriteWorkbook(session.programDir(), processed.records, workbookPath);
            if (w.ok) {
                bookPath = w.path;
                out.message(WorkbookDoneMessage(w.path));
            } else {
                out.message(w.message);
                if (status == ExitDone)
                    status = ExitUsage;
            }
        }
    }

    // Without --listing the listing itself is the data on standard output.
    if (listingPath.isEmpty()) {
        if (out.json()) {
            for (const ListedRecord &r : processed.records)
                out.result(RecordJson(r), {});
        } else {
            out.data(processed.listing);
        }
    }
    QJsonObject summary{{QStringLiteral("records"), int(*info.count)},
                        {QStringLiteral("pointer"), int(*info.pointer)},
                        {QStringLiteral("pages"), pages},
                        {QStringLiteral("blocks"), result.blocksRead},
                        {QStringLiteral("blocksPlanned"), int(plan.blocks.size())},
                        {QStringLiteral("listed"), int(processed.records.size())},
                        {QStringLiteral("end"), endWord(result.end)}};
    QStringList text{QStringLiteral("records: %1").arg(*info.count), QStringLiteral("pointer: %1").arg(*info.pointer),
                     QStringLiteral("blocks: %1/%2").arg(result.blocksRead).arg(plan.blocks.size()),
                     QStringLiteral("listed: %1").arg(processed.records.size()),
                     QStringLiteral("end: %1").arg(endWord(result.end))};
    if (!rawPath.isEmpty()) {
        summary.insert(QStringLiteral("raw"), QFileInfo(rawPath).absoluteFilePath());
        text << QStringLiteral("raw: %1").arg(QFileInfo(rawPath).absoluteFilePath());
    }
    if (!listingPath.isEmpty()) {
        summary.insert(QStringLiteral("listing"), QFileInfo(listingPath).absoluteFilePath());
        text << QStringLiteral("listing: %1").arg(QFileInfo(listingPath).absoluteFilePath());
    }
    if (!bookPath.isEmpty()) {
        summary.insert(QStringLiteral("workbook"), bookPath);
        text << QStringLiteral("workbook: %1").arg(bookPath);
    }
    if (out.json() || !listingPath.isEmpty())
        out.result(summary, text.join(u'\n'));
    else
        WriteStderr(text.join(u'\n') + u'\n');
    return status;
}

} // namespace qd::cli
