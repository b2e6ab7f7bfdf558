/*
 * Drives one reading run in any of five modes, from start() to a single finished signal. Page
 * loops hand a whole plan to one BlockDownload, after reading the counters in the one-click mode,
 * and may go on with further plans. The other modes read one block per BlockDownload; the
 * record-by-record run does so on timer ticks until the record count is passed. Results gather in
 * m_result, and finish() closes the run whichever path led there. A RecordRun object serves for
 * one run only.
 */
#include "RecordRun.h"

#include "DoneData.h"
#include "DownloadPlans.h"
#include "RecordMemory.h"
#include "RunProgress.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "text/TextNumber.h"

#include <QTimer>
#include <algorithm>
#include <cfenv>
#include <cmath>

namespace qd::records {

namespace {
std::optional<long long> WholeOf(std::optional<double> v)
{
    return v ? WholeNumberOf(*v) : std::nullopt;
}

RunEnd EndOf(DownloadEnd end)
{
    switch (end) {
    case DownloadEnd::Completed:
        return RunEnd::Completed;
    case DownloadEnd::EndOfData:
        return RunEnd::EndOfData;
    case DownloadEnd::Stopped:
        return RunEnd::Stopped;
    case DownloadEnd::AddressLimit:
        return RunEnd::AddressLimit;
    case DownloadEnd::Skipped:
        return RunEnd::Skipped;
    case DownloadEnd::Failed:
    case DownloadEnd::PortClosed:
    case DownloadEnd::NoStation:
        // These three share one run end; which of them it was can still be read from the download
        // result kept in m_result.
        break;
    }
    return RunEnd::Failed;
}
} // namespace

RunPlan PagesPlan(long long pages, std::optional<long long> pointer)
{
    // PageLoopPlan takes the last index, so 3 pages give blocks at 0, 200 and 400, and 0 pages
    // give an empty plan that completes without a request.
    const LoopPlan loop = PageLoopPlan(pages - 1);
    RunPlan plan;
    plan.blocks = loop.blocks;
    plan.cut = loop.cut;
    plan.pointer = pointer;
    return plan;
}

bool RunComplete(const RunResult &r)
{
    if (r.end == RunEnd::Completed || r.end == RunEnd::EndOfData)
        return true;
    // Reaching the address limit is still complete when the block left out would have started at
    // or past a known pointer.
    return r.end == RunEnd::AddressLimit && r.download && !r.download->dataLeftOut;
}

RecordRun::RecordRun(RunMode mode, RunSetup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup)), m_dataFile(m_setup.dataFile), m_listing(m_setup.listing)
{
    m_result.mode = mode;
    m_result.tick = m_setup.tick;
}

RecordRun::~RecordRun()
{
    if (m_tick)
        disconnect(m_tick);
}

void RecordRun::start()
{
    // m_finished is not reset, so a second run needs a new object.
    if (m_running || m_finished)
        return;
    m_running = true;
    switch (m_result.mode) {
    case RunMode::PageLoop:
        return startPageLoop();
    case RunMode::OneClick:
        return startOneClick();
    case RunMode::SinglePage:
        return startSinglePage();
    case RunMode::SingleRecord:
        return readRecord();
    case RunMode::RecordByRecord:
        return startRecordRun();
    }
}

void RecordRun::stop()
{
    if (!m_running || m_stopped)
        return;
    // Set before anything else, because the queued steps (afterCounters, a continuation, the end
    // of a block) look at it to see that they must not go on.
    m_stopped = true;
    if (m_tick) {
        disconnect(m_tick);
        m_tick = {};
        m_timer->stop();
    }
    // The block on the line is still received and kept; the download's finished signal then
    // arrives in the handler that ends the run.
    if (m_download && m_download->running()) {
        m_download->stop(); // its end finishes the run
        return;
    }
    // While the one-click counters are pending, afterCounters() ends the run instead, so their
    // result is not lost.
    if (!m_pending) // the counters on the line decide when they are in
        finishLater(RunEnd::Stopped);
}

bool RecordRun::refuse(RunRefusal why)
{
    m_result.refusal = why;
    // This emits finished before refuse() returns, possibly from within start(), so receivers must
    // be connected before the run is started.
    finish(RunEnd::Refused);
    return false;
}

