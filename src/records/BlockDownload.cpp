#include "BlockDownload.h"

#include "RecordsLog.h"
#include "modbus/HexText.h"
#include "modbus/Link.h"
#include "modbus/WaitMs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
// The texts of this file for the translations (context "qd::records::BlockDownload").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::records::BlockDownload)
};
} // namespace

namespace qd::records {

BlockDownload::BlockDownload(DownloadSetup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup)), m_pageFile(m_setup.pageFile)
{
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &ClockTimer::timeout, this, &BlockDownload::next);
}

void BlockDownload::start(QVector<BlockRange> blocks, std::optional<BlockRange> cut)
{
    m_blocks = std::move(blocks);
    m_cut = cut;
    m_index = 0;
    m_read = 0;
    m_running = true;
    m_keepReading = true;
    m_finishing = false;
    m_pageFile = DumpFile(m_setup.pageFile);
    emit progress(0, total());
    next();
}

void BlockDownload::stop()
{
    m_keepReading = false;
    if (m_pause.isActive()) {
        m_pause.stop();
        next();
    }
}

bool BlockDownload::pastPointer(const BlockRange &block) const
{
    return m_setup.pointer && block.start >= *m_setup.pointer;
}

void BlockDownload::finishSoon(DownloadResult result)
{
    if (m_finishing)
        return;
    m_finishing = true;
    result.blocksRead = m_read;
    // Outside the unit, so whatever the caller does next does not hold the line.
    QTimer::singleShot(0, this, [this, result] {
        m_running = false;
        m_keepReading = false;
        emit finished(result);
    });
}

void BlockDownload::next()
{
    if (!m_running || m_finishing)
        return;
    if (m_index >= m_blocks.size()) {
        DownloadResult r;
        if (m_cut) {
            r.end = DownloadEnd::AddressLimit;
            r.index = m_index;
            r.block = *m_cut;
            r.dataLeftOut = !m_setup.pointer || m_cut->start < *m_setup.pointer;
        }
        finishSoon(r);
        return;
    }
    const int index = m_index;
    emit blockStarting(index, m_blocks[index]);
    if (!m_keepReading) {
        finishSoon({DownloadEnd::Stopped, 0, index, m_blocks[index]});
        return;
    }
    QPointer<BlockDownload> self(this);
    const auto outcome = m_setup.line->submit(
        [self, index] {
            if (self)
                self->readUnit(index);
        },
        m_setup.origin);
    if (outcome == LineScheduler::Outcome::Skipped)
        finishSoon({DownloadEnd::Skipped, 0, index, m_blocks[index]});
}

void BlockDownload::readUnit(int index)
{
    if (m_finishing)
        return;
    const BlockRange block = m_blocks[index];
    if (!m_keepReading) { // stopped while the unit waited in the queue
        finishSoon({DownloadEnd::Stopped, 0, index, block});
        return;
    }
    BlockReply reply;
    for (int attempt = 1; attempt <= m_setup.attempts; ++attempt) {
        if (attempt > 1) {
            // A reply that was only late would otherwise land in the next request's wait
            // and pass for its answer: the line is left to go quiet first, and what came
            // in is dropped when the next request starts.
            WaitMs(BlockWaitMs(block.count));
            if (!m_keepReading) {
                reply.error = reply.ok() ? LinkError::NoReply : reply.error;
                break;
            }
        }
        if (!m_setup.link->portOpen()) {
            finishSoon({DownloadEnd::PortClosed, 0, index, block, LinkError::PortClosed});
            return;
        }
        const std::optional<int> station = m_setup.station ? m_setup.station() : std::nullopt;
        if (!station) {
            finishSoon({DownloadEnd::NoStation, 0, index, block, LinkError::BadArgument});
            return;
        }
        if (attempt > 1)
            m_setup.link->markRetry(); // the statistics count it
        reply = ReadRecordBlock(*m_setup.link, *station, block);
        // Nothing more to try when nothing was sent, or the device went away.
        if (reply.ok() || reply.error == LinkError::PortClosed || reply.error == LinkError::BadArgument ||
            reply.error == LinkError::DeviceGone)
            break;
        qCInfo(lcRecords) << "block at" << block.start << "attempt" << attempt << DescribeLinkError(reply.error);
        // A block past the data is not worth two more tries, nor is one the operator stopped.
        if (pastPointer(block) || !m_keepReading)
            break;
    }

    if (reply.error == LinkError::PortClosed) {
        finishSoon({DownloadEnd::PortClosed, 0, index, block, reply.error});
        return;
    }
    if (!reply.ok()) {
        // Nothing from a failed reply is kept; page.txt marks the block with "".
        m_pageFile.append(QString());
        if (const QString problem = m_pageFile.takeProblem(); !problem.isEmpty())
            emit fileProblem(problem);
        DownloadResult r{pastPointer(block) ? DownloadEnd::EndOfData : DownloadEnd::Failed, 0, index, block,
                         reply.error};
        if (r.end == DownloadEnd::Failed && !m_keepReading)
            r.end = DownloadEnd::Stopped;
        if (reply.error == LinkError::BadArgument)
            r.end = DownloadEnd::Failed;
        finishSoon(r);
        return;
    }

    m_pageFile.append(ShowHex(reply.data)); // byte for byte the block's ShowModbusDateHex
    if (const QString problem = m_pageFile.takeProblem(); !problem.isEmpty())
        emit fileProblem(problem);
    ++m_read;
    ++m_index;
    emit blockRead(index, block, reply.data);
    emit progress(m_read, total());

    if (m_index >= m_blocks.size() || !m_keepReading || m_setup.pauseMs <= 0) {
        // The last block needs no pause; a stop ends the chain at once.
        QTimer::singleShot(0, this, &BlockDownload::next);
        return;
    }
    m_pause.start(m_setup.pauseMs);
}

QString DescribeDownloadEnd(const DownloadResult &result, bool record, long long firstRecord)
{
    const QString what =
        record ? Tr::tr("第 %1 条记录（起始地址 %2）").arg(firstRecord + result.index).arg(result.block.start)
               : Tr::tr("起始地址为 %1 的数据块").arg(result.block.start);
    const QString kept = Tr::tr("已读取的数据已保留，读取已停止。");
    switch (result.end) {
    case DownloadEnd::Completed:
    case DownloadEnd::EndOfData:
    case DownloadEnd::Stopped:
    case DownloadEnd::Skipped:
        return {};
    case DownloadEnd::Failed:
        if (result.error == LinkError::DeviceGone) // not tried again: nothing would come
            return Tr::tr("%1读取失败：%2。\n%3").arg(what, DescribeLinkError(result.error), kept);
        return Tr::tr("%1读取失败（已重试两次）：%2。\n%3").arg(what, DescribeLinkError(result.error), kept);
    case DownloadEnd::PortClosed:
        return QStringLiteral("%1\n%2").arg(DescribeLinkError(LinkError::PortClosed), kept);
    case DownloadEnd::NoStation:
        return Tr::tr("“设备地址”必须是 0 到 255 之间的数字。\n%1").arg(kept);
    case DownloadEnd::AddressLimit:
        if (!result.dataLeftOut)
            return {};
        return Tr::tr("起始地址 %1 超出记录仪的地址范围（最大 65535），其后的数据块无法读取。\n%2")
            .arg(result.block.start)
            .arg(kept);
    }
    return {};
}

} // namespace qd::records
