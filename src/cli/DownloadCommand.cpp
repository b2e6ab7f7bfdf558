// download: the one-click read ("一键读取所有记录"): the counters, the page loop, the
// decoding, the files the operator asks for, and the download into the record archive
// (--new: only the records the archive does not hold yet).
#include "ArchiveAccess.h"
#include "Commands.h"
#include "DownloadLog.h"
#include "ExchangeLog.h"
#include "ExitCode.h"
#include "InterruptWatch.h"
#include "Processing.h"
#include "ProgressBar.h"
#include "RawText.h"
#include "Session.h"
#include "appinfo/Version.h"
#include "archive/ArchiveWorker.h"
#include "download/DownloadJob.h"
#include "records/RecordMemory.h"
#include "text/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QSysInfo>
#include <memory>
#include <optional>

namespace {
// The texts of this file for the translations (context "qd::cli::DownloadCommand").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::DownloadCommand)
};

// How the reading ended, in the sentence the operator reads; download.log and --json
// keep the fixed word, which scripts read.
QString EndWordText(const QString &word)
{
    if (word == QLatin1String("completed"))
        return Tr::tr("completed");
    if (word == QLatin1String("end-of-data"))
        return Tr::tr("end of the stored data");
    if (word == QLatin1String("stopped"))
        return Tr::tr("stopped");
    if (word == QLatin1String("address-limit"))
        return Tr::tr("end of the record memory's addresses");
    if (word == QLatin1String("skipped"))
        return Tr::tr("skipped, the line was busy");
    if (word == QLatin1String("port-closed"))
        return Tr::tr("the port closed");
    if (word == QLatin1String("no-station"))
        return Tr::tr("no usable station address");
    return Tr::tr("failed");
}
} // namespace