void RecordRun::finish(RunEnd end)
{
    // Two ends can be queued at once, such as a stop just before a continuation starts; the first
    // one wins and finished is emitted once.
    if (m_finished)
        return;
    m_finished = true;
    m_running = false;
    m_pending = false;
    if (m_tick) {
        disconnect(m_tick);
        m_tick = {};
    }
    const bool single = m_result.mode == RunMode::SingleRecord || m_result.mode == RunMode::SinglePage;
    if (m_timer && m_result.mode == RunMode::RecordByRecord)
        m_timer->stop();
    // A single read that finds nothing to read, or a tick that fails, turns the record
    // timer off.
    if (m_setup.timer && single &&
        (end == RunEnd::CountReached ||
         (m_setup.tick && (end == RunEnd::Refused || end == RunEnd::Failed || end == RunEnd::AddressLimit))))
        m_setup.timer->stop();
    m_result.end = end;
    emit finished(m_result);
}

void RecordRun::finishLater(RunEnd end)
{
    // With this as context, the queued call is dropped if the run is deleted first.
    QTimer::singleShot(0, this, [this, end] { finish(end); });
}

void RecordRun::step(int done, int total)
{
    emit progress(done, total, TimeLeftMs((ClockNowNs() - m_loopStartNs) / 1000000, done, total));
}

void RecordRun::noteProblem(const QString &message)
{
    // Each download has its own page file object and would report the same failure anew, on each
    // tick in a record run. The set keeps one message per distinct text for the whole run.
    if (message.isEmpty() || m_told.contains(message))
        return;
    m_told.insert(message);
    emit fileProblem(message);
}

BlockDownload *RecordRun::makeDownload(std::optional<long long> pointer, int pauseMs, LineScheduler::Origin origin)
{
    DownloadSetup s;
    s.link = m_setup.link;
    s.line = m_setup.line;
    s.station = m_setup.station;
    s.pageFile = m_setup.pageFile;
    s.pauseMs = pauseMs;
    s.pointer = pointer;
    s.origin = origin;
    s.attempts = m_setup.attempts;
    auto *download = new BlockDownload(s, this);
    connect(download, &BlockDownload::fileProblem, this, [this, download](const QString &message) {
        // Only the first reason is kept, since later downloads may fail on the same file for
        // another one.
        if (m_result.pageFileError.isEmpty())
            m_result.pageFileError = download->pageFileError();
        noteProblem(message);
    });
    m_download = download;
    return download;
}

// ---- page loops ---------------------------------------------------------------------

void RecordRun::startPageLoop()
{
    // A ready plan is used as it stands, so the page number is not looked at.
    if (m_setup.plan) {
        if (!m_setup.station || !m_setup.station())
            return void(refuse(RunRefusal::NoStation));
        return startLoop(*m_setup.plan);
    }
    const auto pages = m_setup.pages;
    if (!pages || !std::isfinite(*pages))
        return void(refuse(RunRefusal::Pages));
    if (!m_setup.station || !m_setup.station())
        return void(refuse(RunRefusal::NoStation));
    std::fesetround(FE_TONEAREST);
    const double last = std::nearbyint(*pages - 1);
    // Halves round to even: 2.5 pages give 1.5, rounded to 2, so 3 pages. The clamp keeps the cast
    // in range and turns 0 or negative page numbers into an empty plan.
    startLoop(PagesPlan(static_cast<long long>(std::clamp(last, -1.0, 1.0e6)) + 1, m_setup.pointer));
}

void RecordRun::startOneClick()
{
    if (!m_setup.station || !m_setup.station())
        return void(refuse(RunRefusal::NoStation));
    // Tells stop() that a queued step will end the run.
    m_pending = true;
    // The unit can wait in the line's queue longer than the run lives, so it holds a guarded
    // pointer.
    QPointer<RecordRun> self(this);
    m_setup.line->submit([self] {
        if (!self)
            return;
        emit self->countersReading();
        const RecordInfo info = ReadRecordInfo(*self->m_setup.link, self->m_setup.station);
        self->m_result.counters = info;
        emit self->countersRead(info);
        // The loop starts outside the exchange, so it does not hold the line meanwhile.
        QTimer::singleShot(0, self, [self, info] {
            if (self)
                self->afterCounters(info);
        });
    });
}

void RecordRun::afterCounters(const RecordInfo &info)
{
    m_pending = false;
    // A stop comes before the checks of the counters, so a stopped run is not reported as failed.
    if (m_stopped)
        return finish(RunEnd::Stopped);
    if (info.noStation) {
        m_result.refusal = RunRefusal::NoStation;
        return finish(RunEnd::CountersFailed);
    }
    // Only the pointer is required; a missing count does not end the run here.
    if (!info.sent || !info.pointer)
        return finish(RunEnd::CountersFailed);
    std::optional<RunPlan> plan;
    if (m_setup.planner)
        plan = m_setup.planner(info);
    else
        plan = PagesPlan(PagesFor(*info.pointer, PageBytes(m_setup.channelCount)), *info.pointer);
    if (!plan)
        return finish(RunEnd::CountersFailed);
    // Asked again because the address may have changed during the counter reads.
    if (!m_setup.station || !m_setup.station())
        return void(refuse(RunRefusal::NoStation));
    startLoop(*plan);
}

