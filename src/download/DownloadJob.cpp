#include "DownloadJob.h"

#include "device/RecorderDevice.h"
#include "modbus/HexText.h"
#include "records/RecordMemory.h"
#include "records/RunWords.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

namespace {
// The texts of this file for the translations (context "qd::download::DownloadJob").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::download::DownloadJob)
};
} // namespace

namespace qd::download {

using namespace qd::archive;
using namespace qd::records;

DownloadJob::DownloadJob(JobSetup setup, QObject *parent) : QObject(parent), m_setup(std::move(setup))
{
    // Decided here, once: only the page loops read the blocks past an archive, and a
    // page loop that does reads the counters itself first, like the one-click chain.
    m_newOnly = m_setup.newOnly && m_setup.kind != DownloadKind::RecordByRecord;
    if (m_setup.kind == DownloadKind::RecordByRecord)
        m_mode = RunMode::RecordByRecord;
    else if (m_setup.kind == DownloadKind::OneClick || m_newOnly)
        m_mode = RunMode::OneClick;
    else
        m_mode = RunMode::PageLoop;

    RunSetup run = m_setup.run;
    if (m_mode == RunMode::OneClick)
        run.planner = [this](const RecordInfo &counters) { return plan(counters); };
    if (m_newOnly)
        run.continuation = [this](const RunResult &soFar) { return m_steps->next(soFar); };
    m_run = std::make_unique<RecordRun>(m_mode, std::move(run));
    connect(m_run.get(), &RecordRun::finished, this, &DownloadJob::afterReading);
}

DownloadJob::~DownloadJob() = default;

void DownloadJob::start()
{
    if (m_started)
        return;
    m_started = true;
    identify();
    if (!m_newOnly)
        return startReading();
    if (!m_setup.archive) {
        m_steps.emplace(KnowledgeAnswer{}, m_setup.run.channelCount);
        return startReading();
    }
    askArchive();
}

// What the archive knows of the recorder, asked while this job holds the line: no tick of
// a timer and no button's exchange slips in while the archive answers. The reading is
// queued from within, so the line goes from the question straight to the counters.
void DownloadJob::askArchive()
{
    QPointer<DownloadJob> self(this);
    const auto ask = [self] {
        if (!self)
            return;
        std::optional<KnowledgeAnswer> answer;
        QEventLoop loop;
        QObject::connect(self, &QObject::destroyed, &loop, &QEventLoop::quit);
        self->m_setup.archive->knowledge(self->m_context.recorder, &loop, [&](KnowledgeAnswer a) {
            answer = std::move(a);
            loop.quit();
        });
        if (!answer)
            loop.exec();
        if (!self || !answer)
            return;
        self->m_steps.emplace(std::move(*answer), self->m_setup.run.channelCount);
        self->startReading();
    };
    if (m_setup.run.line)
        m_setup.run.line->submit(ask);
    else
        ask();
}

void DownloadJob::stop()
{
    m_run->stop();
}

// The recorder is who the caller names: for now its port and its station address.
void DownloadJob::identify()
{
    m_identified = m_setup.recorder.has_value();
    if (m_identified)
        m_context.recorder = *m_setup.recorder;
    m_context.user = m_setup.user;
    m_context.started = QDateTime::currentDateTime();
    m_context.recordCount = m_setup.recordCount;
    m_context.pointer = m_setup.pointer;
}

void DownloadJob::startReading()
{
    m_run->start();
}

std::optional<RunPlan> DownloadJob::plan(const RecordInfo &counters)
{
    if (m_setup.countersAccepted && !m_setup.countersAccepted(counters))
        return std::nullopt;
    if (m_steps)
        return m_steps->plan(counters);
    return PagesPlan(PagesFor(*counters.pointer, PageBytes(m_setup.run.channelCount)), *counters.pointer);
}

void DownloadJob::afterReading(const RunResult &result)
{
    m_result.run = result;
    m_result.end = RunEndWord(result);
    m_result.newOnly = m_newOnly;
    if (m_steps) {
        m_result.fullReason = m_steps->fullReason();
        m_result.data = m_steps->listingData(result);
        m_result.nothingNew = !m_steps->readsAll() && m_result.data.isEmpty();
    } else {
        m_result.data = result.data;
    }
    m_result.raw = ShowHex(m_result.data);
    if (!m_result.fullReason.isEmpty())
        m_result.messages << m_result.fullReason;
    if (const QString words = DescribeRunEnd(result).text; !words.isEmpty())
        m_result.messages << words;
    if (result.loopStarted)
        makeListing();
    emit read(m_result);
    archiveDownload();
}

void DownloadJob::makeListing()
{
    if (!m_setup.listing && !m_setup.workbook)
        return;
    const RunResult &r = m_result.run;
    const long long limit = r.counters && r.counters->count ? *r.counters->count : m_setup.recordCount.value_or(0);
    m_result.listing = ProcessRaw(m_result.raw, limit, m_setup.run.channelCount);
    if (m_setup.workbook && !m_result.nothingNew && !m_result.raw.isEmpty())
        m_result.workbook = WriteWorkbookFile(m_setup.programDir, m_result.listing->records, m_setup.workbookPath,
                                              QDateTime::currentDateTime(), m_setup.run.channelCount);
}

// After the listing and the workbook, so those are written whatever the archive does.
void DownloadJob::archiveDownload()
{
    const RunResult &r = m_result.run;
    if (!ArchivesRun(r))
        return finish();
    const DownloadToArchive download = m_steps ? m_steps->download(r, m_context) : DownloadOf(r, m_context);
    if (!m_setup.archive || !m_identified) {
        ArchiveResult none;
        // No archive at all was told by the front end that has none.
        none.archiveOpen = m_setup.archive != nullptr;
        none.complete = RunComplete(r);
        none.newOnly = download.newOnly;
        none.error = !m_identified ? Tr::tr("端口或设备地址无效，不知道是哪台记录仪") : m_setup.archiveMissing;
        m_result.archived = none;
        return finish();
    }
    m_setup.archive->store(download, this, [this](ArchiveResult stored) {
        m_result.archived = std::move(stored);
        finish();
    });
}

void DownloadJob::finish()
{
    m_finished = true;
    emit finished(m_result);
}

} // namespace qd::download
