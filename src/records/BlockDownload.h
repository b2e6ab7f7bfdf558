#pragma once
// A download of the record memory as a chain of units on the line: each block read
// (with its retries) is one unit, and the pause between blocks is a timer, so other
// work runs in the pauses. The page loops, "单页" and "单条" are all such chains.
#include "BlockReader.h"
#include "DumpFile.h"
#include "RecordMemory.h"
#include "modbus/LineScheduler.h"
#include "modbus/WaitClock.h"

#include <QObject>
#include <QVector>
#include <functional>
#include <optional>

namespace qd {
class Link;
}

namespace qd::records {

enum class DownloadEnd {
    Completed,    // every block read
    EndOfData,    // a block at or past the record pointer could not be read
    Stopped,      // "停止"
    Failed,       // a block below the pointer failed every attempt
    PortClosed,   // the port was closed when a block was due
    NoStation,    // txtStationID held no usable address
    AddressLimit, // the next block would start past 65535
    Skipped,      // a timer tick found the line taken; nothing was done
};

struct DownloadResult {
    DownloadEnd end = DownloadEnd::Completed;
    int blocksRead = 0;
    int index = -1; // the block that failed or ended the download
    BlockRange block;
    LinkError error = LinkError::None;
    // AddressLimit: true when the block left out would have started below the pointer
    // (or the pointer is unknown), so the operator loses data and is told.
    bool dataLeftOut = false;
};

struct DownloadSetup {
    Link *link = nullptr;
    LineScheduler *line = nullptr;
    std::function<std::optional<int>()> station; // read when each frame is built
    QString pageFile;                            // page.txt; empty writes nothing
    int pauseMs = 0;                             // between blocks
    std::optional<long long> pointer;            // record pointer, when known
    LineScheduler::Origin origin = LineScheduler::Origin::Button;
    int attempts = BlockAttempts;
};

class BlockDownload : public QObject {
    Q_OBJECT
public:
    explicit BlockDownload(DownloadSetup setup, QObject *parent = nullptr);

    // Reads the blocks in order. cut is the first block left out because its start
    // would pass 65535.
    void start(QVector<BlockRange> blocks, std::optional<BlockRange> cut = std::nullopt);
    // Clears KeepReading: no further block is requested; a block already on the line
    // completes and is kept. A pause in progress ends at once.
    void stop();

    bool running() const { return m_running; }
    bool keepReading() const { return m_keepReading; }
    // Why page.txt could not be written in this download; empty when it could.
    QString pageFileError() const { return m_pageFile.firstError(); }
    int total() const { return int(m_blocks.size()); }
    const DownloadSetup &setup() const { return m_setup; }

signals:
    void blockStarting(int index, qd::records::BlockRange block);
    // An accepted block: its data bytes go to the raw data (and were written to page.txt).
    void blockRead(int index, qd::records::BlockRange block, const QByteArray &data);
    void progress(int done, int total);
    // page.txt could not be written (the message for the operator; pageFileError() says why).
    void fileProblem(const QString &message);
    void finished(const qd::records::DownloadResult &result);

private:
    void next();
    void readUnit(int index);
    void finishSoon(DownloadResult result);
    bool pastPointer(const BlockRange &block) const;

    DownloadSetup m_setup;
    DumpFile m_pageFile;
    QVector<BlockRange> m_blocks;
    std::optional<BlockRange> m_cut;
    int m_index = 0;
    int m_read = 0;
    bool m_running = false;
    bool m_keepReading = false;
    bool m_finishing = false;
    ClockTimer m_pause; // on the clock of the waits
};

// The operator's words for the end of a download that needs telling; empty for the
// ends that need no message (completed, end of data, stopped, skipped). record: the
// blocks are single records numbered from firstRecord.
QString DescribeDownloadEnd(const DownloadResult &result, bool record = false, long long firstRecord = 1);

} // namespace qd::records