void RecordRun::startLoop(const RunPlan &plan)
{
    // A continuation adds to what the run has read; the first loop announces the run.
    const bool first = !m_result.loopStarted;
    m_result.loopStarted = true;
    m_result.planned += int(plan.blocks.size());
    // Progress and time left count the whole run, across its continuations.
    const int before = int(m_result.blocks.size());
    if (first) {
        m_loopStartNs = ClockNowNs();
        emit loopStarting(m_result.planned);
    }

    BlockDownload *download =
        makeDownload(plan.pointer ? plan.pointer : m_setup.pointer, m_setup.pauseMs, LineScheduler::Origin::Button);
    // The download counts its blocks from 0; firstIndex shifts them to the numbers the plan gives
    // them.
    const int firstIndex = plan.firstIndex;
    connect(download, &BlockDownload::blockStarting, this,
            [this, firstIndex](int index, BlockRange block) { emit blockStarting(firstIndex + index, block); });
    connect(download, &BlockDownload::blockRead, this,
            [this, firstIndex](int index, BlockRange block, const QByteArray &data) {
                const RunBlock read{firstIndex + index, block, data, 0};
                m_result.blocks.append(read);
                m_result.data += data;
                emit blockRead(read, QString());
            });
    connect(download, &BlockDownload::progress, this,
            [this, before](int done, int) { step(before + done, m_result.planned); });
    connect(download, &BlockDownload::finished, this, [this, download](const DownloadResult &r) {
        m_result.download = r;
        const RunEnd end = EndOf(r.end);
        // A stop during the last block still ends the download as Completed, so m_stopped has to
        // be tested as well before more is asked for.
        if (end == RunEnd::Completed && !m_stopped && m_setup.continuation) {
            if (const auto more = m_setup.continuation(m_result); more && !more->blocks.isEmpty()) {
                // Deleted later because this runs inside the download's own signal.
                download->deleteLater();
                // Outside the block engine's finished signal: the next loop starts afresh.
                QTimer::singleShot(0, this, [this, next = *more] {
                    if (m_stopped)
                        return finish(RunEnd::Stopped);
                    startLoop(next);
                });
                return;
            }
        }
        finish(end);
    });
    // Comes after the connections, since start() emits progress at once.
    download->start(plan.blocks, plan.cut);
}

// ---- single page, single record, record by record -----------------------------------------

void RecordRun::startSinglePage()
{
    const auto r = WholeOf(m_setup.numbers.recordCount);
    if (!r)
        return void(refuse(RunRefusal::RecordCount));
    const auto page = m_setup.numbers.next;
    if (!page || !std::isfinite(*page))
        return void(refuse(RunRefusal::NextNumber));
    // The whole part serves as the number and for the comparison with the count; the address below
    // uses the unrounded page.
    const long long p = static_cast<long long>(std::floor(*page));
    m_result.number = p;
    m_result.pageAsked = *page;
    if (*r < p || *r == 0)
        return finish(RunEnd::CountReached);
    const auto block = SinglePageBlock(*page, m_setup.channelCount);
    if (!block)
        return void(refuse(RunRefusal::AddressRange));
    if (!m_setup.station || !m_setup.station())
        return void(refuse(RunRefusal::NoStation));
    readBlock(*block, LineScheduler::Origin::Button, p);
}

void RecordRun::startRecordRun()
{
    const auto r = WholeOf(m_setup.numbers.recordCount);
    if (!r)
        return void(refuse(RunRefusal::RecordCount));
    const auto n = WholeOf(m_setup.numbers.next);
    if (!n)
        return void(refuse(RunRefusal::NextNumber));
    m_next = *n;
    m_listing.clear();
    m_result.loopStarted = true;
    // Records 4 to 10 give 7; a start past the count gives 0, and the first tick then completes
    // the run.
    m_result.planned = int(std::clamp<long long>(*r - *n + 1, 0, 1 << 20));
    m_loopStartNs = ClockNowNs();
    emit loopStarting(m_result.planned);
    if (m_setup.timer) {
        // A timer passed in is borrowed: the run sets its interval and stops it at the end, but
        // does not own it.
        m_timer = m_setup.timer;
    } else {
        m_timer = new ClockTimer(this);
        m_timer->setSingleShot(false);
        m_timer->setTimerType(Qt::CoarseTimer); // as a plain QTimer
    }
    // The first record is read on the first tick.
    m_timer->setInterval(m_setup.recordIntervalMs);
    m_tick = connect(m_timer, &ClockTimer::timeout, this, &RecordRun::readRecord);
    m_timer->start();
}

