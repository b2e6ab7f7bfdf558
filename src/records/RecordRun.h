#pragma once
// One download of the record memory from start to end, for the window and the command
// line alike: the page loop, a single page, a single record, the record-by-record run on
// its timer, and the one-click chain (counters first, then the page loop; the caller
// processes what was read). Retries and pauses are the block engine's (BlockDownload);
// the run adds the inputs' checks, the counters step, the record timer, the raw text and
// the record display with data.txt, progress with time left, and the result.
#include "BlockDownload.h"
#include "RunResult.h"
#include "modbus/LineScheduler.h"
#include "modbus/WaitClock.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>

namespace qd {
class Link;
}

namespace qd::records {

// The blocks a page loop reads. firstIndex numbers the first block (a loop that resumes
// part-way shows the block indices of the whole memory).
struct RunPlan {
    QVector<BlockRange> blocks;
    std::optional<BlockRange> cut; // first block left out: its start would pass 65535
    int firstIndex = 0;
    // The record pointer the plan was made for: a failure at or past it ends the data.
    std::optional<long long> pointer;
};

// The standard page loop: blocks 0 .. pages - 1 of 200 bytes.
RunPlan PagesPlan(long long pages, std::optional<long long> pointer);

// The numbers a single read or a record run goes by, as the caller read them from the
// operator's input (the window from its boxes).
struct RunNumbers {
    // The records stored (their whole part counts); nullopt when the input is no number.
    std::optional<double> recordCount;
    // False: no record count at all (none read yet). A timer tick then does nothing and
    // leaves the record timer on; a press refuses as for a count that is no number.
    bool recordCountGiven = true;
    // The next page or record number; a page may be fractional (it starts between pages).
    std::optional<double> next;
};

struct RunSetup {
    Link *link = nullptr;
    LineScheduler *line = nullptr;
    StationSource station; // asked as each frame is built
    int channelCount = ChannelCount;
    QString pageFile; // page.txt; empty writes nothing
    QString dataFile; // data.txt of the record modes; empty writes nothing
    int pauseMs = 0;  // between the blocks of a page loop
    int attempts = BlockAttempts;
    std::optional<long long> pointer; // the record pointer, when known

    // Inputs, as the caller has them when the run starts.
    RunNumbers numbers;
    // The page loop's page count (the last block read is pages - 1, rounded to the
    // nearest); nullopt when the input is no number.
    std::optional<double> pages;
    // Record-by-record: asked again before each record (the operator may change the
    // numbers during a run). Without it the run counts on from numbers.next itself.
    std::function<RunNumbers()> numbersNow;
    // The display text written to data.txt after each record (CR LF line ends). Without
    // it the run's own display text: listing followed by each record's line.
    std::function<QString()> listingNow;
    QString listing;

    // Single record: run by a tick of the record timer (no record count is then no
    // error, the end of the data is not told, the line taken skips the read).
    bool tick = false;
    // The caller's record timer: record-by-record arms it at 500 ms and stops it at its
    // end, a single read stops it when it finds nothing to read. Without it the run uses
    // a timer of its own. Both run on the clock of the waits.
    ClockTimer *timer = nullptr;
    int recordIntervalMs = 500;

    // Page loops: the blocks to read. Without it the plan comes from the page count
    // (page loop) or from the counters (one-click).
    std::optional<RunPlan> plan;
    // One-click: called with the counters once they are read, before the loop. Returns
    // the blocks to read, or nullopt to end the run (CountersFailed) without reading.
    // Without it the standard page loop for the pointer read. This is where a reading of
    // only the records past an archive plugs in: its plan lists block 0 and the last
    // archived block first, then the blocks from the one holding the first new record up
    // to the pointer; the caller checks the first two against the archive as blockRead
    // brings them and calls stop() when they differ.
    std::function<std::optional<RunPlan>(const RecordInfo &counters)> planner;
    // Page loops: called each time the planned blocks have all been read, with what the
    // run holds so far. Returns more blocks to read in the same run (a reading of new
    // records goes on past the blocks it compared with the archive, or reads everything
    // when they differed), or nullopt: the run is complete.
    std::function<std::optional<RunPlan>(const RunResult &soFar)> continuation;
};

class RecordRun : public QObject {
    Q_OBJECT
public:
    explicit RecordRun(RunMode mode, RunSetup setup, QObject *parent = nullptr);
    ~RecordRun() override;

    // Checks the inputs and begins. A run refused or with nothing to send finishes before
    // start returns; otherwise finished comes later, from the event loop.
    void start();
    // "停止": no further block or record; a block on the line completes (and is kept),
    // its retries are not made. The run then finishes with Stopped.
    void stop();

    RunMode mode() const { return m_result.mode; }
    bool running() const { return m_running; }
    bool stopped() const { return m_stopped; }
    const RunResult &result() const { return m_result; }
    const RunSetup &setup() const { return m_setup; }

signals:
    // A single page or record has passed its checks: its request goes on the line.
    void reading();
    // One-click: the counter read is about to be sent (the record count box empties).
    void countersReading();
    // One-click: the counters as read, inside the exchange (the boxes take them).
    void countersRead(const qd::records::RecordInfo &info);
    // The page loop or the record run begins (the raw and display texts empty, the
    // progress panel shows): total blocks or records.
    void loopStarting(int total);
    void blockStarting(int index, qd::records::BlockRange block);
    // An accepted block. For the record modes line is the display line of the record.
    void blockRead(const qd::records::RunBlock &block, const QString &line);
    // done of total, and the time left in ms (-1 while unknown).
    void progress(int done, int total, qint64 msLeft);
    // A dump file that cannot be written, once per message and run.
    void fileProblem(const QString &message);
    void finished(const qd::records::RunResult &result);

private:
    void startPageLoop();
    void startOneClick();
    void afterCounters(const RecordInfo &info);
    void startLoop(const RunPlan &plan);
    void startSinglePage();
    void startRecordRun();
    void readRecord(); // one record: the press of "单条" or a tick of the record timer
    void readBlock(const BlockRange &block, LineScheduler::Origin origin, long long number);

    bool refuse(RunRefusal why);
    void finish(RunEnd end);
    void finishLater(RunEnd end);
    void step(int done, int total);
    void noteProblem(const QString &message);
    BlockDownload *makeDownload(std::optional<long long> pointer, int pauseMs, LineScheduler::Origin origin);

    RunSetup m_setup;
    RunResult m_result;
    QPointer<BlockDownload> m_download;
    ClockTimer *m_timer = nullptr;
    QMetaObject::Connection m_tick;
    DumpFile m_dataFile;
    QString m_listing;
    qint64 m_loopStartNs = 0; // for the time left
    QSet<QString> m_told;
    long long m_next = 0; // record-by-record without numbersNow
    int m_done = 0;
    bool m_running = false;
    bool m_stopped = false;
    bool m_finished = false;
    bool m_pending = false; // counters or a block on the line
};

} // namespace qd::records
