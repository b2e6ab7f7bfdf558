/*
 * Downloads from the chosen recorders of a site one after another and gathers a result for each.
 * start leads to next, which calls visit for the entry at m_index; the visit ends in visited,
 * which records it, advances the index and calls next again until the queue is used up or a stop
 * was asked for, when finish completes the summary. At most one job exists at a time, and the end
 * of a visit is passed on through the event loop, because visited deletes the job that reported
 * it.
 */
#include "DownloadAll.h"

#include "SiteLines.h"
#include "device/RecorderDevice.h"
#include "download/DownloadJob.h"
#include "modbus/LinkError.h"
#include "modbus/WaitClock.h"
#include "records/RecordMemory.h"

#include <QTimer>

namespace qd::site {

namespace {

// The counters' exchanges: they count only when every reply is a complete, matching
// answer (a reply with a bad CRC is not trusted with the memory's extent).
class CounterCheck : public QObject {
public:
    // A sent frame opens a pair with an empty reply, and a reply fills the newest pair, so a later
    // reply to the same frame replaces the earlier one. The connections end with this object.
    explicit CounterCheck(Link &link)
    {
        connect(&link, &Link::frameSent, this, [this](const QByteArray &frame) { m_frames.append({frame, {}}); });
        connect(&link, &Link::replyTaken, this, [this](const QByteArray &reply) {
            if (!m_frames.isEmpty())
                m_frames.last().second = reply;
        });
    }
    // Goes through the exchanges in the order sent and returns the first fault. If no frame went
    // out at all, the port is taken as closed.
    LinkError firstError() const
    {
        for (const auto &[frame, reply] : m_frames)
            if (const LinkError e = ClassifyReply(frame, reply); e != LinkError::None)
                return e;
        return m_frames.isEmpty() ? LinkError::PortClosed : LinkError::None;
    }

private:
    QVector<std::pair<QByteArray, QByteArray>> m_frames;
};

// Where the archive keeps that the recorder was seen: the serial device the link reaches,
// or the network address as given.
QString DevicePathOf(const SiteEntry &entry, const SiteLines &lines)
{
    // A link that fails the check is treated like a serial one and left to targetOf.
    const auto link = CheckSiteLink(entry.link);
    if (link && link->kind == LinkKind::Network)
        return link->text;
    return lines.targetOf(entry);
}

qint64 MsSince(qint64 ns)
{
    // Whole milliseconds, the rest cut off: 1,999,999 ns gives 1.
    return (ClockNowNs() - ns) / 1'000'000;
}

} // namespace

// The queue is a copy in the order of the entries, so m_index keeps its meaning for the whole run.
// The loop reads m_setup because setup has been moved from.
DownloadAll::DownloadAll(AllSetup setup, QObject *parent) : QObject(parent), m_setup(std::move(setup))
{
    for (const SiteEntry &e : m_setup.entries)
        if (e.fetched)
            m_queue.append(e);
}

DownloadAll::~DownloadAll() = default;

void DownloadAll::start()
{
    if (m_running)
        return;
    m_running = true;
    if (m_setup.lines)
        m_setup.lines->forgetFailures(); // a line that did not open last time is tried again
    m_startNs = ClockNowNs();
    m_index = 0;
    next();
}

// Only asks the running job to stop; its finished signal then takes the usual way through visited
// to next, which sees m_stopping. Between two jobs the pending timer leads there too.
void DownloadAll::stop()
{
    if (!m_running || m_stopping)
        return;
    m_stopping = true;
    m_summary.stopped = true;
    if (m_job)
        m_job->stop();
}

void DownloadAll::next()
{
    if (m_index >= m_queue.size() || m_stopping)
        return finish();
    visit(m_queue.at(m_index));
}

void DownloadAll::visit(const SiteEntry &entry)
{
    emit visitStarting(m_index, int(m_queue.size()), entry);
    m_visitNs = ClockNowNs();
    Visit v;
    v.entry = entry;
    v.started = QDateTime::currentDateTime();

    QString problem;
    // Without lines there is no device either, and the visit ends as LinkFailed with an empty
    // detail.
    device::RecorderDevice *device = m_setup.lines ? m_setup.lines->device(entry, &problem) : nullptr;
    if (!device) {
        v.outcome = VisitOutcome::LinkFailed;
        v.detail = problem;
        // The next one from the event loop, never inside this call.
        QTimer::singleShot(0, this, [this, v] { visited(v); });
        return;
    }

    download::JobSetup setup;
    setup.device = device;
    setup.run = device->runSetup();
    setup.kind = download::DownloadKind::OneClick;
    setup.newOnly = m_setup.newOnly;
    setup.recorder = archive::RecorderKey{entry.link, entry.station};
    setup.devicePath = DevicePathOf(entry, *m_setup.lines);
    setup.host = m_setup.host;
    setup.version = m_setup.version;
    setup.user = m_setup.user;
    setup.archive = m_setup.archive;
    setup.archiveMissing = m_setup.archiveMissing;
    // The counters' own exchanges decide whether they count.
    auto check = std::make_shared<std::unique_ptr<CounterCheck>>();
    // Shared ownership, as the callbacks below use check and failure after visit has returned.
    auto failure = std::make_shared<LinkError>(LinkError::None);
    // Decides whether the counters may be used: both must be present and each recorded exchange
    // must be in order. The reason for a refusal is left in failure for the finished handler;
    // without a link error it is NoReply.
    setup.countersAccepted = [check, failure](const records::RecordInfo &info) {
        const LinkError e = *check ? (*check)->firstError() : LinkError::None;
        // Ends the watching, so the exchanges that follow are not collected.
        check->reset();
        if (!info.count || !info.pointer || e != LinkError::None) {
            *failure = e != LinkError::None ? e : LinkError::NoReply;
            return false;
        }
        return true;
    };
    m_job = std::make_unique<download::DownloadJob>(setup);
    // Each reading of the counters starts with a new check, so faults of an earlier reading do not
    // count against it.
    connect(m_job->run(), &records::RecordRun::countersReading, this,
            [check, device] { *check = std::make_unique<CounterCheck>(device->link()); });
    connect(m_job->run(), &records::RecordRun::progress, this, &DownloadAll::progress);
    connect(m_job.get(), &download::DownloadJob::finished, this, [this, v, failure](const download::JobResult &r) {
        Visit done = v;
        const records::RunResult &run = r.run;
        if (run.counters) {
            done.recordCount = run.counters->count ? std::optional<long long>(*run.counters->count) : std::nullopt;
            done.pointer = run.counters->pointer ? std::optional<long long>(*run.counters->pointer) : std::nullopt;
        }
        done.clockDrift = r.clockDrift;
        done.blocks = run.blocksRead();
        done.planned = run.planned;
        if (r.identity && r.identity->ok)
            done.identified = r.identity->word();
        // The reading loop never began, so there is nothing to archive: either the user stopped
        // the run or the recorder gave no usable answer.
        if (!run.loopStarted) {
            if (run.end == records::RunEnd::Stopped) {
                done.outcome = VisitOutcome::Stopped;
            } else {
                done.outcome = VisitOutcome::NoAnswer;
                const LinkError why = *failure != LinkError::None ? *failure : LinkError::NoReply;
                // Counters that were never sent point to the port, whatever failure holds.
                done.detail = run.counters && !run.counters->sent ? DescribeLinkError(LinkError::PortClosed)
                                                                  : DescribeLinkError(why);
            }
        } else if (r.archived && r.archived->ok) {
            // Even a stopped or incomplete run can have stored records, so the count is taken
            // before the outcome is chosen.
            done.newRecords = r.archived->stored;
            done.recorderId = r.archived->recorderId;
            done.recorderName = r.archived->recorderName;
            done.outcome = run.end == records::RunEnd::Stopped ? VisitOutcome::Stopped
                           : records::RunComplete(run)         ? VisitOutcome::Done
                                                               : VisitOutcome::Incomplete;
            if (done.outcome != VisitOutcome::Done)
                done.detail = r.messages.isEmpty() ? QString() : r.messages.last();
        } else {
            // Nothing was stored, so the whole records in the data read are counted. The outcome
            // then separates an open archive that failed from one that was not open.
            done.newRecords = int(r.data.size() / RecordSize);
            const bool open = r.archived && r.archived->archiveOpen;
            done.outcome = open ? VisitOutcome::ArchiveFailed : VisitOutcome::NotArchived;
            done.detail = r.archived ? r.archived->error : m_setup.archiveMissing;
        }
        // Handed on from the event loop: the job is deleted there, not in its own signal.
        QTimer::singleShot(0, this, [this, done] { visited(done); });
    });
    m_job->start();
}

// The job goes first, so a slot reacting to visitFinished finds none running. The index advances
// after the signal, which therefore carries the number visitStarting gave.
void DownloadAll::visited(Visit v)
{
    m_job.reset();
    v.ms = MsSince(m_visitNs);
    m_summary.visits.append(v);
    emit visitFinished(m_index, v);
    ++m_index;
    next();
}

// After a stop during the second of five entries, m_index is 2 and entries 2 to 4 are added here,
// so the summary still has one visit for each of the five.
void DownloadAll::finish()
{
    // Those not reached after a stop are told as not visited.
    for (int i = m_index; i < m_queue.size(); ++i) {
        Visit v;
        v.entry = m_queue.at(i);
        m_summary.visits.append(v);
    }
    m_summary.ms = MsSince(m_startNs);
    m_running = false;
    // Sent from the event loop, so that with an empty queue start has returned before finished
    // arrives.
    QTimer::singleShot(0, this, [this] { emit finished(m_summary); });
}

} // namespace qd::site
