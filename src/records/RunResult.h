#pragma once
// What a RecordRun reads and how it ended: everything the window, the command line or an
// archive needs after a download (counters, blocks with their start addresses and texts,
// the raw text, the end and its reason).
#include "BlockDownload.h"
#include "BlockReader.h"
#include "Counters.h"

#include <QString>
#include <QVector>
#include <optional>

namespace qd::records {

enum class RunMode {
    PageLoop,       // "按页读取所有记录": 200-byte blocks up to the page count
    OneClick,       // "一键读取所有记录": the counters first, then the page loop
    SinglePage,     // "单页": the page numbered by the next-number box
    SingleRecord,   // "单条": the record numbered by the next-number box
    RecordByRecord, // "按条读取所有记录": one record per tick of the record timer
};

enum class RunEnd {
    Completed,      // everything planned was read (a record run: the record count was reached)
    EndOfData,      // a block at or past the record pointer gave nothing: the data ends there
    Stopped,        // "停止"
    Failed,         // a block failed every attempt, the port closed or the address went bad
    AddressLimit,   // the next block would start past 65535
    Skipped,        // a timer tick found the line taken; nothing was done
    CountReached,   // the next number is past the record count (or the count is 0): nothing sent
    Refused,        // an input the run needs is not usable (see RunRefusal): nothing sent
    CountersFailed, // one-click: the counters could not be read, or the plan hook refused
};

// Which input a refused run found unusable.
enum class RunRefusal {
    None,
    RecordCount,  // the record count is not a number
    NextNumber,   // the next page or record number is not a number
    Pages,        // the page count is not a number
    AddressRange, // the page or record starts outside 0..65535
    NoStation,    // no usable station address
};

// One block as it was read.
struct RunBlock {
    int index = 0;        // position in the plan (with RunPlan::firstIndex added)
    BlockRange block;     // start address and register count
    QByteArray data;      // its data bytes
    long long number = 0; // record modes: the record number; single page: the page number
};

struct RunResult {
    RunMode mode = RunMode::PageLoop;
    RunEnd end = RunEnd::Completed;
    RunRefusal refusal = RunRefusal::None;
    // The block engine's account of the last chain of blocks (the failing block, the
    // link error, blocks read), when blocks were asked for.
    std::optional<DownloadResult> download;
    // One-click: the counters as read.
    std::optional<RecordInfo> counters;
    // True once the page loop (or the record run) began: the one-click chain processes
    // what was read only then, also after a stop or a failure.
    bool loopStarted = false;
    int planned = 0;          // blocks planned (record run: records expected)
    QVector<RunBlock> blocks; // every block read, in reading order
    QByteArray data;          // the blocks' data joined in reading order (what a page loop shows)
    long long number = 0;     // single page or record: the page or record number of the request
    double pageAsked = 0;     // single page: the page number as asked for, not rounded down
    bool tick = false;        // single record: run by a timer tick
    QString pageFileError;    // why page.txt could not be written (its first failure); empty when it was
    int blocksRead() const { return int(blocks.size()); }
};

// Everything read arrived: the end of the plan, the end of the data, or an address cut
// that left nothing stored out.
bool RunComplete(const RunResult &result);

} // namespace qd::records