void RecordRun::readRecord()
{
    const bool run = m_result.mode == RunMode::RecordByRecord;
    // A tick that comes while the previous block is still being read is passed over, so two reads
    // of one run do not overlap.
    if (m_finished || (run && (m_pending || m_stopped)))
        return;
    RunNumbers numbers = m_setup.numbers;
    if (run) {
        if (m_setup.numbersNow)
            numbers = m_setup.numbersNow();
        else
            numbers.next = double(m_next);
    }
    const bool tick = run || m_setup.tick;
    // An absent count is refused for a button, ends a single tick as Skipped, and leaves a record
    // run waiting for its next tick.
    if (!numbers.recordCountGiven) {
        if (!tick)
            refuse(RunRefusal::RecordCount);
        else if (!run)
            finish(RunEnd::Skipped);
        return; // a tick does nothing; the timer stays on
    }
    const auto r = WholeOf(numbers.recordCount);
    if (!r)
        return void(refuse(RunRefusal::RecordCount));
    const auto n = WholeOf(numbers.next);
    if (!n)
        return void(refuse(RunRefusal::NextNumber));
    m_result.number = *n;
    // With a count of 10, record 10 is still read and number 11 ends the run.
    if (*r < *n || *r == 0)
        return finish(run ? RunEnd::Completed : RunEnd::CountReached);
    const auto block = RecordBlock(*n, m_setup.channelCount);
    if (!block)
        return void(refuse(RunRefusal::AddressRange));
    if (!m_setup.station || !m_setup.station())
        return void(refuse(RunRefusal::NoStation));
    // The origin lets a tick give way when the line is taken, which comes back as Skipped.
    readBlock(*block, tick ? LineScheduler::Origin::Tick : LineScheduler::Origin::Button, *n);
}

void RecordRun::readBlock(const BlockRange &block, LineScheduler::Origin origin, long long number)
{
    const bool record = m_result.mode != RunMode::SinglePage;
    const bool run = m_result.mode == RunMode::RecordByRecord;
    if (m_download)
        m_download->deleteLater(); // the chain of the previous tick has ended
    // No pause is needed, as the chain is a single block; in a record run the timer sets the pace.
    BlockDownload *download = makeDownload(m_setup.pointer, 0, origin);
    m_pending = true;
    connect(download, &BlockDownload::blockRead, this,
            [this, number, record, run](int, BlockRange block, const QByteArray &data) {
                const RunBlock read{int(m_result.blocks.size()), block, data, number};
                m_result.blocks.append(read);
                m_result.data += data;
                m_next = number + 1;
                const QString text = ShowHex(data);
                m_setup.link->showReplyText(text); // the data bytes replace the reply shown
                QString line;
                if (record) {
                    line = DoneData(text, number, m_setup.channelCount);
                    m_listing += line + QStringLiteral("\r\n");
                }
                emit blockRead(read, line);
                if (record) {
                    // Each record appends the listing as it then stands, not just its new line.
                    // Without listingNow, a record run's second value holds records one and two.
                    m_dataFile.append(m_setup.listingNow ? m_setup.listingNow() : m_listing);
                    noteProblem(m_dataFile.takeProblem());
                }
                if (run && !m_stopped) // a stopped run has put its progress away
                    step(++m_done, m_result.planned);
            });
    connect(download, &BlockDownload::finished, this, [this, run](const DownloadResult &r) {
        // Cleared first, so that the next tick is let through again.
        m_pending = false;
        m_result.download = r;
        if (!run)
            return finish(EndOf(r.end));
        switch (r.end) {
        case DownloadEnd::Completed:
        case DownloadEnd::Skipped:
            // A stop during the block lets it complete, so the download does not report Stopped
            // itself and the run must end here.
            if (m_stopped)
                finish(RunEnd::Stopped);
            return; // the next tick reads the next record
        case DownloadEnd::Stopped:
            return finish(RunEnd::Stopped);
        default:
            // Past the pointer the recorder has nothing more: the run is done; any other
            // end is a failure.
            return finish(EndOf(r.end));
        }
    });
    emit reading();
    // The handlers above must be in place first, as a download can end without a reply, for
    // instance when the tick is skipped.
    download->start({block});
}

} // namespace qd::records