namespace qd::cli {

namespace {

// What of a download was written outside the archive: nullopt for a file not asked for,
// an empty text for one written, else why it was not.
struct KeptFiles {
    QString pageFileError;
    std::optional<QString> raw, listing, workbook;
    QString rawPath, listingPath, workbookPath;
};

// "Kept: page.txt, the raw text raw.txt. Not kept: ... Not asked for: ..."
QString KeptText(const KeptFiles &k)
{
    QStringList kept, lost, unasked;
    const auto sort = [&](const std::optional<QString> &state, const QString &what, const QString &path,
                          const QString &option) {
        if (!state)
            unasked << Tr::tr("%1 (%2)").arg(what, option);
        else if (state->isEmpty())
            kept << Tr::tr("%1 %2").arg(what, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        else
            lost << Tr::tr("%1 (%2)").arg(what, *state);
    };
    if (k.pageFileError.isEmpty())
        kept << QStringLiteral("page.txt");
    else
        lost << Tr::tr("page.txt (%1)").arg(WriteFailureWords(k.pageFileError));
    sort(k.raw, Tr::tr("the raw text"), k.rawPath, QStringLiteral("--raw"));
    sort(k.listing, Tr::tr("the listing"), k.listingPath, QStringLiteral("--listing"));
    sort(k.workbook, Tr::tr("the workbook"), k.workbookPath, QStringLiteral("--xls"));
    QStringList text;
    if (!kept.isEmpty())
        text << Tr::tr("Kept: %1.").arg(kept.join(QStringLiteral(", ")));
    if (!lost.isEmpty())
        text << Tr::tr("Not kept: %1.").arg(lost.join(QStringLiteral("; ")));
    if (!unasked.isEmpty())
        text << Tr::tr("Not asked for: %1.").arg(unasked.join(QStringLiteral(", ")));
    return text.join(u' ');
}

// --recorder R: which recorder of the archive it is (its number or name, as "archive
// recorders" lists them), or the name of a new one. nullopt (after a message) for a
// number the archive does not have.
std::optional<std::optional<archive::RecorderChoice>> ChosenRecorder(archive::ArchiveWorker &worker, bool archiveOpen,
                                                                     const CommandLine &line, const Output &out)
{
    if (!line.args.has(QStringLiteral("recorder")))
        return std::optional<archive::RecorderChoice>();
    const QString wanted = line.args.value(QStringLiteral("recorder")).trimmed();
    if (wanted.isEmpty()) {
        out.message(Tr::tr("--recorder needs the number or name of a recorder"));
        return std::nullopt;
    }
    if (!archiveOpen)
        return std::optional<archive::RecorderChoice>(); // nothing to choose from: the download goes on
    bool number = false;
    const qint64 id = wanted.toLongLong(&number);
    const QVector<archive::RecorderInfo> all = worker.call([](archive::Archive &a) { return a.recorders(); });
    for (const archive::RecorderInfo &r : all)
        if ((number && r.id == id) || r.name == wanted)
            return std::optional<archive::RecorderChoice>(archive::RecorderChoice{r.id, QString()});
    if (number) {
        out.message(Tr::tr("the archive has no recorder %1 (see \"archive recorders\")").arg(wanted));
        return std::nullopt;
    }
    return std::optional<archive::RecorderChoice>(archive::RecorderChoice{0, wanted}); // a new recorder of that name
}

} // namespace

int RunDownload(Session &session, const CommandLine &line, const Output &out, DownloadLogLine *log)
{
    if (!line.args.positionals.isEmpty()) {
        out.message(Tr::tr("download takes no argument \"%1\"").arg(line.args.positionals.first()));
        return ExitUsage;
    }
    if (line.args.has(QStringLiteral("xls")) && line.args.has(QStringLiteral("xls-out"))) {
        out.message(Tr::tr("download takes --xls or --xls-out FILE, not both"));
        return ExitUsage;
    }
    const QString rawPath = line.args.value(QStringLiteral("raw"));
    const QString listingPath = line.args.value(QStringLiteral("listing"));
    const bool workbook = line.args.has(QStringLiteral("xls")) || line.args.has(QStringLiteral("xls-out"));
    const bool newOnly = line.args.has(QStringLiteral("new"));
    log->newOnly = newOnly;

    // The archive before the run: a reading of only the new records plans from it. One
    // that cannot be opened does not stop the download; its files are kept as always.
    archive::ArchiveWorker worker;
    QString archiveError, notice;
    const bool archiveOpen = OpenCliArchive(worker, session.programDir(), &archiveError, &notice);
    if (!notice.isEmpty())
        out.message(notice);
    download::WorkerArchive archive(worker);
    const auto chosen = ChosenRecorder(worker, archiveOpen, line, out);
    if (!chosen)
        return ExitUsage;

    // "一键读取所有记录": 1. "读记录信息" (the count bounds the decoding, the pointer the
    // page loop), 2. the page loop of 200-byte blocks with its retries and stops, 3. the
    // listing and the workbook, 4. the archive.
    download::JobSetup setup;
    setup.device = &session.device();
    setup.run = session.device().runSetup();
    setup.run.pageFile = QDir(session.programDir()).filePath(QStringLiteral("page.txt"));
    setup.kind = download::DownloadKind::OneClick;
    setup.newOnly = newOnly;
    setup.recorder = archive::RecorderKey{session.givenPort(), session.station()};
    setup.devicePath = session.devicePath();
    setup.host = QSysInfo::machineHostName();
    setup.version = QString::fromLatin1(ProgramVersion);
    setup.chosen = *chosen;
    setup.user = session.user();
    setup.archive = archiveOpen ? &archive : nullptr;
    setup.archiveMissing = archiveError;
    setup.listing = true;
    setup.workbook = workbook;
    setup.programDir = session.programDir();
    setup.workbookPath = line.args.value(QStringLiteral("xls-out"));
    // The counters must both have come back whole, or nothing is read.
    auto counterLog = std::make_unique<ExchangeLog>(session.device().link());
    QString counterFailure;
    setup.countersAccepted = [&](const records::RecordInfo &info) {
        const bool ok = info.count && info.pointer && counterLog->firstError() == LinkError::None;
        if (!ok)
            counterFailure = counterLog->describeFailure();
        counterLog.reset();
        return ok;
    };
    download::DownloadJob job(setup);

    ProgressBar bar;
    InterruptWatch watch;
    download::JobResult done;
    QEventLoop loop;
    // The counters' own exchanges, not those that told the recorder apart before them.
    QObject::connect(job.run(), &records::RecordRun::countersReading, &loop,
                     [&] { counterLog = std::make_unique<ExchangeLog>(session.device().link()); });
    QObject::connect(job.run(), &records::RecordRun::progress, &loop,
                     [&](int blocks, int total, qint64 msLeft) { bar.update(blocks, total, msLeft); });
    QObject::connect(job.run(), &records::RecordRun::fileProblem, &loop,
                     [&](const QString &message) { out.message(message); });
    QObject::connect(&job, &download::DownloadJob::finished, &loop, [&](const download::JobResult &r) {
        done = r;
        loop.quit();
    });
    QObject::connect(&watch, &InterruptWatch::interrupt, &job, [&] {
        bar.finish();
        out.message(Tr::tr("stopping: the run ends after the current block, what was read is kept"));
        job.stop();
    });
    job.start();
    if (job.running())
        loop.exec();
    bar.finish();
    const records::RunResult &result = done.run;
    if (!result.loopStarted) {
        // The counters did not come back whole (or the read was stopped before them).
        if (counterFailure.isEmpty() && counterLog && result.end != records::RunEnd::Stopped)
            counterFailure = counterLog->describeFailure();
        if (!counterFailure.isEmpty())
            out.message(counterFailure);
        log->outcome =
            result.end == records::RunEnd::Stopped ? QStringLiteral("stopped") : QStringLiteral("counters-failed");
        return ExitDevice;
    }
    for (const QString &message : done.messages)
        out.message(message);
    const records::RecordInfo &info = *result.counters;
    const long long pages = records::PagesFor(*info.pointer, records::PageBytes(ChannelCount));
    // txtReceive: emptied, then each block's text appended; --new: the new records only.
    const QString &raw = done.raw;
    const Processed &processed = *done.listing;
    int status = records::RunComplete(result) ? ExitDone : ExitDevice;
    if (result.end == records::RunEnd::Stopped)
        out.message(Tr::tr("reading stopped: %2 of %1 blocks read").arg(result.planned).arg(result.blocksRead()));
    if (done.nothingNew)
        out.message(Tr::tr("the recorder holds no records beyond those of the archive"));

    QString error;
    KeptFiles kept;
    kept.pageFileError = result.pageFileError;
    if (!rawPath.isEmpty()) {
        kept.raw = WriteTextFile(rawPath, raw, &error) ? QString() : error;
        if (!kept.raw->isEmpty()) {
            out.message(error);
            status = ExitUsage;
        }
    }
    if (!listingPath.isEmpty()) {
        kept.listing = WriteTextFile(listingPath, processed.listing, &error) ? QString() : error;
        if (!kept.listing->isEmpty()) {
            out.message(error);
            status = ExitUsage;
        }
    }
    QString bookPath;
    if (workbook && done.nothingNew) {
        out.message(Tr::tr("no new records, no workbook written"));
    } else if (workbook) {
        if (raw.isEmpty()) {
            out.message(EmptySourceMessage());
            if (status == ExitDone)
                status = ExitDevice;
        } else {
            const WorkbookWritten w = WorkbookWrittenOf(*done.workbook);
            kept.workbook = w.ok ? QString() : w.message;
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

    // The download in the archive: its files are written whatever the archive did. A run
    // stopped short keeps its complete records.
    // The download not kept whole (not in the archive, or page.txt not written): which of
    // its files were kept, exactly.
    kept.rawPath = rawPath;
    kept.listingPath = listingPath;
    kept.workbookPath = bookPath;
    const std::optional<archive::ArchiveResult> &archived = done.archived;
    const bool pageLost = !result.pageFileError.isEmpty();
    if (archived)
        out.message(archived->message(archived->ok ? QString() : KeptText(kept)));
    if (pageLost && (!archived || archived->ok))
        out.message(KeptText(kept));
    if (((archived && !archived->ok) || pageLost) && (status == ExitDone || status == ExitDevice))
        status = ExitArchive;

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
                        {QStringLiteral("blocks"), result.blocksRead()},
                        {QStringLiteral("blocksPlanned"), result.planned},
                        {QStringLiteral("listed"), int(processed.records.size())},
                        {QStringLiteral("end"), done.end},
                        {QStringLiteral("new"), newOnly}};
    QStringList text{Tr::tr("records: %1").arg(*info.count), Tr::tr("pointer: %1").arg(*info.pointer),
                     Tr::tr("blocks: %1/%2").arg(result.blocksRead()).arg(result.planned),
                     Tr::tr("listed: %1").arg(processed.records.size()), Tr::tr("end: %1").arg(EndWordText(done.end))};
    if (archived) {
        QJsonObject a{
            {QStringLiteral("stored"), archived->stored},          {QStringLiteral("duplicates"), archived->duplicates},
            {QStringLiteral("newRun"), archived->newRun},          {QStringLiteral("complete"), archived->complete},
            {QStringLiteral("recorder"), archived->recorderId},    {QStringLiteral("name"), archived->recorderName},
            {QStringLiteral("newRecorder"), archived->newRecorder}};
        if (done.identity && done.identity->ok)
            a.insert(QStringLiteral("identified"), done.identity->word());
        if (done.clockDrift)
            a.insert(QStringLiteral("clockDrift"), *done.clockDrift);
        if (!archived->ok)
            a = {{QStringLiteral("error"), archived->error}};
        summary.insert(QStringLiteral("archive"), a);
        text << (archived->ok ? Tr::tr("archive: %1 stored, %2 duplicates%3")
                                    .arg(archived->stored)
                                    .arg(archived->duplicates)
                                    .arg(archived->newRun ? Tr::tr(", new run") : QString())
                              : Tr::tr("archive: failed"));
        if (archived->ok)
            text << Tr::tr("recorder: %1 (%2)").arg(archived->recorderId).arg(archived->recorderName);
    }
    if (!rawPath.isEmpty()) {
        summary.insert(QStringLiteral("raw"), QFileInfo(rawPath).absoluteFilePath());
        text << Tr::tr("raw: %1").arg(QFileInfo(rawPath).absoluteFilePath());
    }
    if (!listingPath.isEmpty()) {
        summary.insert(QStringLiteral("listing"), QFileInfo(listingPath).absoluteFilePath());
        text << Tr::tr("listing: %1").arg(QFileInfo(listingPath).absoluteFilePath());
    }
    if (!bookPath.isEmpty()) {
        summary.insert(QStringLiteral("workbook"), bookPath);
        text << Tr::tr("workbook: %1").arg(bookPath);
    }
    if (out.json() || !listingPath.isEmpty())
        out.result(summary, text.join(u'\n'));
    else
        WriteStderr(text.join(u'\n') + u'\n');

    log->outcome = done.end;
    log->blocks = result.blocksRead();
    log->planned = result.planned;
    if (archived) {
        log->archive = archived->ok ? QStringLiteral("ok") : QStringLiteral("failed");
        if (archived->ok) {
            log->recorder = archived->recorderId;
            log->identified = done.identity && done.identity->ok ? done.identity->word() : QStringLiteral("place");
        }
        log->stored = archived->stored;
        log->duplicates = archived->duplicates;
    }
    return status;
}

} // namespace qd::cli
