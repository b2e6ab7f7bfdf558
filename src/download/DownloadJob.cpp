#include "DownloadJob.h"

#include "device/RecorderDevice.h"
#include "modbus/HexText.h"
#include "records/RecordMemory.h"
#include "records/RunWords.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {
// The texts of this file for the translations (context "qd::download::DownloadJob").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::download::DownloadJob)
};
} // namespace

namespace qd::download {

using namespace qd::archive;
using namespace qd::records;

namespace {
// Tries of a fingerprint part that does not come back, as for a block.
constexpr int FingerprintAttempts = 3;
} // namespace

RecorderFingerprint FingerprintOf(const device::Fingerprint &read)
{
    RecorderFingerprint f;
    f.params = read.params;
    f.recordStart = read.recordStart;
    f.interval = read.interval;
    f.firstBlock = read.firstBlock;
    return f;
}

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
    prepareContext();
    // A new-records-only download plans against the recorder's archived memory: who it is
    // comes first. Any other reads first and is told who it was before it is archived.
    if (m_newOnly && m_setup.archive && m_identified)
        return identify([this] { afterIdentified(); });
    afterIdentified();
}

// An archive that is not open identifies nothing: then nothing more is sent than the
// download itself.
void DownloadJob::identify(std::function<void()> then)
{
    m_afterIdentify = std::move(then);
    m_setup.archive->ready(this, [this](bool open) {
        if (!open || !m_setup.device)
            return m_afterIdentify();
        readFingerprint();
    });
}

// What tells the recorder apart, and its clock, as one unit on the line. A part that did
// not come back is asked again (a lost reply on a noisy line must not make it a stranger);
// block 0 a download has read whole is not read again.
void DownloadJob::readFingerprint()
{
    device::Fingerprint known;
    if (m_run->result().loopStarted) {
        MemoryImage image;
        for (const RunBlock &b : m_run->result().blocks)
            image.add(b.block.start, b.data);
        if (image.has(0, LoopBlockBytes))
            known.firstBlock = image.bytes(0, LoopBlockBytes);
    }
    QPointer<DownloadJob> self(this);
    const auto read = [self, known] {
        if (!self)
            return;
        device::RecorderDevice &device = *self->m_setup.device;
        const device::Fingerprint fingerprint = device.fingerprint(known, FingerprintAttempts);
        const device::ClockDriftRead clock = device.readClockDrift();
        // Answered outside the unit: the archive and the operator do not hold the line.
        QTimer::singleShot(0, self, [self, fingerprint, clock] {
            if (self)
                self->fingerprintRead(fingerprint, clock);
        });
    };
    if (m_setup.run.line)
        m_setup.run.line->submit(read);
    else
        read();
}

void DownloadJob::fingerprintRead(const device::Fingerprint &read, const device::ClockDriftRead &clock)
{
    const RecorderFingerprint fingerprint = FingerprintOf(read);
    const bool anything = fingerprint.params[0] || fingerprint.params[1] || fingerprint.recordStart ||
                          fingerprint.interval || fingerprint.firstBlock;
    if (!anything) // nothing came back: the reading tells why, or has told
        return m_afterIdentify();
    m_context.fingerprint = fingerprint;
    if (read.interval)
        m_context.interval = int(*read.interval);
    m_context.clockDrift = clock.drift;
    m_result.clockDrift = clock.drift;
    m_firstBlock = read.firstBlock;

    IdentifyRequest request;
    request.fingerprint = fingerprint;
    request.place = {m_context.recorder.port, m_context.devicePath, m_context.recorder.station, m_context.host};
    request.when = m_context.started;
    QPointer<DownloadJob> self(this);
    m_setup.archive->identify(request, this, [self](Identification identity) {
        if (!self)
            return;
        if (identity.ok && !self->m_setup.chosen && identity.uncertain() && self->m_setup.askRecorder) {
            self->m_setup.askRecorder(identity, [self, identity](RecorderChoice choice) {
                if (self)
                    self->decided(identity, choice);
            });
            return;
        }
        self->decided(identity, self->m_setup.chosen);
    });
}

void DownloadJob::decided(Identification identity, const std::optional<RecorderChoice> &choice)
{
    if (choice) {
        const Identification automatic = identity;
        identity.ok = true;
        identity.recorderId = choice->recorderId;
        identity.kind = choice->recorderId > 0 ? MatchKind::Chosen : MatchKind::New;
        identity.name = choice->name.trimmed();
        if (identity.name.isEmpty()) {
            for (const Candidate &c : identity.candidates)
                if (c.id == choice->recorderId)
                    identity.name = c.name;
            if (identity.name.isEmpty())
                identity.name = choice->recorderId > 0 ? Tr::tr("编号 %1").arg(choice->recorderId)
                                                       : DefaultRecorderName(m_context.recorder);
        }
        m_context.recorderName = choice->name.trimmed();
        // Told when the archive's records say otherwise.
        if (automatic.ok && automatic.kind == MatchKind::Memory && automatic.recorderId != choice->recorderId)
            m_result.messages << Tr::tr("注意：存档中有这台记录仪记忆里的记录，它们属于记录仪“%1”（编号 %2）。")
                                     .arg(automatic.name)
                                     .arg(automatic.recorderId);
    }
    if (identity.ok) {
        m_context.recorderId = identity.recorderId;
        m_context.newRecorder = identity.recorderId == 0;
        m_context.identifiedBy = identity.word();
        m_result.identityText = identity.describe();
        m_result.messages.prepend(m_result.identityText);
    } else if (!identity.error.isEmpty()) {
        m_result.messages << Tr::tr("无法识别记录仪：%1").arg(identity.error);
    }
    m_result.identity = identity;
    m_afterIdentify();
}

void DownloadJob::afterIdentified()
{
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
        self->m_setup.archive->knowledge(self->m_context.recorderId, &loop, [&](KnowledgeAnswer a) {
            answer = std::move(a);
            loop.quit();
        });
        if (!answer)
            loop.exec();
        if (!self || !answer)
            return;
        self->m_steps.emplace(std::move(*answer), self->m_setup.run.channelCount);
        if (self->m_firstBlock)
            self->m_steps->setFirstBlock(*self->m_firstBlock);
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

// Where the recorder is reached and by whom; who it is comes from identify().
void DownloadJob::prepareContext()
{
    m_identified = m_setup.recorder.has_value();
    if (m_identified)
        m_context.recorder = *m_setup.recorder;
    m_context.devicePath = m_setup.devicePath;
    m_context.host = m_setup.host;
    m_context.version = m_setup.version;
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

// After the listing and the workbook, so those are written whatever the archive does. A
// download whose recorder is not told yet is told now, before it is kept.
void DownloadJob::archiveDownload()
{
    const RunResult &r = m_result.run;
    if (!ArchivesRun(r))
        return finish();
    if (m_setup.archive && m_identified && !m_result.identity && !m_newOnly)
        return identify([this] { storeDownload(); });
    storeDownload();
}

void DownloadJob::storeDownload()
{
    const RunResult &r = m_result.run;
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
